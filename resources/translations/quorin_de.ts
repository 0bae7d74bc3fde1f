<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII-Text in Binärdatei</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>Als Binärdatei speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>Bitte einen Dateinamen zum Speichern angeben</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Die Datei konnte nicht vollständig gespeichert werden. Geschrieben: %1 Byte, erwartet: %2 Byte</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Lesen und exportieren</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Aus Datei aktualisieren</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Dateiname zum Speichern</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Dateiname zum Laden</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>Informationen zur Zertifikatsdatei</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>Eindeutige Geräteinformationen bestätigen</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>Hostname bestätigen (muss eindeutig sein)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>Hostname im Gerät:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>Neuer Hostname</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>Host-IP bestätigen (muss eindeutig sein)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>Host-IP im Gerät:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>Neue Host-IP</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>Netzmaske im Gerät:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>Neue Netzmaske</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>Gateway im Gerät:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>Neues Gateway</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>BACnet-ID bestätigen (muss eindeutig sein)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>BACnet-ID im Gerät:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>Neue BACnet-ID</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>Der Hostname darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Ungültige Netzmaske</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Ungültige Gateway-IP-Adresse</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Falsche IP-/Gateway-Einstellung</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>Es muss eine eindeutige BACnet-Geräte-ID vergeben werden!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>Ungültige BACnet-Geräte-ID, sie muss eine ganze Zahl von 0 bis %1 sein!</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>Über das Netzwerk konfigurieren</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Aktuelle Zertifikate verwenden</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Vorherige Zertifikate verwenden</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Verbinden </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>Zertifikate aktualisieren</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>Der vorherige Zertifikatssatz wird verwendet; er muss auf den aktuellen Zertifikatssatz erneuert werden.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Passwort aktualisieren</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>Gerätepasswort auf das im System konfigurierte aktuelle Passwort ändern</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>Gerätekonfiguration</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> Erkennen </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Speichern </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> Neustart </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>Programm schnell neu starten</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>System-Neustart</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>System neu starten (langsam, dauert etwa eine halbe Minute)</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>Werks-Upgrade</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Online-Update</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> Vorlagenkonfiguration </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Konfiguration lesen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>IO-Zustand</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>Module des Geräts abfragen</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>Bus-Scan</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In Betrieb</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>IO-Werte</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>Modulkonfiguration</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>Auf Werkszustand zurücksetzen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgrade durchführen</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>IO-Konfiguration</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Alle lesen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>SP-Liste speichern</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>Die gesamte SP-Liste in eine Datei exportieren.</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>DIO</translation>
    </message>
    <message>
        <source>*</source>
        <translation>*</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Zeichenkette</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>Informationen für den technischen Support</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>Skripte im Gerät</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>Skripte des Geräts abfragen</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>Auf Gerät übertragen</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Grundkonfiguration</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>Anzahl globaler Timer</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>Anzahl globaler Variablen</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>Skript-Threads</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>Neuen Lua-Skript-Thread hinzufügen</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Lua-Skript oder Stapelgröße ändern</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>Ausgewählten Skript-Thread löschen</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Stapelgröße</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>Trigger-Skripte</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>Neues Trigger-Skript hinzufügen</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>Ausgewähltes Trigger-Skript bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>Ausgewählten Trigger löschen</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>Skriptinhalt</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>Auslöseereignisse</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>Auslöseereignis hinzufügen</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>Auslöseereignis bearbeiten</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>Ausgewähltes Auslöseereignis löschen</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>SP-Typ</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>Moduladresse</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>SP-Index</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>%1 über das Netzwerk konfigurieren</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>%1 (GBK) über das Netzwerk konfigurieren</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>Gerätekonfiguration als Vorlage exportieren</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>Konfiguration aus einer Vorlage importieren</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> blieb ohne Antwort.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>Abfrage der Gerätekategorien</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>Abfrage von Kategorie %1, Unterkategorie %2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>Abfrage von Kategorie %1, Unterkategorie %2, Typ %3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>Abfrage der Anzahl der Laufzeitzustände</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>Lesen des Laufzeitzustands</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>Gerätekonfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>Das Gerät hat JSON-Daten in fehlerhaftem Format geliefert</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>Dateiname zum Speichern der Konfiguration festlegen</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>Gerätekonfigurationsdatei (*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>Die Datei kann nicht zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>JSON-Vorlagendatei auswählen</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>Vorlagendateien (*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>Gerätekonfiguration wird gesendet...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>Konfigurationsvorlage angewendet!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>Ein SNMP-v3-Benutzerdatensatz umfasst %1 Bytes.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Eine andere Anfrage wartet noch auf ihre Antwort.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>Keine Antwort auf das Hinzufügen des SNMP-v3-Benutzers.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>Das Hinzufügen des SNMP-v3-Benutzers lieferte Fehlercode %1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>Hinzufügen des SNMP-v3-Benutzers</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>Keine Antwort auf das Löschen der SNMP-v3-Benutzer.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>Das Löschen der SNMP-v3-Benutzer lieferte Fehlercode %1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>Löschen der SNMP-v3-Benutzer</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>E-Mail wird gesendet, dies dauert höchstens 2 Minuten...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Die Länge der zurückgegebenen Daten ist fehlerhaft.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>Die Antwort auf das Senden der Test-E-Mail ist zu lang.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>Das Senden der Test-E-Mail lieferte Fehlercode %1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>Keine Antwort auf das Senden der Test-E-Mail.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>Senden der Test-E-Mail</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>Erneuern von Zertifikat %1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>Keine Antwort auf das Erneuern von Zertifikat %1.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>Das Erneuern von Zertifikat %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>Nach dem Erneuern auf die aktuellen Zertifikate trennt das Gerät die Verbindung. Alle nicht gespeicherten Änderungen gehen verloren. Fortfahren? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>Konfigurationszertifikate werden erneuert...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>Keine Antwort auf das Anwenden der neuen Zertifikate.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>Das Anwenden der neuen Zertifikate lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>Anwenden der neuen Zertifikate</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>Das von allen Geräten im aktuellen Projekt verwendete Passwort wurde noch nicht festgelegt. Bitte legen Sie es im Systemmenü des Hauptfensters fest.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>Das aktuelle Passwort ist länger als %1 Bytes und kann von einem Gerät nicht übernommen werden.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>Gerätepasswort auf das aktuell verwendete Passwort ändern? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>Keine Antwort auf die Passwortänderung.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>Die Passwortänderung lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Passwortänderung</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>Upgrade-Datei auswählen</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>IOS-Dateien (*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>Die Upgrade-Datei %1 ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>Die Upgrade-Datei %1 ist leer.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>IOS-Datei wird an das Gerät gesendet...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>Keine Antwort auf das Senden von Block %1 der Upgrade-Datei.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>Das Senden von Block %1 der Upgrade-Datei lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>Senden von Block %1 der Upgrade-Datei</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>IOS-Datei wird geprüft...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>Upgrade-Datei an das Gerät gesendet, zum Anwenden neu starten!</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>Keine Antwort auf die Prüfung der Upgrade-Datei.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>Prüfung der Upgrade-Datei fehlgeschlagen, Abbruch!</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>Die Prüfung der Upgrade-Datei lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>Prüfung der Upgrade-Datei</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>Der Online-Update-Server ist nicht festgelegt (Config/UpdateSite in quorin.ini).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>Verbindung zum Update-Server wird hergestellt...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>Keine Antwort auf die Update-Abfrage.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>Die Update-Abfrage lieferte Fehlercode %1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>Update-Abfrage</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>Normalerweise muss das Produkt nicht aktualisiert werden, wenn es einwandfrei läuft. Online-Upgrades sind ein riskanter Vorgang und können Ihr Gerät unbrauchbar machen. Führen Sie das Upgrade nur durch, wenn Sie eine Benachrichtigung von uns erhalten haben oder bereits per E-Mail mit unserem technischen Support in Kontakt waren.<byte value="xd"/>
%1 Teile werden aktualisiert, Herstellerinformationen:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>Teil %1 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>Keine Antwort beim Herunterladen von Teil %1!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>Das Herunterladen von Teil %1 lieferte Fehlercode %2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>Herunterladen von Teil %1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>Herunterladen von Teil %1, Datei %2 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>Updates werden angewendet...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>Keine Antwort auf das Anwenden der Updates!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>Das Anwenden der Updates lieferte Fehlercode %1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>Anwenden der Updates</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>Updates auf das Gerät angewendet, zum Übernehmen neu starten!</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Konfiguration aktualisiert: %1 erfolgreich, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Gerätekonfiguration gespeichert.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>Das Speichern der Konfiguration lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>Keine Antwort auf das Speichern der Konfiguration.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Gerätekonfiguration gespeichert, das Gerät startet neu!</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>Das Gerätesystem startet neu, bitte mindestens 1 Minute warten!</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Blinken beenden</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>Das Starten/Beenden des Blinkens lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>Keine Antwort auf das Starten/Beenden des Blinkens.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Auslösen bei Wertänderung</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>Auslösen bei Alarmänderung</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>Auslösen bei Schwellenwert</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, oberer Schwellenwert: %1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, unterer Schwellenwert: %1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>Der Dialog wird geschlossen.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>Max. feste Lua-Threads: %1<byte value="xd"/>
Max. Trigger: %2<byte value="xd"/>
Max. Anzahl Bedingungen: %3<byte value="xd"/>
Aktivierte Lua-Threads: %4<byte value="xd"/>
Aktivierte Trigger: %5<byte value="xd"/>
Aktivierte Auslösebedingungen: %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>Skripte werden vom Gerät gelesen...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>Maximale Anzahl an Skripten erreicht, es können keine weiteren hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>Skript %1 löschen?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>Maximale Anzahl an Triggern erreicht, es können keine weiteren hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>Trigger %1 löschen?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>Nur DIO- und AIO-Bedingungen können bearbeitet werden.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>Ausgewählte Auslösebedingung %1 löschen?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>Skripte werden auf das Gerät geschrieben...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>Abfrage der JSON-Konfiguration des Geräts</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>Das Gerät meldet eine Konfiguration von %1 Bytes, mehr als die %2 Bytes, die dieses Werkzeug liest.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>Lesen von Block %1 der JSON-Konfiguration des Geräts</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> lieferte %1 Datenbytes, %2 angefordert.</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>Senden von Block %1 der JSON-Konfiguration an das Gerät</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>Anwenden der JSON-Konfiguration auf das Gerät</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>Lesen von Block %2 der Datei des festen Skripts %1</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>Lesen von Block %2 der Datei des Trigger-Skripts %1</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> nicht gelesen: ein Skript umfasst höchstens %1 Bytes.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>Lesen der Skripteinstellungen des Geräts</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>Lesen der Stapelgröße des festen Skripts %1</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>Lesen der Auslöseereignisse (ab %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>Schreiben von Block %2 der Datei des festen Skripts %1</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>Schreiben von Block %2 der Datei des Trigger-Skripts %1</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>Trigger %1 (%2 Bedingungen)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>Bedingungen von Triggern ohne Skript wurden nicht geschrieben: %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>Das Gerät nimmt höchstens %1 Auslösebedingungen an; nicht geschrieben: %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>Schreiben der Stapelgröße des festen Skripts %1</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>Schreiben der Auslösebedingung (%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>Schreiben der Skripteinstellungen</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>Lesen der Konfigurationsdatei (%1): Block %2 enthält %3 Bytes, 512 erwartet.</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>Die Zertifikatsdatei %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>Die Zertifikatsdatei %1 ist leer.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1 ist kein PEM-Zertifikat.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1 ist kein privater PEM-Schlüssel.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>Der Serverschlüssel %1 gehört nicht zum Serverzertifikat %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>Keine Antwort auf das Lesen der Einstellungen von Adresse %1, Typ %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>Das Lesen der Einstellungen von Adresse %1, Typ %2, SP %3 lieferte Fehlercode %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>Keine Antwort auf das Lesen der Auswahltexte von Adresse %1, Typ %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>Das Lesen der Auswahltexte von Adresse %1, Typ %2, SP %3 lieferte Fehlercode %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>Keine Antwort auf das Lesen aller Einstellungswerte von Adresse %1, Typ %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>Das Lesen aller Einstellungswerte von Adresse %1, Typ %2, SP %3 lieferte Fehlercode %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>Keine Antwort auf das Lesen des Werts von Einstellung %4 (Adresse %1, Typ %2, SP %3).</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>Das Lesen des Werts von Einstellung %4 (Adresse %1, Typ %2, SP %3) lieferte Fehlercode %5.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>Konfiguration von Modul %1 wird gelesen...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>Die Einstellungen von %1 wurden nicht vollständig gelesen. Lesen Sie sie zuerst mit „Alle lesen“.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>Das Setzen des Speicherflags von Modul %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>Keine Antwort auf das Setzen des Speicherflags von Modul %1.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>Das Schreiben der Konfiguration von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>Dateiname der zu speichernden SP-Liste</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>SP-Listendatei (*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Datei %1 kann nicht zum Speichern geöffnet werden!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>Die Abfrage der Modulliste lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>Keine Antwort auf die Abfrage der Modulliste.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>Die Abfrage von Modul %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>Keine Antwort auf die Abfrage der Informationen von Modul %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>Konfiguration von Modul %1</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>Modul %1 wurde erfolgreich neu initialisiert.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>Die Neuinitialisierung von Modul %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>Keine Antwort auf die Neuinitialisierung von Modul %1.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>Das Skriptmodul %1 wurde erfolgreich neu gestartet.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>Neustart des Skriptmoduls %1 fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Gerätekonfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>Das Abfragen der Anzahl der Einträge von Modul %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>Keine Antwort auf das Abfragen der Anzahl der Einträge von Modul %1.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Konfigurationsänderungen werden angewendet...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>Das Ändern von Konfigurationseintrag %2 in Modul %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>Die Abfrage des Werts von IO %2 in Modul %1 lieferte Fehlercode %3.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>Keine Antwort auf die Abfrage des Werts von IO %2 in Modul %1.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>Lesen der Konfigurationsdatei (%1): keine Antwort.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>Lesen der Konfigurationsdatei (%1): Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>Lesen der Dateiinformationen (%1): keine Antwort.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>Lesen der Dateiinformationen (%1): Fehlercode %2.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, Hauptkonfiguration</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Das Wechseln der aktuellen Gerätekategorie lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Keine Antwort auf das Wechseln der aktuellen Gerätekategorie.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>Die Konfiguration wurde geändert. Wählen Sie Ja zum Speichern oder Nein zum Verwerfen.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Nicht alle Texte konnten vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Keine Antwort auf das Lesen von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Das Lesen von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Keine Antwort auf das Lesen der Auswahltexte von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Das Lesen der Auswahltexte von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Keine Antwort auf das Lesen des Werts von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Das Lesen des Werts von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Keine Antwort auf das Lesen der Dateiinformationen von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Das Lesen der Dateiinformationen von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>Das Lesen von Konfigurationseintrag %2 in Modul %1 lieferte Fehlercode %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>Keine Antwort auf das Lesen von Konfigurationseintrag %2 in Modul %1.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>Das Lesen der Auswahltexte von Konfigurationseintrag %2 in Modul %1 lieferte Fehlercode %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>Keine Antwort auf das Lesen der Auswahltexte von Konfigurationseintrag %2 in Modul %1.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>Das Lesen des Werts von Konfigurationseintrag %2 in Modul %1 lieferte Fehlercode %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>Keine Antwort auf das Lesen des Werts von Konfigurationseintrag %2 in Modul %1.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Wechseln der aktuellen Gerätekategorie</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>Wechseln der aktuellen Gerätekategorie: Das Gerät hat Kategorie %1 statt %2 bestätigt.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Lesen von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Lesen der Auswahltexte von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Lesen des Werts von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Lesen der Dateiinformationen von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%1 von %2 Einträgen gelesen.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>Lesen der Einstellungen von Adresse %1, Typ %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>Lesen der Auswahltexte von Adresse %1, Typ %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>Lesen aller Einstellungswerte von Adresse %1, Typ %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>Lesen des Werts von Einstellung %4 (Adresse %1, Typ %2, SP %3)</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>Die Module haben insgesamt %1 %2-Punkte, SP-Nummern reichen aber nur bis 65535. Es wurde nichts gelesen.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>Das Gerät antwortet nicht mehr. Die Einstellungen von %1 wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>Die Einstellungen von %1 wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>Setzen des Speicherflags von Modul %1</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>Abfrage der Modulliste</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>Abfrage der Informationen von Modul %1</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>Neuinitialisierung von Modul %1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>Abfragen der Anzahl der Einträge von Modul %1</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>Abfrage des Werts von IO %2 in Modul %1</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>Speichern der Konfiguration</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>Speichern und schneller Neustart</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>System-Neustart</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>Starten/Beenden des Blinkens</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>Diese Skripte enthalten Zeichen, die die Textkodierung des Geräts nicht darstellen kann: %1. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>Lesen von Konfigurationseintrag %2 in Modul %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>Lesen der Auswahltexte von Konfigurationseintrag %2 in Modul %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>Lesen des Werts von Konfigurationseintrag %2 in Modul %1</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> nicht gelesen: Die Skripte einer Abfrage umfassen insgesamt höchstens %1 Bytes; spätere Skripte wurden nicht gelesen.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>Thread %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>Trigger %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>Die Skripteinstellungen wurden nicht geschrieben: Das Gerät behält seine bisherigen Anzahlen bei.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>Lesen der Konfigurationsdatei (%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>Lesen der Dateiinformationen (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>Lesen der Gerätedatei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Datei %1 kann nicht zum Speichern geöffnet werden!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Nicht alle Daten konnten in die Datei %1 geschrieben werden. Geschrieben: %2 Bytes, erwartet: %3 Bytes</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>Datei %1 kann nicht geladen werden!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Die Datei %1 ist zu groß für das Gerät: %2 Bytes, höchstens %3 Bytes.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Nicht alle Daten konnten aus der Datei %1 gelesen werden. Gelesen: %2 Bytes, erwartet: %3 Bytes</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>Eine leere Datei kann nicht auf das Gerät geschrieben werden; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>%1 von %2 Bytes empfangen.</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Lua-Thread</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Nr.:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Stapelgröße</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>Trigger-Skript</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>Skript des festen Threads</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>Die Stapelgröße muss eine ganze Zahl von 1 bis 2147483647 sein.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>Auslösebedingung</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>SP-Typ</translation>
    </message>
    <message>
        <source>DIO</source>
        <translation>DIO</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>Module address(0 if main)</source>
        <translation>Moduladresse (0 für Hauptgerät)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>SP-Index (ab 1)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>DIO-Auslösebedingung</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Auslösen bei Wertänderung</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>Auslösen bei Änderung der Warnstufe</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>AIO-Auslösebedingung</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>Auslösen bei Schwellenwertüberschreitung</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Schwellenwert</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>Auslösebedingung für Trigger %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>Die Moduladresse muss eine ganze Zahl von 0 bis 65535 sein.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>Der SP-Index muss eine ganze Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>Die Schwellenwerte müssen endliche Zahlen sein.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>Der obere Schwellenwert muss größer als der untere sein!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>Sicherheitspasswort festlegen</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>Passwort erforderlich!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Passwort falsch!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>Gerätekonfigurationswerkzeug</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>Broadcast-Suche</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>Ersteinrichtung</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Zeit synchronisieren</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>Gerätegruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>Gruppennamen bearbeiten</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>Aktuelle Gruppe löschen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>Konfigurationsversion</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>IOS-Datum</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>Gerätezeit</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Einstellungen der seriellen Schnittstelle</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <source>8 data bits, 1 stop bits, No parity</source>
        <translation>8 Datenbits, 1 Stoppbit, keine Parität</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Konfiguration lesen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>Konfigurationsmodus</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>Über quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>Über das Netzwerk konfigurieren</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>Über COM konfigurieren</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>ASCII-Text in Binärdatei</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>XOAUTH2-Token-Werkzeug</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>Manuelle IPv6-Adresse aktivieren</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>Manuelle IPv6-Adresse</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>IPv6-Präfixlänge</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>Manuelles IPv6-Gateway</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>Manueller IPv6-DNS</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>IPv4 aktivieren</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>IPv4-DHCP aktivieren</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>DNS per IPv4-DHCP aktivieren</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>IPv4-Adresse des Hosts</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>IPv4-DNS-Server</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>Zeitsynchronisation per NTP aktivieren</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>NTP-Server</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>NTP-Port</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Modbus TCP aktivieren</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Modbus-TCP-Port (502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modbus-TCP-Modus</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>Modbus-TCP-Server-IP im Client-Modus</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Modbus-TCP-Leerlaufzeitlimit (Minuten)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>BACnet aktivieren</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>BACnet-Geräte-ID</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>Berichtsintervall (Sekunden)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>Vertrauenswürdiges CA-Bundle</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>IFTTT aktivieren</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>IFTTT-WebHooks-Schlüssel</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>Hardware-Unterversion</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>Software-Unterversion</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Firmware-Datum</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Sicherer Konfigurationsport (nach Änderung neu suchen)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>Anzahl der Skriptlizenzen</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>Einstellmethode des DO-Zustands beim Einschalten</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>DO1-Standardwert</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>DO2-Standardwert</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>DO3-Standardwert</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>DO4-Standardwert</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>Linearumrechnung AI1</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>Linearumrechnung AI2</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>Linearumrechnung AI3</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>Linearumrechnung AI4</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>Linearumrechnung AI5</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>Linearumrechnung AI6</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>Linearumrechnung AI7</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>Linearumrechnung AI8</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>Status-LED für Zentralentyp</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>Server der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>Port der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>Kommunikationsschlüssel der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>Verbindungsart der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>CA-Prüfung für TCP-Zentrale 1 erzwingen</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>TLS-Prüfart der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>Root-CA-Datei der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>Client-Zertifikat der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Client-Schlüsseldatei der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>Passwort der Schlüsseldatei der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>Standortkommentar der TCP-Zentrale 1</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>Server der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>Port der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>Kommunikationsschlüssel der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>Verbindungsart der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>CA-Prüfung für TCP-Zentrale 2 erzwingen</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>TLS-Prüfart der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>Root-CA-Datei der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>Client-Zertifikat der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Client-Schlüsseldatei der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>Passwort der Schlüsseldatei der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>Standortkommentar der TCP-Zentrale 2</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>SNMP aktivieren</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>Systembeschreibung</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>Systemstandort</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>IPv4-SNMP-v1/v2-Community (nur Lesen)</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>IPv4-SNMP-v1/v2-Community (Lesen/Schreiben)</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>IPv6-SNMP-v1/v2-Community (nur Lesen)</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>IPv6-SNMP-v1/v2-Community (Lesen/Schreiben)</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>SNMP-v3-Benutzer</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>SNMP-Konfigurationsdatei (nur für Experten)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>SNMP-Trap aktivieren</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>Periodische SNMP-Traps aktivieren</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>SNMP-Trap-Version</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>SNMP-Trap-Host (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>SNMP-v2c-Trap-Community</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>SNMP-v3-Trap-Sicherheitsname</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>SNMP-v3-Trap-Authentifizierungsmodus</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>SNMP-v3-Trap-Authentifizierungspasswort</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>SNMP-v3-Trap-Verschlüsselungsmodus</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>SNMP-v3-Trap-Verschlüsselungspasswort</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>Engine-ID des SNMP-v3-Trap-Empfängers</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>SNMP-Inform für Ereignisse verwenden</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>SNMP-Inform-Zeitlimit (Sekunden)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>SNMP-Inform-Wiederholungen</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>SNMP-Inform-Zyklen</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>SNMP-Inform-Schlummerzeit (Minuten)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>COM-Modus</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>Zeichenabstand (ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>Stapel des COM-Skript-Threads</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>COM-Skript</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>E-Mail-Benachrichtigung aktivieren</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Max. E-Mails pro Tag (0 = unbegrenzt)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>E-Mail-Sendeintervall (Minuten)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>Täglichen E-Mail-Bericht aktivieren</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>Uhrzeit des täglichen E-Mail-Versands</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>SMTP-Port</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>Benutzername des Absenders</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>Passwort des Absenders</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>SASL aktivieren</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>SSL für SMTP aktivieren</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>SSL-Prüfung der Gegenstelle erzwingen</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>Proxy-URL</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>Benutzer für Proxy-Authentifizierung</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>Passwort für Proxy-Authentifizierung</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>Anzahl der Wiederholungen der Ereignis-E-Mail</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>Wiederholungsintervall der Ereignis-E-Mail (Minuten)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>E-Mail-Test</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>MQTT-Zentralentyp</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>MQTT-Version</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>Keep-Alive-Zeit (s)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>Clean Session (saubere Sitzung)</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Veröffentlichung mit Retain (von den meisten Clouds nicht unterstützt)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Will-Option aktivieren</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>Will-QoS</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Will-Retain</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Will-Topic</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>CA-Prüfung erzwingen</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>CA-Typ</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>Root-CA-Datei</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Client-Zertifikat</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Client-Schlüssel</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>Passwort der Schlüsseldatei</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>WebSocket-Pfad</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>Zeitlimit für Veröffentlichung (s)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>IP oder Domain der Zentrale</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Topic-Präfix</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>Topic-Suffix</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>Format der Berichtsdaten</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>IoT-Zentrale</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>Authentifizierungsmodus</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>Gemeinsamer Zugriffsschlüssel</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>Eigenschaftsdaten senden</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>Twin-Daten senden</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>Thing-Name</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>Shadow-Daten senden</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Tuya-IoT-Zentrale</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>Port (Standard 8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>Geräte-Secret</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>Home-Assistant-Server-IP</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>Knoten-ID</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Knotenname</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>SP-Name (Überwachungspunkt)</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP aktiviert</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>Steuerbar</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>Datenaufzeichnung aktivieren</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>Warnwert</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>Warnstufe</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>Warnmethode</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>Warnverzögerung (s)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>Kurzzeitige Sperre aktivieren</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>Sperrwert</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>Sperrzeit (s)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>Beschreibung von D0</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>Beschreibung von D1</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarmmeldung</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>IFTTT-Ereignisname</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>Wertgenauigkeit</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>Werteinheit</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>Änderungsschwelle für Berichte (0 = deaktiviert)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>Keine periodische Datenübertragung</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>Warnungstyp</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>Warnverzögerung (Sekunden)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>Hystereseband</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>Warnstufe 1 aktivieren</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>Oberer Schwellenwert der Warnstufe 1</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>Unterer Schwellenwert der Warnstufe 1</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>Warnstufe 2 aktivieren</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>Oberer Schwellenwert der Warnstufe 2</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>Unterer Schwellenwert der Warnstufe 2</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>Warnstufe 3 aktivieren</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>Oberer Schwellenwert der Warnstufe 3</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>Unterer Schwellenwert der Warnstufe 3</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>Warnmeldung Stufe 1 (Obergrenze)</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>Warnmeldung Stufe 1 (Untergrenze)</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 2 (Obergrenze)</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 2 (Untergrenze)</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 3 (Obergrenze)</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 3 (Untergrenze)</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>Enum-Werte</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Grundkonfiguration</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>Konfiguration der IoT-Zentrale 1</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>Konfiguration der IoT-Zentrale 2</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>Konfiguration der VEK-Zentrale</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>SNMP-Konfiguration</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>Konfiguration der E-Mail-Benachrichtigung</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>Konfiguration COM1 (RS485)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>Alle in der Gruppe löschen</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>Vor der Netzwerkkonfiguration müssen Zertifikate eingerichtet werden.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>IPv6/UDP kann nicht an Port %1 gebunden werden, möglicherweise läuft bereits eine andere Instanz.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>UDP-Bindung an %1:%2 fehlgeschlagen, möglicherweise läuft eine andere Instanz oder die IP-Adresse hat sich geändert.<byte value="xd"/>
Wenn sich die IP-Adresse geändert hat, wählen Sie Ja, um die Netzwerkschnittstelle zu wechseln. Andernfalls wählen Sie Nein, um das Programm zu beenden.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>Die neue Konfiguration wird nach einem Neustart des Programms wirksam.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Talvoran Gerätekonfigurationswerkzeug V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>Diese Geräteversion kann mit diesem Werkzeug nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>Neues Gerät.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>Die Zeitabweichung des Geräts ist zu groß, die Batterie ist möglicherweise leer.<byte value="xd"/>
Ersetzen Sie die Batterie oder synchronisieren Sie die Zeit vor der Konfiguration erneut.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>Werkseitiges Standardpasswort in Verwendung.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>Vorherige Zertifikate in Verwendung.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>Vorheriges Passwort in Verwendung.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>Das Konfigurationszertifikat gehört nicht zu diesem Werkzeug.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Blinken beenden</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>Warten Sie, bis die Suche oder der Befehl abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>Gerät %1 löschen?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>Alle Geräte dieser Gruppe löschen?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>Die lokale Zeit wurde mit dem Gerät synchronisiert</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>Keine Antwort auf die Zeitsynchronisation. Suchen Sie erneut, oder das Gerät benötigt ein Upgrade.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Empfang auf %1:%2 nicht möglich; die nächste Suche versucht es erneut.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Gruppe unter „%1“ hinzufügen</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>Gruppe ändern: </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Enthält Untergruppen, kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>Die Geräteliste dieser Gruppe ist nicht leer, kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>Gruppe %1 löschen?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>Diese Funktion ist in dieser Version nicht enthalten.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>Das Gerät meldet den Fehlercode %1.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Dieser Gerätetyp benötigt keine IP-Konfiguration, es wird nur das Konfigurationszertifikat übertragen. Klicken Sie auf Ja, um das Gerät zu initialisieren, oder auf Nein, um abzubrechen.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>Konfigurations-CA wird hochgeladen...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Hochladen der Konfigurations-CA auf das Gerät fehlgeschlagen, Konfiguration abgebrochen!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>Konfigurationszertifikat wird hochgeladen...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Hochladen des Konfigurationszertifikats auf das Gerät fehlgeschlagen, Konfiguration abgebrochen!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>Konfigurationsschlüssel wird hochgeladen...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Hochladen des Konfigurationsschlüssels auf das Gerät fehlgeschlagen, Konfiguration abgebrochen!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Netzwerkkonfiguration wird aktualisiert und TLS-Konfiguration gestartet...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>Die Ersteinrichtung des Geräts ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Die serielle Schnittstelle kann nicht geöffnet werden, sie wird möglicherweise von einem anderen Programm verwendet!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>Kein gültiges Gerät erkannt!</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>Anmeldename oder Passwort falsch!</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>Der Einrichtungsmodus kann nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>Typ %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Diese Geräteversion kann mit diesem Werkzeug nicht konfiguriert werden.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>Fehler beim Abfragen der Geräteversion.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>Die Konfiguration hat einen Fehler gemeldet (Einträge).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Gerätekonfiguration gespeichert, das Gerät startet neu!</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Gerätekonfiguration gespeichert.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>Keine Antwort auf den Neustartbefehl!</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>Keine Antwort auf den Befehl zum Speichern der Konfiguration!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Die Datei %1 ist zu groß für das Gerät: %2 Bytes, höchstens %3 Bytes.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Gruppe bearbeiten</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, Hauptkonfiguration</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Das Wechseln der aktuellen Gerätekategorie lieferte Fehlercode %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Keine Antwort auf das Wechseln der aktuellen Gerätekategorie.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>Die Konfiguration wurde geändert. Wählen Sie Ja zum Speichern oder Nein zum Verwerfen.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Konfiguration aktualisiert: %1 erfolgreich, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Gerätekonfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Nicht alle Texte konnten vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Konfigurationsänderungen werden angewendet...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Keine Antwort auf das Lesen von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Das Lesen von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Keine Antwort auf das Lesen der Auswahltexte von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Das Lesen der Auswahltexte von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Keine Antwort auf das Lesen des Werts von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Das Lesen des Werts von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Keine Antwort auf das Lesen der Dateiinformationen von Konfigurationseintrag %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Das Lesen der Dateiinformationen von Konfigurationseintrag %1 lieferte Fehlercode %2.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Wechseln der aktuellen Gerätekategorie</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Lesen von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Lesen der Auswahltexte von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Lesen des Werts von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Lesen der Dateiinformationen von Konfigurationseintrag %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%1 von %2 Einträgen gelesen.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>Das Gerät verlangt eine Anmeldung: Bitte den Anmeldenamen eingeben!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>Gerät manuell hinzufügen</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(wird zuerst verwendet)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Aktuelle Zertifikate verwenden</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Vorherige Zertifikate verwenden</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Versuchen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>Eine IP-Adresse ist erforderlich!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>Ungültige IPv6-Adresse %1.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>Die Link-Local-Adresse %1 benötigt ihre Schnittstelle nach „%“, z. B. %1%eth0.</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>Ungültige IPv4-Adresse %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>Verbindung zu %1:%2 nicht möglich.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Fehlermeldung:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>Anmeldung an %1:%2 nicht möglich, das Passwort ist möglicherweise falsch!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>Das Anmeldeergebnis des Geräts ist zu kurz (%1 Bytes, %2 erwartet).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>Abfrage der Geräteinformationen</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>Konfiguration ändern</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>Konfiguration von %1 ändern</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Ersteinrichtung eines neuen Geräts</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Netzwerk einrichten und Konfigurationszertifikate hochladen</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>Per DHCP bezogenen DNS verwenden</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Manuell zuweisen</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>Host-IP</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>Gateway-IP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNS-Server-IP</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Ungültige Netzmaske</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Ungültige Gateway-IP-Adresse</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Falsche IP-/Gateway-Einstellung</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Ungültige DNS-IP-Adresse</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>Die Weiterleitungs-URL ist ungültig.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>Lokaler Port der Weiterleitungs-URL fehlerhaft</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>Auf %1 kann nicht gewartet werden</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>Netzwerkanfrage fehlgeschlagen: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>Die Weiterleitungs-URL muss mit http:// beginnen</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>Der Host der Weiterleitungs-URL muss 127.0.0.1 oder localhost sein</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>Die Weiterleitungs-URL darf keinen Pfad enthalten</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>Der Browser kam ohne den Status (state) dieser Anfrage zurück.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>Der Browser kam mit einem falschen Status (state) zurück: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>Der Anbieter hat die Autorisierung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>Der Browser kam ohne Autorisierungscode zurück.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>Keine Antwort vom Browser innerhalb von %1 Minuten; die Autorisierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>der Token-Endpunkt hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>Die Antwort des Token-Endpunkts ist kein JSON.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>Die Antwort des Token-Endpunkts enthält kein „refresh_token“.</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>Die Client-ID darf nicht leer sein!</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>RequestFailure</name>
    <message>
        <source>%1 was not sent. %2</source>
        <translation>%1: Anfrage nicht gesendet. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1 lieferte eine zu kurze Antwort (%2 Bytes, %3 erwartet).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>Netzwerkschnittstelle auswählen</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>Zeitzone auswählen</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Kontinent</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>Stadt suchen</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>UTC-Abweichung</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>Es muss eine Stadt ausgewählt werden.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>Das Zertifikat %1 existiert nicht oder kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>Ungültiges Zertifikat %1.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>Der private Schlüssel %1 existiert nicht oder kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>Ungültiger privater Schlüssel %1.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>Ungültige CA %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>Verbindung zu %1:%2 nicht möglich</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>Verbindung zu %1:%2 oder %3:%4 nicht möglich</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>Stellen Sie sicher, dass Geräte-IP und Host-IP im selben Subnetz liegen.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Fehlermeldung:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Eine andere Anfrage wartet noch auf ihre Antwort.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>Die Sitzung ist nicht verbunden.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>Das Gerät hat die Anmeldung noch nicht angenommen.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>Die Anfrage ist länger, als ein Frame aufnehmen kann.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>Unbekannte Anfrageklasse.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>Die Verbindung wurde während der Anfrage beendet.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>Falsches Passwort, Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Die Länge der zurückgegebenen Daten ist fehlerhaft.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>Die Sitzung wird geschlossen.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>Das Gerät hat die Verbindung abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>SNMP-v3-Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>Rechte: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>noAuthNoPriv</source>
        <translation>noAuthNoPriv</translation>
    </message>
    <message>
        <source>authNoPriv</source>
        <translation>authNoPriv</translation>
    </message>
    <message>
        <source>authPriv</source>
        <translation>authPriv</translation>
    </message>
    <message>
        <source>Authen configure</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>Hash-Verfahren</translation>
    </message>
    <message>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <source>SHA512</source>
        <translation>SHA512</translation>
    </message>
    <message>
        <source>SHA384</source>
        <translation>SHA384</translation>
    </message>
    <message>
        <source>SHA256</source>
        <translation>SHA256</translation>
    </message>
    <message>
        <source>SHA224</source>
        <translation>SHA224</translation>
    </message>
    <message>
        <source>Authen password(8 char minimum)</source>
        <translation>Authentifizierungspasswort (mindestens 8 Zeichen)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselungsverfahren</translation>
    </message>
    <message>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <source>Privacy password(8 char minimum)</source>
        <translation>Verschlüsselungspasswort (mindestens 8 Zeichen)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Der Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>Der Benutzername ist zu lang, höchstens 31 Bytes in UTF-8!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>Der Benutzername darf weder &apos;,&apos; noch &apos;;&apos; enthalten!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>Das Authentifizierungspasswort muss mindestens 8 Zeichen haben!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Das Authentifizierungspasswort ist zu lang, höchstens 63 Bytes in UTF-8!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>Das Verschlüsselungspasswort muss mindestens 8 Zeichen haben!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Das Verschlüsselungspasswort ist zu lang, höchstens 63 Bytes in UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>Aktuelle Zertifikate</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>Root-CA: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>Serverzertifikat für Gerätekonfiguration:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>Serverschlüssel für Gerätekonfiguration: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>Client-Zertifikat der Verwaltung: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>Client-Schlüssel der Verwaltung: </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>Ausmustern</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>Vorherige Zertifikate</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Um die Verwaltung mehrerer Geräte zu erleichtern, legen Sie hier ein Gerätepasswort fest, das einheitlich für alle Geräte verwendet wird und sich vom Werkspasswort unterscheiden sollte.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>Vorheriges Passwort</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Aus Sicherheitsgründen sollten Sie das Werkspasswort des Geräts nicht weiter verwenden</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Ein Gerätepasswort darf in UTF-8 höchstens %1 Bytes lang sein.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>Die Zertifikatsdatei %1 existiert nicht oder kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>Ungültige Zertifikatsdatei</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>Bitte CA-Datei auswählen</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Zertifikate (*pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>Bitte Zertifikatsdatei auswählen</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>Bitte Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>Schlüsseldatei (*key);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Zertifikat (*pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>CA-Datei (*pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Zertifikatsinformationen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>Gerätegruppe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>Gerätegruppen-ID: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>Gruppenname erforderlich!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>TxtFileProc</name>
    <message>
        <source>File in device</source>
        <translation>Datei im Gerät</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>Lesen und anzeigen</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Lesen und exportieren</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>Aus Editor aktualisieren</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Aus Datei aktualisieren</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Dateiname zum Speichern</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Dateiname zum Laden</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>E-Mail-Test</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Stellen Sie vor einem E-Mail-Test sicher, dass die E-Mail-Einstellungen gespeichert wurden und das Gerät neu gestartet wurde, denn die E-Mail-Einstellungen werden nur einmal beim Start des Geräts geladen. Zum Senden werden die zuletzt gespeicherten Einstellungen verwendet.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>E-Mail-Inhalt</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Dies ist eine Test-E-Mail.
Damit sie nicht als Spam eingestuft wird, müssen Sie die E-Mail eventuell verlängern; die maximale Länge beträgt jedoch 256 Bytes.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Dies ist eine Test-E-Mail von einem Talvoran-Gerät</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>Sendeergebnis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Keine Netzwerkkonfiguration!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Klicken Sie auf die Schaltfläche rechts, um das Senden einer E-Mail zu testen.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Diese Funktion kann nur im Netzwerk-Konfigurationsmodus ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>VEKOneConfig</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Nicht vom Gerät gelesen</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Ungültige IP-Adresse.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>Ungültige Netzmaske.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>Ungültige Gateway-IP.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Ungültige Einstellung: IP-Adresse und Gateway liegen nicht im selben Netz.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, Maske: %u.%u.%u.%u, Gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>SNMP-v3-Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>Einen SNMP-v3-Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Recht</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>Es können höchstens 5 Benutzer hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Keine Netzwerkkonfiguration!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>Das Gerät konnte den SNMP-v3-Benutzer nicht hinzufügen. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Alle SNMP-v3-Benutzer löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>Das Gerät konnte die SNMP-v3-Benutzer nicht löschen. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Diese Eigenschaft kann nur im Netzwerk-Konfigurationsmodus geändert werden.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>OAuth2-Token-Werkzeug</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>OAuth2-E-Mail-Anbieter</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (privat)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>Outlook-Mandanten-ID</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Client-Geheimnis</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>Autorisierte Weiterleitungs-URL</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>Aktualisierungstoken abrufen</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>Aktualisierungstoken</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>In die Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>Die Datei wurde nicht vollständig geschrieben!</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Ersteinrichtung eines neuen Geräts</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Netzwerk einrichten und Konfigurationszertifikate hochladen</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>IPv4 aktivieren</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>IPv4-Einstellungen</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>Per DHCP bezogenen DNS verwenden</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Manuell zuweisen</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>Host-IP</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>Gateway-IP</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>DNS-Server-IP</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Manuelle IPv6-Adresse aktivieren
(In den meisten Fällen muss keine IPv6-Adresse manuell konfiguriert werden)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Präfixlänge</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>Ungültige IPv6-Präfixlänge</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>Ungültige IPv6-Adresse</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>Ungültige IPv6-Gateway-Adresse</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>Ungültige IPv6-DNS-Adresse</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Ungültige Netzmaske</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Ungültige Gateway-IP-Adresse</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Falsche IP-/Gateway-Einstellung</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Ungültige DNS-IP-Adresse</translation>
    </message>
</context>
</TS>
