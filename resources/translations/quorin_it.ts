<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <location filename="../../forms/Ascii2bin.ui" line="+14"/>
        <source>ASCII text to bin file</source>
        <translation>Testo ASCII in file binario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Save to Bin file</source>
        <translation>Salva come file binario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../src/tools/Ascii2bin.cpp" line="+41"/>
        <source>Please set save file name</source>
        <translation>Indicare il nome del file da salvare</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All file(*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+10"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot create file: %1</source>
        <translation>Impossibile creare il file: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File saved.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Impossibile salvare completamente il file. Scritti: %1 byte, previsti: %2 byte</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <location filename="../../forms/BinFileProc.ui" line="+14"/>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Read and export</source>
        <translation>Leggi ed esporta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Aggiorna da file</translation>
    </message>
    <message>
        <location filename="../../src/editors/BinFileProc.cpp" line="+47"/>
        <source>File name to save</source>
        <translation>Nome del file da salvare</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>Any file (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Nome del file da caricare</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <location filename="../../forms/CertInfo.ui" line="+14"/>
        <source>Certificate file information</source>
        <translation>Informazioni sul file del certificato</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <location filename="../../src/editors/FileTransferChannel.cpp" line="+90"/>
        <source>Read device file failed.</source>
        <translation>Lettura del file del dispositivo non riuscita.</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>Cannot open file %1 to save!</source>
        <translation>Impossibile aprire il file %1 per il salvataggio!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Impossibile scrivere tutti i dati nel file %1. Scritti: %2 byte, previsti: %3 byte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed to save file %1: %2</source>
        <translation>Impossibile salvare il file %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot load file %1!</source>
        <translation>Impossibile caricare il file %1!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Il file %1 è troppo grande per il dispositivo: %2 byte, al massimo %3 byte.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Impossibile leggere tutti i dati dal file %1. Letti: %2 byte, previsti: %3 byte</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <location filename="../../forms/InitPassword.ui" line="+14"/>
        <source>Set security password</source>
        <translation>Imposta password di sicurezza</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Input password</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Repeat password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/core/InitPassword.cpp" line="+25"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password required!</source>
        <translation>Password obbligatoria!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password input is different!</source>
        <translation>Le password inserite non coincidono!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <location filename="../../forms/Login.ui" line="+14"/>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Input password</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/core/Login.cpp" line="+29"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Password error!</source>
        <translation>Password errata!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../forms/MainWindow.ui" line="+6"/>
        <source>Device configuration tool</source>
        <translation>Strumento di configurazione dei dispositivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broadcast Search</source>
        <translation>Ricerca broadcast</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Network interface</source>
        <translation>Interfaccia di rete</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+81"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+296"/>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <location line="-79"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-3"/>
        <source>First setup</source>
        <translation>Prima configurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+6"/>
        <source>Sync time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add a device group</source>
        <translation>Aggiungi un gruppo di dispositivi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Edit the group name</source>
        <translation>Modifica il nome del gruppo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete current group</source>
        <translation>Elimina il gruppo corrente</translation>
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
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>configure version</source>
        <translation>Versione di configurazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>IOS date</source>
        <translation>Data IOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>device time</source>
        <translation>Ora del dispositivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Serial port settings</source>
        <translation>Impostazioni della porta seriale</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+160"/>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="-44"/>
        <source>Baud</source>
        <translation>Baud rate</translation>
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
        <translation>8 bit di dati, 1 bit di stop, nessuna parità</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+151"/>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Login</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../src/core/ItemTranslations.cpp" line="+47"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Detect</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read configure</source>
        <translation>Leggi configurazione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Configure mode</source>
        <translation>Modalità di configurazione</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tool</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About quorin</source>
        <translation>Informazioni su quorin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via network</source>
        <translation>Configura tramite rete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Configure via COM</source>
        <translation>Configura tramite COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ASCII text to bin file</source>
        <translation>Testo ASCII in file binario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XOAUTH2 token utility</source>
        <translation>Utilità token XOAUTH2</translation>
    </message>
    <message>
        <location filename="../../src/core/ItemTranslations.cpp" line="-149"/>
        <source>Host name</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature Unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable a manual IPv6 address</source>
        <translation>Abilita un indirizzo IPv6 manuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 address</source>
        <translation>Indirizzo IPv6 manuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 prefix length</source>
        <translation>Lunghezza prefisso IPv6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 gateway</source>
        <translation>Gateway IPv6 manuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manuale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 enable</source>
        <translation>Abilita IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP enable</source>
        <translation>Abilita DHCP IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Abilita DNS da DHCP IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host IPv4 address</source>
        <translation>Indirizzo IPv4 dell&apos;host</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 DNS server</source>
        <translation>Server DNS IPv4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable NTP synchronize time</source>
        <translation>Abilita sincronizzazione dell&apos;ora tramite NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP server</source>
        <translation>Server NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NTP port</source>
        <translation>Porta NTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Modbus TCP</source>
        <translation>Abilita Modbus TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus Tcp port(502)</source>
        <translation>Porta Modbus TCP (502)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP mode</source>
        <translation>Modalità Modbus TCP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP del server Modbus TCP in modalità client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Timeout di inattività Modbus TCP (minuti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable BACnet</source>
        <translation>Abilita BACnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BACnet device ID</source>
        <translation>ID dispositivo BACnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+164"/>
        <source>Report interval(seconds)</source>
        <translation>Intervallo di invio (secondi)</translation>
    </message>
    <message>
        <location line="-163"/>
        <source>Trusted ca-bundle</source>
        <translation>Bundle CA attendibile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable IFTTT</source>
        <translation>Abilita IFTTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT WebHooks key</source>
        <translation>Chiave IFTTT WebHooks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hardware sub version</source>
        <translation>Sottoversione hardware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software sub version</source>
        <translation>Sottoversione software</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Firmware date</source>
        <translation>Data del firmware</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Porta di configurazione sicura (ripetere la ricerca dopo la modifica)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Script license amount</source>
        <translation>Numero di licenze script</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power on DO state set method</source>
        <translation>Metodo di impostazione dello stato DO all&apos;accensione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO1 default value</source>
        <translation>Valore predefinito DO1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO2 default value</source>
        <translation>Valore predefinito DO2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO3 default value</source>
        <translation>Valore predefinito DO3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DO4 default value</source>
        <translation>Valore predefinito DO4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI1 linear convert</source>
        <translation>Conversione lineare AI1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI2 linear convert</source>
        <translation>Conversione lineare AI2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI3 linear convert</source>
        <translation>Conversione lineare AI3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI4 linear convert</source>
        <translation>Conversione lineare AI4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI5 linear convert</source>
        <translation>Conversione lineare AI5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI6 linear convert</source>
        <translation>Conversione lineare AI6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI7 linear convert</source>
        <translation>Conversione lineare AI7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI8 linear convert</source>
        <translation>Conversione lineare AI8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>State led for center type</source>
        <translation>LED di stato per tipo di centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 server</source>
        <translation>Server del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 port</source>
        <translation>Porta del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 comm key</source>
        <translation>Chiave di comunicazione del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 connect type</source>
        <translation>Tipo di connessione del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 force CA check</source>
        <translation>Forza verifica CA del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tipo di verifica TLS del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 root CA file</source>
        <translation>File CA radice del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 client certificate</source>
        <translation>Certificato client del centro TCP 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>File chiave client del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 key file password</source>
        <translation>Password del file chiave del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 1 location comment</source>
        <translation>Commento sulla posizione del centro TCP 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 server</source>
        <translation>Server del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 port</source>
        <translation>Porta del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 comm key</source>
        <translation>Chiave di comunicazione del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 connect type</source>
        <translation>Tipo di connessione del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 force CA check</source>
        <translation>Forza verifica CA del centro TCP 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tipo di verifica TLS del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 root CA file</source>
        <translation>File CA radice del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 client certificate</source>
        <translation>Certificato client del centro TCP 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>File chiave client del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 key file password</source>
        <translation>Password del file chiave del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TCP center 2 location comment</source>
        <translation>Commento sulla posizione del centro TCP 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP</source>
        <translation>Abilita SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System description</source>
        <translation>Descrizione del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>System location</source>
        <translation>Posizione del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv4 di sola lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv4 di lettura/scrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv6 di sola lettura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv6 di lettura/scrittura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 users</source>
        <translation>Utenti SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure file(Expert only)</source>
        <translation>File di configurazione SNMP (solo esperti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SNMP trap</source>
        <translation>Abilita trap SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable timely SNMP trap</source>
        <translation>Abilita trap SNMP periodici</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap version</source>
        <translation>Versione trap SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Host trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v2c trap community</source>
        <translation>Community trap SNMP v2c</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap security name</source>
        <translation>Nome di sicurezza trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Modalità di autenticazione trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Password di autenticazione trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Modalità di privacy trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap privilege password</source>
        <translation>Password di privacy trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>Engine ID del ricevitore trap SNMP v3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event use SNMP inform</source>
        <translation>Usa SNMP inform per gli eventi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform timeout seconds</source>
        <translation>Timeout SNMP inform (secondi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform retry times</source>
        <translation>Numero di tentativi SNMP inform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform cycles</source>
        <translation>Cicli SNMP inform</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Periodo di posticipo SNMP inform (minuti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Com mode</source>
        <translation>Modalità COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Char interval MS</source>
        <translation>Intervallo tra caratteri (ms)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comm Script thread stack</source>
        <translation>Stack del thread dello script COM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Data bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable Email notification</source>
        <translation>Abilita notifiche e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Numero massimo di e-mail inviate al giorno (0 = nessun limite)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send email interval(minutes)</source>
        <translation>Intervallo di invio e-mail (minuti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable daily Email report</source>
        <translation>Abilita report giornaliero via e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send daily email hour</source>
        <translation>Ora di invio dell&apos;e-mail giornaliera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SMTP port</source>
        <translation>Porta SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender user name</source>
        <translation>Nome utente del mittente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sender password</source>
        <translation>Password del mittente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SASL</source>
        <translation>Abilita SASL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable SSL for SMTP</source>
        <translation>Abilita SSL per SMTP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force SSL peer verify</source>
        <translation>Forza verifica SSL del peer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy URL</source>
        <translation>URL proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate user</source>
        <translation>Utente di autenticazione proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Proxy authenticate password</source>
        <translation>Password di autenticazione proxy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Event email repeat send times</source>
        <translation>Numero di reinvii dell&apos;e-mail di evento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervallo di reinvio dell&apos;e-mail di evento (minuti)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT center type</source>
        <translation>Tipo di centro MQTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MQTT version</source>
        <translation>Versione MQTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep alive time(sec)</source>
        <translation>Tempo di keep-alive (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean session</source>
        <translation>Sessione pulita (clean session)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Pubblicazione con retain (non supportata dalla maggior parte dei cloud)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable will option</source>
        <translation>Abilita opzione will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will QOS</source>
        <translation>QoS del will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will retain</source>
        <translation>Retain del will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Will topic</source>
        <translation>Topic del will</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect type</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Force CA check</source>
        <translation>Forza verifica CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA type</source>
        <translation>Tipo di CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Root CA file</source>
        <translation>File CA radice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client certificate</source>
        <translation>Certificato client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Client key</source>
        <translation>Chiave client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key file password</source>
        <translation>Password del file chiave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Websocket path</source>
        <translation>Percorso WebSocket</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Publish timeout(sec)</source>
        <translation>Timeout di pubblicazione (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Center IP or domain</source>
        <translation>IP o dominio del centro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Topic prefix</source>
        <translation>Prefisso del topic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Topic suffix</source>
        <translation>Suffisso del topic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report data format</source>
        <translation>Formato dei dati inviati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center</source>
        <translation>Centro IoT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Authen mode</source>
        <translation>Modalità di autenticazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share access key</source>
        <translation>Chiave di accesso condivisa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send properties data</source>
        <translation>Invia dati delle proprietà</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send twin data</source>
        <translation>Invia dati del gemello</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End point</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thing name</source>
        <translation>Nome del thing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Send shadow data</source>
        <translation>Invia dati dello shadow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuya IOT Center</source>
        <translation>Centro IoT Tuya</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port(Default 8883)</source>
        <translation>Porta (predefinita 8883)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device secret</source>
        <translation>Segreto del dispositivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home assistant server IP</source>
        <translation>IP del server Home Assistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node ID</source>
        <translation>ID nodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Node name</source>
        <translation>Nome nodo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP(Supervisory point) name</source>
        <translation>Nome SP (punto di supervisione)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SP enabled</source>
        <translation>SP abilitato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can be controlled</source>
        <translation>Controllabile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable logging data</source>
        <translation>Abilita registrazione dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for warn</source>
        <translation>Valore di avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level</source>
        <translation>Livello di avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn method</source>
        <translation>Metodo di avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delay warn time(sec)</source>
        <translation>Ritardo dell&apos;avviso (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable lock a short time</source>
        <translation>Abilita blocco temporaneo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value for lock</source>
        <translation>Valore di blocco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock time(sec)</source>
        <translation>Tempo di blocco (s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D0 description</source>
        <translation>Descrizione di D0</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D1 description</source>
        <translation>Descrizione di D1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm message</source>
        <translation>Messaggio di allarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IFTTT Event name</source>
        <translation>Nome dell&apos;evento IFTTT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value precision</source>
        <translation>Precisione del valore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Value unit</source>
        <translation>Unità del valore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Report delta threshold(0 disable)</source>
        <translation>Soglia di variazione per l&apos;invio (0 = disattivata)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No timely send data</source>
        <translation>Nessun invio periodico dei dati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn type</source>
        <translation>Tipo di avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn delay time(seconds)</source>
        <translation>Ritardo dell&apos;avviso (secondi)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hysteresis band</source>
        <translation>Banda di isteresi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 1</source>
        <translation>Abilita avviso di livello 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 high threshold</source>
        <translation>Soglia alta dell&apos;avviso di livello 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 1 low threshold</source>
        <translation>Soglia bassa dell&apos;avviso di livello 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 2</source>
        <translation>Abilita avviso di livello 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 high threshold</source>
        <translation>Soglia alta dell&apos;avviso di livello 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 2 low threshold</source>
        <translation>Soglia bassa dell&apos;avviso di livello 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable warn level 3</source>
        <translation>Abilita avviso di livello 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 high threshold</source>
        <translation>Soglia alta dell&apos;avviso di livello 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warn level 3 low threshold</source>
        <translation>Soglia bassa dell&apos;avviso di livello 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimum value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 high warning message</source>
        <translation>Messaggio di avviso di livello 1 (soglia alta)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Level 1 low warning message</source>
        <translation>Messaggio di avviso di livello 1 (soglia bassa)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 2 (soglia alta)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 2 (soglia bassa)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 3 (soglia alta)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 3 (soglia bassa)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ENUM values</source>
        <translation>Valori dell&apos;enumerazione</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Basic configure</source>
        <translation>Configurazione di base</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 1 configure</source>
        <translation>Configurazione del centro IoT 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IOT center 2 configure</source>
        <translation>Configurazione del centro IoT 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VEK center configure</source>
        <translation>Configurazione del centro VEK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SNMP configure</source>
        <translation>Configurazione SNMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email notification configure</source>
        <translation>Configurazione delle notifiche e-mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COM1(RS485) configure</source>
        <translation>Configurazione COM1 (RS485)</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+78"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+229"/>
        <source>Delete selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <location line="-228"/>
        <location line="+230"/>
        <source>Delete all in group</source>
        <translation>Elimina tutti nel gruppo</translation>
    </message>
    <message>
        <location line="-209"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+59"/>
        <source>Certificates need be set before network configuration.</source>
        <translation>È necessario impostare i certificati prima della configurazione di rete.</translation>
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
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>Impossibile associare IPv6/UDP alla porta %1, forse è già in esecuzione un&apos;altra istanza.</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-50"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-65"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="+23"/>
        <location filename="../../src/serial/SerialPage.cpp" line="-162"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Associazione UDP a %1:%2 non riuscita: forse è in esecuzione un&apos;altra istanza o l&apos;IP è cambiato.<byte value="xd"/>
Se l&apos;IP è cambiato, scegliere Sì per cambiare interfaccia di rete. Altrimenti scegliere No per uscire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>La nuova configurazione avrà effetto dopo il riavvio del programma.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+31"/>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="+32"/>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Talvoran device configure tool V</source>
        <translation>Strumento di configurazione dei dispositivi Talvoran V</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDevices.cpp" line="-299"/>
        <source>Device version cannot configure by this tool.</source>
        <translation>Questa versione del dispositivo non può essere configurata con questo strumento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New device.</source>
        <translation>Nuovo dispositivo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>La differenza di orario del dispositivo è troppo grande, la batteria potrebbe essere esaurita.<byte value="xd"/>
Sostituire la batteria o sincronizzare di nuovo l&apos;ora prima della configurazione.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Using factory default password.</source>
        <translation>Usa la password predefinita di fabbrica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous certificates.</source>
        <translation>Usa i certificati precedenti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Using previous password.</source>
        <translation>Usa la password precedente.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Configure certificate is not for us.</source>
        <translation>Il certificato di configurazione non è il nostro.</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>Blink</source>
        <translation>Lampeggia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop blink</source>
        <translation>Interrompi lampeggio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Wait until the search or the command has finished.</source>
        <translation>Attendere il termine della ricerca o del comando.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete device %1?</source>
        <translation>Eliminare il dispositivo %1?</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Delete all device in this group?</source>
        <translation>Eliminare tutti i dispositivi di questo gruppo?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowDiscovery.cpp" line="+0"/>
        <source>The local time has been synchronized to the device</source>
        <translation>L&apos;ora locale è stata sincronizzata sul dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>Nessuna risposta alla sincronizzazione dell&apos;ora: ripetere la ricerca, oppure il dispositivo deve essere aggiornato.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fail</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Impossibile restare in ascolto su %1:%2; la prossima ricerca riproverà.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowGroups.cpp" line="-2"/>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Aggiungi un gruppo sotto &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Modify group </source>
        <translation>Modifica gruppo </translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Contiene sottogruppi, impossibile eliminare!</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+7"/>
        <location line="+14"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+14"/>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>L&apos;elenco dei dispositivi di questo gruppo non è vuoto, impossibile eliminare!</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Please confirm</source>
        <translation>Confermare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete group %1?</source>
        <translation>Eliminare il gruppo %1?</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowLanguage.cpp" line="+59"/>
        <location line="+22"/>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowLaunchers.cpp" line="+0"/>
        <source>This function is not part of this build.</source>
        <translation>Questa funzione non è inclusa in questa versione.</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindowSetup.cpp" line="-23"/>
        <source>Device return error code %1.</source>
        <translation>Il dispositivo ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Questo tipo di dispositivo non richiede una configurazione IP, viene trasferito solo il certificato di configurazione. Fare clic su Sì per inizializzare il dispositivo o su No per annullare.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Uploading configure CA...</source>
        <translation>Caricamento della CA di configurazione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Caricamento della CA di configurazione sul dispositivo non riuscito, configurazione interrotta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure certificate...</source>
        <translation>Caricamento del certificato di configurazione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Caricamento del certificato di configurazione sul dispositivo non riuscito, configurazione interrotta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uploading configure key...</source>
        <translation>Caricamento della chiave di configurazione...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Caricamento della chiave di configurazione sul dispositivo non riuscito, configurazione interrotta!</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+13"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+31"/>
        <location line="+192"/>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Aggiornamento della configurazione di rete e avvio della configurazione TLS...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>First setup to device return fail!</source>
        <translation>La prima configurazione del dispositivo non è riuscita!</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="-719"/>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Impossibile aprire la porta seriale, potrebbe essere usata da un altro programma!</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/MainWindow.cpp" line="+30"/>
        <location filename="../../src/serial/SerialPage.cpp" line="+10"/>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <location filename="../../src/serial/SerialPage.cpp" line="+192"/>
        <source>Cannot detect valid device!</source>
        <translation>Nessun dispositivo valido rilevato!</translation>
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
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="-581"/>
        <source>Login name or password error!</source>
        <translation>Nome utente o password errati!</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Cannot enter setup mode.</source>
        <translation>Impossibile entrare in modalità di configurazione.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Type %1, %2</source>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Questa versione del dispositivo non può essere configurata con questo strumento.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Query device version error.</source>
        <translation>Errore durante la lettura della versione del dispositivo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Configure return error(about items).</source>
        <translation>La configurazione ha restituito un errore (voci).</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configurazione è stata modificata. Scegliere Sì per salvare o No per scartare.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Reading device configure...</source>
        <translation>Lettura della configurazione del dispositivo...</translation>
    </message>
    <message>
        <location line="+129"/>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>La stringa non è stata letta completamente.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Applying configure changes...</source>
        <translation>Applicazione delle modifiche alla configurazione...</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Aggiornamento configurazione: %1 riusciti, %2 non riusciti.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Device configure saved and rebooting!</source>
        <translation>Configurazione del dispositivo salvata, riavvio in corso!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device configure saved.</source>
        <translation>Configurazione del dispositivo salvata.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No response for device reboot command!</source>
        <translation>Nessuna risposta al comando di riavvio!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No response for save configure command!</source>
        <translation>Nessuna risposta al comando di salvataggio della configurazione!</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <location filename="../../forms/NewDevSetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Prima configurazione di un nuovo dispositivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Configura la rete e carica i certificati di configurazione</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from dhcp</source>
        <translation>Usa il DNS ottenuto tramite DHCP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Assegnazione manuale</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>IP dell&apos;host</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Net mask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>IP del gateway</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>DNS server IP</source>
        <translation>IP del server DNS</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/NewDevSetup.cpp" line="+97"/>
        <source>Invalid IP string</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Maschera di rete non valida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Indirizzo IP del gateway non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Impostazione IP/gateway errata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Indirizzo IP DNS non valido</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <location filename="../../src/tools/OAuthHandler.cpp" line="+121"/>
        <source>Redirect URL is invalid.</source>
        <translation>L&apos;URL di reindirizzamento non è valido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Redirect URL local port error</source>
        <translation>Porta locale dell&apos;URL di reindirizzamento errata</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot listen to %1</source>
        <translation>Impossibile restare in ascolto su %1</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Network request fail: </source>
        <translation>Richiesta di rete non riuscita: </translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <location filename="../../forms/QtGuiDrag.ui" line="+14"/>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Seleziona l&apos;interfaccia di rete</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Network interface</source>
        <translation>Interfaccia di rete</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <location filename="../../forms/SelectTZ.ui" line="+14"/>
        <source>Select Time Zone</source>
        <translation>Seleziona il fuso orario</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>search city</source>
        <translation>cerca città</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UTC Bias</source>
        <translation>Scostamento UTC</translation>
    </message>
    <message>
        <location filename="../../src/editors/SelectTZ.cpp" line="+169"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Must select a city.</source>
        <translation>È necessario selezionare una città.</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <location filename="../../forms/SnmpV3User.ui" line="+14"/>
        <source>Add SNMP v3 User</source>
        <translation>Aggiungi utente SNMP v3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Rigths: </source>
        <translation>Diritti: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Read/Write</source>
        <translation>Lettura/scrittura</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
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
        <translation>Configurazione autenticazione</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hash method</source>
        <translation>Metodo di hash</translation>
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
        <translation>Password di autenticazione (minimo 8 caratteri)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Privacy configure</source>
        <translation>Configurazione privacy</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Encryption</source>
        <translation>Crittografia</translation>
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
        <translation>Password di privacy (minimo 8 caratteri)</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3User.cpp" line="+49"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>User name cannot be empty!</source>
        <translation>Il nome utente non può essere vuoto!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>Il nome utente è troppo lungo, al massimo 31 byte in UTF-8!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>Il nome utente non può contenere &apos;,&apos; o &apos;;&apos;!</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Authen password must have at least 8 chars!</source>
        <translation>La password di autenticazione deve avere almeno 8 caratteri!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>La password di autenticazione è troppo lunga, al massimo 63 byte in UTF-8!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>La password di privacy deve avere almeno 8 caratteri!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>La password di privacy è troppo lunga, al massimo 63 byte in UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <location filename="../../forms/SystemConfig.ui" line="+14"/>
        <source>System configure</source>
        <translation>Configurazione di sistema</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Current certificates</source>
        <translation>Certificati attuali</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+279"/>
        <source>Root CA: </source>
        <translation>CA radice: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server cert:</source>
        <translation>Certificato server di configurazione dispositivi:</translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Device config server key: </source>
        <translation>Chiave server di configurazione dispositivi: </translation>
    </message>
    <message>
        <location line="-224"/>
        <location line="+255"/>
        <source>Manage client cert: </source>
        <translation>Certificato client di gestione: </translation>
    </message>
    <message>
        <location line="-211"/>
        <location line="+255"/>
        <source>Manage client key: </source>
        <translation>Chiave client di gestione: </translation>
    </message>
    <message>
        <location line="-224"/>
        <source>Obsolete</source>
        <translation>Rendi obsoleti</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Previous certificates</source>
        <translation>Certificati precedenti</translation>
    </message>
    <message>
        <location line="+231"/>
        <source>Default settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Per facilitare la gestione di più dispositivi, impostare qui una password comune a tutti i dispositivi, diversa dalla password di fabbrica.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Previous password</source>
        <translation>Password precedente</translation>
    </message>
    <message>
        <location filename="../../src/core/SystemConfig.cpp" line="+112"/>
        <location line="+10"/>
        <location line="+14"/>
        <location line="+12"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Per motivi di sicurezza, non si dovrebbe continuare a usare la password di fabbrica del dispositivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Una password del dispositivo può avere al massimo %1 byte in UTF-8.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+9"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>Il file del certificato %1 non esiste o non può essere aperto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Certificate file invalid</source>
        <translation>File del certificato non valido</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+42"/>
        <source>Please select CA file</source>
        <translation>Selezionare il file CA</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+11"/>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificati (*pem);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select certificate file</source>
        <translation>Selezionare il file del certificato</translation>
    </message>
    <message>
        <location line="-47"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Please select key file</source>
        <translation>Selezionare il file della chiave</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+16"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Key file(*key);;All file(*)</source>
        <translation>File chiave (*key);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+26"/>
        <location line="+16"/>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificato (*pem);;Tutti i file (*)</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>CA file(*pem);;All file(*)</source>
        <translation>File CA (*pem);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <location filename="../../forms/TEditGroup.ui" line="+14"/>
        <source>Device group</source>
        <translation>Gruppo di dispositivi</translation>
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
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <location filename="../../src/devicelist/TEditGroup.cpp" line="+23"/>
        <source>Device group id：</source>
        <translation>ID del gruppo di dispositivi: </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Device group name required!</source>
        <translation>Il nome del gruppo è obbligatorio!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <location filename="../../forms/TimeZoneProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>File nel dispositivo</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Read to view</source>
        <translation>Leggi per visualizzare</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Read and export</source>
        <translation>Leggi ed esporta</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from edit</source>
        <translation>Aggiorna dall&apos;editor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update from file</source>
        <translation>Aggiorna da file</translation>
    </message>
    <message>
        <location filename="../../src/editors/TxtFileProc.cpp" line="+110"/>
        <source>File name to save</source>
        <translation>Nome del file da salvare</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+24"/>
        <source>Any file (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>File name to load</source>
        <translation>Nome del file da caricare</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <location filename="../../forms/VEKEmailTest.ui" line="+14"/>
        <source>Email test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Prima di eseguire un test e-mail, assicurarsi che le impostazioni e-mail siano state salvate e che il dispositivo sia stato riavviato, perché le impostazioni e-mail vengono caricate una sola volta all&apos;avvio del dispositivo. Per l&apos;invio vengono usate le ultime impostazioni salvate.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email content</source>
        <translation>Contenuto dell&apos;e-mail</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Questa è un&apos;e-mail di prova.
Per evitare che venga considerata spam, potrebbe essere necessario allungare l&apos;e-mail, ma la lunghezza massima è di 256 byte.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This is a test email from a talvoran device</source>
        <translation>Questa è un&apos;e-mail di prova da un dispositivo Talvoran</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Send result</source>
        <translation>Risultato dell&apos;invio</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKEmailTest.cpp" line="+40"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Not a network configure!</source>
        <translation>Non è una configurazione di rete!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <location filename="../../forms/VEKEmailTestPropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/EmailTestCell.cpp" line="+14"/>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Fare clic sul pulsante a destra per provare l&apos;invio di un&apos;e-mail.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Questa funzione può essere eseguita solo in modalità di configurazione di rete.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <location filename="../../forms/VEKFilePropertyForm.ui" line="+14"/>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <location filename="../../src/editors/VEKOneConfig.cpp" line="+191"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <location filename="../../forms/VekFixIPEdit.ui" line="+14"/>
        <source>Static IP</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Mask</source>
        <translation>Maschera</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekFixIPEdit.cpp" line="+66"/>
        <location line="+4"/>
        <location line="+4"/>
        <location line="+4"/>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Invalid IP address.</source>
        <translation>Indirizzo IP non valido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid net mask.</source>
        <translation>Maschera di rete non valida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Invalid gate way ip.</source>
        <translation>IP del gateway non valido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Impostazione non valida: l&apos;indirizzo IP e il gateway non sono nella stessa rete.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <location filename="../../forms/VekManualIPProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/IpAddressCell.cpp" line="+11"/>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, maschera: %u.%u.%u.%u, gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserMng.ui" line="+14"/>
        <source>SNMP v3 user manage</source>
        <translation>Gestione utenti SNMP v3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add a SNMP v3 user</source>
        <translation>Aggiungi un utente SNMP v3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add user</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Right</source>
        <translation>Diritto</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <location filename="../../src/editors/VekSnmpV3UserMng.cpp" line="+41"/>
        <source>ReadWrite</source>
        <translation>Lettura/scrittura</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ReadOnly</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot add more than 5 users!</source>
        <translation>Non è possibile aggiungere più di 5 utenti!</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+27"/>
        <location line="+13"/>
        <location line="+17"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+40"/>
        <source>Not a network configure!</source>
        <translation>Non è una configurazione di rete!</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Device add SNMP v3 user fail. </source>
        <translation>Il dispositivo non è riuscito ad aggiungere l&apos;utente SNMP v3. </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Eliminare tutti gli utenti SNMP v3? Questa operazione non può essere annullata.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>Il dispositivo non è riuscito a cancellare gli utenti SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <location filename="../../forms/VekSnmpV3UserProperty.ui" line="+14"/>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../../src/editors/SnmpV3UserCell.cpp" line="+32"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Questa proprietà può essere modificata solo in modalità di configurazione di rete.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <location filename="../../forms/WaitForm.ui" line="+14"/>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <location filename="../../forms/XOAUTH2_Token.ui" line="+14"/>
        <source>OAUTH2 token util</source>
        <translation>Utilità token OAuth2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OAUTH2 email provider</source>
        <translation>Provider e-mail OAuth2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (personale)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Outlook tenant id</source>
        <translation>ID tenant Outlook</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Client secret</source>
        <translation>Segreto client</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Authorized redirect URL</source>
        <translation>URL di reindirizzamento autorizzato</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Get Refresh token</source>
        <translation>Ottieni token di aggiornamento</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Refresh token</source>
        <translation>Token di aggiornamento</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="+84"/>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <location filename="../../src/tools/XOAUTH2_Token.cpp" line="-29"/>
        <location line="+35"/>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Cannot write to file: </source>
        <translation>Impossibile scrivere nel file: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>File write incomplete!</source>
        <translation>Scrittura del file incompleta!</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <location filename="../../forms/new6devsetup.ui" line="+14"/>
        <source>New device first setup</source>
        <translation>Prima configurazione di un nuovo dispositivo</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Setup network and upload configure certificates</source>
        <translation>Configura la rete e carica i certificati di configurazione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Enable IPv4</source>
        <translation>Abilita IPv4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>IPv4 settings</source>
        <translation>Impostazioni IPv4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>use dns get from DHCP</source>
        <translation>Usa il DNS ottenuto tramite DHCP</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Manual assign</source>
        <translation>Assegnazione manuale</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Host IP</source>
        <translation>IP dell&apos;host</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Net mask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Gateway IP</source>
        <translation>IP del gateway</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>DNS server IP</source>
        <translation>IP del server DNS</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Abilita un indirizzo IPv6 manuale
(Nella maggior parte dei casi non è necessario configurare manualmente un indirizzo IPv6)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Prefix length</source>
        <translation>Lunghezza del prefisso</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Invalid IPv6 prefix length</source>
        <translation>Lunghezza del prefisso IPv6 non valida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid IPv6 string</source>
        <translation>Indirizzo IPv6 non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gateway ipv6 string</source>
        <translation>Indirizzo IPv6 del gateway non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ipv6 string</source>
        <translation>Indirizzo IPv6 DNS non valido</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Invalid IP string</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid net mask string</source>
        <translation>Maschera di rete non valida</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid gate way ip string</source>
        <translation>Indirizzo IP del gateway non valido</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wrong ip/gateway setting</source>
        <translation>Impostazione IP/gateway errata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid DNS ip string</source>
        <translation>Indirizzo IP DNS non valido</translation>
    </message>
</context>
</TS>
