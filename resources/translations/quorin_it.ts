<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Testo ASCII in file binario</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>Salva come file binario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>Indicare il nome del file da salvare</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>Impossibile creare il file: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>File salvato.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Impossibile salvare completamente il file. Scritti: %1 byte, previsti: %2 byte</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Leggi ed esporta</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Aggiorna da file</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nome del file da salvare</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nome del file da caricare</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>Informazioni sul file del certificato</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>Conferma le informazioni univoche del dispositivo</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>Conferma del nome host (deve essere univoco)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>Nome host nel dispositivo:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>Mantieni questo</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>Nuovo nome host</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>Conferma dell&apos;IP dell&apos;host (deve essere univoco)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>IP dell&apos;host nel dispositivo:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>Nuovo IP dell&apos;host</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>Maschera di rete nel dispositivo:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>Nuova maschera di rete</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>Gateway nel dispositivo:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>Nuovo gateway</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>Conferma dell&apos;ID BACnet (deve essere univoco)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>ID BACnet nel dispositivo:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>Nuovo ID BACnet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>Il nome host non può essere vuoto!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Maschera di rete non valida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Indirizzo IP del gateway non valido</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Impostazione IP/gateway errata</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>È necessario assegnare un ID dispositivo BACnet univoco!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>ID dispositivo BACnet non valido, deve essere un numero intero da 0 a %1!</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>Configura tramite rete</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> Esci </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Usa i certificati attuali</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Usa i certificati precedenti</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Connetti </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>Aggiorna certificati</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>È in uso il set di certificati precedente; è necessario rinnovarlo con il set di certificati attuale.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Aggiorna password</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>Imposta la password del dispositivo sulla password attuale configurata nel sistema</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>Configurazione dispositivo</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> Rileva </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Lampeggia</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Salva </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> Riavvia </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>Riavvio rapido del programma</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>Riavvio sistema</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>Riavvia il sistema (lento, richiede circa mezzo minuto)</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>Aggiornamento di fabbrica</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Aggiornamento online</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> Configurazione da modello </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Leggi configurazione</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>Stato IO</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Interroga</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>Interroga i moduli del dispositivo</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>Scansione bus</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In funzione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>Valori IO</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>Configurazione modulo</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>Ripristina lo stato iniziale di fabbrica</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>Configurazione IO</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Leggi tutto</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>Salva elenco SP</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>Esporta l&apos;intero elenco SP in un file.</translation>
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
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Stringa</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Enumerazione</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>Informazioni per l&apos;assistenza tecnica</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>Script nel dispositivo</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>Interroga gli script del dispositivo</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>Applica al dispositivo</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configurazione di base</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>Numero di timer globali</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>Numero di variabili globali</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>Thread di script</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>Aggiungi un nuovo thread di script Lua</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Modifica lo script Lua o la dimensione dello stack</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>Elimina il thread di script selezionato</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Dimensione dello stack</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>Script di trigger</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>Aggiungi un nuovo script di trigger</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>Modifica lo script di trigger selezionato</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>Elimina il trigger selezionato</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>Contenuto dello script</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>Eventi di attivazione</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>Aggiungi un evento di attivazione</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>Modifica un evento di attivazione</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>Elimina l&apos;evento di attivazione selezionato</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>Tipo SP</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>Indirizzo modulo</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>Indice SP</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>Configura %1 tramite rete</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>Configura %1 (GBK) tramite rete</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>Esporta la configurazione del dispositivo in un modello</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>Importa la configurazione da un modello</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> senza risposta.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>Interrogazione delle categorie del dispositivo</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>Interrogazione della categoria %1, sottocategoria %2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>Interrogazione della categoria %1, sottocategoria %2, tipo %3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>Interrogazione del numero di stati di esecuzione</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>Lettura dello stato di esecuzione</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>Lettura della configurazione del dispositivo...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>Il dispositivo ha restituito dati JSON in un formato errato</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>Nome del file di configurazione da salvare</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>File di configurazione del dispositivo (*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>Impossibile aprire il file in scrittura.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>Seleziona il file modello JSON</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>File modello (*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>Invio della configurazione del dispositivo...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>Modello di configurazione applicato!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>Un record utente SNMP v3 occupa %1 byte.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Un&apos;altra richiesta è ancora in attesa di risposta.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>Nessuna risposta all&apos;aggiunta dell&apos;utente SNMP v3.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>L&apos;aggiunta dell&apos;utente SNMP v3 ha restituito il codice di errore %1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>Aggiunta dell&apos;utente SNMP v3</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>Nessuna risposta alla cancellazione degli utenti SNMP v3.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>La cancellazione degli utenti SNMP v3 ha restituito il codice di errore %1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>Cancellazione degli utenti SNMP v3</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>Invio dell&apos;e-mail, attendere al massimo 2 minuti...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Lunghezza dei dati restituiti errata.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>La risposta all&apos;invio dell&apos;e-mail di prova è troppo lunga.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>L&apos;invio dell&apos;e-mail di prova ha restituito il codice di errore %1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>Nessuna risposta all&apos;invio dell&apos;e-mail di prova.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>Invio dell&apos;e-mail di prova</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>Rinnovo del certificato %1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>Nessuna risposta al rinnovo del certificato %1.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>Il rinnovo del certificato %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>Dopo il rinnovo con i certificati attuali il dispositivo si disconnetterà. Tutte le modifiche non salvate andranno perse. Continuare? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>Rinnovo dei certificati di configurazione...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>Nessuna risposta all&apos;applicazione dei nuovi certificati.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>L&apos;applicazione dei nuovi certificati ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>Applicazione dei nuovi certificati</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>La password usata da tutti i dispositivi del progetto corrente non è ancora stata impostata. Impostarla nel menu Sistema dell&apos;interfaccia principale.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>La password attuale supera i %1 byte, una lunghezza che un dispositivo non può accettare.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>Impostare la password del dispositivo sulla password attualmente in uso? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>Nessuna risposta alla modifica della password.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>La modifica della password ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Modifica della password</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>Seleziona il file di aggiornamento</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>File IOS (*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>Il file di aggiornamento %1 supera i %2 MiB.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>Il file di aggiornamento %1 è vuoto.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>Invio del file IOS al dispositivo...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>Nessuna risposta all&apos;invio del blocco %1 del file di aggiornamento.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>L&apos;invio del blocco %1 del file di aggiornamento ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>Invio del blocco %1 del file di aggiornamento</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>Verifica del file IOS...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>File di aggiornamento inviato al dispositivo, riavviare per applicarlo!</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>Nessuna risposta alla verifica del file di aggiornamento.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>Verifica del file di aggiornamento non riuscita, operazione interrotta!</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>La verifica del file di aggiornamento ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>Verifica del file di aggiornamento</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>Il sito di aggiornamento online non è impostato (Config/UpdateSite in quorin.ini).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>Connessione al sito di aggiornamento...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>Nessuna risposta alla richiesta di aggiornamento.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>La richiesta di aggiornamento ha restituito il codice di errore %1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>Richiesta di aggiornamento</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>Normalmente non è necessario aggiornare il prodotto se funziona correttamente. Gli aggiornamenti online sono un&apos;operazione rischiosa e possono rendere il dispositivo inutilizzabile. Procedere con l&apos;aggiornamento solo se si è ricevuta una notifica da parte nostra o se si è già comunicato via e-mail con il nostro team di supporto tecnico.<byte value="xd"/>
Verranno aggiornate %1 parti, informazioni del produttore:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>Download della parte %1...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>Nessuna risposta al download della parte %1!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>Il download della parte %1 ha restituito il codice di errore %2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>Download della parte %1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>Download della parte %1, file %2 non riuscito!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>Applicazione degli aggiornamenti...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>Nessuna risposta all&apos;applicazione degli aggiornamenti!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>L&apos;applicazione degli aggiornamenti ha restituito il codice di errore %1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>Applicazione degli aggiornamenti</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>Aggiornamenti applicati al dispositivo, riavviare per renderli effettivi!</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Aggiornamento della configurazione: %1 riusciti, %2 non riusciti.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configurazione del dispositivo salvata.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>Il salvataggio della configurazione ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>Nessuna risposta al salvataggio della configurazione.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configurazione del dispositivo salvata, riavvio in corso!</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>Riavvio del sistema del dispositivo in corso, attendere almeno 1 minuto!</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Interrompi lampeggio</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>Il comando di avvio/arresto del lampeggio ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>Nessuna risposta al comando di avvio/arresto del lampeggio.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Attivazione al cambio di valore</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>Attivazione al cambio di allarme</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>Attivazione a soglia</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, soglia alta: %1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, soglia bassa: %1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>La finestra di dialogo si sta chiudendo.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>Thread Lua fissi max: %1<byte value="xd"/>
Trigger max: %2<byte value="xd"/>
Numero max di condizioni: %3<byte value="xd"/>
Thread Lua abilitati: %4<byte value="xd"/>
Trigger abilitati: %5<byte value="xd"/>
Condizioni di attivazione abilitate: %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>Lettura degli script dal dispositivo...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>Raggiunto il numero massimo di script, impossibile aggiungerne altri!</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>Eliminare lo script %1?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>Raggiunto il numero massimo di trigger, impossibile aggiungerne altri!</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>Eliminare il trigger %1?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>È possibile modificare solo le condizioni DIO e AIO.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>Eliminare la condizione di attivazione %1 selezionata?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>Scrittura degli script sul dispositivo...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>Interrogazione della configurazione JSON del dispositivo</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>Il dispositivo segnala una configurazione di %1 byte, più dei %2 byte che questo strumento legge.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>Lettura del blocco %1 della configurazione JSON del dispositivo</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> ha restituito %1 byte di dati, %2 richiesti.</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>Invio del blocco %1 della configurazione JSON al dispositivo</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>Applicazione della configurazione JSON al dispositivo</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>Lettura del blocco %2 del file dello script fisso %1</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>Lettura del blocco %2 del file dello script di trigger %1</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> non letto: uno script contiene al massimo %1 byte.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>Lettura delle impostazioni degli script del dispositivo</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>Lettura della dimensione dello stack dello script fisso %1</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>Lettura degli eventi di attivazione (inizio %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>Scrittura del blocco %2 del file dello script fisso %1</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>Scrittura del blocco %2 del file dello script di trigger %1</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>trigger %1 (%2 condizioni)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>Le condizioni dei trigger senza script non sono state scritte: %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>Il dispositivo accetta al massimo %1 condizioni di attivazione; non scritte: %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>Scrittura della dimensione dello stack dello script fisso %1</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>Scrittura della condizione di attivazione (%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>Scrittura delle impostazioni degli script</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>Lettura del file di configurazione (%1): il blocco %2 contiene %3 byte, 512 attesi.</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>Impossibile aprire il file del certificato %1.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>Il file del certificato %1 è vuoto.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1 non è un certificato PEM.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1 non è una chiave privata PEM.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>La chiave server %1 non appartiene al certificato server %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>Nessuna risposta alla lettura delle impostazioni di indirizzo %1, tipo %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>La lettura delle impostazioni di indirizzo %1, tipo %2, SP %3 ha restituito il codice di errore %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>Nessuna risposta alla lettura dei testi di selezione di indirizzo %1, tipo %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>La lettura dei testi di selezione di indirizzo %1, tipo %2, SP %3 ha restituito il codice di errore %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>Nessuna risposta alla lettura di tutti i valori delle impostazioni di indirizzo %1, tipo %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>La lettura di tutti i valori delle impostazioni di indirizzo %1, tipo %2, SP %3 ha restituito il codice di errore %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>Nessuna risposta alla lettura del valore dell&apos;impostazione %4 (indirizzo %1, tipo %2, SP %3).</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>La lettura del valore dell&apos;impostazione %4 (indirizzo %1, tipo %2, SP %3) ha restituito il codice di errore %5.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>Lettura della configurazione del modulo %1...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>Le impostazioni di %1 non sono state lette tutte. Leggerle prima con «Leggi tutto».</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>L&apos;impostazione del flag di salvataggio del modulo %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>Nessuna risposta all&apos;impostazione del flag di salvataggio del modulo %1.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>Scrittura della configurazione di %1 non riuscita.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>Nome del file dell&apos;elenco SP da salvare</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>File elenco SP (*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Impossibile aprire il file %1 per il salvataggio!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>L&apos;interrogazione dell&apos;elenco dei moduli ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>Nessuna risposta all&apos;interrogazione dell&apos;elenco dei moduli.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>L&apos;interrogazione del modulo %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>Nessuna risposta all&apos;interrogazione delle informazioni del modulo %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>Configurazione del modulo %1</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>Modulo %1 reinizializzato correttamente.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>La reinizializzazione del modulo %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>Nessuna risposta alla reinizializzazione del modulo %1.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>Modulo script %1 riavviato correttamente.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>Riavvio del modulo script %1 non riuscito!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Lettura della configurazione del dispositivo...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>La lettura del numero di voci del modulo %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>Nessuna risposta alla lettura del numero di voci del modulo %1.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Applicazione delle modifiche alla configurazione...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>Modifica della voce di configurazione %2 del modulo %1 non riuscita.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>L&apos;interrogazione del valore dell&apos;IO %2 del modulo %1 ha restituito il codice di errore %3.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>Nessuna risposta all&apos;interrogazione del valore dell&apos;IO %2 del modulo %1.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>Lettura del file di configurazione (%1): nessuna risposta.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>Lettura del file di configurazione (%1): restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>Lettura delle informazioni del file (%1): nessuna risposta.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>Lettura delle informazioni del file (%1): restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configurazione principale</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Il cambio della categoria corrente del dispositivo ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Nessuna risposta al cambio della categoria corrente del dispositivo.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configurazione è stata modificata. Selezionare Sì per salvare le modifiche o No per scartarle.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Non è stato possibile leggere completamente tutti i testi.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Nessuna risposta alla lettura della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>La lettura della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Nessuna risposta alla lettura dei testi di selezione della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>La lettura dei testi di selezione della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Nessuna risposta alla lettura del valore della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>La lettura del valore della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Nessuna risposta alla lettura delle informazioni sul file della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>La lettura delle informazioni sul file della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>La lettura della voce di configurazione %2 del modulo %1 ha restituito il codice di errore %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>Nessuna risposta alla lettura della voce di configurazione %2 del modulo %1.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>La lettura dei testi di selezione della voce di configurazione %2 del modulo %1 ha restituito il codice di errore %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>Nessuna risposta alla lettura dei testi di selezione della voce di configurazione %2 del modulo %1.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>La lettura del valore della voce di configurazione %2 del modulo %1 ha restituito il codice di errore %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>Nessuna risposta alla lettura del valore della voce di configurazione %2 del modulo %1.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Cambio della categoria corrente del dispositivo</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>Cambio della categoria corrente del dispositivo: il dispositivo ha confermato la categoria %1 invece di %2.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Lettura della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Lettura dei testi di selezione della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Lettura del valore della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Lettura delle informazioni sul file della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>Lette %1 voci su %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>Lettura delle impostazioni di indirizzo %1, tipo %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>Lettura dei testi di selezione di indirizzo %1, tipo %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>Lettura di tutti i valori delle impostazioni di indirizzo %1, tipo %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>Lettura del valore dell&apos;impostazione %4 (indirizzo %1, tipo %2, SP %3)</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>I moduli contengono in tutto %1 punti %2, ma i numeri SP arrivano solo a 65535. Non è stato letto nulla.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>Il dispositivo non risponde più. Le impostazioni di %1 non sono state lette.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>Le impostazioni di %1 non sono state lette.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>Impostazione del flag di salvataggio del modulo %1</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>Interrogazione dell&apos;elenco dei moduli</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>Interrogazione delle informazioni del modulo %1</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>Reinizializzazione del modulo %1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>Lettura del numero di voci del modulo %1</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>Interrogazione del valore dell&apos;IO %2 del modulo %1</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>Salvataggio della configurazione</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>Salvataggio e riavvio rapido</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>Riavvio del sistema</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>Comando di avvio/arresto del lampeggio</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>Questi script contengono caratteri che la codifica del testo del dispositivo non può rappresentare: %1. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>Lettura della voce di configurazione %2 del modulo %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>Lettura dei testi di selezione della voce di configurazione %2 del modulo %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>Lettura del valore della voce di configurazione %2 del modulo %1</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> non letto: gli script di un&apos;interrogazione contengono in tutto al massimo %1 byte, e nessuno script successivo è stato letto.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>thread di script %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>script di trigger %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>Le impostazioni degli script non sono state scritte: il dispositivo mantiene i conteggi precedenti.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>Lettura del file di configurazione (%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>Lettura delle informazioni del file (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>Lettura del file del dispositivo non riuscita.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Impossibile aprire il file %1 per il salvataggio!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Impossibile scrivere tutti i dati nel file %1. Scritti: %2 byte, previsti: %3 byte</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>Impossibile caricare il file %1!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Il file %1 è troppo grande per il dispositivo: %2 byte, al massimo %3 byte.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Impossibile leggere tutti i dati dal file %1. Letti: %2 byte, previsti: %3 byte</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>Un file vuoto non può essere scritto sul dispositivo; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>Ricevuti %1 byte su %2.</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Thread Lua</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indice:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Dimensione dello stack</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>Script di trigger</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>Script del thread fisso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>La dimensione dello stack deve essere un numero intero da 1 a 2147483647.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>Condizione di attivazione</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>Tipo SP</translation>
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
        <translation>Indirizzo del modulo (0 per l&apos;unità principale)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>Indice SP (da 1)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>Condizione di attivazione DIO</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Attivazione al cambio di valore</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>Attivazione al cambio del livello di avviso</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>Condizione di attivazione AIO</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>Attivazione al superamento della soglia</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>Condizione di attivazione per il trigger %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>L&apos;indirizzo del modulo deve essere un numero intero da 0 a 65535.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>L&apos;indice SP deve essere un numero intero da 1 a 65535.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>I valori di soglia devono essere numeri finiti.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>Il valore alto della soglia deve essere maggiore del valore basso!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>Imposta password di sicurezza</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>Password obbligatoria!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>Le password inserite non coincidono!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Password errata!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>Strumento di configurazione dei dispositivi</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>Ricerca broadcast</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfaccia di rete</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>Prima configurazione</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>Aggiungi un gruppo di dispositivi</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>Modifica il nome del gruppo</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>Elimina il gruppo corrente</translation>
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
        <translation>Tipo di dispositivo</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nome del dispositivo</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>Versione di configurazione</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>Data IOS</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>Ora del dispositivo</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Impostazioni della porta seriale</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Baud rate</translation>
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
        <translation>8 bit di dati, 1 bit di stop, nessuna parità</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Rileva</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Leggi configurazione</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Applica modifiche</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>Modalità di configurazione</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>Informazioni su quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>Configura tramite rete</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>Configura tramite COM</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Testo ASCII in file binario</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>Utilità token XOAUTH2</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>Abilita un indirizzo IPv6 manuale</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>Indirizzo IPv6 manuale</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>Lunghezza prefisso IPv6</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>Gateway IPv6 manuale</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manuale</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>Abilita IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>Abilita DHCP IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Abilita DNS da DHCP IPv4</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>Indirizzo IPv4 dell&apos;host</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>Server DNS IPv4</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>Abilita sincronizzazione dell&apos;ora tramite NTP</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Server NTP</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>Porta NTP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Abilita Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Porta Modbus TCP (502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Modalità Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP del server Modbus TCP in modalità client</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Timeout di inattività Modbus TCP (minuti)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>Abilita BACnet</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>ID dispositivo BACnet</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>Intervallo di invio (secondi)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>Bundle CA attendibile</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>Abilita IFTTT</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>Chiave IFTTT WebHooks</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versione hardware</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>Sottoversione hardware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>Sottoversione software</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data del firmware</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Porta di configurazione sicura (ripetere la ricerca dopo la modifica)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>Numero di licenze script</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>Metodo di impostazione dello stato DO all&apos;accensione</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>Valore predefinito DO1</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>Valore predefinito DO2</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>Valore predefinito DO3</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>Valore predefinito DO4</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>Conversione lineare AI1</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>Conversione lineare AI2</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>Conversione lineare AI3</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>Conversione lineare AI4</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>Conversione lineare AI5</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>Conversione lineare AI6</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>Conversione lineare AI7</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>Conversione lineare AI8</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>LED di stato per tipo di centro</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>Server del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>Porta del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>Chiave di comunicazione del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>Tipo di connessione del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>Forza verifica CA del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tipo di verifica TLS del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>File CA radice del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>Certificato client del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>File chiave client del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>Password del file chiave del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>Commento sulla posizione del centro TCP 1</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>Server del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>Porta del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>Chiave di comunicazione del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>Tipo di connessione del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>Forza verifica CA del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tipo di verifica TLS del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>File CA radice del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>Certificato client del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>File chiave client del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>Password del file chiave del centro TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>Commento sulla posizione del centro TCP 2</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>Abilita SNMP</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>Descrizione del sistema</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>Posizione del sistema</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv4 di sola lettura</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv4 di lettura/scrittura</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv6 di sola lettura</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Community SNMP v1/v2 IPv6 di lettura/scrittura</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>Utenti SNMP v3</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>File di configurazione SNMP (solo esperti)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>Abilita trap SNMP</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>Abilita trap SNMP periodici</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>Versione trap SNMP</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Host trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>Community trap SNMP v2c</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>Nome di sicurezza trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Modalità di autenticazione trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Password di autenticazione trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Modalità di privacy trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>Password di privacy trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>Engine ID del ricevitore trap SNMP v3</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>Usa SNMP inform per gli eventi</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>Timeout SNMP inform (secondi)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>Numero di tentativi SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>Cicli SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Periodo di posticipo SNMP inform (minuti)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>Modalità COM</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>Intervallo tra caratteri (ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>Stack del thread dello script COM</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>Abilita notifiche e-mail</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Numero massimo di e-mail inviate al giorno (0 = nessun limite)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>Intervallo di invio e-mail (minuti)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>Abilita report giornaliero via e-mail</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>Ora di invio dell&apos;e-mail giornaliera</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Porta SMTP</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>Nome utente del mittente</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>Password del mittente</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>Abilita SASL</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>Abilita SSL per SMTP</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>Forza verifica SSL del peer</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>URL proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>Utente di autenticazione proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>Password di autenticazione proxy</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>Numero di reinvii dell&apos;e-mail di evento</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervallo di reinvio dell&apos;e-mail di evento (minuti)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Abilitato</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>Tipo di centro MQTT</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>Versione MQTT</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>Tempo di keep-alive (s)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>Sessione pulita (clean session)</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Pubblicazione con retain (non supportata dalla maggior parte dei cloud)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Abilita opzione will</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>QoS del will</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Retain del will</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Topic del will</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>Tipo di connessione</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>Forza verifica CA</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>Tipo di CA</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>File CA radice</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Certificato client</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Chiave client</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>Password del file chiave</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>Percorso WebSocket</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>Timeout di pubblicazione (s)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>IP o dominio del centro</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Prefisso del topic</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>Suffisso del topic</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>Formato dei dati inviati</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>Centro IoT</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>Modalità di autenticazione</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispositivo</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>Chiave di accesso condivisa</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>Invia dati delle proprietà</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>Invia dati del gemello</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>Nome del thing</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>Invia dati dello shadow</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Centro IoT Tuya</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>Porta (predefinita 8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>Segreto del dispositivo</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>IP del server Home Assistant</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID nodo</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Nome nodo</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>Nome SP (punto di supervisione)</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP abilitato</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>Controllabile</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>Abilita registrazione dati</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>Valore di avviso</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>Livello di avviso</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>Metodo di avviso</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>Ritardo dell&apos;avviso (s)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>Abilita blocco temporaneo</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>Valore di blocco</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>Tempo di blocco (s)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>Descrizione di D0</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>Descrizione di D1</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Messaggio di allarme</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>Nome dell&apos;evento IFTTT</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>Precisione del valore</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>Unità del valore</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>Soglia di variazione per l&apos;invio (0 = disattivata)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>Nessun invio periodico dei dati</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>Tipo di avviso</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>Ritardo dell&apos;avviso (secondi)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>Banda di isteresi</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>Abilita avviso di livello 1</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>Soglia alta dell&apos;avviso di livello 1</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>Soglia bassa dell&apos;avviso di livello 1</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>Abilita avviso di livello 2</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>Soglia alta dell&apos;avviso di livello 2</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>Soglia bassa dell&apos;avviso di livello 2</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>Abilita avviso di livello 3</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>Soglia alta dell&apos;avviso di livello 3</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>Soglia bassa dell&apos;avviso di livello 3</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valore minimo</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valore massimo</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>Messaggio di avviso di livello 1 (soglia alta)</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>Messaggio di avviso di livello 1 (soglia bassa)</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 2 (soglia alta)</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 2 (soglia bassa)</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 3 (soglia alta)</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Messaggio di allarme di livello 3 (soglia bassa)</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>Valori dell&apos;enumerazione</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configurazione di base</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>Configurazione del centro IoT 1</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>Configurazione del centro IoT 2</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>Configurazione del centro VEK</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>Configurazione SNMP</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>Configurazione delle notifiche e-mail</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>Configurazione COM1 (RS485)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Elimina selezionati</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>Elimina tutti nel gruppo</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>È necessario impostare i certificati prima della configurazione di rete.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>Impossibile associare IPv6/UDP alla porta %1, forse è già in esecuzione un&apos;altra istanza.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Associazione UDP a %1:%2 non riuscita: forse è in esecuzione un&apos;altra istanza o l&apos;IP è cambiato.<byte value="xd"/>
Se l&apos;IP è cambiato, scegliere Sì per cambiare interfaccia di rete. Altrimenti scegliere No per uscire.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>La nuova configurazione avrà effetto dopo il riavvio del programma.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Strumento di configurazione dei dispositivi Talvoran V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>Questa versione del dispositivo non può essere configurata con questo strumento.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>Nuovo dispositivo.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>La differenza di orario del dispositivo è troppo grande, la batteria potrebbe essere esaurita.<byte value="xd"/>
Sostituire la batteria o sincronizzare di nuovo l&apos;ora prima della configurazione.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>Usa la password predefinita di fabbrica.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>Usa i certificati precedenti.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>Usa la password precedente.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>Il certificato di configurazione non è il nostro.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Lampeggia</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Interrompi lampeggio</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>Attendere il termine della ricerca o del comando.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>Eliminare il dispositivo %1?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>Eliminare tutti i dispositivi di questo gruppo?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>L&apos;ora locale è stata sincronizzata sul dispositivo</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>Nessuna risposta alla sincronizzazione dell&apos;ora: ripetere la ricerca, oppure il dispositivo deve essere aggiornato.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Impossibile restare in ascolto su %1:%2; la prossima ricerca riproverà.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vuoto)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Aggiungi un gruppo sotto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>Modifica gruppo </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Contiene sottogruppi, impossibile eliminare!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>L&apos;elenco dei dispositivi di questo gruppo non è vuoto, impossibile eliminare!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Confermare</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>Eliminare il gruppo %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>Questa funzione non è inclusa in questa versione.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>Il dispositivo ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Questo tipo di dispositivo non richiede una configurazione IP, viene trasferito solo il certificato di configurazione. Fare clic su Sì per inizializzare il dispositivo o su No per annullare.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>Caricamento della CA di configurazione...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Caricamento della CA di configurazione sul dispositivo non riuscito, configurazione interrotta!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>Caricamento del certificato di configurazione...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Caricamento del certificato di configurazione sul dispositivo non riuscito, configurazione interrotta!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>Caricamento della chiave di configurazione...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Caricamento della chiave di configurazione sul dispositivo non riuscito, configurazione interrotta!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Aggiornamento della configurazione di rete e avvio della configurazione TLS...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>La prima configurazione del dispositivo non è riuscita!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Impossibile aprire la porta seriale, potrebbe essere usata da un altro programma!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>Nessun dispositivo valido rilevato!</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>Nome utente o password errati!</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>Impossibile entrare in modalità di configurazione.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>Tipo %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Questa versione del dispositivo non può essere configurata con questo strumento.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>Errore durante la lettura della versione del dispositivo.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>La configurazione ha restituito un errore (voci).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configurazione del dispositivo salvata, riavvio in corso!</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configurazione del dispositivo salvata.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>Nessuna risposta al comando di riavvio!</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>Nessuna risposta al comando di salvataggio della configurazione!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Il file %1 è troppo grande per il dispositivo: %2 byte, al massimo %3 byte.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Aggiungi gruppo</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Modifica gruppo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configurazione principale</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Il cambio della categoria corrente del dispositivo ha restituito il codice di errore %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Nessuna risposta al cambio della categoria corrente del dispositivo.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configurazione è stata modificata. Selezionare Sì per salvare le modifiche o No per scartarle.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Aggiornamento della configurazione: %1 riusciti, %2 non riusciti.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Lettura della configurazione del dispositivo...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Non è stato possibile leggere completamente tutti i testi.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Applicazione delle modifiche alla configurazione...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Nessuna risposta alla lettura della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>La lettura della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Nessuna risposta alla lettura dei testi di selezione della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>La lettura dei testi di selezione della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Nessuna risposta alla lettura del valore della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>La lettura del valore della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Nessuna risposta alla lettura delle informazioni sul file della voce di configurazione %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>La lettura delle informazioni sul file della voce di configurazione %1 ha restituito il codice di errore %2.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Cambio della categoria corrente del dispositivo</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Lettura della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Lettura dei testi di selezione della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Lettura del valore della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Lettura delle informazioni sul file della voce di configurazione %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>Lette %1 voci su %2.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>Il dispositivo richiede l&apos;accesso: compilare il campo Utente!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>Aggiungi dispositivo manualmente</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(usato per primo)</translation>
    </message>
    <message>
        <source>IPv4</source>
        <translation>IPv4</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>6104</source>
        <translation>6104</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Usa i certificati attuali</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Usa i certificati precedenti</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>È necessario un indirizzo IP!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>Indirizzo IPv6 %1 non valido.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>L&apos;indirizzo link-local %1 richiede l&apos;interfaccia dopo &quot;%&quot;, ad es. %1%eth0.</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>Indirizzo IPv4 %1 non valido.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>Impossibile connettersi a %1:%2.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Messaggio di errore:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>Impossibile accedere a %1:%2, la password potrebbe essere errata!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>Il risultato di accesso del dispositivo è troppo corto (%1 byte, %2 attesi).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>Interrogazione delle informazioni del dispositivo</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>Modifica configurazione</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>Modifica configurazione di %1</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Prima configurazione di un nuovo dispositivo</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configura la rete e carica i certificati di configurazione</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>Usa il DNS ottenuto tramite DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Assegnazione manuale</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP dell&apos;host</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP del gateway</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP del server DNS</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Maschera di rete non valida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Indirizzo IP del gateway non valido</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Impostazione IP/gateway errata</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Indirizzo IP DNS non valido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>L&apos;URL di reindirizzamento non è valido.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>Porta locale dell&apos;URL di reindirizzamento errata</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>Impossibile restare in ascolto su %1</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>Richiesta di rete non riuscita: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>L&apos;URL di reindirizzamento deve iniziare con http://</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>L&apos;host dell&apos;URL di reindirizzamento deve essere 127.0.0.1 o localhost</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>L&apos;URL di reindirizzamento non deve contenere un percorso</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>Il browser è tornato senza lo stato (state) di questa richiesta.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>Il browser è tornato con uno stato (state) errato: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>Il provider ha rifiutato l&apos;autorizzazione: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>Il browser è tornato senza un codice di autorizzazione.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>Nessuna risposta dal browser entro %1 minuti; l&apos;autorizzazione è stata interrotta.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>l&apos;endpoint del token non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>La risposta dell&apos;endpoint del token non è JSON.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>La risposta dell&apos;endpoint del token non contiene &quot;refresh_token&quot;.</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>L&apos;ID client non può essere vuoto!</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>%1: richiesta non inviata. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1: risposta troppo corta (%2 byte, %3 attesi).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>Seleziona l&apos;interfaccia di rete</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfaccia di rete</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>Seleziona il fuso orario</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Continente</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>cerca città</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>Scostamento UTC</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>È necessario selezionare una città.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>Il certificato %1 non esiste o non può essere aperto.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>Certificato %1 non valido.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>La chiave privata %1 non esiste o non può essere aperta.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>Chiave privata %1 non valida.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1 non valida.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>Impossibile connettersi a %1:%2</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>Impossibile connettersi a %1:%2 o %3:%4</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>Assicurarsi che l&apos;IP del dispositivo e l&apos;IP dell&apos;host siano nella stessa sottorete.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Messaggio di errore:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Un&apos;altra richiesta è ancora in attesa di risposta.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>La sessione non è connessa.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>Il dispositivo non ha ancora accettato l&apos;accesso.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>La richiesta è più lunga di quanto possa contenere un frame.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>Classe di richiesta sconosciuta.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>La connessione si è interrotta durante la richiesta.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>Password errata, connessione non riuscita!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Lunghezza dei dati restituiti errata.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>La sessione si sta chiudendo.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>Il dispositivo ha rifiutato la connessione: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>Aggiungi utente SNMP v3</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>Diritti: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lettura/scrittura</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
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
        <translation>Configurazione autenticazione</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>Metodo di hash</translation>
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
        <translation>Password di autenticazione (minimo 8 caratteri)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>Configurazione privacy</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Crittografia</translation>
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
        <translation>Password di privacy (minimo 8 caratteri)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Il nome utente non può essere vuoto!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>Il nome utente è troppo lungo, al massimo 31 byte in UTF-8!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>Il nome utente non può contenere &apos;,&apos; o &apos;;&apos;!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>La password di autenticazione deve avere almeno 8 caratteri!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>La password di autenticazione è troppo lunga, al massimo 63 byte in UTF-8!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>La password di privacy deve avere almeno 8 caratteri!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>La password di privacy è troppo lunga, al massimo 63 byte in UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>Configurazione di sistema</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>Certificati attuali</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>CA radice: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>Certificato server di configurazione dispositivi:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>Chiave server di configurazione dispositivi: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>Certificato client di gestione: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>Chiave client di gestione: </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>Rendi obsoleti</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>Certificati precedenti</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Impostazioni predefinite</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Per facilitare la gestione di più dispositivi, impostare qui una password comune a tutti i dispositivi, diversa dalla password di fabbrica.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Password attuale</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>Password precedente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Per motivi di sicurezza, non si dovrebbe continuare a usare la password di fabbrica del dispositivo</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Una password del dispositivo può avere al massimo %1 byte in UTF-8.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>Il file del certificato %1 non esiste o non può essere aperto</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>File del certificato non valido</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>Selezionare il file CA</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificati (*pem);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>Selezionare il file del certificato</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>Selezionare il file della chiave</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>File chiave (*key);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificato (*pem);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>File CA (*pem);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informazioni sul certificato</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>Gruppo di dispositivi</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>ID del gruppo di dispositivi: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>Il nome del gruppo è obbligatorio!</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>File nel dispositivo</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>Leggi per visualizzare</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Leggi ed esporta</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>Aggiorna dall&apos;editor</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Aggiorna da file</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nome del file da salvare</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nome del file da caricare</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Prima di eseguire un test e-mail, assicurarsi che le impostazioni e-mail siano state salvate e che il dispositivo sia stato riavviato, perché le impostazioni e-mail vengono caricate una sola volta all&apos;avvio del dispositivo. Per l&apos;invio vengono usate le ultime impostazioni salvate.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>Contenuto dell&apos;e-mail</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Questa è un&apos;e-mail di prova.
Per evitare che venga considerata spam, potrebbe essere necessario allungare l&apos;e-mail, ma la lunghezza massima è di 256 byte.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Questa è un&apos;e-mail di prova da un dispositivo Talvoran</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>Risultato dell&apos;invio</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Non è una configurazione di rete!</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Fare clic sul pulsante a destra per provare l&apos;invio di un&apos;e-mail.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Questa funzione può essere eseguita solo in modalità di configurazione di rete.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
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
        <translation>Modulo</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Non letto dal dispositivo</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Indirizzo IP non valido.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>Maschera di rete non valida.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>IP del gateway non valido.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Impostazione non valida: l&apos;indirizzo IP e il gateway non sono nella stessa rete.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP: %u.%u.%u.%u, maschera: %u.%u.%u.%u, gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>Gestione utenti SNMP v3</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>Aggiungi un utente SNMP v3</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Aggiungi utente</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Diritto</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>Lettura/scrittura</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>Non è possibile aggiungere più di 5 utenti!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Non è una configurazione di rete!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>Il dispositivo non è riuscito ad aggiungere l&apos;utente SNMP v3. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Eliminare tutti gli utenti SNMP v3? Questa operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>Il dispositivo non è riuscito a cancellare gli utenti SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>Modulo</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Questa proprietà può essere modificata solo in modalità di configurazione di rete.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>Utilità token OAuth2</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>Provider e-mail OAuth2</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (personale)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>ID tenant Outlook</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Segreto client</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>URL di reindirizzamento autorizzato</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>Ottieni token di aggiornamento</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>Token di aggiornamento</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salva su file</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>Impossibile scrivere nel file: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>Scrittura del file incompleta!</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Prima configurazione di un nuovo dispositivo</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configura la rete e carica i certificati di configurazione</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>Abilita IPv4</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Impostazioni IPv4</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>Usa il DNS ottenuto tramite DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Assegnazione manuale</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP dell&apos;host</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Maschera di rete</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP del gateway</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP del server DNS</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Abilita un indirizzo IPv6 manuale
(Nella maggior parte dei casi non è necessario configurare manualmente un indirizzo IPv6)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Lunghezza del prefisso</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossibile salvare il file %1, verificare di avere i permessi di scrittura nella cartella.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>Lunghezza del prefisso IPv6 non valida</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>Indirizzo IPv6 non valido</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>Indirizzo IPv6 del gateway non valido</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>Indirizzo IPv6 DNS non valido</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Indirizzo IP non valido</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Maschera di rete non valida</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Indirizzo IP del gateway non valido</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Impostazione IP/gateway errata</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Indirizzo IP DNS non valido</translation>
    </message>
</context>
</TS>
