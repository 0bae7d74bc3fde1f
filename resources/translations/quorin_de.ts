<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <location filename="../../forms/Ascii2bin.ui" line="+14"/>
        <source>ASCII text to bin file</source>
        <translation>ASCII-Text in Binärdatei</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save to Bin file</source>
        <translation>Als Binärdatei speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../src/tools/Ascii2bin.cpp" line="+41"/>
        <source>Please set save file name</source>
        <translation>Bitte einen Dateinamen zum Speichern angeben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All file(*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot create file: %1</source>
        <translation>Datei kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File saved.</source>
        <translation>Datei gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Die Datei konnte nicht vollständig gespeichert werden. Geschrieben: %1 Byte, erwartet: %2 Byte</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <location filename="../../forms/BinFileProc.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Read and export</source>
        <translation>Lesen und exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Aus Datei aktualisieren</translation>
    </message>
    <message>
        <location filename="../../src/editors/BinFileProc.cpp" line="+47"/>
        <source>File name to save</source>
        <translation>Dateiname zum Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>Any file (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Dateiname zum Laden</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <location filename="../../forms/CertInfo.ui" line="+14"/>
        <source>Certificate file information</source>
        <translation>Informationen zur Zertifikatsdatei</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <location filename="../../src/editors/FileTransferChannel.cpp" line="+90"/>
        <source>Read device file failed.</source>
        <translation>Lesen der Gerätedatei fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+10"/>
        <location line="+15"/>
        <location line="+8"/>
        <location line="+8"/>
        <location line="+8"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Cannot open file %1 to save!</source>
        <translation>Datei %1 kann nicht zum Speichern geöffnet werden!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Nicht alle Daten konnten in die Datei %1 geschrieben werden. Geschrieben: %2 Bytes, erwartet: %3 Bytes</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed to save file %1: %2</source>
        <translation>Datei %1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot load file %1!</source>
        <translation>Datei %1 kann nicht geladen werden!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Die Datei %1 ist zu groß für das Gerät: %2 Bytes, höchstens %3 Bytes.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Nicht alle Daten konnten aus der Datei %1 gelesen werden. Gelesen: %2 Bytes, erwartet: %3 Bytes</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <location filename="../../forms/InitPassword.ui" line="+14"/>
        <source>Set security password</source>
        <translation>Sicherheitspasswort festlegen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Repeat password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/core/InitPassword.cpp" line="+25"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password required!</source>
        <translation>Passwort erforderlich!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password input is different!</source>
        <translation>Die eingegebenen Passwörter stimmen nicht überein!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../../forms/Login.ui" line="+14"/>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/core/Login.cpp" line="+29"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password error!</source>
        <translation>Passwort falsch!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/MainWindow.ui" line="+6"/>
        <source>Device configuration tool</source>
        <translation>Gerätekonfigurationswerkzeug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast Search</source>
        <translation>Broadcast-Suche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+81"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+296"/>
        <source>Configure</source>
        <translation>Konfigurieren</translation>
    </message>
    <message>
        <location line="-79"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-3"/>
        <source>First setup</source>
        <translation>Ersteinrichtung</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+6"/>
        <source>Sync time</source>
        <translation>Zeit synchronisieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a device group</source>
        <translation>Gerätegruppe hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit the group name</source>
        <translation>Gruppennamen bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete current group</source>
        <translation>Aktuelle Gruppe löschen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>configure version</source>
        <translation>Konfigurationsversion</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IOS date</source>
        <translation>IOS-Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>device time</source>
        <translation>Gerätezeit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial port settings</source>
        <translation>Einstellungen der seriellen Schnittstelle</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+160"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="-44"/>
        <source>Baud</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>115200</source>
        <translation>115200</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>57600</source>
        <translation>57600</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>38400</source>
        <translation>38400</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>19200</source>
        <translation>19200</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>9600</source>
        <translation>9600</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>8 data bits, 1 stop bits, No parity</source>
        <translation>8 Datenbits, 1 Stoppbit, keine Parität</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+151"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+47"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read configure</source>
        <translation>Konfiguration lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <translation>Änderungen übernehmen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure mode</source>
        <translation>Konfigurationsmodus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tool</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About quorin</source>
        <translation>Über quorin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via network</source>
        <translation>Über das Netzwerk konfigurieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via COM</source>
        <translation>Über COM konfigurieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII text to bin file</source>
        <translation>ASCII-Text in Binärdatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XOAUTH2 token utility</source>
        <translation>XOAUTH2-Token-Werkzeug</translation>
    </message>
    <message>
        <location filename="../../src/core/ItemTranslations.cpp" line="-149"/>
        <source>Host name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable a manual IPv6 address</source>
        <translation>Manuelle IPv6-Adresse aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 address</source>
        <translation>Manuelle IPv6-Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 prefix length</source>
        <translation>IPv6-Präfixlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 gateway</source>
        <translation>Manuelles IPv6-Gateway</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 DNS</source>
        <translation>Manueller IPv6-DNS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 enable</source>
        <translation>IPv4 aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP enable</source>
        <translation>IPv4-DHCP aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP DNS enable</source>
        <translation>DNS per IPv4-DHCP aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host IPv4 address</source>
        <translation>IPv4-Adresse des Hosts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DNS server</source>
        <translation>IPv4-DNS-Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable NTP synchronize time</source>
        <translation>Zeitsynchronisation per NTP aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP server</source>
        <translation>NTP-Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP port</source>
        <translation>NTP-Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Modbus TCP</source>
        <translation>Modbus TCP aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Tcp port(502)</source>
        <translation>Modbus-TCP-Port (502)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP mode</source>
        <translation>Modbus-TCP-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP server IP for client mode</source>
        <translation>Modbus-TCP-Server-IP im Client-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Modbus-TCP-Leerlaufzeitlimit (Minuten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable BACnet</source>
        <translation>BACnet aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BACnet device ID</source>
        <translation>BACnet-Geräte-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <source>Report interval(seconds)</source>
        <translation>Berichtsintervall (Sekunden)</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Trusted ca-bundle</source>
        <translation>Vertrauenswürdiges CA-Bundle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable IFTTT</source>
        <translation>IFTTT aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT WebHooks key</source>
        <translation>IFTTT-WebHooks-Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware version</source>
        <translation>Hardwareversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware sub version</source>
        <translation>Hardware-Unterversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software sub version</source>
        <translation>Software-Unterversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware date</source>
        <translation>Firmware-Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Sicherer Konfigurationsport (nach Änderung neu suchen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script license amount</source>
        <translation>Anzahl der Skriptlizenzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power on DO state set method</source>
        <translation>Einstellmethode des DO-Zustands beim Einschalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO1 default value</source>
        <translation>DO1-Standardwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO2 default value</source>
        <translation>DO2-Standardwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO3 default value</source>
        <translation>DO3-Standardwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO4 default value</source>
        <translation>DO4-Standardwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI1 linear convert</source>
        <translation>Linearumrechnung AI1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI2 linear convert</source>
        <translation>Linearumrechnung AI2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI3 linear convert</source>
        <translation>Linearumrechnung AI3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI4 linear convert</source>
        <translation>Linearumrechnung AI4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI5 linear convert</source>
        <translation>Linearumrechnung AI5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI6 linear convert</source>
        <translation>Linearumrechnung AI6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI7 linear convert</source>
        <translation>Linearumrechnung AI7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI8 linear convert</source>
        <translation>Linearumrechnung AI8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State led for center type</source>
        <translation>Status-LED für Zentralentyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 server</source>
        <translation>Server der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 port</source>
        <translation>Port der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 comm key</source>
        <translation>Kommunikationsschlüssel der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 connect type</source>
        <translation>Verbindungsart der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 force CA check</source>
        <translation>CA-Prüfung für TCP-Zentrale 1 erzwingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 TLS verify type</source>
        <translation>TLS-Prüfart der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 root CA file</source>
        <translation>Root-CA-Datei der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 client certificate</source>
        <translation>Client-Zertifikat der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Client-Schlüsseldatei der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 key file password</source>
        <translation>Passwort der Schlüsseldatei der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 location comment</source>
        <translation>Standortkommentar der TCP-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 server</source>
        <translation>Server der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 port</source>
        <translation>Port der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 comm key</source>
        <translation>Kommunikationsschlüssel der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 connect type</source>
        <translation>Verbindungsart der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 force CA check</source>
        <translation>CA-Prüfung für TCP-Zentrale 2 erzwingen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>TLS-Prüfart der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 root CA file</source>
        <translation>Root-CA-Datei der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 client certificate</source>
        <translation>Client-Zertifikat der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Client-Schlüsseldatei der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 key file password</source>
        <translation>Passwort der Schlüsseldatei der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 location comment</source>
        <translation>Standortkommentar der TCP-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP</source>
        <translation>SNMP aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System description</source>
        <translation>Systembeschreibung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System location</source>
        <translation>Systemstandort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>IPv4-SNMP-v1/v2-Community (nur Lesen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>IPv4-SNMP-v1/v2-Community (Lesen/Schreiben)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>IPv6-SNMP-v1/v2-Community (nur Lesen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>IPv6-SNMP-v1/v2-Community (Lesen/Schreiben)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 users</source>
        <translation>SNMP-v3-Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure file(Expert only)</source>
        <translation>SNMP-Konfigurationsdatei (nur für Experten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP trap</source>
        <translation>SNMP-Trap aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable timely SNMP trap</source>
        <translation>Periodische SNMP-Traps aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap version</source>
        <translation>SNMP-Trap-Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>SNMP-Trap-Host (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v2c trap community</source>
        <translation>SNMP-v2c-Trap-Community</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap security name</source>
        <translation>SNMP-v3-Trap-Sicherheitsname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>SNMP-v3-Trap-Authentifizierungsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate password</source>
        <translation>SNMP-v3-Trap-Authentifizierungspasswort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege mode</source>
        <translation>SNMP-v3-Trap-Verschlüsselungsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege password</source>
        <translation>SNMP-v3-Trap-Verschlüsselungspasswort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>Engine-ID des SNMP-v3-Trap-Empfängers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event use SNMP inform</source>
        <translation>SNMP-Inform für Ereignisse verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform timeout seconds</source>
        <translation>SNMP-Inform-Zeitlimit (Sekunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform retry times</source>
        <translation>SNMP-Inform-Wiederholungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform cycles</source>
        <translation>SNMP-Inform-Zyklen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>SNMP-Inform-Schlummerzeit (Minuten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com mode</source>
        <translation>COM-Modus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Char interval MS</source>
        <translation>Zeichenabstand (ms)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comm Script thread stack</source>
        <translation>Stapel des COM-Skript-Threads</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMM script</source>
        <translation>COM-Skript</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Email notification</source>
        <translation>E-Mail-Benachrichtigung aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Max. E-Mails pro Tag (0 = unbegrenzt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send email interval(minutes)</source>
        <translation>E-Mail-Sendeintervall (Minuten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable daily Email report</source>
        <translation>Täglichen E-Mail-Bericht aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send daily email hour</source>
        <translation>Uhrzeit des täglichen E-Mail-Versands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP port</source>
        <translation>SMTP-Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender user name</source>
        <translation>Benutzername des Absenders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender password</source>
        <translation>Passwort des Absenders</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SASL</source>
        <translation>SASL aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SSL for SMTP</source>
        <translation>SSL für SMTP aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force SSL peer verify</source>
        <translation>SSL-Prüfung der Gegenstelle erzwingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy URL</source>
        <translation>Proxy-URL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate user</source>
        <translation>Benutzer für Proxy-Authentifizierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate password</source>
        <translation>Passwort für Proxy-Authentifizierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event email repeat send times</source>
        <translation>Anzahl der Wiederholungen der Ereignis-E-Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat event email interval(minutes)</source>
        <translation>Wiederholungsintervall der Ereignis-E-Mail (Minuten)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email test</source>
        <translation>E-Mail-Test</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT center type</source>
        <translation>MQTT-Zentralentyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT version</source>
        <translation>MQTT-Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep alive time(sec)</source>
        <translation>Keep-Alive-Zeit (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean session</source>
        <translation>Clean Session (saubere Sitzung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Veröffentlichung mit Retain (von den meisten Clouds nicht unterstützt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable will option</source>
        <translation>Will-Option aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will QOS</source>
        <translation>Will-QoS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will retain</source>
        <translation>Will-Retain</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will topic</source>
        <translation>Will-Topic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force CA check</source>
        <translation>CA-Prüfung erzwingen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA type</source>
        <translation>CA-Typ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root CA file</source>
        <translation>Root-CA-Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client certificate</source>
        <translation>Client-Zertifikat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client key</source>
        <translation>Client-Schlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key file password</source>
        <translation>Passwort der Schlüsseldatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Websocket path</source>
        <translation>WebSocket-Pfad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publish timeout(sec)</source>
        <translation>Zeitlimit für Veröffentlichung (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center IP or domain</source>
        <translation>IP oder Domain der Zentrale</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Topic prefix</source>
        <translation>Topic-Präfix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic suffix</source>
        <translation>Topic-Suffix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report data format</source>
        <translation>Format der Berichtsdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center</source>
        <translation>IoT-Zentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authen mode</source>
        <translation>Authentifizierungsmodus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device ID</source>
        <translation>Geräte-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share access key</source>
        <translation>Gemeinsamer Zugriffsschlüssel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send properties data</source>
        <translation>Eigenschaftsdaten senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send twin data</source>
        <translation>Twin-Daten senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End point</source>
        <translation>Endpunkt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thing name</source>
        <translation>Thing-Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send shadow data</source>
        <translation>Shadow-Daten senden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuya IOT Center</source>
        <translation>Tuya-IoT-Zentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port(Default 8883)</source>
        <translation>Port (Standard 8883)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device secret</source>
        <translation>Geräte-Secret</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home assistant server IP</source>
        <translation>Home-Assistant-Server-IP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node ID</source>
        <translation>Knoten-ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node name</source>
        <translation>Knotenname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP(Supervisory point) name</source>
        <translation>SP-Name (Überwachungspunkt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP enabled</source>
        <translation>SP aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can be controlled</source>
        <translation>Steuerbar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable logging data</source>
        <translation>Datenaufzeichnung aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for warn</source>
        <translation>Warnwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level</source>
        <translation>Warnstufe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn method</source>
        <translation>Warnmethode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay warn time(sec)</source>
        <translation>Warnverzögerung (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable lock a short time</source>
        <translation>Kurzzeitige Sperre aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for lock</source>
        <translation>Sperrwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock time(sec)</source>
        <translation>Sperrzeit (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D0 description</source>
        <translation>Beschreibung von D0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D1 description</source>
        <translation>Beschreibung von D1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm message</source>
        <translation>Alarmmeldung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT Event name</source>
        <translation>IFTTT-Ereignisname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value precision</source>
        <translation>Wertgenauigkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value unit</source>
        <translation>Werteinheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report delta threshold(0 disable)</source>
        <translation>Änderungsschwelle für Berichte (0 = deaktiviert)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No timely send data</source>
        <translation>Keine periodische Datenübertragung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn type</source>
        <translation>Warnungstyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn delay time(seconds)</source>
        <translation>Warnverzögerung (Sekunden)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hysteresis band</source>
        <translation>Hystereseband</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 1</source>
        <translation>Warnstufe 1 aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 high threshold</source>
        <translation>Oberer Schwellenwert der Warnstufe 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 low threshold</source>
        <translation>Unterer Schwellenwert der Warnstufe 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 2</source>
        <translation>Warnstufe 2 aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 high threshold</source>
        <translation>Oberer Schwellenwert der Warnstufe 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 low threshold</source>
        <translation>Unterer Schwellenwert der Warnstufe 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 3</source>
        <translation>Warnstufe 3 aktivieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 high threshold</source>
        <translation>Oberer Schwellenwert der Warnstufe 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 low threshold</source>
        <translation>Unterer Schwellenwert der Warnstufe 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 high warning message</source>
        <translation>Warnmeldung Stufe 1 (Obergrenze)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 low warning message</source>
        <translation>Warnmeldung Stufe 1 (Untergrenze)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 2 (Obergrenze)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 2 (Untergrenze)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 3 (Obergrenze)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Alarmmeldung Stufe 3 (Untergrenze)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENUM values</source>
        <translation>Enum-Werte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic configure</source>
        <translation>Grundkonfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 1 configure</source>
        <translation>Konfiguration der IoT-Zentrale 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 2 configure</source>
        <translation>Konfiguration der IoT-Zentrale 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VEK center configure</source>
        <translation>Konfiguration der VEK-Zentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure</source>
        <translation>SNMP-Konfiguration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email notification configure</source>
        <translation>Konfiguration der E-Mail-Benachrichtigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM1(RS485) configure</source>
        <translation>Konfiguration COM1 (RS485)</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+78"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+229"/>
        <source>Delete selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+230"/>
        <source>Delete all in group</source>
        <translation>Alle in der Gruppe löschen</translation>
    </message>
    <message>
        <location line="-209"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+59"/>
        <source>Certificates need be set before network configuration.</source>
        <translation>Vor der Netzwerkkonfiguration müssen Zertifikate eingerichtet werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+73"/>
        <location filename="../../src/devicelist/MainWindowDiscovery.cpp" line="+244"/>
        <location filename="../../src/devicelist/MainWindowLaunchers.cpp" line="+23"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+0"/>
        <location line="+58"/>
        <location line="+12"/>
        <location line="+14"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+756"/>
        <location line="+15"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>IPv6/UDP kann nicht an Port %1 gebunden werden, möglicherweise läuft bereits eine andere Instanz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+42"/>
        <location line="+30"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+101"/>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="+79"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="-99"/>
        <location filename="../../src/serial/SerialPage.cpp" line="-790"/>
        <location line="+658"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-65"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+23"/>
        <location filename="../../src/serial/SerialPage.cpp" line="-162"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>UDP-Bindung an %1:%2 fehlgeschlagen, möglicherweise läuft eine andere Instanz oder die IP-Adresse hat sich geändert.<byte value="xd"/>
Wenn sich die IP-Adresse geändert hat, wählen Sie Ja, um die Netzwerkschnittstelle zu wechseln. Andernfalls wählen Sie Nein, um das Programm zu beenden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>Die neue Konfiguration wird nach einem Neustart des Programms wirksam.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+32"/>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Talvoran device configure tool V</source>
        <translation>Talvoran Gerätekonfigurationswerkzeug V</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-299"/>
        <source>Device version cannot configure by this tool.</source>
        <translation>Diese Geräteversion kann mit diesem Werkzeug nicht konfiguriert werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New device.</source>
        <translation>Neues Gerät.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>Die Zeitabweichung des Geräts ist zu groß, die Batterie ist möglicherweise leer.<byte value="xd"/>
Ersetzen Sie die Batterie oder synchronisieren Sie die Zeit vor der Konfiguration erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Using factory default password.</source>
        <translation>Werkseitiges Standardpasswort in Verwendung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous certificates.</source>
        <translation>Vorherige Zertifikate in Verwendung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous password.</source>
        <translation>Vorheriges Passwort in Verwendung.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configure certificate is not for us.</source>
        <translation>Das Konfigurationszertifikat gehört nicht zu diesem Werkzeug.</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Blink</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop blink</source>
        <translation>Blinken beenden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wait until the search or the command has finished.</source>
        <translation>Warten Sie, bis die Suche oder der Befehl abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete device %1?</source>
        <translation>Gerät %1 löschen?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete all device in this group?</source>
        <translation>Alle Geräte dieser Gruppe löschen?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDiscovery.cpp" line="+0"/>
        <source>The local time has been synchronized to the device</source>
        <translation>Die lokale Zeit wurde mit dem Gerät synchronisiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>Keine Antwort auf die Zeitsynchronisation. Suchen Sie erneut, oder das Gerät benötigt ein Upgrade.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Empfang auf %1:%2 nicht möglich; die nächste Suche versucht es erneut.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Gruppe unter „%1“ hinzufügen</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Modify group </source>
        <translation>Gruppe ändern: </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Enthält Untergruppen, kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <location line="+14"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>Die Geräteliste dieser Gruppe ist nicht leer, kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Please confirm</source>
        <translation>Bitte bestätigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete group %1?</source>
        <translation>Gruppe %1 löschen?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowLanguage.cpp" line="+59"/>
        <location line="+22"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowLaunchers.cpp" line="+0"/>
        <source>This function is not part of this build.</source>
        <translation>Diese Funktion ist in dieser Version nicht enthalten.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="-23"/>
        <source>Device return error code %1.</source>
        <translation>Das Gerät meldet den Fehlercode %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Dieser Gerätetyp benötigt keine IP-Konfiguration, es wird nur das Konfigurationszertifikat übertragen. Klicken Sie auf Ja, um das Gerät zu initialisieren, oder auf Nein, um abzubrechen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Uploading configure CA...</source>
        <translation>Konfigurations-CA wird hochgeladen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Hochladen der Konfigurations-CA auf das Gerät fehlgeschlagen, Konfiguration abgebrochen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure certificate...</source>
        <translation>Konfigurationszertifikat wird hochgeladen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Hochladen des Konfigurationszertifikats auf das Gerät fehlgeschlagen, Konfiguration abgebrochen!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure key...</source>
        <translation>Konfigurationsschlüssel wird hochgeladen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Hochladen des Konfigurationsschlüssels auf das Gerät fehlgeschlagen, Konfiguration abgebrochen!</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+31"/>
        <location line="+192"/>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Netzwerkkonfiguration wird aktualisiert und TLS-Konfiguration gestartet...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>First setup to device return fail!</source>
        <translation>Die Ersteinrichtung des Geräts ist fehlgeschlagen!</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="-719"/>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Die serielle Schnittstelle kann nicht geöffnet werden, sie wird möglicherweise von einem anderen Programm verwendet!</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+30"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+10"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="+192"/>
        <source>Cannot detect valid device!</source>
        <translation>Kein gültiges Gerät erkannt!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <location line="+30"/>
        <location line="+62"/>
        <location line="+7"/>
        <location line="+9"/>
        <location line="+473"/>
        <source>Warn</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>Login name or password error!</source>
        <translation>Anmeldename oder Passwort falsch!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot enter setup mode.</source>
        <translation>Der Einrichtungsmodus kann nicht aktiviert werden.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Type %1, %2</source>
        <translation>Typ %1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Diese Geräteversion kann mit diesem Werkzeug nicht konfiguriert werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Query device version error.</source>
        <translation>Fehler beim Abfragen der Geräteversion.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure return error(about items).</source>
        <translation>Die Konfiguration hat einen Fehler gemeldet (Einträge).</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>Die Konfiguration wurde geändert. Ja speichert, Nein verwirft die Änderungen.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading device configure...</source>
        <translation>Gerätekonfiguration wird gelesen...</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Der Text wurde nicht vollständig gelesen.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Applying configure changes...</source>
        <translation>Konfigurationsänderungen werden übernommen...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Konfiguration aktualisiert: %1 erfolgreich, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device configure saved and rebooting!</source>
        <translation>Gerätekonfiguration gespeichert, das Gerät startet neu!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device configure saved.</source>
        <translation>Gerätekonfiguration gespeichert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No response for device reboot command!</source>
        <translation>Keine Antwort auf den Neustartbefehl!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response for save configure command!</source>
        <translation>Keine Antwort auf den Befehl zum Speichern der Konfiguration!</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <location filename="../../forms/NewDevSetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Ersteinrichtung eines neuen Geräts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Netzwerk einrichten und Konfigurationszertifikate hochladen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from dhcp</source>
        <translation>Per DHCP bezogenen DNS verwenden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Manuell zuweisen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>Host-IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Net mask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>Gateway-IP</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS server IP</source>
        <translation>DNS-Server-IP</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/NewDevSetup.cpp" line="+97"/>
        <source>Invalid IP string</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Ungültige Netzmaske</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Ungültige Gateway-IP-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Falsche IP-/Gateway-Einstellung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Ungültige DNS-IP-Adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <location filename="../../src/tools/OAuthHandler.cpp" line="+121"/>
        <source>Redirect URL is invalid.</source>
        <translation>Die Weiterleitungs-URL ist ungültig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redirect URL local port error</source>
        <translation>Lokaler Port der Weiterleitungs-URL fehlerhaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot listen to %1</source>
        <translation>Auf %1 kann nicht gewartet werden</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Network request fail: </source>
        <translation>Netzwerkanfrage fehlgeschlagen: </translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <location filename="../../forms/QtGuiDrag.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <location filename="../../forms/SelectNIC.ui" line="+14"/>
        <source>Select network interface</source>
        <translation>Netzwerkschnittstelle auswählen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <location filename="../../forms/SelectTZ.ui" line="+14"/>
        <source>Select Time Zone</source>
        <translation>Zeitzone auswählen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continent</source>
        <translation>Kontinent</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>search city</source>
        <translation>Stadt suchen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UTC Bias</source>
        <translation>UTC-Abweichung</translation>
    </message>
    <message>
        <location filename="../../src/editors/SelectTZ.cpp" line="+169"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Must select a city.</source>
        <translation>Es muss eine Stadt ausgewählt werden.</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <location filename="../../forms/SnmpV3User.ui" line="+14"/>
        <source>Add SNMP v3 User</source>
        <translation>SNMP-v3-Benutzer hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rigths: </source>
        <translation>Rechte: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read only</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read/Write</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>noAuthNoPriv</source>
        <translation>noAuthNoPriv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>authNoPriv</source>
        <translation>authNoPriv</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>authPriv</source>
        <translation>authPriv</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Authen configure</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hash method</source>
        <translation>Hash-Verfahren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>MD5</source>
        <translation>MD5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA</source>
        <translation>SHA</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA512</source>
        <translation>SHA512</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA384</source>
        <translation>SHA384</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA256</source>
        <translation>SHA256</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SHA224</source>
        <translation>SHA224</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Authen password(8 char minimum)</source>
        <translation>Authentifizierungspasswort (mindestens 8 Zeichen)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Privacy configure</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encryption</source>
        <translation>Verschlüsselungsverfahren</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>DES</source>
        <translation>DES</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>AES</source>
        <translation>AES</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Privacy password(8 char minimum)</source>
        <translation>Verschlüsselungspasswort (mindestens 8 Zeichen)</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3User.cpp" line="+49"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name cannot be empty!</source>
        <translation>Der Benutzername darf nicht leer sein!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>Der Benutzername ist zu lang, höchstens 31 Bytes in UTF-8!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>Der Benutzername darf weder &apos;,&apos; noch &apos;;&apos; enthalten!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Authen password must have at least 8 chars!</source>
        <translation>Das Authentifizierungspasswort muss mindestens 8 Zeichen haben!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Das Authentifizierungspasswort ist zu lang, höchstens 63 Bytes in UTF-8!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>Das Verschlüsselungspasswort muss mindestens 8 Zeichen haben!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Das Verschlüsselungspasswort ist zu lang, höchstens 63 Bytes in UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <location filename="../../forms/SystemConfig.ui" line="+14"/>
        <source>System configure</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current certificates</source>
        <translation>Aktuelle Zertifikate</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+279"/>
        <source>Root CA: </source>
        <translation>Root-CA: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server cert:</source>
        <translation>Serverzertifikat für Gerätekonfiguration:</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server key: </source>
        <translation>Serverschlüssel für Gerätekonfiguration: </translation>
    </message>
    <message>
        <location line="-224"/>
        <location line="+255"/>
        <source>Manage client cert: </source>
        <translation>Client-Zertifikat der Verwaltung: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Manage client key: </source>
        <translation>Client-Schlüssel der Verwaltung: </translation>
    </message>
    <message>
        <location line="-224"/>
        <source>Obsolete</source>
        <translation>Ausmustern</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Previous certificates</source>
        <translation>Vorherige Zertifikate</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Default settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Um die Verwaltung mehrerer Geräte zu erleichtern, legen Sie hier ein Gerätepasswort fest, das einheitlich für alle Geräte verwendet wird und sich vom Werkspasswort unterscheiden sollte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Previous password</source>
        <translation>Vorheriges Passwort</translation>
    </message>
    <message>
        <location filename="../../src/core/SystemConfig.cpp" line="+112"/>
        <location line="+10"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Aus Sicherheitsgründen sollten Sie das Werkspasswort des Geräts nicht weiter verwenden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Ein Gerätepasswort darf in UTF-8 höchstens %1 Bytes lang sein.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+9"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>Die Zertifikatsdatei %1 existiert nicht oder kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Certificate file invalid</source>
        <translation>Ungültige Zertifikatsdatei</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+42"/>
        <source>Please select CA file</source>
        <translation>Bitte CA-Datei auswählen</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+11"/>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Zertifikate (*pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select certificate file</source>
        <translation>Bitte Zertifikatsdatei auswählen</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select key file</source>
        <translation>Bitte Schlüsseldatei auswählen</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Key file(*key);;All file(*)</source>
        <translation>Schlüsseldatei (*key);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Zertifikat (*pem);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>CA file(*pem);;All file(*)</source>
        <translation>CA-Datei (*pem);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <location filename="../../forms/TEditGroup.ui" line="+14"/>
        <source>Device group</source>
        <translation>Gerätegruppe</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+7"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/TEditGroup.cpp" line="+23"/>
        <source>Device group id：</source>
        <translation>Gerätegruppen-ID: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device group name required!</source>
        <translation>Gruppenname erforderlich!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <location filename="../../forms/TimeZoneProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>TxtFileProc</name>
    <message>
        <location filename="../../forms/TxtFileProc.ui" line="+14"/>
        <source>File in device</source>
        <translation>Datei im Gerät</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Read to view</source>
        <translation>Lesen und anzeigen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read and export</source>
        <translation>Lesen und exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from edit</source>
        <translation>Aus Editor aktualisieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Aus Datei aktualisieren</translation>
    </message>
    <message>
        <location filename="../../src/editors/TxtFileProc.cpp" line="+110"/>
        <source>File name to save</source>
        <translation>Dateiname zum Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+24"/>
        <source>Any file (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Dateiname zum Laden</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <location filename="../../forms/VEKEmailTest.ui" line="+14"/>
        <source>Email test</source>
        <translation>E-Mail-Test</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Stellen Sie vor einem E-Mail-Test sicher, dass die E-Mail-Einstellungen gespeichert wurden und das Gerät neu gestartet wurde, denn die E-Mail-Einstellungen werden nur einmal beim Start des Geräts geladen. Zum Senden werden die zuletzt gespeicherten Einstellungen verwendet.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email content</source>
        <translation>E-Mail-Inhalt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Dies ist eine Test-E-Mail.
Damit sie nicht als Spam eingestuft wird, müssen Sie die E-Mail eventuell verlängern; die maximale Länge beträgt jedoch 256 Bytes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is a test email from a talvoran device</source>
        <translation>Dies ist eine Test-E-Mail von einem Talvoran-Gerät</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send result</source>
        <translation>Sendeergebnis</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKEmailTest.cpp" line="+40"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not a network configure!</source>
        <translation>Keine Netzwerkkonfiguration!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <location filename="../../forms/VEKEmailTestPropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/EmailTestCell.cpp" line="+14"/>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Klicken Sie auf die Schaltfläche rechts, um das Senden einer E-Mail zu testen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Diese Funktion kann nur im Netzwerk-Konfigurationsmodus ausgeführt werden.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <location filename="../../forms/VEKFilePropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>VEKOneConfig</name>
    <message>
        <location filename="../../forms/VEKOneConfig.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKOneConfig.cpp" line="+191"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <location filename="../../forms/VekFixIPEdit.ui" line="+14"/>
        <source>Static IP</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekFixIPEdit.cpp" line="+66"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Invalid IP address.</source>
        <translation>Ungültige IP-Adresse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid net mask.</source>
        <translation>Ungültige Netzmaske.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid gate way ip.</source>
        <translation>Ungültige Gateway-IP.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Ungültige Einstellung: IP-Adresse und Gateway liegen nicht im selben Netz.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <location filename="../../forms/VekManualIPProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/IpAddressCell.cpp" line="+11"/>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, Maske: %u.%u.%u.%u, Gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserMng.ui" line="+14"/>
        <source>SNMP v3 user manage</source>
        <translation>SNMP-v3-Benutzerverwaltung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a SNMP v3 user</source>
        <translation>Einen SNMP-v3-Benutzer hinzufügen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add user</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right</source>
        <translation>Recht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekSnmpV3UserMng.cpp" line="+41"/>
        <source>ReadWrite</source>
        <translation>Lesen/Schreiben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ReadOnly</source>
        <translation>Nur Lesen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot add more than 5 users!</source>
        <translation>Es können höchstens 5 Benutzer hinzugefügt werden!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <location line="+13"/>
        <location line="+17"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+40"/>
        <source>Not a network configure!</source>
        <translation>Keine Netzwerkkonfiguration!</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Device add SNMP v3 user fail. </source>
        <translation>Das Gerät konnte den SNMP-v3-Benutzer nicht hinzufügen. </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Alle SNMP-v3-Benutzer löschen? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>Das Gerät konnte die SNMP-v3-Benutzer nicht löschen. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3UserCell.cpp" line="+32"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Diese Eigenschaft kann nur im Netzwerk-Konfigurationsmodus geändert werden.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <location filename="../../forms/WaitForm.ui" line="+14"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <location filename="../../forms/XOAUTH2_Token.ui" line="+14"/>
        <source>OAUTH2 token util</source>
        <translation>OAuth2-Token-Werkzeug</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OAUTH2 email provider</source>
        <translation>OAuth2-E-Mail-Anbieter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (privat)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Outlook tenant id</source>
        <translation>Outlook-Mandanten-ID</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Client ID</source>
        <translation>Client-ID</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client secret</source>
        <translation>Client-Geheimnis</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Authorized redirect URL</source>
        <translation>Autorisierte Weiterleitungs-URL</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Get Refresh token</source>
        <translation>Aktualisierungstoken abrufen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh token</source>
        <translation>Aktualisierungstoken</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="+84"/>
        <source>Save to file</source>
        <translation>In Datei speichern</translation>
    </message>
    <message>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="-29"/>
        <location line="+35"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Cannot write to file: </source>
        <translation>In die Datei kann nicht geschrieben werden: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File write incomplete!</source>
        <translation>Die Datei wurde nicht vollständig geschrieben!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <location filename="../../forms/new6devsetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Ersteinrichtung eines neuen Geräts</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Netzwerk einrichten und Konfigurationszertifikate hochladen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable IPv4</source>
        <translation>IPv4 aktivieren</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>IPv4 settings</source>
        <translation>IPv4-Einstellungen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from DHCP</source>
        <translation>Per DHCP bezogenen DNS verwenden</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Manuell zuweisen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>Host-IP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Net mask</source>
        <translation>Netzmaske</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>Gateway-IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS server IP</source>
        <translation>DNS-Server-IP</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Manuelle IPv6-Adresse aktivieren
(In den meisten Fällen muss keine IPv6-Adresse manuell konfiguriert werden)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prefix length</source>
        <translation>Präfixlänge</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Gateway</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/new6devsetup.cpp" line="+64"/>
        <location line="+5"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden. Stellen Sie sicher, dass Sie Schreibrechte für das Verzeichnis haben.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid IPv6 prefix length</source>
        <translation>Ungültige IPv6-Präfixlänge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid IPv6 string</source>
        <translation>Ungültige IPv6-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gateway ipv6 string</source>
        <translation>Ungültige IPv6-Gateway-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ipv6 string</source>
        <translation>Ungültige IPv6-DNS-Adresse</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Invalid IP string</source>
        <translation>Ungültige IP-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Ungültige Netzmaske</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Ungültige Gateway-IP-Adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Falsche IP-/Gateway-Einstellung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Ungültige DNS-IP-Adresse</translation>
    </message>
</context>
</TS>
