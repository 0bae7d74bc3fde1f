<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Ascii2bin</name>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Texte ASCII vers fichier binaire</translation>
    </message>
    <message>
        <source>Save to Bin file</source>
        <translation>Enregistrer en fichier binaire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Please set save file name</source>
        <translation>Veuillez indiquer le nom du fichier à enregistrer</translation>
    </message>
    <message>
        <source>All file(*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot create file: %1</source>
        <translation>Impossible de créer le fichier : %1</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>File saved.</source>
        <translation>Fichier enregistré.</translation>
    </message>
    <message>
        <source>Failed to save file completely. Written: %1 bytes, Expected: %2 bytes</source>
        <translation>Impossible d&apos;enregistrer entièrement le fichier. Écrits : %1 octets, attendus : %2 octets</translation>
    </message>
</context>
<context>
    <name>BinFileProc</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Lire et exporter</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Mettre à jour depuis un fichier</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nom du fichier à enregistrer</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nom du fichier à charger</translation>
    </message>
</context>
<context>
    <name>CertInfo</name>
    <message>
        <source>Certificate file information</source>
        <translation>Informations sur le fichier de certificat</translation>
    </message>
</context>
<context>
    <name>ConfirmJsonCfg</name>
    <message>
        <source>Confirm device unique information</source>
        <translation>Confirmer les informations uniques de l&apos;appareil</translation>
    </message>
    <message>
        <source>Host name confirm(Should be unique)</source>
        <translation>Confirmation du nom d&apos;hôte (doit être unique)</translation>
    </message>
    <message>
        <source>Host name in device:</source>
        <translation>Nom d&apos;hôte dans l&apos;appareil :</translation>
    </message>
    <message>
        <source>Keep this</source>
        <translation>Conserver celui-ci</translation>
    </message>
    <message>
        <source>New host name</source>
        <translation>Nouveau nom d&apos;hôte</translation>
    </message>
    <message>
        <source>Host IP confirm(Should be unique)</source>
        <translation>Confirmation de l&apos;IP de l&apos;hôte (doit être unique)</translation>
    </message>
    <message>
        <source>Host IP in device:</source>
        <translation>IP de l&apos;hôte dans l&apos;appareil :</translation>
    </message>
    <message>
        <source>New host IP</source>
        <translation>Nouvelle IP de l&apos;hôte</translation>
    </message>
    <message>
        <source>Net mask in device:</source>
        <translation>Masque de sous-réseau dans l&apos;appareil :</translation>
    </message>
    <message>
        <source>New net mask</source>
        <translation>Nouveau masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway in device:</source>
        <translation>Passerelle dans l&apos;appareil :</translation>
    </message>
    <message>
        <source>New gate way</source>
        <translation>Nouvelle passerelle</translation>
    </message>
    <message>
        <source>BACnet ID confirm(Should be unique)</source>
        <translation>Confirmation de l&apos;ID BACnet (doit être unique)</translation>
    </message>
    <message>
        <source>BACnet ID in device:</source>
        <translation>ID BACnet dans l&apos;appareil :</translation>
    </message>
    <message>
        <source>New BACnet ID</source>
        <translation>Nouvel ID BACnet</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Host name cannot be empty!</source>
        <translation>Le nom d&apos;hôte ne peut pas être vide !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Masque de sous-réseau non valide</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Adresse IP de passerelle non valide</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Paramètres IP/passerelle incorrects</translation>
    </message>
    <message>
        <source>Must assign a unique BACnet device ID number!</source>
        <translation>Un ID d&apos;appareil BACnet unique doit être attribué !</translation>
    </message>
    <message>
        <source>Invalid BACnet device ID, it must be a whole number from 0 to %1!</source>
        <translation>ID d&apos;appareil BACnet non valide, il doit s&apos;agir d&apos;un nombre entier de 0 à %1 !</translation>
    </message>
</context>
<context>
    <name>DevNetConfig</name>
    <message>
        <source>Configure via network</source>
        <translation>Configurer via le réseau</translation>
    </message>
    <message>
        <source> Quit </source>
        <translation> Quitter </translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Utiliser les certificats actuels</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Utiliser les certificats précédents</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source> Connect </source>
        <translation> Connecter </translation>
    </message>
    <message>
        <source>Update Certificates</source>
        <translation>Mettre à jour les certificats</translation>
    </message>
    <message>
        <source>Using previous certificates set, need renew to current certificates set.</source>
        <translation>Le jeu de certificats précédent est utilisé ; il doit être renouvelé avec le jeu de certificats actuel.</translation>
    </message>
    <message>
        <source>Update password</source>
        <translation>Mettre à jour le mot de passe</translation>
    </message>
    <message>
        <source>Update device password to the system configured current password</source>
        <translation>Remplacer le mot de passe de l&apos;appareil par le mot de passe actuel configuré dans le système</translation>
    </message>
    <message>
        <source>Device configure</source>
        <translation>Configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source> Detect </source>
        <translation> Détecter </translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Clignoter</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Enregistrer </translation>
    </message>
    <message>
        <source> Reboot </source>
        <translation> Redémarrer </translation>
    </message>
    <message>
        <source>Quick restart the program</source>
        <translation>Redémarrage rapide du programme</translation>
    </message>
    <message>
        <source>Sys reboot</source>
        <translation>Redémarrage système</translation>
    </message>
    <message>
        <source>Reboot system, slow and need half a minute</source>
        <translation>Redémarrer le système (lent, prend environ une demi-minute)</translation>
    </message>
    <message>
        <source>Factory Upgrade</source>
        <translation>Mise à niveau usine</translation>
    </message>
    <message>
        <source>Online Update</source>
        <translation>Mise à jour en ligne</translation>
    </message>
    <message>
        <source> Template Config </source>
        <translation> Configuration par modèle </translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Lire la configuration</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>IO state</source>
        <translation>État des E/S</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>Query modules of the device</source>
        <translation>Interroger les modules de l&apos;appareil</translation>
    </message>
    <message>
        <source>Bus Scan</source>
        <translation>Analyse du bus</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>IO values</source>
        <translation>Valeurs des E/S</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Module configure</source>
        <translation>Configuration du module</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore to factory init state</source>
        <translation>Restaurer l&apos;état initial d&apos;usine</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>IO configure</source>
        <translation>Configuration des E/S</translation>
    </message>
    <message>
        <source>Read all</source>
        <translation>Tout lire</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Save SP list</source>
        <translation>Enregistrer la liste SP</translation>
    </message>
    <message>
        <source>Export all sp list to a file.</source>
        <translation>Exporter toute la liste SP dans un fichier.</translation>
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
        <translation>Clé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>AIO</source>
        <translation>AIO</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Chaîne</translation>
    </message>
    <message>
        <source>Enum</source>
        <translation>Énumération</translation>
    </message>
    <message>
        <source>Technical support information</source>
        <translation>Informations pour le support technique</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Script in device</source>
        <translation>Scripts dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Query scripts of the device</source>
        <translation>Interroger les scripts de l&apos;appareil</translation>
    </message>
    <message>
        <source>Apply to device</source>
        <translation>Appliquer à l&apos;appareil</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configuration de base</translation>
    </message>
    <message>
        <source>Global timer number</source>
        <translation>Nombre de temporisateurs globaux</translation>
    </message>
    <message>
        <source>Global variable number</source>
        <translation>Nombre de variables globales</translation>
    </message>
    <message>
        <source>Script threads</source>
        <translation>Threads de script</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Add a new lua script thread</source>
        <translation>Ajouter un nouveau thread de script Lua</translation>
    </message>
    <message>
        <source>Modify lua script or stack size</source>
        <translation>Modifier le script Lua ou la taille de la pile</translation>
    </message>
    <message>
        <source>Delete selected script thread</source>
        <translation>Supprimer le thread de script sélectionné</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Taille de la pile</translation>
    </message>
    <message>
        <source>Triggers</source>
        <translation>Déclencheurs</translation>
    </message>
    <message>
        <source>Trigger scripts</source>
        <translation>Scripts de déclenchement</translation>
    </message>
    <message>
        <source>Add a new trigger script</source>
        <translation>Ajouter un nouveau script de déclenchement</translation>
    </message>
    <message>
        <source>Edit selected trigger script</source>
        <translation>Modifier le script de déclenchement sélectionné</translation>
    </message>
    <message>
        <source>Delete selected trigger</source>
        <translation>Supprimer le déclencheur sélectionné</translation>
    </message>
    <message>
        <source>Script content</source>
        <translation>Contenu du script</translation>
    </message>
    <message>
        <source>Trig events</source>
        <translation>Événements déclencheurs</translation>
    </message>
    <message>
        <source>Add a trig event</source>
        <translation>Ajouter un événement déclencheur</translation>
    </message>
    <message>
        <source>Edit a trig event</source>
        <translation>Modifier un événement déclencheur</translation>
    </message>
    <message>
        <source>Delete selected trig event</source>
        <translation>Supprimer l&apos;événement déclencheur sélectionné</translation>
    </message>
    <message>
        <source>SP type</source>
        <translation>Type de SP</translation>
    </message>
    <message>
        <source>Module address</source>
        <translation>Adresse du module</translation>
    </message>
    <message>
        <source>SP Index</source>
        <translation>Indice SP</translation>
    </message>
    <message>
        <source>Configure %1 via network</source>
        <translation>Configurer %1 via le réseau</translation>
    </message>
    <message>
        <source>Configure %1(GBK) via network</source>
        <translation>Configurer %1 (GBK) via le réseau</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Device configure export to template</source>
        <translation>Exporter la configuration de l&apos;appareil vers un modèle</translation>
    </message>
    <message>
        <source>Import configure from a template</source>
        <translation>Importer la configuration depuis un modèle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source> no return.</source>
        <translation> : aucune réponse.</translation>
    </message>
    <message>
        <source> return error code %1.</source>
        <translation> : code d&apos;erreur %1 renvoyé.</translation>
    </message>
    <message>
        <source>Query device categorys</source>
        <translation>Requête des catégories de l&apos;appareil</translation>
    </message>
    <message>
        <source>Query category%1 sub%2</source>
        <translation>Requête de la catégorie %1, sous-catégorie %2</translation>
    </message>
    <message>
        <source>Query category%1 sub%2 type%3</source>
        <translation>Requête de la catégorie %1, sous-catégorie %2, type %3</translation>
    </message>
    <message>
        <source>Query run state number</source>
        <translation>Requête du nombre d&apos;états de fonctionnement</translation>
    </message>
    <message>
        <source>Read run state</source>
        <translation>Lecture de l&apos;état de fonctionnement</translation>
    </message>
    <message>
        <source>Reading device configures...</source>
        <translation>Lecture de la configuration de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Device return json data format error</source>
        <translation>L&apos;appareil a renvoyé des données JSON au format incorrect</translation>
    </message>
    <message>
        <source>Set configure file name to save</source>
        <translation>Nom du fichier de configuration à enregistrer</translation>
    </message>
    <message>
        <source>Device configure file(*.json)</source>
        <translation>Fichier de configuration de l&apos;appareil (*.json)</translation>
    </message>
    <message>
        <source>Cannot open file to write.</source>
        <translation>Impossible d&apos;ouvrir le fichier en écriture.</translation>
    </message>
    <message>
        <source>Select json template file</source>
        <translation>Sélectionner un fichier modèle JSON</translation>
    </message>
    <message>
        <source>Template Files(*.cfg *.json)</source>
        <translation>Fichiers modèles (*.cfg *.json)</translation>
    </message>
    <message>
        <source>Sending device configures...</source>
        <translation>Envoi de la configuration de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Configuration template applied!</source>
        <translation>Modèle de configuration appliqué !</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>An SNMP v3 user record has %1 bytes.</source>
        <translation>Un enregistrement d&apos;utilisateur SNMP v3 fait %1 octets.</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Une autre requête attend encore sa réponse.</translation>
    </message>
    <message>
        <source>Add snmp v3 user no return.</source>
        <translation>Aucune réponse à l&apos;ajout de l&apos;utilisateur SNMP v3.</translation>
    </message>
    <message>
        <source>Add snmp v3 user return error code %1</source>
        <translation>L&apos;ajout de l&apos;utilisateur SNMP v3 a renvoyé le code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Add snmp v3 user</source>
        <translation>Ajout de l&apos;utilisateur SNMP v3</translation>
    </message>
    <message>
        <source>Clear snmp v3 user have no return.</source>
        <translation>Aucune réponse à la suppression des utilisateurs SNMP v3.</translation>
    </message>
    <message>
        <source>Clear snmp v3 user return error code %1</source>
        <translation>La suppression des utilisateurs SNMP v3 a renvoyé le code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Clear snmp v3 user</source>
        <translation>Suppression des utilisateurs SNMP v3</translation>
    </message>
    <message>
        <source>Sending email, wait 2 minutes at most...</source>
        <translation>Envoi de l&apos;e-mail, patientez 2 minutes au plus...</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Longueur des données renvoyées incorrecte.</translation>
    </message>
    <message>
        <source>Send test email return data too long.</source>
        <translation>La réponse à l&apos;envoi de l&apos;e-mail de test est trop longue.</translation>
    </message>
    <message>
        <source>Send test email return error code %1</source>
        <translation>L&apos;envoi de l&apos;e-mail de test a renvoyé le code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Send test email have no return.</source>
        <translation>Aucune réponse à l&apos;envoi de l&apos;e-mail de test.</translation>
    </message>
    <message>
        <source>Send test email</source>
        <translation>Envoi de l&apos;e-mail de test</translation>
    </message>
    <message>
        <source>Renew cert%1</source>
        <translation>Renouvellement du certificat %1</translation>
    </message>
    <message>
        <source>Renew cert%1 no return.</source>
        <translation>Aucune réponse au renouvellement du certificat %1.</translation>
    </message>
    <message>
        <source>Renew cert%1 return error code %2.</source>
        <translation>Le renouvellement du certificat %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>After renew to current certificates, device will disconnect.All changes not saved will lost.  Continue? </source>
        <translation>Après le renouvellement avec les certificats actuels, l&apos;appareil se déconnectera. Toutes les modifications non enregistrées seront perdues. Continuer ? </translation>
    </message>
    <message>
        <source>Renew configure certificates...</source>
        <translation>Renouvellement des certificats de configuration...</translation>
    </message>
    <message>
        <source>Apply new certificates no return.</source>
        <translation>Aucune réponse à l&apos;application des nouveaux certificats.</translation>
    </message>
    <message>
        <source>Apply new certificates return error code %1.</source>
        <translation>L&apos;application des nouveaux certificats a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Apply new certificates</source>
        <translation>Application des nouveaux certificats</translation>
    </message>
    <message>
        <source>The password used by all devices in the current project has not been set yet. Please set it in the system menu of the main interface.</source>
        <translation>Le mot de passe utilisé par tous les appareils du projet actuel n&apos;a pas encore été défini. Définissez-le dans le menu Système de l&apos;interface principale.</translation>
    </message>
    <message>
        <source>The current password is longer than %1 bytes, which a device cannot take.</source>
        <translation>Le mot de passe actuel dépasse %1 octets, ce qu&apos;un appareil ne peut pas accepter.</translation>
    </message>
    <message>
        <source>Change device password to current used password? </source>
        <translation>Remplacer le mot de passe de l&apos;appareil par le mot de passe actuellement utilisé ? </translation>
    </message>
    <message>
        <source>Change password no return.</source>
        <translation>Aucune réponse au changement de mot de passe.</translation>
    </message>
    <message>
        <source>Change password return error code %1.</source>
        <translation>Le changement de mot de passe a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>Changement de mot de passe</translation>
    </message>
    <message>
        <source>Select upgrade file</source>
        <translation>Sélectionner le fichier de mise à niveau</translation>
    </message>
    <message>
        <source>IOS Files(*.elf *.bin)</source>
        <translation>Fichiers IOS (*.elf *.bin)</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is larger than %2 MiB.</source>
        <translation>Le fichier de mise à niveau %1 dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>The upgrade file %1 is empty.</source>
        <translation>Le fichier de mise à niveau %1 est vide.</translation>
    </message>
    <message>
        <source>Sending device IOS file...</source>
        <translation>Envoi du fichier IOS à l&apos;appareil...</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 no return.</source>
        <translation>Aucune réponse à l&apos;envoi du bloc %1 du fichier de mise à niveau.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1 return error code %2.</source>
        <translation>L&apos;envoi du bloc %1 du fichier de mise à niveau a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Send upgrade file block %1</source>
        <translation>Envoi du bloc %1 du fichier de mise à niveau</translation>
    </message>
    <message>
        <source>Verify the IOS file...</source>
        <translation>Vérification du fichier IOS...</translation>
    </message>
    <message>
        <source>Upgrade file send to device, reboot to apply!</source>
        <translation>Fichier de mise à niveau envoyé à l&apos;appareil, redémarrez pour l&apos;appliquer !</translation>
    </message>
    <message>
        <source>Upgrade file verify no return.</source>
        <translation>Aucune réponse à la vérification du fichier de mise à niveau.</translation>
    </message>
    <message>
        <source>Upgrade file verify fail, abort!</source>
        <translation>Échec de la vérification du fichier de mise à niveau, abandon !</translation>
    </message>
    <message>
        <source>Upgrade file verify return error code %2.</source>
        <translation>La vérification du fichier de mise à niveau a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Upgrade file verify</source>
        <translation>Vérification du fichier de mise à niveau</translation>
    </message>
    <message>
        <source>The online update site is not set (Config/UpdateSite in quorin.ini).</source>
        <translation>Le site de mise à jour en ligne n&apos;est pas défini (Config/UpdateSite dans quorin.ini).</translation>
    </message>
    <message>
        <source>Contacting update site...</source>
        <translation>Connexion au site de mise à jour...</translation>
    </message>
    <message>
        <source>Query update command have no return.</source>
        <translation>Aucune réponse à la requête de mise à jour.</translation>
    </message>
    <message>
        <source>Query update command return error code %1</source>
        <translation>La requête de mise à jour a renvoyé le code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Query update command</source>
        <translation>Requête de mise à jour</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Normally, there is no need to update the product if it is running properly. Online upgrades are a risky operation and may cause your device unusable. Only proceed with the upgrade if you have received a notification from us or have already communicated with our technical support team via email.<byte value="xd"/>
%1 parts will be updated, vendor information is:<byte value="xd"/>
%2</source>
        <translation>Normalement, il n&apos;est pas nécessaire de mettre à jour le produit s&apos;il fonctionne correctement. Les mises à niveau en ligne sont une opération risquée et peuvent rendre votre appareil inutilisable. Ne procédez à la mise à niveau que si vous avez reçu une notification de notre part ou si vous avez déjà échangé par e-mail avec notre équipe de support technique.<byte value="xd"/>
%1 parties seront mises à jour, informations du fabricant :<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Downloading part %1...</source>
        <translation>Téléchargement de la partie %1...</translation>
    </message>
    <message>
        <source>Downloading part%1 no return!</source>
        <translation>Aucune réponse au téléchargement de la partie %1 !</translation>
    </message>
    <message>
        <source>Downloading part%1 return error code %2</source>
        <translation>Le téléchargement de la partie %1 a renvoyé le code d&apos;erreur %2</translation>
    </message>
    <message>
        <source>Downloading part%1</source>
        <translation>Téléchargement de la partie %1</translation>
    </message>
    <message>
        <source>Downloading part%1 file %2 failed!</source>
        <translation>Échec du téléchargement de la partie %1, fichier %2 !</translation>
    </message>
    <message>
        <source>Applying updates...</source>
        <translation>Application des mises à jour...</translation>
    </message>
    <message>
        <source>Applying updates no return!</source>
        <translation>Aucune réponse à l&apos;application des mises à jour !</translation>
    </message>
    <message>
        <source>Applying updates return error code %1</source>
        <translation>L&apos;application des mises à jour a renvoyé le code d&apos;erreur %1</translation>
    </message>
    <message>
        <source>Applying updates</source>
        <translation>Application des mises à jour</translation>
    </message>
    <message>
        <source>Updates applied to device, reboot to take effect!</source>
        <translation>Mises à jour appliquées à l&apos;appareil, redémarrez pour qu&apos;elles prennent effet !</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Mise à jour de la configuration : %1 réussies, %2 en échec.</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configuration de l&apos;appareil enregistrée.</translation>
    </message>
    <message>
        <source>Save configure return error code %1.</source>
        <translation>L&apos;enregistrement de la configuration a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Save configure no return.</source>
        <translation>Aucune réponse à l&apos;enregistrement de la configuration.</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuration de l&apos;appareil enregistrée, redémarrage en cours !</translation>
    </message>
    <message>
        <source>Device system rebooting, wait at least 1 minute !</source>
        <translation>Le système de l&apos;appareil redémarre, patientez au moins 1 minute !</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Arrêter le clignotement</translation>
    </message>
    <message>
        <source>Control device start/stop blink return error code %1.</source>
        <translation>La commande de démarrage/arrêt du clignotement a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Control device start/stop blink no return.</source>
        <translation>Aucune réponse à la commande de démarrage/arrêt du clignotement.</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Déclenchement sur changement de valeur</translation>
    </message>
    <message>
        <source>Alarm change trig</source>
        <translation>Déclenchement sur changement d&apos;alarme</translation>
    </message>
    <message>
        <source>Threshold trig</source>
        <translation>Déclenchement sur seuil</translation>
    </message>
    <message>
        <source>, High threshold:%1</source>
        <translation>, seuil haut : %1</translation>
    </message>
    <message>
        <source>, Low threshold:%1</source>
        <translation>, seuil bas : %1</translation>
    </message>
    <message>
        <source>The dialog is closing.</source>
        <translation>La boîte de dialogue se ferme.</translation>
    </message>
    <message>
        <source>Max fixed lua threads %1<byte value="xd"/>
Max triggers %2<byte value="xd"/>
Max condition numbers %3<byte value="xd"/>
Enabled lua threads %4<byte value="xd"/>
Enabled triggers %5<byte value="xd"/>
Enabled trig conditions %6<byte value="xd"/>
</source>
        <translation>Threads Lua fixes max. : %1<byte value="xd"/>
Déclencheurs max. : %2<byte value="xd"/>
Nombre max. de conditions : %3<byte value="xd"/>
Threads Lua activés : %4<byte value="xd"/>
Déclencheurs activés : %5<byte value="xd"/>
Conditions de déclenchement activées : %6<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Reading scripts from the device...</source>
        <translation>Lecture des scripts de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Reach max script limit, cannot add more script!</source>
        <translation>Nombre maximal de scripts atteint, impossible d&apos;en ajouter d&apos;autres !</translation>
    </message>
    <message>
        <source>Delete script %1?</source>
        <translation>Supprimer le script %1 ?</translation>
    </message>
    <message>
        <source>Reach max trigger limit, cannot add more trigger!</source>
        <translation>Nombre maximal de déclencheurs atteint, impossible d&apos;en ajouter d&apos;autres !</translation>
    </message>
    <message>
        <source>Delete trigger %1?</source>
        <translation>Supprimer le déclencheur %1 ?</translation>
    </message>
    <message>
        <source>Only DIO and AIO conditions can be edited.</source>
        <translation>Seules les conditions DIO et AIO peuvent être modifiées.</translation>
    </message>
    <message>
        <source>Delete current selected trig%1 condition?</source>
        <translation>Supprimer la condition de déclenchement %1 sélectionnée ?</translation>
    </message>
    <message>
        <source>Writing scripts to the device...</source>
        <translation>Écriture des scripts sur l&apos;appareil...</translation>
    </message>
    <message>
        <source>Query device json configure</source>
        <translation>Requête de la configuration JSON de l&apos;appareil</translation>
    </message>
    <message>
        <source>The device reports a configuration of %1 bytes, more than the %2 bytes this tool reads.</source>
        <translation>L&apos;appareil annonce une configuration de %1 octets, plus que les %2 octets que cet outil lit.</translation>
    </message>
    <message>
        <source>Read device json configure block %1</source>
        <translation>Lecture du bloc %1 de la configuration JSON de l&apos;appareil</translation>
    </message>
    <message>
        <source> returned %1 data bytes, %2 asked.</source>
        <translation> : %1 octets de données renvoyés, %2 demandés.</translation>
    </message>
    <message>
        <source>Send device json configure block %1</source>
        <translation>Envoi du bloc %1 de la configuration JSON à l&apos;appareil</translation>
    </message>
    <message>
        <source>Apply device json configure</source>
        <translation>Application de la configuration JSON à l&apos;appareil</translation>
    </message>
    <message>
        <source>Read fixed script%1 file block %2</source>
        <translation>Lecture du bloc %2 du fichier du script fixe %1</translation>
    </message>
    <message>
        <source>Read trigger script%1 file block %2</source>
        <translation>Lecture du bloc %2 du fichier du script de déclenchement %1</translation>
    </message>
    <message>
        <source> not read: a script holds at most %1 bytes.</source>
        <translation> : non lu, un script contient au plus %1 octets.</translation>
    </message>
    <message>
        <source>Read device script setting</source>
        <translation>Lecture des paramètres de script de l&apos;appareil</translation>
    </message>
    <message>
        <source>Read fixed script%1 stack size</source>
        <translation>Lecture de la taille de la pile du script fixe %1</translation>
    </message>
    <message>
        <source>Read trigger event(start%1,%2)</source>
        <translation>Lecture des événements déclencheurs (début %1, %2)</translation>
    </message>
    <message>
        <source>Write fixed script%1 file block %2</source>
        <translation>Écriture du bloc %2 du fichier du script fixe %1</translation>
    </message>
    <message>
        <source>Write trigger script%1 file block %2</source>
        <translation>Écriture du bloc %2 du fichier du script de déclenchement %1</translation>
    </message>
    <message>
        <source>trigger %1 (%2 conditions)</source>
        <translation>déclencheur %1 (%2 conditions)</translation>
    </message>
    <message>
        <source>Conditions of triggers without a script were not written: %1.</source>
        <translation>Les conditions des déclencheurs sans script n&apos;ont pas été écrites : %1.</translation>
    </message>
    <message>
        <source>The device takes at most %1 trigger conditions; not written: %2.</source>
        <translation>L&apos;appareil accepte au plus %1 conditions de déclenchement ; non écrites : %2.</translation>
    </message>
    <message>
        <source>Write fixed script%1 stack size</source>
        <translation>Écriture de la taille de la pile du script fixe %1</translation>
    </message>
    <message>
        <source>Write trig condition(%1,%2)</source>
        <translation>Écriture de la condition de déclenchement (%1, %2)</translation>
    </message>
    <message>
        <source>Write script settings</source>
        <translation>Écriture des paramètres de script</translation>
    </message>
    <message>
        <source>Read configure file(%1) block %2 holds %3 bytes, 512 expected.</source>
        <translation>Lecture du fichier de configuration (%1) : le bloc %2 contient %3 octets, 512 attendus.</translation>
    </message>
    <message>
        <source>Cannot open certificate file %1.</source>
        <translation>Impossible d&apos;ouvrir le fichier de certificat %1.</translation>
    </message>
    <message>
        <source>Certificate file %1 is empty.</source>
        <translation>Le fichier de certificat %1 est vide.</translation>
    </message>
    <message>
        <source>%1 is not a PEM certificate.</source>
        <translation>%1 n&apos;est pas un certificat PEM.</translation>
    </message>
    <message>
        <source>%1 is not a PEM private key.</source>
        <translation>%1 n&apos;est pas une clé privée PEM.</translation>
    </message>
    <message>
        <source>The server key %1 does not belong to the server certificate %2.</source>
        <translation>La clé serveur %1 ne correspond pas au certificat serveur %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set no return.</source>
        <translation>Aucune réponse à la lecture des paramètres de l&apos;adresse %1, type %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set return error code %4.</source>
        <translation>La lecture des paramètres de l&apos;adresse %1, type %2, SP %3 a renvoyé le code d&apos;erreur %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string no return.</source>
        <translation>Aucune réponse à la lecture des textes de choix de l&apos;adresse %1, type %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string return error code %4.</source>
        <translation>La lecture des textes de choix de l&apos;adresse %1, type %2, SP %3 a renvoyé le code d&apos;erreur %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg no return.</source>
        <translation>Aucune réponse à la lecture de toutes les valeurs de paramètres de l&apos;adresse %1, type %2, SP %3.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg return error code %4.</source>
        <translation>La lecture de toutes les valeurs de paramètres de l&apos;adresse %1, type %2, SP %3 a renvoyé le code d&apos;erreur %4.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value no return.</source>
        <translation>Aucune réponse à la lecture de la valeur du paramètre %4 (adresse %1, type %2, SP %3).</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value return error code %5.</source>
        <translation>La lecture de la valeur du paramètre %4 (adresse %1, type %2, SP %3) a renvoyé le code d&apos;erreur %5.</translation>
    </message>
    <message>
        <source>Reading module%1 configures...</source>
        <translation>Lecture de la configuration du module %1...</translation>
    </message>
    <message>
        <source>The settings of %1 were not all read. Read them with &quot;Read all&quot; first.</source>
        <translation>Les paramètres de %1 n&apos;ont pas tous été lus. Lisez-les d&apos;abord avec « Tout lire ».</translation>
    </message>
    <message>
        <source>Set module(%1) save flag return error code %2.</source>
        <translation>La définition de l&apos;indicateur d&apos;enregistrement du module %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag no return.</source>
        <translation>Aucune réponse à la définition de l&apos;indicateur d&apos;enregistrement du module %1.</translation>
    </message>
    <message>
        <source>Write configures of %1 failed.</source>
        <translation>L&apos;écriture de la configuration de %1 a échoué.</translation>
    </message>
    <message>
        <source>SP list file name to save</source>
        <translation>Nom du fichier de la liste SP à enregistrer</translation>
    </message>
    <message>
        <source>SP list file(*.sps)</source>
        <translation>Fichier de liste SP (*.sps)</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 pour l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Query module list return error code %1.</source>
        <translation>La requête de la liste des modules a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Query module list no return.</source>
        <translation>Aucune réponse à la requête de la liste des modules.</translation>
    </message>
    <message>
        <source>Query module%1 return error code %2.</source>
        <translation>La requête du module %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Query module%1 info no return.</source>
        <translation>Aucune réponse à la requête des informations du module %1.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Module%1 configure</source>
        <translation>Configuration du module %1</translation>
    </message>
    <message>
        <source>Reinit module%1 command success.</source>
        <translation>Le module %1 a été réinitialisé avec succès.</translation>
    </message>
    <message>
        <source>Reinit module%1 return error code %2.</source>
        <translation>La réinitialisation du module %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Reinit module%1 no return.</source>
        <translation>Aucune réponse à la réinitialisation du module %1.</translation>
    </message>
    <message>
        <source>Restart the script module %1 success.</source>
        <translation>Le module de script %1 a été redémarré avec succès.</translation>
    </message>
    <message>
        <source>Restart the script module %1 failed!</source>
        <translation>Échec du redémarrage du module de script %1 !</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Lecture de la configuration de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Get module%1 item count return error code %2.</source>
        <translation>La lecture du nombre d&apos;éléments du module %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Get module%1 item count no return.</source>
        <translation>Aucune réponse à la lecture du nombre d&apos;éléments du module %1.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Application des modifications de configuration...</translation>
    </message>
    <message>
        <source>Change module%1 configure item %2 failed.</source>
        <translation>La modification de l&apos;élément de configuration %2 du module %1 a échoué.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value return error code %3.</source>
        <translation>La requête de la valeur de l&apos;IO %2 du module %1 a renvoyé le code d&apos;erreur %3.</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value no return.</source>
        <translation>Aucune réponse à la requête de la valeur de l&apos;IO %2 du module %1.</translation>
    </message>
    <message>
        <source>Read configure file(%1) no return.</source>
        <translation>Lecture du fichier de configuration (%1) : aucune réponse.</translation>
    </message>
    <message>
        <source>Read configure file(%1) return error code %2.</source>
        <translation>Lecture du fichier de configuration (%1) : code d&apos;erreur %2 renvoyé.</translation>
    </message>
    <message>
        <source>Read file(%1) info no return.</source>
        <translation>Lecture des informations du fichier (%1) : aucune réponse.</translation>
    </message>
    <message>
        <source>Read file(%1) info return error code %2.</source>
        <translation>Lecture des informations du fichier (%1) : code d&apos;erreur %2 renvoyé.</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configuration principale</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Le changement de la catégorie courante de l&apos;appareil a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Aucune réponse au changement de la catégorie courante de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configuration a été modifiée. Sélectionnez Oui pour enregistrer ou Non pour abandonner les modifications.</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Tous les textes n&apos;ont pas pu être lus entièrement.</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Aucune réponse à la lecture de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>La lecture de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Aucune réponse à la lecture des textes de choix de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>La lecture des textes de choix de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Aucune réponse à la lecture de la valeur de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>La lecture de la valeur de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Aucune réponse à la lecture des informations de fichier de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>La lecture des informations de fichier de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 return error code %3.</source>
        <translation>La lecture de l&apos;élément de configuration %2 du module %1 a renvoyé le code d&apos;erreur %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 no return.</source>
        <translation>Aucune réponse à la lecture de l&apos;élément de configuration %2 du module %1.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string return error code %3.</source>
        <translation>La lecture des textes de choix de l&apos;élément de configuration %2 du module %1 a renvoyé le code d&apos;erreur %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string no return.</source>
        <translation>Aucune réponse à la lecture des textes de choix de l&apos;élément de configuration %2 du module %1.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 value return error code %3.</source>
        <translation>La lecture de la valeur de l&apos;élément de configuration %2 du module %1 a renvoyé le code d&apos;erreur %3.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value no return.</source>
        <translation>Aucune réponse à la lecture de la valeur de l&apos;élément de configuration %2 du module %1.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Changement de la catégorie courante de l&apos;appareil</translation>
    </message>
    <message>
        <source>Change device current category: the device confirmed category %1 instead of %2.</source>
        <translation>Changement de la catégorie courante de l&apos;appareil : l&apos;appareil a confirmé la catégorie %1 au lieu de %2.</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Lecture de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Lecture des textes de choix de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Lecture de la valeur de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Lecture des informations de fichier de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%1 éléments lus sur %2.</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) set</source>
        <translation>Lecture des paramètres de l&apos;adresse %1, type %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) enum string</source>
        <translation>Lecture des textes de choix de l&apos;adresse %1, type %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) allcfg</source>
        <translation>Lecture de toutes les valeurs de paramètres de l&apos;adresse %1, type %2, SP %3</translation>
    </message>
    <message>
        <source>Read addr(%1) type(%2) SP(%3) cfg(%4) value</source>
        <translation>Lecture de la valeur du paramètre %4 (adresse %1, type %2, SP %3)</translation>
    </message>
    <message>
        <source>The modules hold %1 %2 points in all, but SP numbers go only up to 65535. Nothing was read.</source>
        <translation>Les modules comptent %1 points %2 au total, mais les numéros de SP ne vont que jusqu&apos;à 65535. Rien n&apos;a été lu.</translation>
    </message>
    <message>
        <source>The device stopped answering. The settings of %1 were not read.</source>
        <translation>L&apos;appareil ne répond plus. Les paramètres de %1 n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>The settings of %1 were not read.</source>
        <translation>Les paramètres de %1 n&apos;ont pas été lus.</translation>
    </message>
    <message>
        <source>Set module(%1) save flag</source>
        <translation>Définition de l&apos;indicateur d&apos;enregistrement du module %1</translation>
    </message>
    <message>
        <source>Query module list</source>
        <translation>Requête de la liste des modules</translation>
    </message>
    <message>
        <source>Query module%1 info</source>
        <translation>Requête des informations du module %1</translation>
    </message>
    <message>
        <source>Reinit module%1</source>
        <translation>Réinitialisation du module %1</translation>
    </message>
    <message>
        <source>Get module%1 item count</source>
        <translation>Lecture du nombre d&apos;éléments du module %1</translation>
    </message>
    <message>
        <source>Query module%1 IO(%2) value</source>
        <translation>Requête de la valeur de l&apos;IO %2 du module %1</translation>
    </message>
    <message>
        <source>Save configure</source>
        <translation>Enregistrement de la configuration</translation>
    </message>
    <message>
        <source>Save and quick reboot</source>
        <translation>Enregistrement et redémarrage rapide</translation>
    </message>
    <message>
        <source>System reboot</source>
        <translation>Redémarrage système</translation>
    </message>
    <message>
        <source>Control device start/stop blink</source>
        <translation>Commande de démarrage/arrêt du clignotement</translation>
    </message>
    <message>
        <source>These scripts hold characters the device&apos;s text encoding cannot carry: %1. Nothing was written.</source>
        <translation>Ces scripts contiennent des caractères que l&apos;encodage de texte de l&apos;appareil ne peut pas représenter : %1. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2</source>
        <translation>Lecture de l&apos;élément de configuration %2 du module %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2 enum string</source>
        <translation>Lecture des textes de choix de l&apos;élément de configuration %2 du module %1</translation>
    </message>
    <message>
        <source>Read module%1 configure item%2&apos;s value</source>
        <translation>Lecture de la valeur de l&apos;élément de configuration %2 du module %1</translation>
    </message>
    <message>
        <source> not read: the scripts of one query hold at most %1 bytes in all, and no later script was read.</source>
        <translation> : non lu, les scripts d&apos;une même requête contiennent au plus %1 octets au total, et aucun script suivant n&apos;a été lu.</translation>
    </message>
    <message>
        <source>thread %1</source>
        <translation>thread de script %1</translation>
    </message>
    <message>
        <source>trigger %1</source>
        <translation>déclencheur %1</translation>
    </message>
    <message>
        <source>The script settings were not written: the device keeps its previous counts.</source>
        <translation>Les paramètres de script n&apos;ont pas été écrits : l&apos;appareil conserve ses nombres précédents.</translation>
    </message>
    <message>
        <source>Read configure file(%1)</source>
        <translation>Lecture du fichier de configuration (%1)</translation>
    </message>
    <message>
        <source>Read file(%1) info</source>
        <translation>Lecture des informations du fichier (%1)</translation>
    </message>
</context>
<context>
    <name>DeviceFileIo</name>
    <message>
        <source>Read device file failed.</source>
        <translation>Échec de la lecture du fichier de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot open file %1 to save!</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 pour l&apos;enregistrement !</translation>
    </message>
    <message>
        <source>Failed to write all data to file %1. Written: %2 bytes, Expected: %3 bytes</source>
        <translation>Impossible d&apos;écrire toutes les données dans le fichier %1. Écrit : %2 octets, attendu : %3 octets</translation>
    </message>
    <message>
        <source>Cannot load file %1!</source>
        <translation>Impossible de charger le fichier %1 !</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Le fichier %1 est trop volumineux pour l&apos;appareil : %2 octets, au maximum %3 octets.</translation>
    </message>
    <message>
        <source>Failed to read all data from file %1. Read: %2 bytes, Expected: %3 bytes</source>
        <translation>Impossible de lire toutes les données du fichier %1. Lu : %2 octets, attendu : %3 octets</translation>
    </message>
    <message>
        <source>An empty file cannot be written to the device; nothing was sent.</source>
        <translation>Un fichier vide ne peut pas être écrit sur l&apos;appareil ; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes arrived.</source>
        <translation>%1 octets reçus sur %2.</translation>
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
        <translation>Indice :</translation>
    </message>
    <message>
        <source>Stack size</source>
        <translation>Taille de la pile</translation>
    </message>
    <message>
        <source>Trigger script</source>
        <translation>Script de déclenchement</translation>
    </message>
    <message>
        <source>Fix thread script</source>
        <translation>Script de thread fixe</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Stack size should be a whole number from 1 to 2147483647.</source>
        <translation>La taille de la pile doit être un nombre entier de 1 à 2147483647.</translation>
    </message>
</context>
<context>
    <name>EditTrigEvent</name>
    <message>
        <source>Trig condition</source>
        <translation>Condition de déclenchement</translation>
    </message>
    <message>
        <source>SP Type</source>
        <translation>Type de SP</translation>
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
        <translation>Adresse du module (0 pour l&apos;unité principale)</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>SP index(Start 1)</source>
        <translation>Indice SP (à partir de 1)</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>DIO trig condition</source>
        <translation>Condition de déclenchement DIO</translation>
    </message>
    <message>
        <source>Value change trig</source>
        <translation>Déclenchement sur changement de valeur</translation>
    </message>
    <message>
        <source>Warn level change trig</source>
        <translation>Déclenchement sur changement du niveau d&apos;avertissement</translation>
    </message>
    <message>
        <source>AIO trig condition</source>
        <translation>Condition de déclenchement AIO</translation>
    </message>
    <message>
        <source>Cross threshold trig</source>
        <translation>Déclenchement sur franchissement de seuil</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Trig condition for trigger %1</source>
        <translation>Condition de déclenchement du déclencheur %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Module address should be a whole number from 0 to 65535.</source>
        <translation>L&apos;adresse du module doit être un nombre entier de 0 à 65535.</translation>
    </message>
    <message>
        <source>SP index should be a whole number from 1 to 65535.</source>
        <translation>L&apos;indice SP doit être un nombre entier de 1 à 65535.</translation>
    </message>
    <message>
        <source>Threshold values should be finite numbers.</source>
        <translation>Les valeurs de seuil doivent être des nombres finis.</translation>
    </message>
    <message>
        <source>Threshold high value should great than low value!</source>
        <translation>La valeur haute du seuil doit être supérieure à la valeur basse !</translation>
    </message>
</context>
<context>
    <name>InitPassword</name>
    <message>
        <source>Set security password</source>
        <translation>Définir le mot de passe de sécurité</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Repeat password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Password required!</source>
        <translation>Mot de passe requis !</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Password input is different!</source>
        <translation>Les mots de passe saisis sont différents !</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Password error!</source>
        <translation>Mot de passe incorrect !</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Device configuration tool</source>
        <translation>Outil de configuration des appareils</translation>
    </message>
    <message>
        <source>Broadcast Search</source>
        <translation>Recherche par diffusion</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface réseau</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>First setup</source>
        <translation>Configuration initiale</translation>
    </message>
    <message>
        <source>Sync time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Add a device group</source>
        <translation>Ajouter un groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>Edit the group name</source>
        <translation>Modifier le nom du groupe</translation>
    </message>
    <message>
        <source>Delete current group</source>
        <translation>Supprimer le groupe actuel</translation>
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
        <translation>Type d&apos;appareil</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>MAC</source>
        <translation>MAC</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>configure version</source>
        <translation>Version de configuration</translation>
    </message>
    <message>
        <source>UID</source>
        <translation>UID</translation>
    </message>
    <message>
        <source>IOS date</source>
        <translation>Date IOS</translation>
    </message>
    <message>
        <source>device time</source>
        <translation>Heure de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial port settings</source>
        <translation>Paramètres du port série</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Baud</source>
        <translation>Débit (bauds)</translation>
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
        <translation>8 bits de données, 1 bit d&apos;arrêt, sans parité</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Read configure</source>
        <translation>Lire la configuration</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <source>quorin</source>
        <translation>quorin</translation>
    </message>
    <message>
        <source>Configure mode</source>
        <translation>Mode de configuration</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>About quorin</source>
        <translation>À propos de quorin</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Configure via network</source>
        <translation>Configurer via le réseau</translation>
    </message>
    <message>
        <source>Configure via COM</source>
        <translation>Configurer via COM</translation>
    </message>
    <message>
        <source>ASCII text to bin file</source>
        <translation>Texte ASCII vers fichier binaire</translation>
    </message>
    <message>
        <source>XOAUTH2 token utility</source>
        <translation>Utilitaire de jeton XOAUTH2</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>Nom d&apos;hôte</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>Enable a manual IPv6 address</source>
        <translation>Activer une adresse IPv6 manuelle</translation>
    </message>
    <message>
        <source>Manual IPv6 address</source>
        <translation>Adresse IPv6 manuelle</translation>
    </message>
    <message>
        <source>IPv6 prefix length</source>
        <translation>Longueur du préfixe IPv6</translation>
    </message>
    <message>
        <source>Manual IPv6 gateway</source>
        <translation>Passerelle IPv6 manuelle</translation>
    </message>
    <message>
        <source>Manual IPv6 DNS</source>
        <translation>DNS IPv6 manuel</translation>
    </message>
    <message>
        <source>IPv4 enable</source>
        <translation>Activer IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP enable</source>
        <translation>Activer le DHCP IPv4</translation>
    </message>
    <message>
        <source>IPv4 DHCP DNS enable</source>
        <translation>Activer le DNS par DHCP IPv4</translation>
    </message>
    <message>
        <source>Host IPv4 address</source>
        <translation>Adresse IPv4 de l&apos;hôte</translation>
    </message>
    <message>
        <source>IPv4 DNS server</source>
        <translation>Serveur DNS IPv4</translation>
    </message>
    <message>
        <source>Enable NTP synchronize time</source>
        <translation>Activer la synchronisation de l&apos;heure par NTP</translation>
    </message>
    <message>
        <source>NTP server</source>
        <translation>Serveur NTP</translation>
    </message>
    <message>
        <source>NTP port</source>
        <translation>Port NTP</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Enable Modbus TCP</source>
        <translation>Activer Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus Tcp port(502)</source>
        <translation>Port Modbus TCP (502)</translation>
    </message>
    <message>
        <source>Modbus TCP mode</source>
        <translation>Mode Modbus TCP</translation>
    </message>
    <message>
        <source>Modbus TCP server IP for client mode</source>
        <translation>IP du serveur Modbus TCP en mode client</translation>
    </message>
    <message>
        <source>Modbus TCP idle timeout(minutes)</source>
        <translation>Délai d&apos;inactivité Modbus TCP (minutes)</translation>
    </message>
    <message>
        <source>Enable BACnet</source>
        <translation>Activer BACnet</translation>
    </message>
    <message>
        <source>BACnet device ID</source>
        <translation>ID d&apos;appareil BACnet</translation>
    </message>
    <message>
        <source>Report interval(seconds)</source>
        <translation>Intervalle de rapport (secondes)</translation>
    </message>
    <message>
        <source>Trusted ca-bundle</source>
        <translation>Bundle CA de confiance</translation>
    </message>
    <message>
        <source>Enable IFTTT</source>
        <translation>Activer IFTTT</translation>
    </message>
    <message>
        <source>IFTTT WebHooks key</source>
        <translation>Clé IFTTT WebHooks</translation>
    </message>
    <message>
        <source>Hardware version</source>
        <translation>Version matérielle</translation>
    </message>
    <message>
        <source>Hardware sub version</source>
        <translation>Sous-version matérielle</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Version logicielle</translation>
    </message>
    <message>
        <source>Software sub version</source>
        <translation>Sous-version logicielle</translation>
    </message>
    <message>
        <source>Firmware date</source>
        <translation>Date du micrologiciel</translation>
    </message>
    <message>
        <source>Secure configure port(Re-find after change)</source>
        <translation>Port de configuration sécurisé (relancer la recherche après modification)</translation>
    </message>
    <message>
        <source>Script license amount</source>
        <translation>Nombre de licences de script</translation>
    </message>
    <message>
        <source>Power on DO state set method</source>
        <translation>Méthode de réglage de l&apos;état des DO à la mise sous tension</translation>
    </message>
    <message>
        <source>DO1 default value</source>
        <translation>Valeur par défaut de DO1</translation>
    </message>
    <message>
        <source>DO2 default value</source>
        <translation>Valeur par défaut de DO2</translation>
    </message>
    <message>
        <source>DO3 default value</source>
        <translation>Valeur par défaut de DO3</translation>
    </message>
    <message>
        <source>DO4 default value</source>
        <translation>Valeur par défaut de DO4</translation>
    </message>
    <message>
        <source>AI1 linear convert</source>
        <translation>Conversion linéaire AI1</translation>
    </message>
    <message>
        <source>AI2 linear convert</source>
        <translation>Conversion linéaire AI2</translation>
    </message>
    <message>
        <source>AI3 linear convert</source>
        <translation>Conversion linéaire AI3</translation>
    </message>
    <message>
        <source>AI4 linear convert</source>
        <translation>Conversion linéaire AI4</translation>
    </message>
    <message>
        <source>AI5 linear convert</source>
        <translation>Conversion linéaire AI5</translation>
    </message>
    <message>
        <source>AI6 linear convert</source>
        <translation>Conversion linéaire AI6</translation>
    </message>
    <message>
        <source>AI7 linear convert</source>
        <translation>Conversion linéaire AI7</translation>
    </message>
    <message>
        <source>AI8 linear convert</source>
        <translation>Conversion linéaire AI8</translation>
    </message>
    <message>
        <source>State led for center type</source>
        <translation>LED d&apos;état pour le type de centre</translation>
    </message>
    <message>
        <source>TCP center 1 server</source>
        <translation>Serveur du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 port</source>
        <translation>Port du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 comm key</source>
        <translation>Clé de communication du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 connect type</source>
        <translation>Type de connexion du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 force CA check</source>
        <translation>Forcer la vérification CA du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 TLS verify type</source>
        <translation>Type de vérification TLS du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 root CA file</source>
        <translation>Fichier CA racine du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client certificate</source>
        <translation>Certificat client du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 1 client key&quot;.</extracomment>
        <translation>Fichier de clé client du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 key file password</source>
        <translation>Mot de passe du fichier de clé du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 1 location comment</source>
        <translation>Commentaire d&apos;emplacement du centre TCP 1</translation>
    </message>
    <message>
        <source>TCP center 2 server</source>
        <translation>Serveur du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 port</source>
        <translation>Port du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 comm key</source>
        <translation>Clé de communication du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 connect type</source>
        <translation>Type de connexion du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 force CA check</source>
        <translation>Forcer la vérification CA du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP ceter 2 TLS verify type</source>
        <extracomment>Shown for the device name &quot;TCP center 2 TLS verify type&quot;.</extracomment>
        <translation>Type de vérification TLS du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 root CA file</source>
        <translation>Fichier CA racine du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client certificate</source>
        <translation>Certificat client du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 client key file</source>
        <extracomment>Shown for the device name &quot;TCP center 2 client key&quot;.</extracomment>
        <translation>Fichier de clé client du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 key file password</source>
        <translation>Mot de passe du fichier de clé du centre TCP 2</translation>
    </message>
    <message>
        <source>TCP center 2 location comment</source>
        <translation>Commentaire d&apos;emplacement du centre TCP 2</translation>
    </message>
    <message>
        <source>Enable SNMP</source>
        <translation>Activer SNMP</translation>
    </message>
    <message>
        <source>System description</source>
        <translation>Description du système</translation>
    </message>
    <message>
        <source>System location</source>
        <translation>Emplacement du système</translation>
    </message>
    <message>
        <source>IPv4 readonly SNMP v1/v2 community</source>
        <translation>Communauté SNMP v1/v2 IPv4 en lecture seule</translation>
    </message>
    <message>
        <source>IPv4 read/write SNMP v1/v2 community</source>
        <translation>Communauté SNMP v1/v2 IPv4 en lecture/écriture</translation>
    </message>
    <message>
        <source>IPv6 readonly SNMP v1/v2 community</source>
        <translation>Communauté SNMP v1/v2 IPv6 en lecture seule</translation>
    </message>
    <message>
        <source>IPv6 read/write SNMP v1/v2 community</source>
        <translation>Communauté SNMP v1/v2 IPv6 en lecture/écriture</translation>
    </message>
    <message>
        <source>SNMP v3 users</source>
        <translation>Utilisateurs SNMP v3</translation>
    </message>
    <message>
        <source>SNMP configure file(Expert only)</source>
        <translation>Fichier de configuration SNMP (experts uniquement)</translation>
    </message>
    <message>
        <source>Enable SNMP trap</source>
        <translation>Activer les traps SNMP</translation>
    </message>
    <message>
        <source>Enable timely SNMP trap</source>
        <translation>Activer les traps SNMP périodiques</translation>
    </message>
    <message>
        <source>SNMP trap version</source>
        <translation>Version des traps SNMP</translation>
    </message>
    <message>
        <source>SNMP trap host(&lt;IP&gt;:162)</source>
        <translation>Hôte des traps SNMP (&lt;IP&gt;:162)</translation>
    </message>
    <message>
        <source>SNMP v2c trap community</source>
        <translation>Communauté des traps SNMP v2c</translation>
    </message>
    <message>
        <source>SNMP v3 trap security name</source>
        <translation>Nom de sécurité des traps SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate mode</source>
        <translation>Mode d&apos;authentification des traps SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap authenticate password</source>
        <translation>Mot de passe d&apos;authentification des traps SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege mode</source>
        <translation>Mode de confidentialité des traps SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap privilege password</source>
        <translation>Mot de passe de confidentialité des traps SNMP v3</translation>
    </message>
    <message>
        <source>SNMP v3 trap receiver engine ID</source>
        <translation>ID de moteur du récepteur des traps SNMP v3</translation>
    </message>
    <message>
        <source>Event use SNMP inform</source>
        <translation>Utiliser SNMP inform pour les événements</translation>
    </message>
    <message>
        <source>SNMP inform timeout seconds</source>
        <translation>Délai d&apos;attente SNMP inform (secondes)</translation>
    </message>
    <message>
        <source>SNMP inform retry times</source>
        <translation>Nombre de tentatives SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform cycles</source>
        <translation>Cycles SNMP inform</translation>
    </message>
    <message>
        <source>SNMP inform Snooze period(minutes)</source>
        <translation>Période de suspension SNMP inform (minutes)</translation>
    </message>
    <message>
        <source>Com mode</source>
        <translation>Mode COM</translation>
    </message>
    <message>
        <source>Char interval MS</source>
        <translation>Intervalle entre caractères (ms)</translation>
    </message>
    <message>
        <source>Comm Script thread stack</source>
        <translation>Pile du thread de script COM</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits d&apos;arrêt</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>COMM script</source>
        <translation>Script COM</translation>
    </message>
    <message>
        <source>Enable Email notification</source>
        <translation>Activer les notifications par e-mail</translation>
    </message>
    <message>
        <source>Max Emails sent per day(0 no limit)</source>
        <translation>Nombre max. d&apos;e-mails envoyés par jour (0 = illimité)</translation>
    </message>
    <message>
        <source>Send email interval(minutes)</source>
        <translation>Intervalle d&apos;envoi des e-mails (minutes)</translation>
    </message>
    <message>
        <source>Enable daily Email report</source>
        <translation>Activer le rapport quotidien par e-mail</translation>
    </message>
    <message>
        <source>Send daily email hour</source>
        <translation>Heure d&apos;envoi de l&apos;e-mail quotidien</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>SMTP port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>Sender user name</source>
        <translation>Nom d&apos;utilisateur de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Sender password</source>
        <translation>Mot de passe de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>Enable SASL</source>
        <translation>Activer SASL</translation>
    </message>
    <message>
        <source>Enable SSL for SMTP</source>
        <translation>Activer SSL pour SMTP</translation>
    </message>
    <message>
        <source>Force SSL peer verify</source>
        <translation>Forcer la vérification SSL du pair</translation>
    </message>
    <message>
        <source>Proxy URL</source>
        <translation>URL du proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate user</source>
        <translation>Utilisateur d&apos;authentification du proxy</translation>
    </message>
    <message>
        <source>Proxy authenticate password</source>
        <translation>Mot de passe d&apos;authentification du proxy</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Event email repeat send times</source>
        <translation>Nombre de renvois de l&apos;e-mail d&apos;événement</translation>
    </message>
    <message>
        <source>Repeat event email interval(minutes)</source>
        <translation>Intervalle de renvoi de l&apos;e-mail d&apos;événement (minutes)</translation>
    </message>
    <message>
        <source>Email test</source>
        <translation>Test d&apos;e-mail</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>MQTT center type</source>
        <translation>Type de centre MQTT</translation>
    </message>
    <message>
        <source>MQTT version</source>
        <translation>Version MQTT</translation>
    </message>
    <message>
        <source>Keep alive time(sec)</source>
        <translation>Durée de keep-alive (s)</translation>
    </message>
    <message>
        <source>Clean session</source>
        <translation>Session propre (clean session)</translation>
    </message>
    <message>
        <source>Retain publish(Not supported by most cloud)</source>
        <translation>Publication retenue (non prise en charge par la plupart des clouds)</translation>
    </message>
    <message>
        <source>Enable will option</source>
        <translation>Activer l&apos;option will</translation>
    </message>
    <message>
        <source>Will QOS</source>
        <translation>QoS du will</translation>
    </message>
    <message>
        <source>Will retain</source>
        <translation>Retain du will</translation>
    </message>
    <message>
        <source>Will topic</source>
        <translation>Sujet du will</translation>
    </message>
    <message>
        <source>Connect type</source>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>Force CA check</source>
        <translation>Forcer la vérification CA</translation>
    </message>
    <message>
        <source>CA type</source>
        <translation>Type de CA</translation>
    </message>
    <message>
        <source>Root CA file</source>
        <translation>Fichier CA racine</translation>
    </message>
    <message>
        <source>Client certificate</source>
        <translation>Certificat client</translation>
    </message>
    <message>
        <source>Client key</source>
        <translation>Clé client</translation>
    </message>
    <message>
        <source>Key file password</source>
        <translation>Mot de passe du fichier de clé</translation>
    </message>
    <message>
        <source>Websocket path</source>
        <translation>Chemin WebSocket</translation>
    </message>
    <message>
        <source>Publish timeout(sec)</source>
        <translation>Délai de publication (s)</translation>
    </message>
    <message>
        <source>Center IP or domain</source>
        <translation>IP ou domaine du centre</translation>
    </message>
    <message>
        <source>Client ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Topic prefix</source>
        <translation>Préfixe du sujet</translation>
    </message>
    <message>
        <source>Topic suffix</source>
        <translation>Suffixe du sujet</translation>
    </message>
    <message>
        <source>Report data format</source>
        <translation>Format des données de rapport</translation>
    </message>
    <message>
        <source>IOT center</source>
        <translation>Centre IoT</translation>
    </message>
    <message>
        <source>Authen mode</source>
        <translation>Mode d&apos;authentification</translation>
    </message>
    <message>
        <source>Device ID</source>
        <translation>ID de l&apos;appareil</translation>
    </message>
    <message>
        <source>Share access key</source>
        <translation>Clé d&apos;accès partagée</translation>
    </message>
    <message>
        <source>Send properties data</source>
        <translation>Envoyer les données de propriétés</translation>
    </message>
    <message>
        <source>Send twin data</source>
        <translation>Envoyer les données du jumeau</translation>
    </message>
    <message>
        <source>End point</source>
        <translation>Point de terminaison</translation>
    </message>
    <message>
        <source>Thing name</source>
        <translation>Nom de l&apos;objet (thing)</translation>
    </message>
    <message>
        <source>Send shadow data</source>
        <translation>Envoyer les données du shadow</translation>
    </message>
    <message>
        <source>Tuya IOT Center</source>
        <translation>Centre IoT Tuya</translation>
    </message>
    <message>
        <source>Port(Default 8883)</source>
        <translation>Port (8883 par défaut)</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>ID du produit</translation>
    </message>
    <message>
        <source>Device secret</source>
        <translation>Secret de l&apos;appareil</translation>
    </message>
    <message>
        <source>Home assistant server IP</source>
        <translation>IP du serveur Home Assistant</translation>
    </message>
    <message>
        <source>Node ID</source>
        <translation>ID du nœud</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Nom du nœud</translation>
    </message>
    <message>
        <source>SP(Supervisory point) name</source>
        <translation>Nom du SP (point de supervision)</translation>
    </message>
    <message>
        <source>SP enabled</source>
        <translation>SP activé</translation>
    </message>
    <message>
        <source>Can be controlled</source>
        <translation>Contrôlable</translation>
    </message>
    <message>
        <source>Enable logging data</source>
        <translation>Activer l&apos;enregistrement des données</translation>
    </message>
    <message>
        <source>Value for warn</source>
        <translation>Valeur d&apos;avertissement</translation>
    </message>
    <message>
        <source>Warn level</source>
        <translation>Niveau d&apos;avertissement</translation>
    </message>
    <message>
        <source>Warn method</source>
        <translation>Méthode d&apos;avertissement</translation>
    </message>
    <message>
        <source>Delay warn time(sec)</source>
        <translation>Délai d&apos;avertissement (s)</translation>
    </message>
    <message>
        <source>Enable lock a short time</source>
        <translation>Activer un verrouillage temporaire</translation>
    </message>
    <message>
        <source>Value for lock</source>
        <translation>Valeur de verrouillage</translation>
    </message>
    <message>
        <source>Lock time(sec)</source>
        <translation>Durée de verrouillage (s)</translation>
    </message>
    <message>
        <source>D0 description</source>
        <translation>Description de D0</translation>
    </message>
    <message>
        <source>D1 description</source>
        <translation>Description de D1</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Message d&apos;alarme</translation>
    </message>
    <message>
        <source>IFTTT Event name</source>
        <translation>Nom de l&apos;événement IFTTT</translation>
    </message>
    <message>
        <source>Value precision</source>
        <translation>Précision de la valeur</translation>
    </message>
    <message>
        <source>Value unit</source>
        <translation>Unité de la valeur</translation>
    </message>
    <message>
        <source>Report delta threshold(0 disable)</source>
        <translation>Seuil de variation pour le rapport (0 = désactivé)</translation>
    </message>
    <message>
        <source>No timely send data</source>
        <translation>Pas d&apos;envoi périodique des données</translation>
    </message>
    <message>
        <source>Warn type</source>
        <translation>Type d&apos;avertissement</translation>
    </message>
    <message>
        <source>Warn delay time(seconds)</source>
        <translation>Délai d&apos;avertissement (secondes)</translation>
    </message>
    <message>
        <source>Hysteresis band</source>
        <translation>Bande d&apos;hystérésis</translation>
    </message>
    <message>
        <source>Enable warn level 1</source>
        <translation>Activer l&apos;avertissement de niveau 1</translation>
    </message>
    <message>
        <source>Warn level 1 high threshold</source>
        <translation>Seuil haut de l&apos;avertissement de niveau 1</translation>
    </message>
    <message>
        <source>Warn level 1 low threshold</source>
        <translation>Seuil bas de l&apos;avertissement de niveau 1</translation>
    </message>
    <message>
        <source>Enable warn level 2</source>
        <translation>Activer l&apos;avertissement de niveau 2</translation>
    </message>
    <message>
        <source>Warn level 2 high threshold</source>
        <translation>Seuil haut de l&apos;avertissement de niveau 2</translation>
    </message>
    <message>
        <source>Warn level 2 low threshold</source>
        <translation>Seuil bas de l&apos;avertissement de niveau 2</translation>
    </message>
    <message>
        <source>Enable warn level 3</source>
        <translation>Activer l&apos;avertissement de niveau 3</translation>
    </message>
    <message>
        <source>Warn level 3 high threshold</source>
        <translation>Seuil haut de l&apos;avertissement de niveau 3</translation>
    </message>
    <message>
        <source>Warn level 3 low threshold</source>
        <translation>Seuil bas de l&apos;avertissement de niveau 3</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Valeur minimale</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Valeur maximale</translation>
    </message>
    <message>
        <source>Level 1 high warning message</source>
        <translation>Message d&apos;avertissement de niveau 1 (seuil haut)</translation>
    </message>
    <message>
        <source>Level 1 low warning message</source>
        <translation>Message d&apos;avertissement de niveau 1 (seuil bas)</translation>
    </message>
    <message>
        <source>Level 2 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 high alarm message&quot;.</extracomment>
        <translation>Message d&apos;alarme de niveau 2 (seuil haut)</translation>
    </message>
    <message>
        <source>Level 2 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 2 low alarm message&quot;.</extracomment>
        <translation>Message d&apos;alarme de niveau 2 (seuil bas)</translation>
    </message>
    <message>
        <source>Level 3 high warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 high alarm message&quot;.</extracomment>
        <translation>Message d&apos;alarme de niveau 3 (seuil haut)</translation>
    </message>
    <message>
        <source>Level 3 low warning message</source>
        <extracomment>Shown for the device name &quot;Level 3 low alarm message&quot;.</extracomment>
        <translation>Message d&apos;alarme de niveau 3 (seuil bas)</translation>
    </message>
    <message>
        <source>ENUM values</source>
        <translation>Valeurs d&apos;énumération</translation>
    </message>
    <message>
        <source>Basic configure</source>
        <translation>Configuration de base</translation>
    </message>
    <message>
        <source>IOT center 1 configure</source>
        <translation>Configuration du centre IoT 1</translation>
    </message>
    <message>
        <source>IOT center 2 configure</source>
        <translation>Configuration du centre IoT 2</translation>
    </message>
    <message>
        <source>VEK center configure</source>
        <translation>Configuration du centre VEK</translation>
    </message>
    <message>
        <source>SNMP configure</source>
        <translation>Configuration SNMP</translation>
    </message>
    <message>
        <source>Email notification configure</source>
        <translation>Configuration des notifications par e-mail</translation>
    </message>
    <message>
        <source>COM1(RS485) configure</source>
        <translation>Configuration COM1 (RS485)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Delete all in group</source>
        <translation>Tout supprimer dans le groupe</translation>
    </message>
    <message>
        <source>Certificates need be set before network configuration.</source>
        <translation>Les certificats doivent être définis avant la configuration réseau.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Cannot bind to IPv6/UDP in port %1, may another instance exists.</source>
        <translation>Impossible de lier IPv6/UDP au port %1, une autre instance est peut-être déjà en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Bind UDP to %1:%2 fail, another instance may exists or IP changed.<byte value="xd"/>
If ip changed, select yes to change network interface.Otherwise select no to quit.</source>
        <translation>Échec de la liaison UDP à %1:%2 : une autre instance est peut-être en cours d&apos;exécution ou l&apos;adresse IP a changé.<byte value="xd"/>
Si l&apos;adresse IP a changé, choisissez Oui pour changer d&apos;interface réseau. Sinon, choisissez Non pour quitter.</translation>
    </message>
    <message>
        <source>The new configuration takes effect after the re-run.</source>
        <translation>La nouvelle configuration prendra effet après le redémarrage du programme.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1, vérifiez que vous disposez des droits d&apos;écriture dans le répertoire.</translation>
    </message>
    <message>
        <source>Talvoran device configure tool V</source>
        <translation>Outil de configuration des appareils Talvoran V</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Device version cannot configure by this tool.</source>
        <translation>Cette version d&apos;appareil ne peut pas être configurée avec cet outil.</translation>
    </message>
    <message>
        <source>New device.</source>
        <translation>Nouvel appareil.</translation>
    </message>
    <message>
        <source>The device time difference is too large, the battery may be exhausted.<byte value="xd"/>
Replace the battery, or synchronize time again before configure.</source>
        <translation>L&apos;écart d&apos;heure de l&apos;appareil est trop important, la pile est peut-être épuisée.<byte value="xd"/>
Remplacez la pile ou synchronisez de nouveau l&apos;heure avant la configuration.</translation>
    </message>
    <message>
        <source>Using factory default password.</source>
        <translation>Utilise le mot de passe d&apos;usine par défaut.</translation>
    </message>
    <message>
        <source>Using previous certificates.</source>
        <translation>Utilise les certificats précédents.</translation>
    </message>
    <message>
        <source>Using previous password.</source>
        <translation>Utilise le mot de passe précédent.</translation>
    </message>
    <message>
        <source>Configure certificate is not for us.</source>
        <translation>Le certificat de configuration n&apos;est pas le nôtre.</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Clignoter</translation>
    </message>
    <message>
        <source>Stop blink</source>
        <translation>Arrêter le clignotement</translation>
    </message>
    <message>
        <source>Wait until the search or the command has finished.</source>
        <translation>Attendez la fin de la recherche ou de la commande.</translation>
    </message>
    <message>
        <source>Delete device %1?</source>
        <translation>Supprimer l&apos;appareil %1 ?</translation>
    </message>
    <message>
        <source>Delete all device in this group?</source>
        <translation>Supprimer tous les appareils de ce groupe ?</translation>
    </message>
    <message>
        <source>The local time has been synchronized to the device</source>
        <translation>L&apos;heure locale a été synchronisée sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Synchronize time no return, search again or the device need upgrade.</source>
        <translation>Pas de réponse à la synchronisation de l&apos;heure : relancez la recherche, ou l&apos;appareil doit être mis à jour.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Cannot listen on %1:%2; the next search tries again.</source>
        <translation>Impossible d&apos;écouter sur %1:%2 ; la prochaine recherche réessaiera.</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Add group under &quot;%1&quot;</source>
        <translation>Ajouter un groupe sous « %1 »</translation>
    </message>
    <message>
        <source>Modify group </source>
        <translation>Modifier le groupe </translation>
    </message>
    <message>
        <source>Has sub nodes, cannot delete!</source>
        <translation>Contient des sous-groupes, suppression impossible !</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Device list of this group is not empty,cannot delete!</source>
        <translation>La liste des appareils de ce groupe n&apos;est pas vide, suppression impossible !</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>Veuillez confirmer</translation>
    </message>
    <message>
        <source>Delete group %1?</source>
        <translation>Supprimer le groupe %1 ?</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>This function is not part of this build.</source>
        <translation>Cette fonction ne fait pas partie de cette version.</translation>
    </message>
    <message>
        <source>Device return error code %1.</source>
        <translation>L&apos;appareil a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>This type of device does not require an IP configuration, just download the configuration certificate. Click Yes to initialize the device, or No to cancel.</source>
        <translation>Ce type d&apos;appareil ne nécessite pas de configuration IP, seul le certificat de configuration est transféré. Cliquez sur Oui pour initialiser l&apos;appareil ou sur Non pour annuler.</translation>
    </message>
    <message>
        <source>Uploading configure CA...</source>
        <translation>Téléversement de la CA de configuration...</translation>
    </message>
    <message>
        <source>Upload configure CA to device failed, abort configure!</source>
        <translation>Échec du téléversement de la CA de configuration vers l&apos;appareil, configuration interrompue !</translation>
    </message>
    <message>
        <source>Uploading configure certificate...</source>
        <translation>Téléversement du certificat de configuration...</translation>
    </message>
    <message>
        <source>Upload configure certificate to device failed, abort configure!</source>
        <translation>Échec du téléversement du certificat de configuration vers l&apos;appareil, configuration interrompue !</translation>
    </message>
    <message>
        <source>Uploading configure key...</source>
        <translation>Téléversement de la clé de configuration...</translation>
    </message>
    <message>
        <source>Upload configure key to device failed, abort configure!</source>
        <translation>Échec du téléversement de la clé de configuration vers l&apos;appareil, configuration interrompue !</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Updating network configure and start TLS configure...</source>
        <translation>Mise à jour de la configuration réseau et démarrage de la configuration TLS...</translation>
    </message>
    <message>
        <source>First setup to device return fail!</source>
        <translation>La configuration initiale de l&apos;appareil a échoué !</translation>
    </message>
    <message>
        <source>Cannot open COM port, may used by other programe!</source>
        <translation>Impossible d&apos;ouvrir le port série, il est peut-être utilisé par un autre programme !</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>Cannot detect valid device!</source>
        <translation>Aucun appareil valide détecté !</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Login name or password error!</source>
        <translation>Nom d&apos;utilisateur ou mot de passe incorrect !</translation>
    </message>
    <message>
        <source>Cannot enter setup mode.</source>
        <translation>Impossible de passer en mode configuration.</translation>
    </message>
    <message>
        <source>Type %1, %2</source>
        <translation>Type %1, %2</translation>
    </message>
    <message>
        <source>Device verison cannot be configured by this tool.</source>
        <translation>Cette version d&apos;appareil ne peut pas être configurée par cet outil.</translation>
    </message>
    <message>
        <source>Query device version error.</source>
        <translation>Erreur lors de la lecture de la version de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Configure return error(about items).</source>
        <translation>La configuration a renvoyé une erreur (éléments).</translation>
    </message>
    <message>
        <source>Device configure saved and rebooting!</source>
        <translation>Configuration de l&apos;appareil enregistrée, redémarrage en cours !</translation>
    </message>
    <message>
        <source>Device configure saved.</source>
        <translation>Configuration de l&apos;appareil enregistrée.</translation>
    </message>
    <message>
        <source>No response for device reboot command!</source>
        <translation>Pas de réponse à la commande de redémarrage !</translation>
    </message>
    <message>
        <source>No response for save configure command!</source>
        <translation>Pas de réponse à la commande d&apos;enregistrement de la configuration !</translation>
    </message>
    <message>
        <source>File %1 is too large for the device: %2 bytes, at most %3 bytes.</source>
        <translation>Le fichier %1 est trop volumineux pour l&apos;appareil : %2 octets, au maximum %3 octets.</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Add group</source>
        <translation>Ajouter un groupe</translation>
    </message>
    <message>
        <source>Edit group</source>
        <translation>Modifier le groupe</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Supprimer le groupe</translation>
    </message>
    <message>
        <source>, Main configure</source>
        <translation>, configuration principale</translation>
    </message>
    <message>
        <source>Change device current category return error code %1.</source>
        <translation>Le changement de la catégorie courante de l&apos;appareil a renvoyé le code d&apos;erreur %1.</translation>
    </message>
    <message>
        <source>Change device current category no return.</source>
        <translation>Aucune réponse au changement de la catégorie courante de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Configure has changed. select Yes to save or No to discard.</source>
        <translation>La configuration a été modifiée. Sélectionnez Oui pour enregistrer ou Non pour abandonner les modifications.</translation>
    </message>
    <message>
        <source>Update config %1 success,%2 failed.</source>
        <translation>Mise à jour de la configuration : %1 réussies, %2 en échec.</translation>
    </message>
    <message>
        <source>Reading device configure...</source>
        <translation>Lecture de la configuration de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Get string doesn&apos;t finish all.</source>
        <translation>Tous les textes n&apos;ont pas pu être lus entièrement.</translation>
    </message>
    <message>
        <source>Applying configure changes...</source>
        <translation>Application des modifications de configuration...</translation>
    </message>
    <message>
        <source>Read configure item%1 no return.</source>
        <translation>Aucune réponse à la lecture de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 return error code %2.</source>
        <translation>La lecture de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string no return.</source>
        <translation>Aucune réponse à la lecture des textes de choix de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string return error code %2.</source>
        <translation>La lecture des textes de choix de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value no return.</source>
        <translation>Aucune réponse à la lecture de la valeur de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 value return error code %2.</source>
        <translation>La lecture de la valeur de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info no return.</source>
        <translation>Aucune réponse à la lecture des informations de fichier de l&apos;élément de configuration %1.</translation>
    </message>
    <message>
        <source>Read configure item%1 file info return error code %2.</source>
        <translation>La lecture des informations de fichier de l&apos;élément de configuration %1 a renvoyé le code d&apos;erreur %2.</translation>
    </message>
    <message>
        <source>Change device current category</source>
        <translation>Changement de la catégorie courante de l&apos;appareil</translation>
    </message>
    <message>
        <source>Read configure item%1</source>
        <translation>Lecture de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read configure item%1 enum string</source>
        <translation>Lecture des textes de choix de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s value</source>
        <translation>Lecture de la valeur de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read configure item%1&apos;s file info</source>
        <translation>Lecture des informations de fichier de l&apos;élément de configuration %1</translation>
    </message>
    <message>
        <source>Read %1 of %2 items.</source>
        <translation>%1 éléments lus sur %2.</translation>
    </message>
    <message>
        <source>The device asks for a login: fill in the Login name!</source>
        <translation>L&apos;appareil demande une connexion : renseignez le champ Identifiant !</translation>
    </message>
</context>
<context>
    <name>ManualAddDevice</name>
    <message>
        <source>Manual add device</source>
        <translation>Ajouter un appareil manuellement</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>(use first)</source>
        <translation>(utilisée en premier)</translation>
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
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Use current certificates</source>
        <translation>Utiliser les certificats actuels</translation>
    </message>
    <message>
        <source>Use previous certificates</source>
        <translation>Utiliser les certificats précédents</translation>
    </message>
    <message>
        <source>Try</source>
        <translation>Essayer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Need an IP address!</source>
        <translation>Une adresse IP est requise !</translation>
    </message>
    <message>
        <source>Invalid IPv6 address %1.</source>
        <translation>Adresse IPv6 %1 non valide.</translation>
    </message>
    <message>
        <source>The link-local address %1 needs its interface after &quot;%&quot;, e.g. %1%eth0.</source>
        <translation>L&apos;adresse lien-local %1 doit être suivie de son interface après « % », par ex. %1%eth0.</translation>
    </message>
    <message>
        <source>Invalid IPv4 address %1.</source>
        <translation>Adresse IPv4 %1 non valide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2.<byte value="xd"/>
</source>
        <translation>Impossible de se connecter à %1:%2.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Message d&apos;erreur :</translation>
    </message>
    <message>
        <source>Cannot login %1:%2 password may error!<byte value="xd"/>
</source>
        <translation>Impossible de se connecter à %1:%2, le mot de passe est peut-être incorrect !<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The device&apos;s login result is too short (%1 bytes, %2 expected).</source>
        <translation>Le résultat de connexion de l&apos;appareil est trop court (%1 octets, %2 attendus).</translation>
    </message>
    <message>
        <source>Query device information</source>
        <translation>Requête des informations de l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>ModifyIOConfig</name>
    <message>
        <source>Modify configure</source>
        <translation>Modifier la configuration</translation>
    </message>
    <message>
        <source>Modify %1 configure</source>
        <translation>Modifier la configuration de %1</translation>
    </message>
</context>
<context>
    <name>NewDevSetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configuration initiale d&apos;un nouvel appareil</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurer le réseau et téléverser les certificats de configuration</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from dhcp</source>
        <translation>Utiliser le DNS obtenu par DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Attribution manuelle</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP de l&apos;hôte</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP de la passerelle</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP du serveur DNS</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Masque de sous-réseau non valide</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Adresse IP de passerelle non valide</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Paramètres IP/passerelle incorrects</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Adresse IP DNS non valide</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1, vérifiez que vous disposez des droits d&apos;écriture dans le répertoire.</translation>
    </message>
</context>
<context>
    <name>OAuthHandler</name>
    <message>
        <source>Redirect URL is invalid.</source>
        <translation>L&apos;URL de redirection n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Redirect URL local port error</source>
        <translation>Port local de l&apos;URL de redirection incorrect</translation>
    </message>
    <message>
        <source>Cannot listen to %1</source>
        <translation>Impossible d&apos;écouter sur %1</translation>
    </message>
    <message>
        <source>Network request fail: </source>
        <translation>Échec de la requête réseau : </translation>
    </message>
    <message>
        <source>Redirect URL must begin with http://</source>
        <translation>L&apos;URL de redirection doit commencer par http://</translation>
    </message>
    <message>
        <source>Redirect URL host must be 127.0.0.1 or localhost</source>
        <translation>L&apos;hôte de l&apos;URL de redirection doit être 127.0.0.1 ou localhost</translation>
    </message>
    <message>
        <source>Redirect URL must have no path</source>
        <translation>L&apos;URL de redirection ne doit pas contenir de chemin</translation>
    </message>
    <message>
        <source>The browser came back without the state of this request.</source>
        <translation>Le navigateur est revenu sans l&apos;état (state) de cette demande.</translation>
    </message>
    <message>
        <source>The browser came back with a wrong state: %1</source>
        <translation>Le navigateur est revenu avec un état (state) incorrect : %1</translation>
    </message>
    <message>
        <source>The provider refused the authorization: %1</source>
        <translation>Le fournisseur a refusé l&apos;autorisation : %1</translation>
    </message>
    <message>
        <source>The browser came back without an authorization code.</source>
        <translation>Le navigateur est revenu sans code d&apos;autorisation.</translation>
    </message>
    <message>
        <source>No answer from the browser within %1 minutes; the authorization was stopped.</source>
        <translation>Aucune réponse du navigateur en %1 minutes ; l&apos;autorisation a été interrompue.</translation>
    </message>
    <message>
        <source>the token endpoint did not answer within %1 seconds</source>
        <translation>le point de terminaison du jeton n&apos;a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply is not JSON.</source>
        <translation>La réponse du point de terminaison du jeton n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>The token endpoint&apos;s reply holds no &quot;refresh_token&quot;.</source>
        <translation>La réponse du point de terminaison du jeton ne contient pas de « refresh_token ».</translation>
    </message>
    <message>
        <source>Client ID cannot be empty!</source>
        <translation>L&apos;ID client ne peut pas être vide !</translation>
    </message>
</context>
<context>
    <name>QtGuiDrag</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>%1 : requête non envoyée. %2</translation>
    </message>
    <message>
        <source>%1 reply too short (%2 bytes, %3 expected).</source>
        <translation>%1 : réponse trop courte (%2 octets, %3 attendus).</translation>
    </message>
</context>
<context>
    <name>SelectNIC</name>
    <message>
        <source>Select network interface</source>
        <translation>Sélectionner l&apos;interface réseau</translation>
    </message>
    <message>
        <source>Network interface</source>
        <translation>Interface réseau</translation>
    </message>
</context>
<context>
    <name>SelectTZ</name>
    <message>
        <source>Select Time Zone</source>
        <translation>Sélectionner le fuseau horaire</translation>
    </message>
    <message>
        <source>Continent</source>
        <translation>Continent</translation>
    </message>
    <message>
        <source>search city</source>
        <translation>rechercher une ville</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>UTC Bias</source>
        <translation>Décalage UTC</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Must select a city.</source>
        <translation>Vous devez sélectionner une ville.</translation>
    </message>
</context>
<context>
    <name>SessionTransport</name>
    <message>
        <source>Certificate %1 not exists or cannot be open.</source>
        <translation>Le certificat %1 n&apos;existe pas ou ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Invalid certificate %1.</source>
        <translation>Certificat %1 non valide.</translation>
    </message>
    <message>
        <source>Private key %1 not exists or cannot be open.</source>
        <translation>La clé privée %1 n&apos;existe pas ou ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>Invalid private key %1.</source>
        <translation>Clé privée %1 non valide.</translation>
    </message>
    <message>
        <source>Invalid CA %1.</source>
        <translation>CA %1 non valide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2</source>
        <translation>Impossible de se connecter à %1:%2</translation>
    </message>
    <message>
        <source>Cannot connect to %1:%2 or %3:%4</source>
        <translation>Impossible de se connecter à %1:%2 ou %3:%4</translation>
    </message>
    <message>
        <source>Make sure device IP and host IP are in the same subnet.<byte value="xd"/>
</source>
        <translation>Vérifiez que l&apos;IP de l&apos;appareil et l&apos;IP de l&apos;hôte sont dans le même sous-réseau.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Message d&apos;erreur :</translation>
    </message>
    <message>
        <source>Another request is still waiting for its reply.</source>
        <translation>Une autre requête attend encore sa réponse.</translation>
    </message>
    <message>
        <source>The session is not connected.</source>
        <translation>La session n&apos;est pas connectée.</translation>
    </message>
    <message>
        <source>The device has not accepted the login yet.</source>
        <translation>L&apos;appareil n&apos;a pas encore accepté la connexion.</translation>
    </message>
    <message>
        <source>The request is longer than one frame takes.</source>
        <translation>La requête est plus longue que ce que peut contenir une trame.</translation>
    </message>
    <message>
        <source>Unknown request class.</source>
        <translation>Classe de requête inconnue.</translation>
    </message>
    <message>
        <source>The connection ended during the request.</source>
        <translation>La connexion s&apos;est terminée pendant la requête.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Wrong password, connect fail!</source>
        <translation>Mot de passe incorrect, échec de la connexion !</translation>
    </message>
    <message>
        <source>Return data length error.</source>
        <translation>Longueur des données renvoyées incorrecte.</translation>
    </message>
    <message>
        <source>The session is closing.</source>
        <translation>La session est en cours de fermeture.</translation>
    </message>
    <message>
        <source>The device refused the connection: %1</source>
        <translation>L&apos;appareil a refusé la connexion : %1</translation>
    </message>
</context>
<context>
    <name>SnmpV3User</name>
    <message>
        <source>Add SNMP v3 User</source>
        <translation>Ajouter un utilisateur SNMP v3</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Rigths: </source>
        <translation>Droits : </translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lecture/écriture</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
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
        <translation>Configuration de l&apos;authentification</translation>
    </message>
    <message>
        <source>Hash method</source>
        <translation>Méthode de hachage</translation>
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
        <translation>Mot de passe d&apos;authentification (8 caractères minimum)</translation>
    </message>
    <message>
        <source>Privacy configure</source>
        <translation>Configuration de la confidentialité</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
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
        <translation>Mot de passe de confidentialité (8 caractères minimum)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>User name cannot be empty!</source>
        <translation>Le nom d&apos;utilisateur ne peut pas être vide !</translation>
    </message>
    <message>
        <source>User name is too long, at most 31 bytes in UTF-8!</source>
        <translation>Le nom d&apos;utilisateur est trop long, 31 octets au maximum en UTF-8 !</translation>
    </message>
    <message>
        <source>User name cannot contain &apos;,&apos; or &apos;;&apos;!</source>
        <translation>Le nom d&apos;utilisateur ne peut pas contenir &apos;,&apos; ni &apos;;&apos; !</translation>
    </message>
    <message>
        <source>Authen password must have at least 8 chars!</source>
        <translation>Le mot de passe d&apos;authentification doit comporter au moins 8 caractères !</translation>
    </message>
    <message>
        <source>Authen password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Le mot de passe d&apos;authentification est trop long, 63 octets au maximum en UTF-8 !</translation>
    </message>
    <message>
        <source>Privacy password must have at least 8 chars!</source>
        <translation>Le mot de passe de confidentialité doit comporter au moins 8 caractères !</translation>
    </message>
    <message>
        <source>Privacy password is too long, at most 63 bytes in UTF-8!</source>
        <translation>Le mot de passe de confidentialité est trop long, 63 octets au maximum en UTF-8 !</translation>
    </message>
</context>
<context>
    <name>SystemConfig</name>
    <message>
        <source>System configure</source>
        <translation>Configuration du système</translation>
    </message>
    <message>
        <source>Current certificates</source>
        <translation>Certificats actuels</translation>
    </message>
    <message>
        <source>Root CA: </source>
        <translation>CA racine : </translation>
    </message>
    <message>
        <source>Device config server cert:</source>
        <translation>Certificat serveur de configuration des appareils :</translation>
    </message>
    <message>
        <source>Device config server key: </source>
        <translation>Clé serveur de configuration des appareils : </translation>
    </message>
    <message>
        <source>Manage client cert: </source>
        <translation>Certificat client de gestion : </translation>
    </message>
    <message>
        <source>Manage client key: </source>
        <translation>Clé client de gestion : </translation>
    </message>
    <message>
        <source>Obsolete</source>
        <translation>Rendre obsolète</translation>
    </message>
    <message>
        <source>Previous certificates</source>
        <translation>Certificats précédents</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>To facilitate the management of multiple devices, set a device password that is used uniformly by all devices here, which should be different from the factory password.</source>
        <translation>Pour faciliter la gestion de plusieurs appareils, définissez ici un mot de passe commun à tous les appareils, différent du mot de passe d&apos;usine.</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>Previous password</source>
        <translation>Mot de passe précédent</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>For security reasons, you should not continue to use the factory password of the device</source>
        <translation>Pour des raisons de sécurité, vous ne devez pas continuer à utiliser le mot de passe d&apos;usine de l&apos;appareil</translation>
    </message>
    <message>
        <source>A device password can have at most %1 bytes in UTF-8.</source>
        <translation>Un mot de passe d&apos;appareil peut comporter au plus %1 octets en UTF-8.</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1, vérifiez que vous disposez des droits d&apos;écriture dans le répertoire.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Certificate file %1 not exists or open fail</source>
        <translation>Le fichier de certificat %1 n&apos;existe pas ou ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Certificate file invalid</source>
        <translation>Fichier de certificat non valide</translation>
    </message>
    <message>
        <source>Please select CA file</source>
        <translation>Veuillez sélectionner le fichier CA</translation>
    </message>
    <message>
        <source>certificates(*pem);;All file(*)</source>
        <translation>Certificats (*pem);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Please select certificate file</source>
        <translation>Veuillez sélectionner le fichier de certificat</translation>
    </message>
    <message>
        <source>Please select key file</source>
        <translation>Veuillez sélectionner le fichier de clé</translation>
    </message>
    <message>
        <source>Key file(*key);;All file(*)</source>
        <translation>Fichier de clé (*key);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Certificate(*pem);;All file(*)</source>
        <translation>Certificat (*pem);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>CA file(*pem);;All file(*)</source>
        <translation>Fichier CA (*pem);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Certificate information</source>
        <translation>Informations sur le certificat</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
</context>
<context>
    <name>TEditGroup</name>
    <message>
        <source>Device group</source>
        <translation>Groupe d&apos;appareils</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Device group id：</source>
        <translation>ID du groupe d&apos;appareils : </translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Device group name required!</source>
        <translation>Le nom du groupe est requis !</translation>
    </message>
</context>
<context>
    <name>TimeZoneProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Fichier dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Read to view</source>
        <translation>Lire pour afficher</translation>
    </message>
    <message>
        <source>Read and export</source>
        <translation>Lire et exporter</translation>
    </message>
    <message>
        <source>Update from edit</source>
        <translation>Mettre à jour depuis l&apos;éditeur</translation>
    </message>
    <message>
        <source>Update from file</source>
        <translation>Mettre à jour depuis un fichier</translation>
    </message>
    <message>
        <source>File name to save</source>
        <translation>Nom du fichier à enregistrer</translation>
    </message>
    <message>
        <source>Any file (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>File name to load</source>
        <translation>Nom du fichier à charger</translation>
    </message>
</context>
<context>
    <name>VEKEmailTest</name>
    <message>
        <source>Email test</source>
        <translation>Test d&apos;e-mail</translation>
    </message>
    <message>
        <source>Before doing an email test, please make sure that the email-related settings have been saved and the device has been rebooted, because the email-related settings are only loaded once when the device is started. The last saved settings are used to send emails.</source>
        <translation>Avant de tester l&apos;envoi d&apos;e-mails, assurez-vous que les paramètres de messagerie ont été enregistrés et que l&apos;appareil a été redémarré, car ces paramètres ne sont chargés qu&apos;une seule fois au démarrage de l&apos;appareil. Les derniers paramètres enregistrés sont utilisés pour envoyer les e-mails.</translation>
    </message>
    <message>
        <source>Email content</source>
        <translation>Contenu de l&apos;e-mail</translation>
    </message>
    <message>
        <source>This is a test email.
To avoid being treated as spam, you may need to increase the length of the email, but the maximum length is 256 bytes.</source>
        <translation>Ceci est un e-mail de test.
Pour éviter qu&apos;il soit considéré comme du spam, vous devrez peut-être allonger l&apos;e-mail, mais la longueur maximale est de 256 octets.</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>This is a test email from a talvoran device</source>
        <translation>Ceci est un e-mail de test envoyé par un appareil Talvoran</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Send result</source>
        <translation>Résultat de l&apos;envoi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Ce n&apos;est pas une configuration réseau !</translation>
    </message>
</context>
<context>
    <name>VEKEmailTestPropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Click the button on the right to test sending an email.</source>
        <translation>Cliquez sur le bouton à droite pour tester l&apos;envoi d&apos;un e-mail.</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>This function can only be executed in network configure mode.</source>
        <translation>Cette fonction ne peut être exécutée qu&apos;en mode de configuration réseau.</translation>
    </message>
</context>
<context>
    <name>VEKFilePropertyForm</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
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
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>className</source>
        <translation>className</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>settype</source>
        <translation>settype</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Not read from the device</source>
        <translation>Non lu depuis l&apos;appareil</translation>
    </message>
</context>
<context>
    <name>VekFixIPEdit</name>
    <message>
        <source>Static IP</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Invalid IP address.</source>
        <translation>Adresse IP non valide.</translation>
    </message>
    <message>
        <source>Invalid net mask.</source>
        <translation>Masque de sous-réseau non valide.</translation>
    </message>
    <message>
        <source>Invalid gate way ip.</source>
        <translation>Adresse IP de passerelle non valide.</translation>
    </message>
    <message>
        <source>Invalid setting, IP address and gate way is not in the same network.</source>
        <translation>Paramètre non valide : l&apos;adresse IP et la passerelle ne sont pas dans le même réseau.</translation>
    </message>
</context>
<context>
    <name>VekManualIPProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>IP:%u.%u.%u.%u, Mask:%u.%u.%u.%u, GateWay:%u.%u.%u.%u</source>
        <translation>IP : %u.%u.%u.%u, masque : %u.%u.%u.%u, passerelle : %u.%u.%u.%u</translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserMng</name>
    <message>
        <source>SNMP v3 user manage</source>
        <translation>Gestion des utilisateurs SNMP v3</translation>
    </message>
    <message>
        <source>Add a SNMP v3 user</source>
        <translation>Ajouter un utilisateur SNMP v3</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>ReadWrite</source>
        <translation>Lecture/écriture</translation>
    </message>
    <message>
        <source>ReadOnly</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Cannot add more than 5 users!</source>
        <translation>Impossible d&apos;ajouter plus de 5 utilisateurs !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Not a network configure!</source>
        <translation>Ce n&apos;est pas une configuration réseau !</translation>
    </message>
    <message>
        <source>Device add SNMP v3 user fail. </source>
        <translation>L&apos;appareil n&apos;a pas pu ajouter l&apos;utilisateur SNMP v3. </translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Delete all SNMP v3 users? this operation cannot be undo.</source>
        <translation>Supprimer tous les utilisateurs SNMP v3 ? Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>Device clear SNMP v3 user fail. </source>
        <translation>L&apos;appareil n&apos;a pas pu effacer les utilisateurs SNMP v3. </translation>
    </message>
</context>
<context>
    <name>VekSnmpV3UserProperty</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>This property can only be modified in network configure mode.</source>
        <translation>Cette propriété ne peut être modifiée qu&apos;en mode de configuration réseau.</translation>
    </message>
</context>
<context>
    <name>WaitForm</name>
    <message>
        <source>Tip</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>XOAUTH2_Token</name>
    <message>
        <source>OAUTH2 token util</source>
        <translation>Utilitaire de jeton OAuth2</translation>
    </message>
    <message>
        <source>OAUTH2 email provider</source>
        <translation>Fournisseur de messagerie OAuth2</translation>
    </message>
    <message>
        <source>Outlook graph REST(Personal)</source>
        <translation>Outlook Graph REST (personnel)</translation>
    </message>
    <message>
        <source>Outlook tenant id</source>
        <translation>ID de locataire Outlook</translation>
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
        <translation>URL de redirection autorisée</translation>
    </message>
    <message>
        <source>Get Refresh token</source>
        <translation>Obtenir le jeton d&apos;actualisation</translation>
    </message>
    <message>
        <source>Refresh token</source>
        <translation>Jeton d&apos;actualisation</translation>
    </message>
    <message>
        <source>Save to file</source>
        <translation>Enregistrer dans un fichier</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot write to file: </source>
        <translation>Impossible d&apos;écrire dans le fichier : </translation>
    </message>
    <message>
        <source>File write incomplete!</source>
        <translation>Écriture du fichier incomplète !</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>new6devsetup</name>
    <message>
        <source>New device first setup</source>
        <translation>Configuration initiale d&apos;un nouvel appareil</translation>
    </message>
    <message>
        <source>Setup network and upload configure certificates</source>
        <translation>Configurer le réseau et téléverser les certificats de configuration</translation>
    </message>
    <message>
        <source>Enable IPv4</source>
        <translation>Activer IPv4</translation>
    </message>
    <message>
        <source>IPv4 settings</source>
        <translation>Paramètres IPv4</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>use dns get from DHCP</source>
        <translation>Utiliser le DNS obtenu par DHCP</translation>
    </message>
    <message>
        <source>Manual assign</source>
        <translation>Attribution manuelle</translation>
    </message>
    <message>
        <source>Host IP</source>
        <translation>IP de l&apos;hôte</translation>
    </message>
    <message>
        <source>192.168.0.5</source>
        <translation>192.168.0.5</translation>
    </message>
    <message>
        <source>Net mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway IP</source>
        <translation>IP de la passerelle</translation>
    </message>
    <message>
        <source>DNS server IP</source>
        <translation>IP du serveur DNS</translation>
    </message>
    <message>
        <source>Enable an IPv6 manual address
(In most cases, there is no need to manually configure an IPv6 addresses)</source>
        <translation>Activer une adresse IPv6 manuelle
(Dans la plupart des cas, il n&apos;est pas nécessaire de configurer manuellement une adresse IPv6)</translation>
    </message>
    <message>
        <source>IPv6</source>
        <translation>IPv6</translation>
    </message>
    <message>
        <source>Prefix length</source>
        <translation>Longueur du préfixe</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot save file %1, make sure you have write privilege int the directory.</source>
        <translation>Impossible d&apos;enregistrer le fichier %1, vérifiez que vous disposez des droits d&apos;écriture dans le répertoire.</translation>
    </message>
    <message>
        <source>Invalid IPv6 prefix length</source>
        <translation>Longueur de préfixe IPv6 non valide</translation>
    </message>
    <message>
        <source>Invalid IPv6 string</source>
        <translation>Adresse IPv6 non valide</translation>
    </message>
    <message>
        <source>Invalid gateway ipv6 string</source>
        <translation>Adresse IPv6 de passerelle non valide</translation>
    </message>
    <message>
        <source>Invalid DNS ipv6 string</source>
        <translation>Adresse IPv6 DNS non valide</translation>
    </message>
    <message>
        <source>Invalid IP string</source>
        <translation>Adresse IP non valide</translation>
    </message>
    <message>
        <source>Invalid net mask string</source>
        <translation>Masque de sous-réseau non valide</translation>
    </message>
    <message>
        <source>Invalid gate way ip string</source>
        <translation>Adresse IP de passerelle non valide</translation>
    </message>
    <message>
        <source>Wrong ip/gateway setting</source>
        <translation>Paramètres IP/passerelle incorrects</translation>
    </message>
    <message>
        <source>Invalid DNS ip string</source>
        <translation>Adresse IP DNS non valide</translation>
    </message>
</context>
</TS>
