<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Text ASCII în fișier binar</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>Salvare ca fișier binar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>Indicați numele fișierului de salvat</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>Fișierul nu poate fi creat: %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Fișier salvat.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Fișierul nu a putut fi salvat complet. Scriși: %1 octeți, așteptați: %2 octeți</translation>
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
        <translation>Citire și export</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Actualizare din fișier</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Numele fișierului de salvat</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Orice fișier (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Numele fișierului de încărcat</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>Informații despre fișierul de certificat</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>Confirmare informații unice ale dispozitivului</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>Confirmare nume gazdă (trebuie să fie unic)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>Nume gazdă în dispozitiv:</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>Se păstrează acesta</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>Nume gazdă nou</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>Confirmare IP gazdă (trebuie să fie unic)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>IP gazdă în dispozitiv:</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>IP gazdă nou</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>Mască de rețea în dispozitiv:</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>Mască de rețea nouă</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>Gateway în dispozitiv:</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>Gateway nou</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>Confirmare ID BACnet (trebuie să fie unic)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>ID BACnet în dispozitiv:</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>ID BACnet nou</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>Numele gazdei nu poate fi gol!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Adresă IP nevalidă</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Mască de rețea nevalidă</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Adresă IP gateway nevalidă</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Setare IP/gateway greșită</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>Trebuie atribuit un număr ID de dispozitiv BACnet unic!</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>ID de dispozitiv BACnet nevalid, trebuie să fie un număr întreg de la 0 la %1!</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>Configurare prin rețea</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> Ieșire </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Folosire certificate curente</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Folosire certificate anterioare</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Conectare </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>Actualizare certificate</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>Se folosește setul de certificate anterior; trebuie reînnoit la setul de certificate curent.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Actualizare parolă</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>Actualizare parolă dispozitiv la parola curentă configurată în sistem</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>Configurare dispozitiv</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> Detectare </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Clipire</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Salvare </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> Repornire </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>Repornire rapidă a programului</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>Repornire sistem</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>Repornește sistemul; este lent și durează jumătate de minut</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>Actualizare din fabrică</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Actualizare online</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> Configurare din șablon </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Citire configurare</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicare modificări</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>Stare IO</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Interogare</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>Interogare module ale dispozitivului</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>Scanare magistrală</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>În funcțiune</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>Valori IO</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătare</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>Configurare modul</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>Restaurare la starea inițială din fabrică</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Repornire</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizare firmware</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>Configurare IO</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Citire toate</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificare</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>Salvare listă SP</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>Exportă întreaga listă SP într-un fișier.</translation>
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
        <translation>Cheie</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Șir</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Enumerare</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>Informații pentru asistență tehnică</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copiere în clipboard</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>Script în dispozitiv</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>Interogare scripturi ale dispozitivului</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>Aplicare pe dispozitiv</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configurare de bază</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>Număr de temporizatoare globale</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>Număr de variabile globale</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>Fire de execuție script</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripturi</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>Adăugare fir de execuție nou pentru script Lua</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Modificare script Lua sau dimensiune stivă</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>Ștergere fir de execuție script selectat</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Dimensiune stivă</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Declanșatoare</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>Scripturi declanșatoare</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>Adăugare script declanșator nou</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>Editare script declanșator selectat</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>Ștergere declanșator selectat</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>Conținut script</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>Evenimente de declanșare</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>Adăugare eveniment de declanșare</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>Editare eveniment de declanșare</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>Ștergere eveniment de declanșare selectat</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>Tip SP</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>Adresă modul</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>Indice SP</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>Configurare %1 prin rețea</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>Configurare %1 (GBK) prin rețea</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afișare parolă</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>Exportare configurare dispozitiv în șablon</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>Importare configurare din șablon</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> nu a primit răspuns.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>Interogarea categoriilor dispozitivului</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>Interogarea categoriei %1, subcategoria %2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>Interogarea categoriei %1, subcategoria %2, tipul %3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>Interogarea numărului de stări de funcționare</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>Citirea stării de funcționare</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>Se citește configurația dispozitivului...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>Dispozitivul a returnat date JSON cu format greșit</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>Setați numele fișierului de configurare de salvat</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>Fișier de configurare dispozitiv (*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>Fișierul nu poate fi deschis pentru scriere.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>Selectare fișier șablon JSON</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>Fișiere șablon (*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>Se trimite configurația dispozitivului...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>Șablonul de configurare a fost aplicat!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vă rugăm să așteptați...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>O înregistrare de utilizator SNMP v3 are %1 octeți.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>O altă cerere își așteaptă încă răspunsul.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>Adăugare utilizator SNMP v3: niciun răspuns.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>Adăugare utilizator SNMP v3 a returnat codul de eroare %1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>Adăugare utilizator SNMP v3</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>Ștergere utilizatori SNMP v3: niciun răspuns.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>Ștergere utilizatori SNMP v3 a returnat codul de eroare %1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>Ștergere utilizatori SNMP v3</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>Se trimite e-mailul, așteptați cel mult 2 minute...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Eroare de lungime a datelor returnate.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>Trimitere e-mail de test a returnat date prea lungi.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>Trimitere e-mail de test a returnat codul de eroare %1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>Trimitere e-mail de test: niciun răspuns.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>Trimitere e-mail de test</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>Reînnoire certificat %1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>Reînnoire certificat %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>Reînnoire certificat %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>După reînnoirea la certificatele curente, dispozitivul se va deconecta. Toate modificările nesalvate se vor pierde. Continuați? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>Se reînnoiesc certificatele de configurare...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>Aplicare certificate noi: niciun răspuns.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>Aplicare certificate noi a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>Aplicare certificate noi</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>Parola folosită de toate dispozitivele din proiectul curent nu a fost încă setată. Setați-o din meniul Sistem al ferestrei principale.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>Parola curentă depășește %1 octeți, ceea ce un dispozitiv nu acceptă.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>Schimbați parola dispozitivului cu parola folosită în prezent? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>Schimbare parolă: niciun răspuns.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>Schimbare parolă a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Schimbare parolă</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>Selectare fișier de actualizare</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>Fișiere IOS (*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Fișierul %1 nu poate fi deschis.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>Fișierul de actualizare %1 depășește %2 MiB.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>Fișierul de actualizare %1 este gol.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>Se trimite fișierul IOS către dispozitiv...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>Trimitere bloc %1 al fișierului de actualizare: niciun răspuns.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>Trimitere bloc %1 al fișierului de actualizare a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>Trimitere bloc %1 al fișierului de actualizare</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>Se verifică fișierul IOS...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>Fișierul de actualizare a fost trimis către dispozitiv, reporniți pentru aplicare!</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>Verificare fișier de actualizare: niciun răspuns.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>Verificarea fișierului de actualizare a eșuat, se renunță!</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>Verificarea fișierului de actualizare a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>Verificare fișier de actualizare</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>Site-ul de actualizare online nu este setat (Config/UpdateSite în quorin.ini).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>Se contactează site-ul de actualizare...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>Interogare actualizări: niciun răspuns.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>Interogarea actualizărilor a returnat codul de eroare %1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>Interogare actualizări</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nu există actualizări disponibile.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>În mod normal, nu este necesară actualizarea produsului dacă funcționează corect. Actualizările online sunt o operație riscantă și pot face dispozitivul inutilizabil. Continuați cu actualizarea doar dacă ați primit o notificare de la noi sau ați comunicat deja prin e-mail cu echipa noastră de asistență tehnică.<byte value="xd"/>
Vor fi actualizate %1 părți, informațiile producătorului sunt:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>Se descarcă partea %1...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>Descărcare partea %1: niciun răspuns!</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>Descărcarea părții %1 a returnat codul de eroare %2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>Descărcare partea %1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>Descărcarea fișierului %2 al părții %1 a eșuat!</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>Se aplică actualizările...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>Aplicare actualizări: niciun răspuns!</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>Aplicarea actualizărilor a returnat codul de eroare %1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>Aplicare actualizări</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>Actualizările au fost aplicate dispozitivului, reporniți pentru a intra în vigoare!</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Actualizare configurație: %1 reușite, %2 eșuate.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configurația dispozitivului a fost salvată.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>Salvare configurație a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>Salvare configurație: niciun răspuns.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configurația dispozitivului a fost salvată, se repornește!</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>Sistemul dispozitivului se repornește, așteptați cel puțin 1 minut!</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Oprire clipire</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>Pornire/oprire clipire dispozitiv a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>Pornire/oprire clipire dispozitiv: niciun răspuns.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Declanșare la schimbarea valorii</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>Declanșare la schimbarea alarmei</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>Declanșare la prag</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, Prag superior: %1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, Prag inferior: %1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>Dialogul se închide.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>Număr maxim de fire de execuție Lua fixe: %1<byte value="xd"/>
Număr maxim de declanșatoare: %2<byte value="xd"/>
Număr maxim de condiții: %3<byte value="xd"/>
Fire de execuție Lua activate: %4<byte value="xd"/>
Declanșatoare activate: %5<byte value="xd"/>
Condiții de declanșare activate: %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>Se citesc scripturile din dispozitiv...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>S-a atins limita maximă de scripturi, nu se mai pot adăuga scripturi!</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>Ștergeți scriptul %1?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>S-a atins limita maximă de declanșatoare, nu se mai pot adăuga declanșatoare!</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>Ștergeți declanșatorul %1?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>Doar condițiile DIO și AIO pot fi editate.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>Ștergeți condiția selectată a declanșatorului %1?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>Se scriu scripturile în dispozitiv...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>Interogare configurație JSON dispozitiv</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>Dispozitivul raportează o configurație de %1 octeți, mai mult decât cei %2 octeți pe care îi citește acest instrument.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>Citire bloc %1 din configurația JSON a dispozitivului</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> a returnat %1 octeți de date, s-au cerut %2.</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>Trimitere bloc %1 din configurația JSON a dispozitivului</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>Aplicare configurație JSON dispozitiv</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>Citire bloc %2 din fișierul scriptului fix %1</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>Citire bloc %2 din fișierul scriptului declanșator %1</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> necitit: un script are cel mult %1 octeți.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>Citire setări scripturi dispozitiv</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>Citire dimensiune stivă script fix %1</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>Citire evenimente de declanșare (început %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>Scriere bloc %2 în fișierul scriptului fix %1</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>Scriere bloc %2 în fișierul scriptului declanșator %1</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>declanșatorul %1 (%2 condiții)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>Condițiile declanșatoarelor fără script nu au fost scrise: %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>Dispozitivul acceptă cel mult %1 condiții de declanșare; nescrise: %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>Scriere dimensiune stivă script fix %1</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>Scriere condiție de declanșare (%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>Scriere setări scripturi</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>Citire fișier de configurare (%1): blocul %2 conține %3 octeți, se așteptau 512.</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>Fișierul de certificat %1 nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>Fișierul de certificat %1 este gol.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1 nu este un certificat PEM.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1 nu este o cheie privată PEM.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>Cheia de server %1 nu aparține certificatului de server %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) setări: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) setări a returnat codul de eroare %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) texte de enumerare: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) texte de enumerare a returnat codul de eroare %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) toate valorile: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) toate valorile a returnat codul de eroare %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) valoarea setării (%4): niciun răspuns.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) valoarea setării (%4) a returnat codul de eroare %5.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>Se citește configurația modulului %1...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>Nu au fost citite toate setările pentru %1. Citiți-le mai întâi cu &quot;Citire toate&quot;.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>Setare indicator de salvare modul (%1) a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>Setare indicator de salvare modul (%1): niciun răspuns.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>Scrierea configurației pentru %1 a eșuat.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>Numele fișierului cu lista SP de salvat</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>Fișier listă SP (*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Fișierul %1 nu poate fi deschis pentru salvare!</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>Interogare listă module a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>Interogare listă module: niciun răspuns.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>Interogare modul %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>Interogare informații modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>Configurare modul %1</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>Comanda de reinițializare a modulului %1 a reușit.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>Reinițializare modul %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>Reinițializare modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>Modulul de script %1 a fost repornit cu succes.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>Repornirea modulului de script %1 a eșuat!</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Se citește configurația dispozitivului...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>Obținere număr de elemente modul %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>Obținere număr de elemente modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Se aplică modificările de configurare...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>Modificarea elementelor de configurare %2 ale modulului %1 a eșuat.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>Interogare valoare IO(%2) modul %1 a returnat codul de eroare %3.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>Interogare valoare IO(%2) modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>Citire fișier de configurare (%1): niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>Citire fișier de configurare (%1) a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>Citire informații fișier (%1): niciun răspuns.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>Citire informații fișier (%1) a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configurare principală</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Schimbare categorie curentă dispozitiv a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Schimbare categorie curentă dispozitiv: niciun răspuns.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>Configurația a fost modificată. Selectați Da pentru a salva sau Nu pentru a renunța.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Citirea tuturor textelor nu s-a încheiat.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Citire element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Citire element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Citire texte de enumerare element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Citire texte de enumerare element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Citire valoare element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Citire valoare element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Citire informații fișier element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Citire informații fișier element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>Citire element de configurare %2 modul %1 a returnat codul de eroare %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>Citire element de configurare %2 modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>Citire texte de enumerare element de configurare %2 modul %1 a returnat codul de eroare %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>Citire texte de enumerare element de configurare %2 modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>Citire valoare element de configurare %2 modul %1 a returnat codul de eroare %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>Citire valoare element de configurare %2 modul %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Schimbare categorie curentă dispozitiv</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>Schimbare categorie curentă dispozitiv: dispozitivul a confirmat categoria %1 în loc de %2.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Citire element de configurare %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Citire texte de enumerare element de configurare %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Citire valoare element de configurare %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Citire informații fișier element de configurare %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>S-au citit %1 din %2 elemente.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) setări</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) texte de enumerare</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) toate valorile</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>Citire adr.(%1) tip(%2) SP(%3) valoarea setării (%4)</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>Modulele au în total %1 puncte %2, dar numerele SP merg doar până la 65535. Nu s-a citit nimic.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>Dispozitivul nu mai răspunde. Setările pentru %1 nu au fost citite.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>Setările pentru %1 nu au fost citite.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>Setare indicator de salvare modul (%1)</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>Interogare listă module</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>Interogare informații modul %1</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>Reinițializare modul %1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>Obținere număr de elemente modul %1</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>Interogare valoare IO(%2) modul %1</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>Salvare configurație</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>Salvare și repornire rapidă</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>Repornire sistem</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>Pornire/oprire clipire dispozitiv</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>Aceste scripturi conțin caractere pe care codificarea textului dispozitivului nu le poate reprezenta: %1. Nu s-a scris nimic.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>Citire element de configurare %2 modul %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>Citire texte de enumerare element de configurare %2 modul %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>Citire valoare element de configurare %2 modul %1</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> necitit: scripturile unei interogări au în total cel mult %1 octeți, iar niciun script ulterior nu a fost citit.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>firul de execuție %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>declanșatorul %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>Setările scripturilor nu au fost scrise: dispozitivul își păstrează numărătorile anterioare.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>Citire fișier de configurare (%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>Citire informații fișier (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>Citirea fișierului din dispozitiv a eșuat.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Fișierul %1 nu poate fi deschis pentru salvare!</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Nu s-au putut scrie toate datele în fișierul %1. Scriși: %2 octeți, așteptați: %3 octeți</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>Fișierul %1 nu poate fi încărcat!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Fișierul %1 este prea mare pentru dispozitiv: %2 octeți, cel mult %3 octeți.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Nu s-au putut citi toate datele din fișierul %1. Citiți: %2 octeți, așteptați: %3 octeți</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>Un fișier gol nu poate fi scris pe dispozitiv; nu s-a trimis nimic.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>Au sosit %1 din %2 octeți.</translation>
    </message>
</context>
<context>
    <name>EditFixScript</name>
    <message>
        <source>Lua thread</source>
        <translation>Fir de execuție Lua</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>Indice:</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Dimensiune stivă</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>Script declanșator</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>Script fir de execuție fix</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>Dimensiunea stivei trebuie să fie un număr întreg de la 1 la 2147483647.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>Condiție de declanșare</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>Tip SP</translation>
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
        <translation>Adresă modul (0 pentru principal)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>Indice SP (începe de la 1)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>Condiție de declanșare DIO</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Declanșare la schimbarea valorii</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>Declanșare la schimbarea nivelului de avertizare</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>Condiție de declanșare AIO</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>Declanșare la depășirea pragului</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Prag</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>Condiție de declanșare pentru declanșatorul %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>Adresa modulului trebuie să fie un număr întreg de la 0 la 65535.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>Indicele SP trebuie să fie un număr întreg de la 1 la 65535.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>Valorile pragurilor trebuie să fie numere finite.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>Pragul superior trebuie să fie mai mare decât cel inferior!</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>Setare parolă de securitate</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Repetați parola</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>Parola este obligatorie!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>Parolele introduse diferă!</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Autentificare</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Introduceți parola</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Parolă greșită!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>Instrument de configurare a dispozitivelor</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>Căutare prin difuzare</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfață de rețea</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminare</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>Configurare inițială</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Sincronizare oră</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>Adăugare grup de dispozitive</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>Editare nume grup</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>Ștergere grup curent</translation>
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
        <translation>Tip dispozitiv</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nume dispozitiv</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>Versiune configurare</translation>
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
        <translation>Ora dispozitivului</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Setări port serial</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Rată baud</translation>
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
        <translation>8 biți de date, 1 bit de stop, fără paritate</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Utilizator</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectare</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Repornire</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Citire configurare</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicare modificări</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>Mod de configurare</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>Despre quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>Configurare prin rețea</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>Configurare prin COM</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Text ASCII în fișier binar</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>Utilitar token XOAUTH2</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nume gazdă</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unitate de temperatură</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>Activare adresă IPv6 manuală</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>Adresă IPv6 manuală</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>Lungime prefix IPv6</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>Gateway IPv6 manual</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manual</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>Activare IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>Activare DHCP IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Activare DNS prin DHCP IPv4</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>Adresă IPv4 gazdă</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>Server DNS IPv4</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>Activare sincronizare oră prin NTP</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Server NTP</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>Port NTP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fus orar</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Activare Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Port Modbus TCP (502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Mod Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP server Modbus TCP pentru modul client</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Timp de inactivitate Modbus TCP (minute)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>Activare BACnet</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>ID dispozitiv BACnet</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>Interval de raportare (secunde)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>Pachet CA de încredere</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>Activare IFTTT</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>Cheie IFTTT WebHooks</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Versiune hardware</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>Subversiune hardware</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versiune software</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>Subversiune software</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Data firmware-ului</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Port de configurare securizat (căutați din nou după modificare)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>Număr de licențe de script</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>Metodă de setare a stării DO la pornire</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>Valoare implicită DO1</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>Valoare implicită DO2</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>Valoare implicită DO3</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>Valoare implicită DO4</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>Conversie liniară AI1</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>Conversie liniară AI2</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>Conversie liniară AI3</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>Conversie liniară AI4</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>Conversie liniară AI5</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>Conversie liniară AI6</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>Conversie liniară AI7</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>Conversie liniară AI8</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>LED de stare pentru tipul de centru</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>Server centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>Port centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>Cheie de comunicare centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>Tip conexiune centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>Forțare verificare CA centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>Tip verificare TLS centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>Fișier CA rădăcină centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>Certificat client centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Fișier cheie client centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>Parolă fișier cheie centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>Comentariu locație centru TCP 1</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>Server centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>Port centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>Cheie de comunicare centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>Tip conexiune centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>Forțare verificare CA centru TCP 2</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Tip verificare TLS centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>Fișier CA rădăcină centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>Certificat client centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Fișier cheie client centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>Parolă fișier cheie centru TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>Comentariu locație centru TCP 2</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>Activare SNMP</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>Descriere sistem</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>Locație sistem</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Comunitate SNMP v1/v2 IPv4 doar citire</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Comunitate SNMP v1/v2 IPv4 citire/scriere</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Comunitate SNMP v1/v2 IPv6 doar citire</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Comunitate SNMP v1/v2 IPv6 citire/scriere</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>Utilizatori SNMP v3</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>Fișier de configurare SNMP (doar pentru experți)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>Activare trap SNMP</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>Activare trap-uri SNMP periodice</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>Versiune trap SNMP</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Gazdă trap SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>Comunitate trap SNMP v2c</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>Nume de securitate trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Mod de autentificare trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Parolă de autentificare trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Mod de confidențialitate trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>Parolă de confidențialitate trap SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>ID motor receptor trap SNMP v3</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>Utilizare SNMP inform pentru evenimente</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>Timp de expirare SNMP inform (secunde)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>Număr de reîncercări SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>Cicluri SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Perioadă de amânare SNMP inform (minute)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>Mod COM</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>Interval între caractere (ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>Stivă fir de execuție script COM</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Biți de date</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Biți de stop</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritate</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>Activare notificări prin e-mail</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Număr maxim de e-mailuri trimise pe zi (0 = fără limită)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>Interval de trimitere e-mail (minute)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>Activare raport zilnic prin e-mail</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>Ora de trimitere a e-mailului zilnic</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Server SMTP</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>Nume utilizator expeditor</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>Parolă expeditor</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>Activare SASL</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>Activare SSL pentru SMTP</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>Forțare verificare SSL a partenerului</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>URL proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>Utilizator autentificare proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>Parolă autentificare proxy</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>Număr de retrimiteri ale e-mailului de eveniment</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>Interval de retrimitere a e-mailului de eveniment (minute)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>Test e-mail</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>Tip centru MQTT</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>Versiune MQTT</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>Timp keep-alive (s)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>Sesiune curată (clean session)</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Publicare reținută (nesuportată de majoritatea serviciilor cloud)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Activare opțiune will</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>QoS will</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Retain will</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Topic will</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>Tip conexiune</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>Forțare verificare CA</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>Tip CA</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>Fișier CA rădăcină</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Certificat client</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Cheie client</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>Parolă fișier cheie</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>Cale WebSocket</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>Timp de expirare publicare (s)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>IP sau domeniu centru</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Prefix topic</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>Sufix topic</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>Format date raport</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>Centru IoT</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>Mod de autentificare</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID dispozitiv</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>Cheie de acces partajată</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>Trimitere date proprietăți</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>Trimitere date geamăn</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Endpoint</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>Nume thing</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>Trimitere date shadow</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Centru IoT Tuya</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>Port (implicit 8883)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID produs</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>Secret dispozitiv</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>IP server Home Assistant</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID nod</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Nume nod</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>Nume SP (punct de supraveghere)</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP activat</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>Poate fi controlat</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>Activare înregistrare date</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>Valoare de avertizare</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>Nivel de avertizare</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>Metodă de avertizare</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>Întârziere avertizare (s)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>Activare blocare temporară</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>Valoare de blocare</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>Timp de blocare (s)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>Descriere D0</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>Descriere D1</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mesaj de alarmă</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>Nume eveniment IFTTT</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>Precizia valorii</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>Unitatea valorii</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>Prag de variație pentru raportare (0 = dezactivat)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>Fără trimitere periodică a datelor</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>Tip avertizare</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>Întârziere avertizare (secunde)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>Bandă de histerezis</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>Activare avertizare nivel 1</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>Prag superior avertizare nivel 1</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>Prag inferior avertizare nivel 1</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>Activare avertizare nivel 2</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>Prag superior avertizare nivel 2</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>Prag inferior avertizare nivel 2</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>Activare avertizare nivel 3</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>Prag superior avertizare nivel 3</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>Prag inferior avertizare nivel 3</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valoare minimă</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valoare maximă</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>Mesaj de avertizare nivel 1 (prag superior)</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>Mesaj de avertizare nivel 1 (prag inferior)</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Mesaj de alarmă nivel 2 (prag superior)</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Mesaj de alarmă nivel 2 (prag inferior)</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Mesaj de alarmă nivel 3 (prag superior)</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Mesaj de alarmă nivel 3 (prag inferior)</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>Valori de enumerare</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configurare de bază</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>Configurare centru IoT 1</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>Configurare centru IoT 2</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>Configurare centru VEK</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>Configurare SNMP</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>Configurare notificări e-mail</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>Configurare COM1 (RS485)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Ștergere selecție</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>Ștergere toate din grup</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>Certificatele trebuie setate înainte de configurarea prin rețea.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>Nu se poate asocia IPv6/UDP la portul %1, poate rulează deja o altă instanță.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Asocierea UDP la %1:%2 a eșuat; poate rulează o altă instanță sau adresa IP s-a schimbat.<byte value="xd"/>
Dacă adresa IP s-a schimbat, alegeți Da pentru a schimba interfața de rețea. Altfel alegeți Nu pentru a ieși.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>Noua configurare va intra în vigoare după repornirea programului.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Fișierul %1 nu poate fi salvat; asigurați-vă că aveți drept de scriere în director.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Instrument de configurare a dispozitivelor Talvoran V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>Această versiune a dispozitivului nu poate fi configurată cu acest instrument.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>Dispozitiv nou.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>Diferența de oră a dispozitivului este prea mare, bateria poate fi descărcată.<byte value="xd"/>
Înlocuiți bateria sau sincronizați din nou ora înainte de configurare.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>Folosește parola implicită din fabrică.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>Folosește certificatele anterioare.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>Folosește parola anterioară.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>Certificatul de configurare nu este al nostru.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Clipire</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Oprire clipire</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>Așteptați până se termină căutarea sau comanda.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>Ștergeți dispozitivul %1?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>Ștergeți toate dispozitivele din acest grup?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>Ora locală a fost sincronizată pe dispozitiv</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>Sincronizarea orei nu a primit răspuns; căutați din nou sau dispozitivul necesită actualizare.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Eșec</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Nu se poate asculta pe %1:%2; următoarea căutare va încerca din nou.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(gol)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Adăugare grup sub „%1”</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>Modificare grup </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Conține subgrupuri, nu poate fi șters!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>Lista de dispozitive a acestui grup nu este goală, nu poate fi șters!</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Vă rugăm să confirmați</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>Ștergeți grupul %1?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>Această funcție nu face parte din această versiune.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>Dispozitivul a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Acest tip de dispozitiv nu necesită configurare IP, se transferă doar certificatul de configurare. Faceți clic pe Da pentru a inițializa dispozitivul sau pe Nu pentru a anula.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>Se încarcă CA de configurare...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Încărcarea CA de configurare pe dispozitiv a eșuat, configurarea a fost întreruptă!</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>Se încarcă certificatul de configurare...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Încărcarea certificatului de configurare pe dispozitiv a eșuat, configurarea a fost întreruptă!</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>Se încarcă cheia de configurare...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Încărcarea cheii de configurare pe dispozitiv a eșuat, configurarea a fost întreruptă!</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vă rugăm să așteptați...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Se actualizează configurarea rețelei și se pornește configurarea TLS...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>Configurarea inițială a dispozitivului a eșuat!</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Portul serial nu poate fi deschis, poate este folosit de alt program!</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>Nu a fost detectat niciun dispozitiv valid!</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>Nume de utilizator sau parolă greșite!</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>Nu se poate intra în modul de configurare.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>Tip %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Această versiune de dispozitiv nu poate fi configurată cu acest instrument.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>Eroare la interogarea versiunii dispozitivului.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>Configurarea a returnat o eroare (elemente).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configurația dispozitivului a fost salvată, se repornește!</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configurația dispozitivului a fost salvată.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>Niciun răspuns la comanda de repornire!</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>Niciun răspuns la comanda de salvare a configurației!</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Fișierul %1 este prea mare pentru dispozitiv: %2 octeți, cel mult %3 octeți.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afișare parolă</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Adăugare grup</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Editare grup</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Ștergere grup</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configurare principală</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Schimbare categorie curentă dispozitiv a returnat codul de eroare %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Schimbare categorie curentă dispozitiv: niciun răspuns.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>Configurația a fost modificată. Selectați Da pentru a salva sau Nu pentru a renunța.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Actualizare configurație: %1 reușite, %2 eșuate.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Se citește configurația dispozitivului...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Citirea tuturor textelor nu s-a încheiat.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Se aplică modificările de configurare...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Citire element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>Citire element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Citire texte de enumerare element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>Citire texte de enumerare element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Citire valoare element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>Citire valoare element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Citire informații fișier element de configurare %1: niciun răspuns.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>Citire informații fișier element de configurare %1 a returnat codul de eroare %2.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Schimbare categorie curentă dispozitiv</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Citire element de configurare %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Citire texte de enumerare element de configurare %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Citire valoare element de configurare %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Citire informații fișier element de configurare %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>S-au citit %1 din %2 elemente.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>Dispozitivul cere autentificare: completați câmpul Utilizator!</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>Adăugare manuală dispozitiv</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(se folosește primul)</translation>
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
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Folosire certificate curente</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Folosire certificate anterioare</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Încercare</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>Este necesară o adresă IP!</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>Adresă IPv6 %1 nevalidă.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>Adresa link-local %1 necesită interfața după „%”, de ex. %1%eth0.</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>Adresă IPv4 %1 nevalidă.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>Nu se poate realiza conexiunea la %1:%2.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mesaj de eroare:</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>Autentificarea la %1:%2 nu a reușit, parola poate fi greșită!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>Rezultatul autentificării dispozitivului este prea scurt (%1 octeți, se așteptau %2).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>Interogare informații dispozitiv</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>Modificare configurare</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>Modificare configurare %1</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configurarea inițială a unui dispozitiv nou</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurare rețea și încărcare certificate de configurare</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>Utilizare DNS obținut prin DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Atribuire manuală</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP gazdă</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Mască de rețea</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP gateway</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP server DNS</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Adresă IP nevalidă</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Mască de rețea nevalidă</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Adresă IP gateway nevalidă</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Setare IP/gateway greșită</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Adresă IP DNS nevalidă</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Fișierul %1 nu poate fi salvat; asigurați-vă că aveți drept de scriere în director.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>URL-ul de redirecționare nu este valid.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>Portul local al URL-ului de redirecționare este greșit</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>Nu se poate asculta pe %1</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>Cererea de rețea a eșuat: </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>URL-ul de redirecționare trebuie să înceapă cu http://</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>Gazda URL-ului de redirecționare trebuie să fie 127.0.0.1 sau localhost</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>URL-ul de redirecționare nu trebuie să aibă cale</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>Browserul a revenit fără starea (state) acestei cereri.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>Browserul a revenit cu o stare (state) greșită: %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>Furnizorul a refuzat autorizarea: %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>Browserul a revenit fără cod de autorizare.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>Niciun răspuns de la browser în %1 minute; autorizarea a fost oprită.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>punctul final al tokenului nu a răspuns în %1 secunde</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>Răspunsul punctului final al tokenului nu este JSON.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>Răspunsul punctului final al tokenului nu conține „refresh_token”.</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>ID-ul clientului nu poate fi gol!</translation>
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
        <translation>%1: cererea nu a fost trimisă. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1: răspuns prea scurt (%2 octeți, se așteptau %3).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>Selectare interfață de rețea</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interfață de rețea</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>Selectare fus orar</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Continent</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>căutare oraș</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Oraș</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>Decalaj UTC</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>Trebuie să selectați un oraș.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>Certificatul %1 nu există sau nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>Certificat %1 nevalid.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>Cheia privată %1 nu există sau nu poate fi deschisă.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>Cheie privată %1 nevalidă.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1 nevalidă.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>Nu se poate conecta la %1:%2</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>Nu se poate conecta la %1:%2 sau la %3:%4</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>Asigurați-vă că IP-ul dispozitivului și IP-ul gazdei sunt în aceeași subrețea.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mesaj de eroare:</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>O altă cerere își așteaptă încă răspunsul.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>Sesiunea nu este conectată.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>Dispozitivul nu a acceptat încă autentificarea.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>Cererea este mai lungă decât încape într-un cadru.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>Clasă de cerere necunoscută.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>Conexiunea s-a încheiat în timpul cererii.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>Parolă greșită, conectarea a eșuat!</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Eroare de lungime a datelor returnate.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>Sesiunea se închide.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>Dispozitivul a refuzat conexiunea: %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>Adăugare utilizator SNMP v3</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>Drepturi: </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Citire/scriere</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de securitate</translation>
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
        <translation>Configurare autentificare</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>Metodă hash</translation>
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
        <translation>Parolă de autentificare (minimum 8 caractere)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>Configurare confidențialitate</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Criptare</translation>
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
        <translation>Parolă de confidențialitate (minimum 8 caractere)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Numele de utilizator nu poate fi gol!</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>Numele de utilizator este prea lung, cel mult 31 de octeți în UTF-8!</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>Numele de utilizator nu poate conține &apos;,&apos; sau &apos;;&apos;!</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>Parola de autentificare trebuie să aibă cel puțin 8 caractere!</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Parola de autentificare este prea lungă, cel mult 63 de octeți în UTF-8!</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>Parola de confidențialitate trebuie să aibă cel puțin 8 caractere!</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Parola de confidențialitate este prea lungă, cel mult 63 de octeți în UTF-8!</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>Configurare sistem</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>Certificate curente</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>CA rădăcină: </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>Certificat server de configurare dispozitive:</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>Cheie server de configurare dispozitive: </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>Certificat client de administrare: </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>Cheie client de administrare: </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>Marcare ca învechite</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>Certificate anterioare</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Setări implicite</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Pentru a ușura administrarea mai multor dispozitive, setați aici o parolă folosită în comun de toate dispozitivele, diferită de parola din fabrică.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Parola curentă</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>Parola anterioară</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Din motive de securitate, nu ar trebui să folosiți în continuare parola din fabrică a dispozitivului</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>O parolă de dispozitiv poate avea cel mult %1 octeți în UTF-8.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Fișierul %1 nu poate fi salvat; asigurați-vă că aveți drept de scriere în director.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>Fișierul de certificat %1 nu există sau nu poate fi deschis</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>Fișier de certificat nevalid</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>Selectați fișierul CA</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificate (*pem);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>Selectați fișierul de certificat</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>Selectați fișierul cheie</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>Fișier cheie (*key);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificat (*pem);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>Fișier CA (*pem);;Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Alegere fișier</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informații certificat</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afișare parolă</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>Grup de dispozitive</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nume grup</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>ID grup de dispozitive: </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>Numele grupului este obligatoriu!</translation>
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
        <translation>Fișier în dispozitiv</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>Citire pentru vizualizare</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Citire și export</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>Actualizare din editor</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Actualizare din fișier</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Numele fișierului de salvat</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Orice fișier (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Numele fișierului de încărcat</translation>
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
        <translation>Înainte de a face un test de e-mail, asigurați-vă că setările de e-mail au fost salvate și că dispozitivul a fost repornit, deoarece aceste setări sunt încărcate o singură dată, la pornirea dispozitivului. Pentru trimitere se folosesc ultimele setări salvate.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>Conținutul e-mailului</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Acesta este un e-mail de test.
Pentru a evita tratarea lui ca spam, poate fi nevoie să măriți lungimea e-mailului, dar lungimea maximă este de 256 de octeți.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Subiect</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Acesta este un e-mail de test de la un dispozitiv Talvoran</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimitere</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>Rezultatul trimiterii</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Nu este o configurare prin rețea!</translation>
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
        <translation>Faceți clic pe butonul din dreapta pentru a testa trimiterea unui e-mail.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Această funcție poate fi executată doar în modul de configurare prin rețea.</translation>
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
        <translation>Proprietate</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valoare</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Necitit de pe dispozitiv</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>IP static</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mască</translation>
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
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Adresă IP nevalidă.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>Mască de rețea nevalidă.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>IP gateway nevalid.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Setare nevalidă: adresa IP și gateway-ul nu sunt în aceeași rețea.</translation>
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
        <translation>IP: %u.%u.%u.%u, mască: %u.%u.%u.%u, gateway: %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>Administrare utilizatori SNMP v3</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>Adăugare utilizator SNMP v3</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Adăugare utilizator</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Ștergere totală</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Drept</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nume utilizator</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>Citire/scriere</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Doar citire</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>Nu se pot adăuga mai mult de 5 utilizatori!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Nu este o configurare prin rețea!</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>Dispozitivul nu a putut adăuga utilizatorul SNMP v3. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Ștergeți toți utilizatorii SNMP v3? Această operație nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>Dispozitivul nu a putut șterge utilizatorii SNMP v3. </translation>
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
        <translation>Notă</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Această proprietate poate fi modificată doar în modul de configurare prin rețea.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>Notă</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Vă rugăm să așteptați...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>Utilitar token OAuth2</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>Furnizor de e-mail OAuth2</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (personal)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>ID chiriaș Outlook</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Client secret</source>
        <translation>Secret client</translation>
    </message>
    <message>
        <source>Authorized redirect URL</source>
        <translation>URL de redirecționare autorizat</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>Obține tokenul de reîmprospătare</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>Token de reîmprospătare</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Salvare în fișier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>Nu se poate scrie în fișier: </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>Scrierea fișierului este incompletă!</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configurarea inițială a unui dispozitiv nou</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurare rețea și încărcare certificate de configurare</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>Activare IPv4</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Setări IPv4</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>Utilizare DNS obținut prin DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Atribuire manuală</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP gazdă</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Mască de rețea</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP gateway</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP server DNS</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Activare adresă IPv6 manuală
(În majoritatea cazurilor nu este necesară configurarea manuală a unei adrese IPv6)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Lungime prefix</translation>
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
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Fișierul %1 nu poate fi salvat; asigurați-vă că aveți drept de scriere în director.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>Lungime prefix IPv6 nevalidă</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>Adresă IPv6 nevalidă</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>Adresă IPv6 gateway nevalidă</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>Adresă IPv6 DNS nevalidă</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Adresă IP nevalidă</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Mască de rețea nevalidă</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Adresă IP gateway nevalidă</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Setare IP/gateway greșită</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Adresă IP DNS nevalidă</translation>
    </message>
</context>
</TS>
