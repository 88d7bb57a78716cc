<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Pagora</name>
    <message>
        <source>Pagora</source>
        <translation>Pagora</translation>
    </message>
    <message>
        <source>Usage: pagora-cli config get NAME
       pagora-cli config set [--machine] NAME VALUE
       pagora-cli config list</source>
        <translation>Usage : pagora-cli config get NOM
        pagora-cli config set [--machine] NOM VALEUR
        pagora-cli config list</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;. &quot;pagora-cli config list&quot; shows every setting.</source>
        <translation>Paramètre inconnu « %1 ». « pagora-cli config list » affiche tous les paramètres.</translation>
    </message>
    <message>
        <source>%1 is a per-user setting; write it without --machine.</source>
        <translation>%1 est un paramètre propre à l&apos;utilisateur ; écrivez-le sans --machine.</translation>
    </message>
    <message>
        <source>%1 is a per-machine setting; write it with --machine.</source>
        <translation>%1 est un paramètre propre à l&apos;ordinateur ; écrivez-le avec --machine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2: %3.</source>
        <translation>« %1 » n&apos;est pas une valeur valide pour %2 : %3.</translation>
    </message>
    <message>
        <source>Could not write %1 to &quot;%2&quot;.</source>
        <translation>Impossible d&apos;écrire %1 dans « %2 ».</translation>
    </message>
    <message>
        <source>expected True or False</source>
        <translation>True ou False attendu</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>nombre entier attendu</translation>
    </message>
    <message>
        <source>expected a port number from 1 to 65535</source>
        <translation>numéro de port de 1 à 65535 attendu</translation>
    </message>
    <message>
        <source>expected en, de or fr</source>
        <translation>en, de ou fr attendu</translation>
    </message>
    <message>
        <source>expected True or False entries, each followed by &quot;;&quot;</source>
        <translation>entrées True ou False attendues, chacune suivie de « ; »</translation>
    </message>
    <message>
        <source>Select phone numbers of</source>
        <translation>Sélectionner les numéros de téléphone de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Trying to connect to email provider. Please wait.</source>
        <translation>Connexion au fournisseur de messagerie en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Email provider is not available.</source>
        <translation>Le fournisseur de messagerie n&apos;est pas disponible.</translation>
    </message>
    <message>
        <source>No connection to %1</source>
        <translation>Aucune connexion à %1</translation>
    </message>
    <message>
        <source>Please check settings or contact your system administrator.</source>
        <translation>Veuillez vérifier les paramètres ou contacter votre administrateur système.</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>trying to connect</source>
        <translation>connexion en cours</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>GroupWise</source>
        <translation>GroupWise</translation>
    </message>
    <message>
        <source>GMail</source>
        <translation>GMail</translation>
    </message>
    <message>
        <source>SMTP</source>
        <translation>SMTP</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>Unknown email provider</source>
        <translation>Fournisseur de messagerie inconnu</translation>
    </message>
    <message>
        <source>Please fill in the &quot;To&quot; before sending this SMS.</source>
        <translation>Veuillez renseigner « À » avant d&apos;envoyer ce SMS.</translation>
    </message>
    <message>
        <source>List of recipients contains wrong phone number(s) (only numerals are allowed)</source>
        <translation>La liste des destinataires contient des numéros de téléphone erronés (seuls les chiffres sont autorisés)</translation>
    </message>
    <message>
        <source>Message is empty.</source>
        <translation>Le message est vide.</translation>
    </message>
    <message>
        <source>Cannot save sms. Without saving you cannot get journal for this sms.<byte value="xd"/>
 Send it anyway?</source>
        <translation>Impossible d&apos;enregistrer le SMS. Sans enregistrement, vous ne pourrez pas obtenir le journal de ce SMS.<byte value="xd"/>
 L&apos;envoyer quand même ?</translation>
    </message>
    <message>
        <source>Your message could not be sent.</source>
        <translation>Votre message n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>L&apos;option %1 nécessite une valeur.</translation>
    </message>
    <message>
        <source>--schedule and --hold cannot be used together.</source>
        <translation>--schedule et --hold ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of the form YYYY-MM-DD HH:MM.</source>
        <translation>« %1 » n&apos;est pas une date et une heure de la forme AAAA-MM-JJ HH:MM.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Nothing was sent. Add --yes to send without the history row.</source>
        <translation>Rien n&apos;a été envoyé. Ajoutez --yes pour envoyer sans ligne d&apos;historique.</translation>
    </message>
    <message>
        <source>The bulk request was refused.</source>
        <translation>La demande groupée a été refusée.</translation>
    </message>
    <message>
        <source>The request for %1 was refused.</source>
        <translation>La demande pour %1 a été refusée.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>Envoyer le SMS</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Discussion thread</source>
        <translation>Fil de discussion</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Delivery report</source>
        <translation>Accusé de réception</translation>
    </message>
    <message>
        <source>Auto journal</source>
        <translation>Journal automatique</translation>
    </message>
    <message>
        <source>Bulk SMS</source>
        <translation>SMS groupé</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Envoyer maintenant</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Put on hold</source>
        <translation>Mettre en attente</translation>
    </message>
    <message>
        <source>Send on:</source>
        <translation>Envoyer le :</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>SMS To: %1</source>
        <translation>SMS à : %1</translation>
    </message>
    <message>
        <source>SMS To:</source>
        <translation>SMS à :</translation>
    </message>
    <message>
        <source> Msg </source>
        <translation> SMS </translation>
    </message>
    <message>
        <source>Are you sure you want to close Pagora?</source>
        <translation>Voulez-vous vraiment fermer Pagora ?</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Failed to open database &quot;%1&quot; : %2</source>
        <translation>Impossible d&apos;ouvrir la base de données &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Dial plan pattern &quot;%1&quot; is not valid: %2</source>
        <translation>Le motif du plan de numérotation &quot;%1&quot; n&apos;est pas valide : %2</translation>
    </message>
    <message>
        <source>The file is not valid XML: %1 (at byte %2).</source>
        <translation>Le fichier n&apos;est pas un XML valide : %1 (à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <translation>Format de fichier incorrect.</translation>
    </message>
    <message>
        <source>Add prefix: &quot;%1&quot;</source>
        <translation>Ajouter le préfixe : &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Insert &quot;%1&quot; in position %2</source>
        <translation>Insérer &quot;%1&quot; à la position %2</translation>
    </message>
    <message>
        <source>Delete %1 symbols from position %2</source>
        <translation>Supprimer %1 caractères à partir de la position %2</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Remplacer &quot;%1&quot; par &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Replace the first occurrence of &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Remplacer la première occurrence de &quot;%1&quot; par &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Office 2</source>
        <translation>Bureau 2</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Bipeur</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Office fax</source>
        <translation>Fax bureau</translation>
    </message>
    <message>
        <source>Home fax</source>
        <translation>Fax domicile</translation>
    </message>
    <message>
        <source>Telex</source>
        <translation>Télex</translation>
    </message>
    <message>
        <source>ISDN</source>
        <translation>RNIS</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Home 2</source>
        <translation>Domicile 2</translation>
    </message>
    <message>
        <source>TTY/TDD</source>
        <translation>ATS/ATME</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Phone number &quot;%1&quot; already exists in the list</source>
        <translation>Le numéro de téléphone &quot;%1&quot; figure déjà dans la liste</translation>
    </message>
    <message>
        <source>Contact %1 is not found.</source>
        <translation>Le contact %1 est introuvable.</translation>
    </message>
    <message>
        <source>Contact %1 does not contain phone numbers.</source>
        <translation>Le contact %1 ne contient aucun numéro de téléphone.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Unknown connection type.</source>
        <translation>Type de connexion inconnu.</translation>
    </message>
    <message>
        <source>Please sign in to Google Services.</source>
        <translation>Veuillez vous connecter aux services Google.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Type de connexion</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Gmail</source>
        <translation>Gmail</translation>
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
        <source>Domain</source>
        <translation>Domaine</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>Utiliser SSL</translation>
    </message>
    <message>
        <source>Sign in to Google Services</source>
        <translation>Se connecter aux services Google</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enable proxy</source>
        <translation>Activer le proxy</translation>
    </message>
    <message>
        <source>Address books for contacts search</source>
        <translation>Carnets d&apos;adresses pour la recherche de contacts</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Please apply changes to load address books</source>
        <translation>Veuillez appliquer les modifications pour charger les carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Connecting to provider...</source>
        <translation>Connexion au fournisseur...</translation>
    </message>
    <message>
        <source>Loading address books...</source>
        <translation>Chargement des carnets d&apos;adresses...</translation>
    </message>
    <message>
        <source>The dial plan &quot;%1&quot; cannot be read: %2</source>
        <translation>Le plan de numérotation « %1 » ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Sending %1 of %2...</source>
        <translation>Envoi %1 sur %2...</translation>
    </message>
    <message>
        <source>Usage: pagora-cli count --text TEXT
Prints the encoding, the SMS segments and the characters that force UCS-2.
&quot;--text -&quot; reads the text from standard input.</source>
        <translation>Usage : pagora-cli count --text TEXTE
Affiche le codage, les segments SMS et les caractères qui imposent UCS-2.
&quot;--text -&quot; lit le texte sur l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>UCS-2 because of: %1</source>
        <translation>UCS-2 à cause de : %1</translation>
    </message>
    <message>
        <source>Usage: pagora-cli send --to RECIPIENTS --text TEXT [--bulk] [--delivery-report]
         [--auto-journal] [--schedule &quot;YYYY-MM-DD HH:MM&quot; | --hold &quot;YYYY-MM-DD HH:MM&quot;]
         [--reply-subject SUBJECT] [--yes] [--remove-duplicates] [--dry-run]
RECIPIENTS as typed in the window: entries separated by &quot;;&quot;, a name with the number
in angle brackets. &quot;--text -&quot; reads the text from standard input.
--yes sends even when the history row cannot be saved.
--remove-duplicates sends once to numbers that reach the same handset.
--dry-run prints the summary and the requests and sends nothing.</source>
        <translation>Usage : pagora-cli send --to DESTINATAIRES --text TEXTE [--bulk] [--delivery-report]
         [--auto-journal] [--schedule &quot;AAAA-MM-JJ HH:MM&quot; | --hold &quot;AAAA-MM-JJ HH:MM&quot;]
         [--reply-subject OBJET] [--yes] [--remove-duplicates] [--dry-run]
DESTINATAIRES tels que saisis dans la fenêtre : entrées séparées par &quot;;&quot;, un nom avec le numéro
entre chevrons. &quot;--text -&quot; lit le texte sur l&apos;entrée standard.
--yes envoie même quand la ligne d&apos;historique ne peut pas être enregistrée.
--remove-duplicates n&apos;envoie qu&apos;une fois aux numéros qui atteignent le même téléphone.
--dry-run affiche le récapitulatif et les requêtes et n&apos;envoie rien.</translation>
    </message>
    <message>
        <source>Request %1 of %2</source>
        <translation>Requête %1 sur %2</translation>
    </message>
    <message>
        <source>Nothing was sent (--dry-run).</source>
        <translation>Rien n&apos;a été envoyé (--dry-run).</translation>
    </message>
    <message>
        <source>Recipients: %1</source>
        <translation>Destinataires : %1</translation>
    </message>
    <message>
        <source>Segments per SMS: %1 (%2)</source>
        <translation>Segments par SMS : %1 (%2)</translation>
    </message>
    <message>
        <source>SMS in all: %1 × %2 = %3</source>
        <translation>SMS au total : %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Recipients without a usable number: %1</source>
        <translation>Destinataires sans numéro utilisable : %1</translation>
    </message>
    <message>
        <source>The same handset more than once:</source>
        <translation>Le même téléphone plusieurs fois :</translation>
    </message>
    <message>
        <source>Without the duplicates: %1 × %2 = %3</source>
        <translation>Sans les doublons : %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Replaces typographic quotes, dashes, the ellipsis and non-breaking spaces, which need UCS-2</source>
        <translation>Remplace les guillemets typographiques, les tirets, les points de suspension et les espaces insécables, qui exigent UCS-2</translation>
    </message>
    <message>
        <source>Remove duplicates and send</source>
        <translation>Supprimer les doublons et envoyer</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <source>Segments: %1, %2</source>
        <translation>Segments : %1, %2</translation>
    </message>
    <message>
        <source>Use GSM-7</source>
        <translation>Utiliser GSM-7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist as a local time: the clock skips it when summer time begins. Please choose a time after the change.</source>
        <translation>« %1 » n&apos;existe pas en heure locale : l&apos;horloge saute cette heure au passage à l&apos;heure d&apos;été. Veuillez choisir une heure après le changement.</translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer pages do not advance.</source>
        <translation>Les pages de réponse du serveur Exchange n&apos;avancent pas.</translation>
    </message>
    <message>
        <source>EWS Connection wasn&apos;t set properly.</source>
        <translation>La connexion EWS n&apos;a pas été correctement configurée.</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t found.</source>
        <translation>Dossier introuvable.</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>L&apos;opération a été annulée.</translation>
    </message>
    <message>
        <source>The Exchange server did not answer within %1 seconds.</source>
        <translation>Le serveur Exchange n&apos;a pas répondu dans les %1 secondes.</translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer is larger than %1 MB.</source>
        <translation>La réponse du serveur Exchange dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>Received content of invalid Content-Type setting: %1 - SOAP expects &quot;text/xml&quot;</source>
        <translation>Contenu reçu avec un Content-Type non valide : %1 - SOAP attend &quot;text/xml&quot;</translation>
    </message>
    <message>
        <source>Custom field doesn&apos;t found.</source>
        <translation>Champ personnalisé introuvable.</translation>
    </message>
    <message>
        <source>This contact is readonly.</source>
        <translation>Ce contact est en lecture seule.</translation>
    </message>
    <message>
        <source>Writing contacts to Exchange is not supported.</source>
        <translation>L&apos;écriture de contacts dans Exchange n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer is not valid XML: %1 (at byte %2).</source>
        <translation>La réponse du serveur Exchange n&apos;est pas du XML valide : %1 (à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>Usage: pagora-cli contacts books
       pagora-cli contacts list BOOK
       pagora-cli contacts search TEXT [--book BOOK ...]
A contact line holds the display name, the e-mail address and each number that can
receive an SMS as KIND=NUMBER, separated by tabs. search looks in the books of the
AddressBooks setting unless --book names others.</source>
        <translation>Usage : pagora-cli contacts books
        pagora-cli contacts list CARNET
        pagora-cli contacts search TEXTE [--book CARNET ...]
Une ligne de contact contient le nom affiché, l&apos;adresse e-mail et chaque numéro qui peut
recevoir un SMS sous la forme TYPE=NUMÉRO, séparés par des tabulations. search cherche
dans les carnets du paramètre AddressBooks, sauf si --book en nomme d&apos;autres.</translation>
    </message>
    <message>
        <source>The provider did not answer.</source>
        <translation>Le fournisseur n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The provider %1 has no address books.</source>
        <translation>Le fournisseur %1 n&apos;a pas de carnet d&apos;adresses.</translation>
    </message>
    <message>
        <source>Reading messages from Exchange is not supported.</source>
        <translation>La lecture des messages d&apos;Exchange n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>Please fill the Exchange Login in Settings window.</source>
        <translation>Veuillez saisir l&apos;identifiant Exchange dans la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>Please fill the Exchange Password in Settings window.</source>
        <translation>Veuillez saisir le mot de passe Exchange dans la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>Please fill the Exchange URL in Settings window.</source>
        <translation>Veuillez saisir l&apos;URL Exchange dans la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>The Exchange server did not accept the message.</source>
        <translation>Le serveur Exchange n&apos;a pas accepté le message.</translation>
    </message>
    <message>
        <source>The scheduled time %1 has already passed.</source>
        <translation>L&apos;heure planifiée %1 est déjà passée.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Contacts</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Envoyer</translation>
    </message>
    <message>
        <source>Load &amp;vCard...</source>
        <translation>Charger une &amp;vCard...</translation>
    </message>
    <message>
        <source>&amp;Load template...</source>
        <translation>&amp;Charger un modèle...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Enregistrer comme &amp;modèle...</translation>
    </message>
    <message>
        <source>Save as te&amp;xt...</source>
        <translation>Enregistrer en tant que &amp;texte...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Address book...</source>
        <translation>&amp;Carnet d&apos;adresses...</translation>
    </message>
    <message>
        <source>&amp;Groups editor...</source>
        <translation>É&amp;diteur de groupes...</translation>
    </message>
    <message>
        <source>&amp;Save to csv...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>A&amp;dd from csv...</source>
        <translation>&amp;Ajouter depuis un CSV...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Dial plan configuration...</source>
        <translation>Configuration du plan de &amp;numérotation...</translation>
    </message>
    <message>
        <source>SMS &amp;Journal</source>
        <translation>&amp;Journal des SMS</translation>
    </message>
    <message>
        <source>Discussion &amp;thread</source>
        <translation>&amp;Fil de discussion</translation>
    </message>
    <message>
        <source>S&amp;cheduled SMS list</source>
        <translation>&amp;Liste des SMS planifiés</translation>
    </message>
    <message>
        <source>&amp;Edit scheduled SMS</source>
        <translation>&amp;Modifier un SMS planifié</translation>
    </message>
    <message>
        <source>Quick &amp;user&apos;s guide</source>
        <translation>&amp;Guide rapide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Quick &amp;configuration guide</source>
        <translation>Guide rapide de &amp;configuration</translation>
    </message>
    <message>
        <source>SMS Client &amp;manual</source>
        <translation>&amp;Manuel du client SMS</translation>
    </message>
    <message>
        <source>Pagora &amp;documentation</source>
        <translation>&amp;Documentation de Pagora</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Send the SMS to the recipients (Ctrl+D)</source>
        <translation>Envoyer le SMS aux destinataires (Ctrl+D)</translation>
    </message>
    <message>
        <source>Close the window (Esc)</source>
        <translation>Fermer la fenêtre (Échap)</translation>
    </message>
    <message>
        <source>Pick recipients from the address books</source>
        <translation>Choisir des destinataires dans les carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Provider, gateway and language settings</source>
        <translation>Paramètres du fournisseur, de la passerelle et de la langue</translation>
    </message>
    <message>
        <source>Ask the gateway for the journal of the messages sent</source>
        <translation>Demander à la passerelle le journal des messages envoyés</translation>
    </message>
    <message>
        <source>Ask the gateway for the messages exchanged with a number</source>
        <translation>Demander à la passerelle les messages échangés avec un numéro</translation>
    </message>
    <message>
        <source>Send the SMS now instead?</source>
        <translation>Envoyer le SMS maintenant à la place ?</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535.</source>
        <translation>Veuillez saisir un port de 1 à 65535.</translation>
    </message>
    <message>
        <source>The sender address is not valid.</source>
        <translation>L&apos;adresse de l&apos;expéditeur n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Associate outgoing messages with recipient in mailbox</source>
        <translation>Associer les messages sortants au destinataire dans la boîte aux lettres</translation>
    </message>
    <message>
        <source>Sender address</source>
        <translation>Adresse de l&apos;expéditeur</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>l&apos;identifiant</translation>
    </message>
    <message>
        <source>Could not connect to the provider, so its address books cannot be listed.</source>
        <translation>Connexion au fournisseur impossible : ses carnets d&apos;adresses ne peuvent pas être affichés.</translation>
    </message>
    <message>
        <source>Discard the changes?</source>
        <translation>Abandonner les modifications ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD.</source>
        <translation>« %1 » n&apos;est pas une date de la forme AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>Please check your mailbox.</source>
        <translation>Veuillez consulter votre boîte aux lettres.</translation>
    </message>
    <message>
        <source>Give either --all or the ids of the SMS (--id N ...).</source>
        <translation>Indiquez soit --all, soit les identifiants des SMS (--id N ...).</translation>
    </message>
    <message>
        <source>No SMS with the id %1 was sent in that period.</source>
        <translation>Aucun SMS portant l&apos;identifiant %1 n&apos;a été envoyé pendant cette période.</translation>
    </message>
    <message>
        <source>Please select SMS for journal request</source>
        <translation>Veuillez sélectionner des SMS pour la demande de journal</translation>
    </message>
    <message>
        <source>Journal request was sent successfully.</source>
        <translation>La demande de journal a été envoyée.</translation>
    </message>
    <message>
        <source>Journal request could not be sent.</source>
        <translation>La demande de journal n&apos;a pas pu être envoyée.</translation>
    </message>
    <message>
        <source>Discussion thread request was sent successfully.</source>
        <translation>La demande de fil de discussion a été envoyée.</translation>
    </message>
    <message>
        <source>Discussion thread request could not be sent.</source>
        <translation>La demande de fil de discussion n&apos;a pas pu être envoyée.</translation>
    </message>
    <message>
        <source>Request was sent successfully.</source>
        <translation>La demande a été envoyée.</translation>
    </message>
    <message>
        <source>Request could not be sent.</source>
        <translation>La demande n&apos;a pas pu être envoyée.</translation>
    </message>
    <message>
        <source>Please input GUID</source>
        <translation>Veuillez saisir le GUID</translation>
    </message>
    <message>
        <source>Give one of --delete, --hold and --release.</source>
        <translation>Indiquez une seule des options --delete, --hold et --release.</translation>
    </message>
    <message>
        <source>Nothing to do: give --new-date or one of --delete, --hold and --release.</source>
        <translation>Rien à faire : indiquez --new-date ou l&apos;une des options --delete, --hold et --release.</translation>
    </message>
    <message>
        <source>&quot;To&quot; date should be greater than &quot;From&quot; date.</source>
        <translation>La date « au » doit être postérieure à la date « Du ».</translation>
    </message>
    <message>
        <source>Please fill in the &quot;Phone Numbers&quot; before sending a request.</source>
        <translation>Veuillez remplir les « Numéros de téléphone » avant d&apos;envoyer une demande.</translation>
    </message>
    <message>
        <source>Phone number list contains wrong phone number(s) (only numerals are allowed)</source>
        <translation>La liste contient des numéros de téléphone incorrects (seuls les chiffres sont autorisés)</translation>
    </message>
    <message>
        <source>Edit scheduled SMS</source>
        <translation>Modifier un SMS planifié</translation>
    </message>
    <message>
        <source>Change Send Date</source>
        <translation>Modifier la date d&apos;envoi</translation>
    </message>
    <message>
        <source>Apply Command</source>
        <translation>Appliquer la commande</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Libérer</translation>
    </message>
    <message>
        <source>Request of scheduled SMS list</source>
        <translation>Demande de la liste des SMS planifiés</translation>
    </message>
    <message>
        <source>Select SMSes with creation date:</source>
        <translation>Sélectionner les SMS dont la date de création est :</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Phone numbers:</source>
        <translation>Numéros de téléphone :</translation>
    </message>
    <message>
        <source>Get phone numbers from Address Book</source>
        <translation>Prendre les numéros dans le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Envoyer la demande</translation>
    </message>
    <message>
        <source>SMS Journal</source>
        <translation>Journal des SMS</translation>
    </message>
    <message>
        <source>Select / Deselect All</source>
        <translation>Tout sélectionner / désélectionner</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Recipients count</source>
        <translation>Nombre de destinataires</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Count: </source>
        <translation>Nombre : </translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Sélectionnés : </translation>
    </message>
    <message>
        <source>Usage: pagora-cli dialplan test [--file FILE] NUMBER...
       pagora-cli dialplan check [FILE]
Without a file, the dial plan of the settings is used.</source>
        <translation>Usage : pagora-cli dialplan test [--file FICHIER] NUMÉRO...
        pagora-cli dialplan check [FICHIER]
Sans fichier, le plan de numérotation des paramètres est utilisé.</translation>
    </message>
    <message>
        <source>Cannot load dial plan. </source>
        <translation>Impossible de charger le plan de numérotation. </translation>
    </message>
    <message>
        <source>Number &quot;%1&quot;</source>
        <translation>Numéro « %1 »</translation>
    </message>
    <message>
        <source>Cleaned of punctuation: &quot;%1&quot;</source>
        <translation>Sans ponctuation : « %1 »</translation>
    </message>
    <message>
        <source>This is not a valid phone number: sending would refuse it.</source>
        <translation>Ce n&apos;est pas un numéro de téléphone valide : l&apos;envoi le refuserait.</translation>
    </message>
    <message>
        <source>There is no dial plan file (%1): numbers are sent as typed.</source>
        <translation>Il n&apos;y a pas de fichier de plan de numérotation (%1) : les numéros sont envoyés tels que saisis.</translation>
    </message>
    <message>
        <source>disabled, skipped</source>
        <translation>désactivé, ignoré</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>ne correspond pas</translation>
    </message>
    <message>
        <source>matched, no rule: &quot;%1&quot; stays</source>
        <translation>correspond, aucune règle : « %1 » reste</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>%1 : « %2 » -&gt; « %3 »</translation>
    </message>
    <message>
        <source>final: the plan stops here</source>
        <translation>final : le plan s&apos;arrête ici</translation>
    </message>
    <message>
        <source>No result: the number cannot be converted.</source>
        <translation>Aucun résultat : le numéro ne peut pas être converti.</translation>
    </message>
    <message>
        <source>Result: &quot;%1&quot;</source>
        <translation>Résultat : « %1 »</translation>
    </message>
    <message>
        <source>Dial plan configuration</source>
        <translation>Configuration du plan de numérotation</translation>
    </message>
    <message>
        <source>№</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Test a number</source>
        <translation>Tester un numéro</translation>
    </message>
    <message>
        <source>Type a phone number to see what the dial plan makes of it</source>
        <translation>Saisissez un numéro de téléphone pour voir ce qu&apos;en fait le plan de numérotation</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Ajouter une règle</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Modifier la règle</translation>
    </message>
    <message>
        <source>Delete rule(s)</source>
        <translation>Supprimer la/les règle(s)</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Importer la liste</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Delete selected rule(s)?</source>
        <translation>Supprimer la/les règle(s) sélectionnée(s) ?</translation>
    </message>
    <message>
        <source>Cannot save dial plan. </source>
        <translation>Impossible d&apos;enregistrer le plan de numérotation. </translation>
    </message>
    <message>
        <source>Export complete.</source>
        <translation>Exportation terminée.</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>Fichier XML</translation>
    </message>
    <message>
        <source>Any file</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Load dial plan...</source>
        <translation>Charger le plan de numérotation...</translation>
    </message>
    <message>
        <source>Save dial plan...</source>
        <translation>Enregistrer le plan de numérotation...</translation>
    </message>
    <message>
        <source>Dial plan.xml</source>
        <translation>Plan de numérotation.xml</translation>
    </message>
    <message>
        <source>Add new rule</source>
        <translation>Ajouter une nouvelle règle</translation>
    </message>
    <message>
        <source>Activate the rule</source>
        <translation>Activer la règle</translation>
    </message>
    <message>
        <source>Mark this rule as Active (enable the rule).</source>
        <translation>Marquer cette règle comme active (activer la règle).</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace the first occurrence</source>
        <translation>Remplacer la première occurrence</translation>
    </message>
    <message>
        <source>Select the rule from the list.</source>
        <translation>Choisissez la règle dans la liste.</translation>
    </message>
    <message>
        <source>Position in rules list</source>
        <translation>Position dans la liste des règles</translation>
    </message>
    <message>
        <source>Position in rules list where this rule will be added/moved (1-based).</source>
        <translation>Position dans la liste des règles où cette règle sera ajoutée/déplacée (à partir de 1).</translation>
    </message>
    <message>
        <source>Make it Final</source>
        <translation>La rendre finale</translation>
    </message>
    <message>
        <source>Mark this rule as Final.</source>
        <translation>Marquer cette règle comme finale.</translation>
    </message>
    <message>
        <source>Enter the phone number position (1-based).</source>
        <translation>Saisissez la position dans le numéro de téléphone (à partir de 1).</translation>
    </message>
    <message>
        <source>Enter the prefix to insert.</source>
        <translation>Saisissez le préfixe à insérer.</translation>
    </message>
    <message>
        <source>Enter the substring to insert.</source>
        <translation>Saisissez le texte à insérer.</translation>
    </message>
    <message>
        <source>in position</source>
        <translation>à la position</translation>
    </message>
    <message>
        <source>Enter the amount of symbols.</source>
        <translation>Saisissez le nombre de caractères.</translation>
    </message>
    <message>
        <source>from position</source>
        <translation>à partir de la position</translation>
    </message>
    <message>
        <source>Enter the old substring.</source>
        <translation>Saisissez l&apos;ancien texte.</translation>
    </message>
    <message>
        <source>with</source>
        <translation>par</translation>
    </message>
    <message>
        <source>Enter the new substring.</source>
        <translation>Saisissez le nouveau texte.</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>Saisie non valide.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nom affiché</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Office phone</source>
        <translation>Téléphone bureau</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Téléphone domicile</translation>
    </message>
    <message>
        <source>Company phone</source>
        <translation>Téléphone société</translation>
    </message>
    <message>
        <source>Assistant phone</source>
        <translation>Téléphone assistant</translation>
    </message>
    <message>
        <source>Other phone</source>
        <translation>Autre téléphone</translation>
    </message>
    <message>
        <source>Office phone 2</source>
        <translation>Téléphone bureau 2</translation>
    </message>
    <message>
        <source>Radio phone</source>
        <translation>Radiotéléphone</translation>
    </message>
    <message>
        <source>Home phone 2</source>
        <translation>Téléphone domicile 2</translation>
    </message>
    <message>
        <source>Callback phone</source>
        <translation>Téléphone de rappel</translation>
    </message>
    <message>
        <source>Car phone</source>
        <translation>Téléphone de voiture</translation>
    </message>
    <message>
        <source>ISDN phone</source>
        <translation>Téléphone RNIS</translation>
    </message>
    <message>
        <source>Pager number</source>
        <translation>Numéro de pager</translation>
    </message>
    <message>
        <source>E-Mail address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation>Numéro de téléphone mobile</translation>
    </message>
    <message>
        <source>Office phone number</source>
        <translation>Numéro de téléphone bureau</translation>
    </message>
    <message>
        <source>Home phone number</source>
        <translation>Numéro de téléphone domicile</translation>
    </message>
    <message>
        <source>Company phone number</source>
        <translation>Numéro de téléphone société</translation>
    </message>
    <message>
        <source>Assistant&apos;s phone number</source>
        <translation>Numéro de téléphone de l&apos;assistant</translation>
    </message>
    <message>
        <source>Other phone number</source>
        <translation>Autre numéro de téléphone</translation>
    </message>
    <message>
        <source>Office phone number 2</source>
        <translation>Numéro de téléphone bureau 2</translation>
    </message>
    <message>
        <source>Radio phone number</source>
        <translation>Numéro de radiotéléphone</translation>
    </message>
    <message>
        <source>Home phone number 2</source>
        <translation>Numéro de téléphone domicile 2</translation>
    </message>
    <message>
        <source>Callback phone number</source>
        <translation>Numéro de rappel</translation>
    </message>
    <message>
        <source>Car phone number</source>
        <translation>Numéro de téléphone de voiture</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>Office fax number</source>
        <translation>Numéro de fax bureau</translation>
    </message>
    <message>
        <source>Home fax number</source>
        <translation>Numéro de fax domicile</translation>
    </message>
    <message>
        <source>ISDN number</source>
        <translation>Numéro RNIS</translation>
    </message>
    <message>
        <source>Column selection</source>
        <translation>Choix des colonnes</translation>
    </message>
    <message>
        <source>Select phone numbers</source>
        <translation>Choisir les numéros de téléphone</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Rechercher dans</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Liste des contacts</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message>
        <source>Count contacts</source>
        <translation>Nombre de contacts</translation>
    </message>
    <message>
        <source>GroupWise address book name</source>
        <translation>Nom du carnet d&apos;adresses GroupWise</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Selected phone numbers</source>
        <translation>Numéros de téléphone choisis</translation>
    </message>
    <message>
        <source>Edit groups...</source>
        <translation>Modifier les groupes...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Check address book</source>
        <translation>Vérifier le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Edit priorities...</source>
        <translation>Modifier les priorités...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Pagora groups</source>
        <translation>Groupes Pagora</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Carnets d&apos;adresses</translation>
    </message>
    <message>
        <source>Group list</source>
        <translation>Liste des groupes</translation>
    </message>
    <message>
        <source>Book list</source>
        <translation>Liste des carnets</translation>
    </message>
    <message>
        <source>Loading was cancelled: the list is incomplete (%1 contacts read).</source>
        <translation>Le chargement a été annulé : la liste est incomplète (%1 contacts lus).</translation>
    </message>
    <message>
        <source>Contact does not contain phone numbers.</source>
        <translation>Le contact ne contient aucun numéro de téléphone.</translation>
    </message>
    <message>
        <source>Group is empty.</source>
        <translation>Le groupe est vide.</translation>
    </message>
    <message>
        <source>Users added</source>
        <translation>Utilisateurs ajoutés</translation>
    </message>
    <message>
        <source>Users already in list</source>
        <translation>Utilisateurs déjà dans la liste</translation>
    </message>
    <message>
        <source>Users without phone numbers</source>
        <translation>Utilisateurs sans numéro de téléphone</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Users with phone numbers</source>
        <translation>Utilisateurs avec numéro de téléphone</translation>
    </message>
    <message>
        <source>The following phone numbers are already in the phone number list: %1</source>
        <translation>Les numéros suivants figurent déjà dans la liste : %1</translation>
    </message>
    <message>
        <source>Set default field priorities for address book</source>
        <translation>Définir les priorités des champs pour le carnet d&apos;adresses</translation>
    </message>
    <message>
        <source>Available phone fields</source>
        <translation>Champs téléphoniques disponibles</translation>
    </message>
    <message>
        <source>Priorities for selected address book</source>
        <translation>Priorités du carnet d&apos;adresses choisi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 read</source>
        <translation>%1 lus</translation>
    </message>
    <message>
        <source>Not available while the SMS is being sent.</source>
        <translation>Indisponible pendant l&apos;envoi du SMS.</translation>
    </message>
    <message>
        <source>Error occured while working with address books.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;utilisation des carnets d&apos;adresses.</translation>
    </message>
    <message>
        <source>Usage: pagora-cli signin google [--no-browser]
Prints the Google sign-in address, opens it in the browser (unless --no-browser) and
waits up to 5 minutes for the sign-in; then stores the account for the Gmail provider.</source>
        <translation>Usage : pagora-cli signin google [--no-browser]
Affiche l&apos;adresse de connexion Google, l&apos;ouvre dans le navigateur (sauf avec --no-browser) et
attend la connexion jusqu&apos;à 5 minutes ; enregistre ensuite le compte pour le fournisseur Gmail.</translation>
    </message>
    <message>
        <source>Pagora could not open your browser. Please open the address above in a browser.</source>
        <translation>Pagora n&apos;a pas pu ouvrir votre navigateur. Veuillez ouvrir l&apos;adresse ci-dessus dans un navigateur.</translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your browser…</source>
        <translation>En attente de votre connexion dans le navigateur…</translation>
    </message>
    <message>
        <source>No sign-in within %1 minutes.</source>
        <translation>Aucune connexion en %1 minutes.</translation>
    </message>
    <message>
        <source>The sign-in succeeded but the account could not be stored in the settings.</source>
        <translation>La connexion a réussi, mais le compte n&apos;a pas pu être enregistré dans les paramètres.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Connecté en tant que %1.</translation>
    </message>
    <message>
        <source>The Google contacts feed points to another server: %1</source>
        <translation>Le flux de contacts Google renvoie vers un autre serveur : %1</translation>
    </message>
    <message>
        <source>The Google contacts feed gave an empty answer.</source>
        <translation>Le flux de contacts Google a donné une réponse vide.</translation>
    </message>
    <message>
        <source>The Google contacts feed gave an answer that is not XML: %1</source>
        <translation>Le flux de contacts Google a donné une réponse qui n&apos;est pas du XML : %1</translation>
    </message>
    <message>
        <source>The Google contacts feed keeps giving pages it has given already.</source>
        <translation>Le flux de contacts Google renvoie sans cesse des pages déjà reçues.</translation>
    </message>
    <message>
        <source>Signing in to Google needs the client ID and client secret that Google issued for this installation, and none are set on this computer. An administrator sets them with:</source>
        <translation>La connexion à Google nécessite l&apos;identifiant client et le secret client que Google a délivrés pour cette installation, et aucun n&apos;est défini sur cet ordinateur. Un administrateur les définit avec :</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Le serveur n&apos;a pas répondu dans les %1 secondes.</translation>
    </message>
    <message>
        <source>no complete answer within %1 s from %2</source>
        <translation>aucune réponse complète de %2 en %1 s</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>La réponse du serveur dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The Google token service gave an answer that is not JSON.</source>
        <translation>Le service de jetons Google a donné une réponse qui n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>The Google token service gave no access token.</source>
        <translation>Le service de jetons Google n&apos;a fourni aucun jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>The Google user information service gave an answer that is not JSON.</source>
        <translation>Le service d&apos;informations utilisateur de Google a donné une réponse qui n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>Google did not tell the account&apos;s e-mail address.</source>
        <translation>Google n&apos;a pas indiqué l&apos;adresse e-mail du compte.</translation>
    </message>
    <message>
        <source>Pagora cannot wait for the browser&apos;s answer: %1</source>
        <translation>Pagora ne peut pas attendre la réponse du navigateur : %1</translation>
    </message>
    <message>
        <source>You can close this tab and return to Pagora</source>
        <translation>Vous pouvez fermer cet onglet et revenir à Pagora</translation>
    </message>
    <message>
        <source>This is not the sign-in answer Pagora is waiting for. Please start the sign-in again.</source>
        <translation>Ce n&apos;est pas la réponse de connexion qu&apos;attend Pagora. Veuillez recommencer la connexion.</translation>
    </message>
    <message>
        <source>The sign-in was refused in the browser (%1).</source>
        <translation>La connexion a été refusée dans le navigateur (%1).</translation>
    </message>
    <message>
        <source>Google gave no refresh token.</source>
        <translation>Google n&apos;a fourni aucun jeton d&apos;actualisation.</translation>
    </message>
    <message>
        <source>The Google People API refused the request (%1): %2</source>
        <translation>L&apos;API Google People a refusé la requête (%1) : %2</translation>
    </message>
    <message>
        <source>The Google People API keeps giving pages it has given already.</source>
        <translation>L&apos;API Google People renvoie sans cesse des pages déjà reçues.</translation>
    </message>
    <message>
        <source>The Google People API gave an answer that is not JSON.</source>
        <translation>L&apos;API Google People a donné une réponse qui n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>The Google People API gave an answer that Pagora cannot read.</source>
        <translation>L&apos;API Google People a donné une réponse que Pagora ne sait pas lire.</translation>
    </message>
    <message>
        <source>Open the browser again</source>
        <translation>Rouvrir le navigateur</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l&apos;adresse</translation>
    </message>
    <message>
        <source>Pagora could not open your browser. Please open the address below in a browser.</source>
        <translation>Pagora n&apos;a pas pu ouvrir votre navigateur. Veuillez ouvrir l&apos;adresse ci-dessous dans un navigateur.</translation>
    </message>
    <message>
        <source>expected an address such as https://host.example</source>
        <translation>une adresse telle que https://host.example est attendue</translation>
    </message>
    <message>
        <source>expected people or gdata</source>
        <translation>people ou gdata est attendu</translation>
    </message>
    <message>
        <source>expected a host and a port such as smtp.example.com:465</source>
        <translation>un hôte et un port tels que smtp.example.com:465 sont attendus</translation>
    </message>
    <message>
        <source>Add new contact</source>
        <translation>Ajouter un nouveau contact</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Informations du contact</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numéros de téléphone</translation>
    </message>
    <message>
        <source>Groups editor</source>
        <translation>Éditeur de groupes</translation>
    </message>
    <message>
        <source>GroupWise E-mail</source>
        <translation>E-mail GroupWise</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Add contact...</source>
        <translation>Ajouter un contact...</translation>
    </message>
    <message>
        <source>%1 has no address books. Type members in by hand with &quot;Add contact...&quot; in the menu of the member list.</source>
        <translation>%1 n&apos;a pas de carnet d&apos;adresses. Saisissez les membres à la main avec « Ajouter un contact... » dans le menu de la liste des membres.</translation>
    </message>
    <message>
        <source>Groups editor: %1</source>
        <translation>Éditeur de groupes : %1</translation>
    </message>
    <message>
        <source>%1 group already exists.</source>
        <translation>Le groupe %1 existe déjà.</translation>
    </message>
    <message>
        <source>Do you really want to delete this group?</source>
        <translation>Voulez-vous vraiment supprimer ce groupe ?</translation>
    </message>
    <message>
        <source>The local database did not take the change; the group is as it was.</source>
        <translation>La base de données locale n&apos;a pas accepté la modification ; le groupe est inchangé.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Rename group: %1</source>
        <translation>Renommer le groupe : %1</translation>
    </message>
    <message>
        <source>Please fill in the &quot;Name&quot;.</source>
        <translation>Veuillez remplir le champ « Nom ».</translation>
    </message>
    <message>
        <source>Group details: %1</source>
        <translation>Détails du groupe : %1</translation>
    </message>
    <message>
        <source>Please sign in to Google Services via the Settings window.</source>
        <translation>Veuillez vous connecter aux services Google dans la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>No GMail login. Please check settings.</source>
        <translation>Aucun identifiant GMail. Veuillez vérifier les paramètres.</translation>
    </message>
    <message>
        <source>GMail authorization error.</source>
        <translation>Erreur d&apos;autorisation GMail.</translation>
    </message>
    <message>
        <source>GMail SMTP authorization error.</source>
        <translation>Erreur d&apos;autorisation SMTP de GMail.</translation>
    </message>
    <message>
        <source>GMail address book</source>
        <translation>Carnet d&apos;adresses GMail</translation>
    </message>
    <message>
        <source>Company main</source>
        <translation>Entreprise (principal)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Other fax</source>
        <translation>Télécopie (autre)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Professionnel</translation>
    </message>
    <message>
        <source>Work fax</source>
        <translation>Télécopie (professionnel)</translation>
    </message>
    <message>
        <source>Work mobile</source>
        <translation>Mobile professionnel</translation>
    </message>
    <message>
        <source>Work pager</source>
        <translation>Récepteur d&apos;appel professionnel</translation>
    </message>
    <message>
        <source>  history [--from DATE] [--to DATE] [--search TEXT] [--json]
                                  list the SMS sent from this computer, newest first</source>
        <translation>  history [--from DATE] [--to DATE] [--search TEXTE] [--json]
                                  lister les SMS envoyés depuis cet ordinateur, les plus récents d&apos;abord</translation>
    </message>
    <message>
        <source>Sent &amp;messages...</source>
        <translation>Messa&amp;ges envoyés...</translation>
    </message>
    <message>
        <source>Replace what you have written with the recipients and text of the sent message?</source>
        <translation>Remplacer ce que vous avez écrit par les destinataires et le texte du message envoyé ?</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message>
        <source>Sent messages</source>
        <translation>Messages envoyés</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Text, name or number</source>
        <translation>Texte, nom ou numéro</translation>
    </message>
    <message>
        <source>Send &amp;again</source>
        <translation>Renvoy&amp;er</translation>
    </message>
    <message>
        <source>&amp;Copy text</source>
        <translation>&amp;Copier le texte</translation>
    </message>
    <message>
        <source>Request &amp;journal</source>
        <translation>Demander le &amp;journal</translation>
    </message>
    <message>
        <source>Ask the gateway for its journal of this message</source>
        <translation>Demander à la passerelle son journal de ce message</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>%1 of %2 messages</source>
        <translation>%1 sur %2 messages</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Usage: pagora [OPTIONS] [sms:NUMBERS?body=TEXT]
Options:
  -ph NUMBERS   recipients, separated by semicolons (&quot;_&quot; stands for a blank)
  -t TEXT       the message text, together with -ph (&quot;_&quot; stands for a blank)
  -re ADDRESS   answer the person with this e-mail address
  -rn NAME      that person&apos;s name
  -s SUBJECT    the subject of the mail being answered
  --version     print the version and exit
  --help        print this help and exit
While Pagora runs, starting it again opens a new message window in the running program.</source>
        <translation>Utilisation : pagora [OPTIONS] [sms:NUMÉROS?body=TEXTE]
Options :
  -ph NUMÉROS   destinataires, séparés par des points-virgules (« _ » représente une espace)
  -t TEXTE      le texte du message, avec -ph (« _ » représente une espace)
  -re ADRESSE   répondre à la personne de cette adresse e-mail
  -rn NOM       le nom de cette personne
  -s OBJET      l&apos;objet de l&apos;e-mail auquel on répond
  --version     afficher la version et quitter
  --help        afficher cette aide et quitter
Si Pagora est déjà lancé, un nouveau démarrage ouvre une nouvelle fenêtre de message dans le programme en cours.</translation>
    </message>
    <message>
        <source>Note: no secret service (desktop keyring) answers; passwords and tokens are kept scrambled in the settings file.</source>
        <translation>Remarque : aucun service de secrets (trousseau du bureau) ne répond ; les mots de passe et les jetons restent brouillés dans le fichier des paramètres.</translation>
    </message>
    <message>
        <source>Path not found.</source>
        <translation>Chemin introuvable.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>You do not have access to file.</source>
        <translation>Vous n&apos;avez pas accès au fichier.</translation>
    </message>
    <message>
        <source>You have no application associated with extension &quot;%1&quot;.</source>
        <translation>Aucune application n&apos;est associée à l&apos;extension « %1 ».</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>À : %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Cannot open document. </source>
        <translation>Impossible d&apos;ouvrir le document. </translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Xml file (*.xml)</source>
        <translation>Fichier XML (*.xml)</translation>
    </message>
    <message>
        <source>Save as template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>SMS Template.xml</source>
        <translation>Modèle SMS.xml</translation>
    </message>
    <message>
        <source>Cannot save this template. </source>
        <translation>Impossible d&apos;enregistrer ce modèle. </translation>
    </message>
    <message>
        <source>Template successfully saved.</source>
        <translation>Modèle enregistré avec succès.</translation>
    </message>
    <message>
        <source>Load template...</source>
        <translation>Charger un modèle...</translation>
    </message>
    <message>
        <source>Cannot load template. </source>
        <translation>Impossible de charger le modèle. </translation>
    </message>
    <message>
        <source>Text and recipients you entered will be lost, do you want to proceed?</source>
        <translation>Le texte et les destinataires saisis seront perdus. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Save as text...</source>
        <translation>Enregistrer en texte...</translation>
    </message>
    <message>
        <source>SMS.txt</source>
        <translation>SMS.txt</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>L&apos;exportation a échoué.</translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>L&apos;imprimante n&apos;a pas pu démarrer.</translation>
    </message>
    <message>
        <source>Load vCard...</source>
        <translation>Charger une vCard...</translation>
    </message>
    <message>
        <source>vCard file (*.vCard *.vcf)</source>
        <translation>Fichier vCard (*.vCard *.vcf)</translation>
    </message>
    <message>
        <source>Cannot load vCard. </source>
        <translation>Impossible de charger la vCard. </translation>
    </message>
    <message>
        <source>Csv file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export to csv...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>contacts.csv</source>
        <translation>contacts.csv</translation>
    </message>
    <message>
        <source>Import from csv...</source>
        <translation>Importer depuis un CSV...</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>L&apos;importation a échoué.</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Line %1 has fewer fields than the title line.</source>
        <translation>La ligne %1 a moins de champs que la ligne de titres.</translation>
    </message>
    <message>
        <source>Error writing to file. </source>
        <translation>Erreur d&apos;écriture dans le fichier. </translation>
    </message>
    <message>
        <source>Error reading file. </source>
        <translation>Erreur de lecture du fichier. </translation>
    </message>
    <message>
        <source>... and %1 more numbers already in the list</source>
        <translation>... et %1 autres numéros déjà dans la liste</translation>
    </message>
    <message>
        <source>  signin microsoft [--no-browser | --device-code]
                                  sign in to Microsoft 365 in the browser, or with a code
                                  on another device</source>
        <translation>  signin microsoft [--no-browser | --device-code]
                                  se connecter à Microsoft 365 dans le navigateur, ou avec un code
                                  sur un autre appareil</translation>
    </message>
    <message>
        <source>       pagora-cli signin microsoft [--no-browser | --device-code]
The same for the Microsoft 365 provider; with --device-code the sign-in happens on
another device with the code shown here.</source>
        <translation>       pagora-cli signin microsoft [--no-browser | --device-code]
De même pour le fournisseur Microsoft 365 ; avec --device-code, la connexion se fait sur
un autre appareil avec le code affiché ici.</translation>
    </message>
    <message>
        <source>To sign in, open %1 on any device and enter the code %2.</source>
        <translation>Pour vous connecter, ouvrez %1 sur n&apos;importe quel appareil et saisissez le code %2.</translation>
    </message>
    <message>
        <source>Waiting for you to sign in on the other device…</source>
        <translation>En attente de votre connexion sur l&apos;autre appareil…</translation>
    </message>
    <message>
        <source>Microsoft 365 refused the request (%1): %2</source>
        <translation>Microsoft 365 a refusé la requête (%1) : %2</translation>
    </message>
    <message>
        <source>Microsoft 365 points to another server: %1</source>
        <translation>Microsoft 365 renvoie vers un autre serveur : %1</translation>
    </message>
    <message>
        <source>Microsoft 365 keeps giving pages it has given already.</source>
        <translation>Microsoft 365 renvoie sans cesse des pages déjà renvoyées.</translation>
    </message>
    <message>
        <source>Microsoft 365 gave an answer that is not JSON.</source>
        <translation>Microsoft 365 a donné une réponse qui n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>Microsoft 365 gave an answer that Pagora cannot read.</source>
        <translation>Microsoft 365 a donné une réponse que Pagora ne peut pas lire.</translation>
    </message>
    <message>
        <source>Please sign in to Microsoft 365 via the Settings window.</source>
        <translation>Veuillez vous connecter à Microsoft 365 depuis la fenêtre Paramètres.</translation>
    </message>
    <message>
        <source>No Microsoft 365 login. Please check settings.</source>
        <translation>Aucun identifiant Microsoft 365. Veuillez vérifier les paramètres.</translation>
    </message>
    <message>
        <source>Microsoft 365 authorization error.</source>
        <translation>Erreur d&apos;autorisation Microsoft 365.</translation>
    </message>
    <message>
        <source>The sign-in code expired before the sign-in was completed.</source>
        <translation>Le code de connexion a expiré avant la fin de la connexion.</translation>
    </message>
    <message>
        <source>Microsoft 365 gave no refresh token.</source>
        <translation>Microsoft 365 n&apos;a fourni aucun jeton d&apos;actualisation.</translation>
    </message>
    <message>
        <source>Signing in to Microsoft 365 needs the sign-in authority of your organisation and the client ID of the application registered there, and they are not set on this computer. An administrator sets them with:</source>
        <translation>La connexion à Microsoft 365 nécessite l&apos;autorité de connexion de votre organisation et l&apos;ID client de l&apos;application qui y est inscrite, et ils ne sont pas définis sur cet ordinateur. Un administrateur les définit avec :</translation>
    </message>
    <message>
        <source>The Microsoft token service gave an answer that is not JSON.</source>
        <translation>Le service de jetons Microsoft a donné une réponse qui n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>The Microsoft token service gave no access token.</source>
        <translation>Le service de jetons Microsoft n&apos;a fourni aucun jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>The Microsoft sign-in service gave no device code.</source>
        <translation>Le service de connexion Microsoft n&apos;a fourni aucun code d&apos;appareil.</translation>
    </message>
    <message>
        <source>Microsoft 365 did not tell the account&apos;s e-mail address.</source>
        <translation>Microsoft 365 n&apos;a pas indiqué l&apos;adresse e-mail du compte.</translation>
    </message>
    <message>
        <source>Sign in to Microsoft 365</source>
        <translation>Se connecter à Microsoft 365</translation>
    </message>
    <message>
        <source>Microsoft 365</source>
        <translation>Microsoft 365</translation>
    </message>
    <message>
        <source>expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange), 5 (Microsoft 365) or 0 (automatic)</source>
        <translation>attendu 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange), 5 (Microsoft 365) ou 0 (automatique)</translation>
    </message>
    <message>
        <source>Please sign in to Microsoft 365.</source>
        <translation>Veuillez vous connecter à Microsoft 365.</translation>
    </message>
    <message>
        <source>No program on this computer provides the automation object &quot;%1&quot;.</source>
        <translation>Aucun programme de cet ordinateur ne fournit l&apos;objet d&apos;automatisation « %1 ».</translation>
    </message>
    <message>
        <source>The automation object has no member &quot;%1&quot;.</source>
        <translation>L&apos;objet d&apos;automatisation n&apos;a pas de membre « %1 ».</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; of the automation object cannot be written.</source>
        <translation>Le membre « %1 » de l&apos;objet d&apos;automatisation ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; was used on an automation value that holds no object.</source>
        <translation>Le membre « %1 » a été utilisé sur une valeur d&apos;automatisation qui ne contient aucun objet.</translation>
    </message>
    <message>
        <source>An automation value has the wrong type.</source>
        <translation>Une valeur d&apos;automatisation a un type incorrect.</translation>
    </message>
    <message>
        <source>Please install GroupWise Client in order to use Pagora Client, or choose another provider.</source>
        <translation>Veuillez installer le client GroupWise pour utiliser le client Pagora, ou choisissez un autre fournisseur.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Callback Phone Number</source>
        <translation>Numéro de rappel</translation>
    </message>
    <message>
        <source>Office Phone Number</source>
        <translation>Numéro de téléphone (bureau)</translation>
    </message>
    <message>
        <source>Home Phone Number</source>
        <translation>Numéro de téléphone (domicile)</translation>
    </message>
    <message>
        <source>Office Phone Number (Alt)</source>
        <translation>Numéro de téléphone (bureau, autre)</translation>
    </message>
    <message>
        <source>Cellular Phone Number</source>
        <translation>Numéro de téléphone portable</translation>
    </message>
    <message>
        <source>Radio Phone Number</source>
        <translation>Numéro de radiotéléphone</translation>
    </message>
    <message>
        <source>Car Phone Number</source>
        <translation>Numéro de téléphone de voiture</translation>
    </message>
    <message>
        <source>Other Phone Number</source>
        <translation>Autre numéro de téléphone</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Numéro de pager</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>Office Fax Number</source>
        <translation>Numéro de fax (bureau)</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Numéro de fax (domicile)</translation>
    </message>
    <message>
        <source>Telex Number</source>
        <translation>Numéro de télex</translation>
    </message>
    <message>
        <source>ISDN Number</source>
        <translation>Numéro RNIS</translation>
    </message>
    <message>
        <source>Assistant&apos;s Phone Number</source>
        <translation>Numéro de téléphone de l&apos;assistant</translation>
    </message>
    <message>
        <source>Home Phone Number (Alt)</source>
        <translation>Numéro de téléphone (domicile, autre)</translation>
    </message>
    <message>
        <source>TTY/TDD Phone Number</source>
        <translation>Numéro de téléphone TTY/TDD</translation>
    </message>
    <message>
        <source>Company Phone Number</source>
        <translation>Numéro de téléphone de la société</translation>
    </message>
    <message>
        <source>The proxy refused the connection: %1</source>
        <translation>Le proxy a refusé la connexion : %1</translation>
    </message>
    <message>
        <source>The server name or port is not valid.</source>
        <translation>Le nom du serveur ou le port n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server name %1 cannot be found.</source>
        <translation>Le nom de serveur %1 est introuvable.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection on port %2.</source>
        <translation>Le serveur %1 a refusé la connexion sur le port %2.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached on port %2 (%3).</source>
        <translation>Le serveur %1 est injoignable sur le port %2 (%3).</translation>
    </message>
    <message>
        <source>The server refused the log-in: %1</source>
        <translation>Le serveur a refusé la connexion du compte : %1</translation>
    </message>
    <message>
        <source>The server refused to start TLS: %1</source>
        <translation>Le serveur a refusé de démarrer TLS : %1</translation>
    </message>
    <message>
        <source>The server closed the connection before it accepted the mail.</source>
        <translation>Le serveur a fermé la connexion avant d&apos;accepter le message.</translation>
    </message>
    <message>
        <source>The server did not accept the mail: %1</source>
        <translation>Le serveur n&apos;a pas accepté le message : %1</translation>
    </message>
    <message>
        <source>Warning: the SMTP server %1 offers no STARTTLS, so the log-in goes over the network unencrypted.</source>
        <translation>Avertissement : le serveur SMTP %1 ne propose pas STARTTLS, la connexion du compte passe donc en clair sur le réseau.</translation>
    </message>
    <message>
        <source>This server offers no STARTTLS: the log-in goes unencrypted.</source>
        <translation>Ce serveur ne propose pas STARTTLS : la connexion passe en clair.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not made out for %1.</source>
        <translation>Le certificat du serveur n&apos;est pas établi pour %1.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1).</source>
        <translation>Le certificat du serveur n&apos;est pas approuvé (%1).</translation>
    </message>
    <message>
        <source>Certificate: %1; issued by: %2.</source>
        <translation>Certificat : %1 ; délivré par : %2.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation>La connexion à %1 a échoué : %2</translation>
    </message>
    <message>
        <source>Also trusted: the certificates in %1 (from the PAGORA_CA_FILE variable).</source>
        <translation>Également approuvés : les certificats de %1 (variable PAGORA_CA_FILE).</translation>
    </message>
    <message>
        <source>Also trusted: the certificates in %1 (set for this computer).</source>
        <translation>Également approuvés : les certificats de %1 (définis pour cet ordinateur).</translation>
    </message>
    <message>
        <source>The automation server &quot;%1&quot; could not be loaded: %2</source>
        <translation>Le serveur d’automatisation « %1 » n’a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an automation server library.</source>
        <translation>« %1 » n’est pas une bibliothèque de serveur d’automatisation.</translation>
    </message>
    <message>
        <source>The automation server &quot;%1&quot; refused to create an object (%2).</source>
        <translation>Le serveur d’automatisation « %1 » a refusé de créer un objet (%2).</translation>
    </message>
    <message>
        <source>Usage: pagora-cli addin register|unregister [LIBRARY]
Without a library, the add-in installed with this program.</source>
        <translation>Utilisation : pagora-cli addin register|unregister [BIBLIOTHÈQUE]
Sans bibliothèque, le complément installé avec ce programme.</translation>
    </message>
    <message>
        <source>No add-in is installed beside this program; name its library.</source>
        <translation>Aucun complément n’est installé à côté de ce programme ; indiquez sa bibliothèque.</translation>
    </message>
    <message>
        <source>The add-in %1 could not be registered (%2): the settings for every user of this computer could not be written.</source>
        <translation>Le complément %1 n’a pas pu être enregistré (%2) : les paramètres de tous les utilisateurs de cet ordinateur n’ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>The add-in %1 could not be unregistered (%2): the settings for every user of this computer could not be written.</source>
        <translation>L’enregistrement du complément %1 n’a pas pu être supprimé (%2) : les paramètres de tous les utilisateurs de cet ordinateur n’ont pas pu être écrits.</translation>
    </message>
    <message>
        <source>Registered the add-in %1.</source>
        <translation>Complément %1 enregistré.</translation>
    </message>
    <message>
        <source>Unregistered the add-in %1.</source>
        <translation>Enregistrement du complément %1 supprimé.</translation>
    </message>
    <message>
        <source>  addin register|unregister [LIBRARY]
                                  register the groupware add-in for every user of this
                                  computer, or remove it</source>
        <translation>  addin register|unregister [BIBLIOTHÈQUE]
                                  enregistrer le complément du logiciel de groupe pour tous
                                  les utilisateurs de cet ordinateur, ou le retirer</translation>
    </message>
    <message>
        <source>The library %1 lacks the function %2.</source>
        <translation>La fonction %2 manque dans la bibliothèque %1.</translation>
    </message>
    <message>
        <source>Printing is not available: its module could not be loaded.</source>
        <translation>L&apos;impression n&apos;est pas disponible : son module n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>The GUID text must not contain &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;&amp;&quot; or control characters.</source>
        <translation>Le texte du GUID ne doit contenir ni « &lt; », ni « &gt; », ni « &amp; », ni caractères de contrôle.</translation>
    </message>
    <message>
        <source>The provider refused the request.</source>
        <translation>Le fournisseur a refusé la demande.</translation>
    </message>
    <message>
        <source>Refused for %1 of %2 numbers: %3.</source>
        <translation>Refusé pour %1 numéros sur %2 : %3.</translation>
    </message>
    <message>
        <source>The send was cancelled.</source>
        <translation>L&apos;envoi a été annulé.</translation>
    </message>
    <message>
        <source>Not sent to %1 of %2 numbers, the send was cancelled: %3.</source>
        <translation>Non envoyé à %1 numéros sur %2, l&apos;envoi a été annulé : %3.</translation>
    </message>
    <message>
        <source>The SMS with the id %1 was not sent, so the gateway has no journal of it.</source>
        <translation>Le SMS d&apos;identifiant %1 n&apos;a pas été envoyé, la passerelle n&apos;en a donc pas de journal.</translation>
    </message>
    <message>
        <source>No SMS of that period was sent; no journal request was sent.</source>
        <translation>Aucun SMS de cette période n&apos;a été envoyé ; aucune demande de journal n&apos;a été envoyée.</translation>
    </message>
    <message>
        <source>None of these SMS was sent; no journal request was sent.</source>
        <translation>Aucun de ces SMS n&apos;a été envoyé ; aucune demande de journal n&apos;a été envoyée.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Non confirmé</translation>
    </message>
    <message>
        <source>The message was not sent.</source>
        <translation>Le message n&apos;a pas été envoyé.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Non envoyé : %1</translation>
    </message>
    <message>
        <source>No answer of the provider was recorded: the message is being sent, or its send was cut short.</source>
        <translation>Aucune réponse du fournisseur n&apos;a été enregistrée : le message est en cours d&apos;envoi, ou son envoi a été interrompu.</translation>
    </message>
    <message>
        <source>This message was not sent, so the gateway has no journal of it.</source>
        <translation>Ce message n&apos;a pas été envoyé, la passerelle n&apos;en a donc pas de journal.</translation>
    </message>
    <message>
        <source>The Exchange server did not confirm that the message was sent.</source>
        <translation>Le serveur Exchange n’a pas confirmé l’envoi du message.</translation>
    </message>
    <message>
        <source>The Exchange server gave an answer without a response code.</source>
        <translation>Le serveur Exchange a fourni une réponse sans code de réponse.</translation>
    </message>
    <message>
        <source>Microsoft 365 did not accept the message (%1).</source>
        <translation>Microsoft 365 n’a pas accepté le message (%1).</translation>
    </message>
    <message>
        <source>The Microsoft sign-in service gave a sign-in address or code that Pagora cannot use.</source>
        <translation>Le service de connexion Microsoft a fourni une adresse ou un code de connexion que Pagora ne peut pas utiliser.</translation>
    </message>
    <message>
        <source>The sign-in service gave an access token with characters an access token cannot have; nothing was sent.</source>
        <translation>Le service de connexion a fourni un jeton d’accès contenant des caractères interdits dans un jeton d’accès ; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The server refused the request (%1).</source>
        <translation>Le serveur a refusé la requête (%1).</translation>
    </message>
    <message>
        <source>A request header holds a line break; nothing was sent.</source>
        <translation>Un en-tête de la requête contient un saut de ligne ; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>statut %1</translation>
    </message>
    <message>
        <source>Put the damaged file aside and start a new local database?</source>
        <translation>Mettre le fichier endommagé de côté et commencer une nouvelle base de données locale ?</translation>
    </message>
    <message>
        <source>The damaged file %1 could not be renamed.</source>
        <translation>Le fichier endommagé %1 n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1.</source>
        <translation>Le fichier endommagé a été conservé sous le nom %1.</translation>
    </message>
    <message>
        <source>The local database %1 cannot be read: %2</source>
        <translation>La base de données locale %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>it holds none of the program&apos;s tables</source>
        <translation>elle ne contient aucune des tables du programme</translation>
    </message>
    <message>
        <source>The Exchange server refused to open the drafts folder: %1</source>
        <translation>Le serveur Exchange a refusé d&apos;ouvrir le dossier Brouillons : %1</translation>
    </message>
    <message>
        <source>Address book not found, left out of the search: %1</source>
        <translation>Carnet d&apos;adresses introuvable, exclu de la recherche : %1</translation>
    </message>
    <message>
        <source>%1 holds an address only: &quot;%2&quot; is saved.</source>
        <translation>%1 ne contient qu&apos;une adresse : « %2 » est enregistrée.</translation>
    </message>
    <message>
        <source>expected User.ReadBasic.All or User.Read.All</source>
        <translation>User.ReadBasic.All ou User.Read.All est attendu</translation>
    </message>
    <message>
        <source>The organisation&apos;s directory came without phone numbers. Numbers from the directory need the permission User.Read.All: an administrator grants it to the application for the whole organisation (admin consent) and then sets on this computer:</source>
        <translation>L&apos;annuaire de l&apos;organisation est arrivé sans numéros de téléphone. Les numéros de l&apos;annuaire nécessitent l&apos;autorisation User.Read.All : un administrateur l&apos;accorde à l&apos;application pour toute l&apos;organisation (consentement administrateur), puis définit sur cet ordinateur :</translation>
    </message>
    <message>
        <source>How to register the application with Google: Quick Configuration Guide (Help menu), section 6.</source>
        <translation>Comment enregistrer l&apos;application auprès de Google : guide rapide de configuration (menu Aide), section 6.</translation>
    </message>
    <message>
        <source>How to register the application with Microsoft 365: Quick Configuration Guide (Help menu), section 5.</source>
        <translation>Comment enregistrer l&apos;application auprès de Microsoft 365 : guide rapide de configuration (menu Aide), section 5.</translation>
    </message>
    <message>
        <source>The sign-in address, for a browser on this computer:</source>
        <translation>L&apos;adresse de connexion, pour un navigateur sur cet ordinateur :</translation>
    </message>
    <message>
        <source>Sign in with a code on another device</source>
        <translation>Se connecter avec un code sur un autre appareil</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Asking Microsoft 365 for a sign-in code…</source>
        <translation>Demande d&apos;un code de connexion à Microsoft 365…</translation>
    </message>
    <message>
        <source>On another device, open this address and enter the code:</source>
        <translation>Sur un autre appareil, ouvrez cette adresse et saisissez le code :</translation>
    </message>
    <message>
        <source>Time left: %1:%2</source>
        <translation>Temps restant : %1:%2</translation>
    </message>
    <message>
        <source>Add --remove-duplicates to send once to each handset.</source>
        <translation>Ajoutez --remove-duplicates pour n&apos;envoyer qu&apos;une fois à chaque téléphone.</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;. Ctrl+Z brings it back.</source>
        <translation>&quot;%1&quot; supprimé. Ctrl+Z le rétablit.</translation>
    </message>
    <message>
        <source>Removed all %1 recipients. Ctrl+Z brings them back.</source>
        <translation>Les %1 destinataires ont été supprimés. Ctrl+Z les rétablit.</translation>
    </message>
    <message>
        <source>No recipients</source>
        <translation>Aucun destinataire</translation>
    </message>
    <message>
        <source>  groups list | show NAME | create NAME | rename NAME NEW | delete NAME
  groups add NAME ENTRY... | remove NAME ENTRY...
                                  the local groups, whose names send to their members</source>
        <translation>  groups list | show NOM | create NOM | rename NOM NOUVEAU | delete NOM
  groups add NOM ENTRÉE... | remove NOM ENTRÉE...
                                  les groupes locaux, dont le nom envoie à leurs membres</translation>
    </message>
    <message>
        <source>Usage: pagora-cli groups list
       pagora-cli groups show NAME
       pagora-cli groups create NAME
       pagora-cli groups rename NAME NEW
       pagora-cli groups add NAME ENTRY...
       pagora-cli groups remove NAME ENTRY...
       pagora-cli groups delete NAME
show prints one member a line, the name and the number separated by a tab. An ENTRY
is a number or a name with the number in angle brackets, as in the To box; remove
finds members by the digits of their number. Deleting the last group leaves an
empty group &quot;Default&quot;, as the groups editor does.</source>
        <translation>Usage : pagora-cli groups list
        pagora-cli groups show NOM
        pagora-cli groups create NOM
        pagora-cli groups rename NOM NOUVEAU
        pagora-cli groups add NOM ENTRÉE...
        pagora-cli groups remove NOM ENTRÉE...
        pagora-cli groups delete NOM
show affiche un membre par ligne, le nom et le numéro séparés par une tabulation. Une
ENTRÉE est un numéro ou un nom suivi du numéro entre chevrons, comme dans le champ À ;
remove trouve les membres par les chiffres de leur numéro. Supprimer le dernier groupe
laisse un groupe vide « Default », comme le fait l&apos;éditeur de groupes.</translation>
    </message>
    <message>
        <source>There is no group &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de groupe « %1 ».</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>Un groupe doit avoir un nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the group &quot;%2&quot;.</source>
        <translation>« %1 » ne fait pas partie du groupe « %2 ».</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; has no members.</source>
        <translation>Le groupe « %1 » n&apos;a aucun membre.</translation>
    </message>
    <message>
        <source>Usage: pagora-cli COMMAND [ARGUMENTS]
Commands:
  send --to RECIPIENTS --text TEXT [OPTIONS]
                                  send an SMS (&quot;pagora-cli send --help&quot; for the options)
  count --text TEXT               print the encoding, the SMS segments and the
                                  characters that force UCS-2
  journal [--from DATE] [--to DATE] (--all | --id N ...)
                                  ask the gateway for the journal of SMS sent
  thread [--from DATE] [--to DATE] --to-numbers TEXT
                                  ask for the messages exchanged with numbers
  scheduled list [--from DATE] [--to DATE]
  scheduled command (--guid TEXT | --id N) [--new-date &quot;YYYY-MM-DD HH:MM&quot;]
                    [--delete | --hold | --release]
                                  list or change scheduled SMS at the gateway
  contacts books | list BOOK | search TEXT [--book BOOK ...]
                                  the provider&apos;s address books and contacts
  dialplan test [--file FILE] NUMBER...
                                  print how the dial plan converts each number,
                                  one step a line
  dialplan check [FILE]           check that every pattern of a dial plan is valid
  config get NAME                 print a setting as the program reads it
  config set [--machine] NAME VALUE
                                  write a setting (--machine: for every user)
  config list                     print every setting
  signin google [--no-browser]    sign in to Google in the browser for the Gmail provider</source>
        <translation>Usage : pagora-cli COMMANDE [ARGUMENTS]
Commandes :
  send --to DESTINATAIRES --text TEXTE [OPTIONS]
                                  envoyer un SMS (&quot;pagora-cli send --help&quot; pour les options)
  count --text TEXTE              afficher le codage, les segments SMS et les
                                  caractères qui imposent UCS-2
  journal [--from DATE] [--to DATE] (--all | --id N ...)
                                  demander à la passerelle le journal des SMS envoyés
  thread [--from DATE] [--to DATE] --to-numbers TEXTE
                                  demander les messages échangés avec des numéros
  scheduled list [--from DATE] [--to DATE]
  scheduled command (--guid TEXTE | --id N) [--new-date &quot;AAAA-MM-JJ HH:MM&quot;]
                    [--delete | --hold | --release]
                                  lister ou modifier les SMS planifiés à la passerelle
  contacts books | list CARNET | search TEXTE [--book CARNET ...]
                                  les carnets d&apos;adresses et les contacts du fournisseur
  dialplan test [--file FICHIER] NUMÉRO...
                                  montrer comment le plan de numérotation convertit
                                  chaque numéro, une étape par ligne
  dialplan check [FICHIER]        vérifier que chaque motif d&apos;un plan de numérotation est valide
  config get NOM                  afficher un paramètre tel que le programme le lit
  config set [--machine] NOM VALEUR
                                  écrire un paramètre (--machine : pour tous les utilisateurs)
  config list                     afficher tous les paramètres
  signin google [--no-browser]    se connecter à Google dans le navigateur (pour le fournisseur Gmail)</translation>
    </message>
    <message>
        <source>Give either --guid TEXT or the id of an SMS in the history (--id N).</source>
        <translation>Indiquez soit --guid TEXTE, soit le numéro d’un SMS de l’historique (--id N).</translation>
    </message>
    <message>
        <source>No SMS with the id %1 is in the history.</source>
        <translation>Aucun SMS portant le numéro %1 dans l’historique.</translation>
    </message>
    <message>
        <source>The SMS with the id %1 was not sent, so the gateway does not keep it.</source>
        <translation>Le SMS numéro %1 n’a pas été envoyé ; la passerelle ne le conserve donc pas.</translation>
    </message>
    <message>
        <source>The history could not note the command.</source>
        <translation>L’historique n’a pas pu noter la commande.</translation>
    </message>
    <message>
        <source>Usage: pagora-cli scheduled list [--from DATE] [--to DATE]
       pagora-cli scheduled command (--guid TEXT | --id N)
                                    [--new-date &quot;YYYY-MM-DD HH:MM&quot;]
                                    [--delete | --hold | --release]</source>
        <translation>Usage : pagora-cli scheduled list [--from DATE] [--to DATE]
        pagora-cli scheduled command (--guid TEXTE | --id N)
                                    [--new-date &quot;AAAA-MM-JJ HH:MM&quot;]
                                    [--delete | --hold | --release]</translation>
    </message>
    <message>
        <source>Release the SMS &quot;%1&quot; now?</source>
        <translation>Libérer le SMS « %1 » maintenant ?</translation>
    </message>
    <message>
        <source>Hold the SMS &quot;%1&quot; at the gateway until it is released?</source>
        <translation>Retenir le SMS « %1 » à la passerelle jusqu’à sa libération ?</translation>
    </message>
    <message>
        <source>Delete the SMS &quot;%1&quot; at the gateway? It will not be sent.</source>
        <translation>Supprimer le SMS « %1 » à la passerelle ? Il ne sera pas envoyé.</translation>
    </message>
    <message>
        <source>Send the SMS &quot;%1&quot; at %2 instead?</source>
        <translation>Envoyer plutôt le SMS « %1 » le %2 ?</translation>
    </message>
    <message>
        <source>Released %1</source>
        <translation>Libéré %1</translation>
    </message>
    <message>
        <source>Held %1</source>
        <translation>Retenu %1</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Supprimé %1</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Déplacé %1</translation>
    </message>
    <message>
        <source>No scheduled or held SMS in the history</source>
        <translation>Aucun SMS planifié ou retenu dans l’historique</translation>
    </message>
    <message>
        <source>Type or paste a GUID below, or choose an SMS</source>
        <translation>Saisissez ou collez un GUID ci-dessous, ou choisissez un SMS</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Retenu</translation>
    </message>
    <message>
        <source>&amp;Scheduled SMS</source>
        <translation>SMS &amp;planifiés</translation>
    </message>
    <message>
        <source>Scheduled for</source>
        <translation>Planifié pour</translation>
    </message>
    <message>
        <source>Sc&amp;heduled and held</source>
        <translation>Pla&amp;nifiés et retenus</translation>
    </message>
    <message>
        <source>Sche&amp;duled SMS</source>
        <translation>SMS plani&amp;fiés</translation>
    </message>
    <message>
        <source>Release, move, hold or delete the chosen SMS at the gateway</source>
        <translation>Libérer, déplacer, retenir ou supprimer le SMS choisi à la passerelle</translation>
    </message>
    <message>
        <source>&amp;Release now</source>
        <translation>&amp;Libérer maintenant</translation>
    </message>
    <message>
        <source>&amp;Change send time...</source>
        <translation>&amp;Changer l’heure d’envoi...</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Retenir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Change send time</source>
        <translation>Changer l’heure d’envoi</translation>
    </message>
    <message>
        <source>&amp;Send on:</source>
        <translation>&amp;Envoyer le :</translation>
    </message>
    <message>
        <source>Group members</source>
        <translation>Membres du groupe</translation>
    </message>
    <message>
        <source>&amp;Add contact...</source>
        <translation>&amp;Ajouter un contact...</translation>
    </message>
    <message>
        <source>Re&amp;move member</source>
        <translation>Reti&amp;rer le membre</translation>
    </message>
    <message>
        <source>Remove member</source>
        <translation>Retirer le membre</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Commande inconnue « %1 ».</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pattern(s) are not valid.</source>
        <translation>
            <numerusform>%1 : %2 motif sur %n n’est pas valide.</numerusform>
            <numerusform>%1 : %2 motifs sur %n ne sont pas valides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pattern(s), all valid.</source>
        <translation>
            <numerusform>%1 : %n motif, valide.</numerusform>
            <numerusform>%1 : %n motifs, tous valides.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>The file was saved as &quot;%1&quot;.</source>
        <translation>Le fichier a été enregistré sous « %1 ».</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Texte du message</translation>
    </message>
    <message>
        <source>The pattern must match the whole number. &quot;x&quot; is any digit, &quot;z&quot; a digit from 1 to 9, &quot;n&quot; a digit from 2 to 9, &quot;.&quot; one or more digits; every other character stands for itself, and ( | ) [ ] ? { } group and repeat.
Examples: &quot;0049.&quot; matches every number that starts with 0049; &quot;+491(5|6|7)x.&quot; every German mobile number in international form.</source>
        <translation>Le motif doit correspondre au numéro entier. « x » désigne un chiffre quelconque, « z » un chiffre de 1 à 9, « n » un chiffre de 2 à 9, « . » un ou plusieurs chiffres ; tout autre caractère se représente lui-même, et ( | ) [ ] ? { } groupent et répètent.
Exemples : « 0049. » correspond à tout numéro commençant par 0049 ; « +491(5|6|7)x. » à tout numéro mobile allemand au format international.</translation>
    </message>
    <message>
        <source>%1 begins with...</source>
        <translation>%1 commence par...</translation>
    </message>
    <message>
        <source>Loading books...</source>
        <translation>Chargement des carnets d’adresses...</translation>
    </message>
    <message>
        <source>The address books could not be read: %1</source>
        <translation>Impossible de lire les carnets d’adresses : %1</translation>
    </message>
    <message>
        <source>Loading was cancelled: the list is incomplete. Waiting for the provider to stop...</source>
        <translation>Le chargement a été annulé : la liste est incomplète. En attente de l’arrêt du fournisseur...</translation>
    </message>
    <message>
        <source>Load again</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>This address book has no contacts.</source>
        <translation>Ce carnet d’adresses ne contient aucun contact.</translation>
    </message>
    <message>
        <source>The contacts of &quot;%1&quot; could not be read: %2</source>
        <translation>Impossible de lire les contacts de « %1 » : %2</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>No contact&apos;s %1 begins with &quot;%2&quot;.</source>
        <translation>Aucun contact dont « %1 » commence par « %2 ».</translation>
    </message>
    <message>
        <source>Searching by another field finds some: %1.</source>
        <translation>La recherche dans un autre champ en trouve : %1.</translation>
    </message>
    <message>
        <source>These contacts do not contain phone numbers: %1</source>
        <translation>Ces contacts ne contiennent aucun numéro de téléphone : %1</translation>
    </message>
    <message>
        <source>Email provider is not available. The address books are shown once it is.</source>
        <translation>Le fournisseur de messagerie n’est pas disponible. Les carnets d’adresses s’afficheront dès qu’il le sera.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connexion en cours...</translation>
    </message>
    <message>
        <source>Loading contacts from &quot;%1&quot;...</source>
        <translation>Chargement des contacts de « %1 »...</translation>
    </message>
    <message>
        <source>Global Address List</source>
        <translation>Liste d’adresses globale</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the local group every store starts with</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>vCard files loaded</source>
        <translation>Fichiers vCard chargés</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Ren&amp;ommer</translation>
    </message>
    <message>
        <source>&amp;GUID</source>
        <translation>&amp;GUID</translation>
    </message>
    <message>
        <source>&amp;Change Send Date</source>
        <translation>&amp;Modifier la date d&apos;envoi</translation>
    </message>
    <message>
        <source>&amp;Apply Command</source>
        <translation>Appli&amp;quer la commande</translation>
    </message>
    <message>
        <source>  doctor [--json] [--send-test NUMBER]
                                  check the connection of the chosen provider step by
                                  step and name the step that fails</source>
        <translation>  doctor [--json] [--send-test NUMÉRO]
                                  vérifier la connexion du fournisseur choisi étape par
                                  étape et nommer l&apos;étape qui échoue</translation>
    </message>
    <message>
        <source>Usage: pagora-cli doctor [--json] [--send-test NUMBER]
Checks the connection of the chosen provider step by step (settings, dns, tcp, tls,
login, mailbox, gateway) and stops at the first step that fails. One line per step:
STEP, then ok, failed or skipped, then what was found, separated by tabs.
--json prints one JSON object per step (id, status, title, detail).
--send-test NUMBER sends one test SMS to NUMBER once every step passed.
Nothing is sent without --send-test. Exit code 0: every step passed; 1: a step failed.</source>
        <translation>Usage : pagora-cli doctor [--json] [--send-test NUMÉRO]
Vérifie la connexion du fournisseur choisi étape par étape (settings, dns, tcp, tls,
login, mailbox, gateway) et s&apos;arrête à la première étape qui échoue. Une ligne par étape :
ÉTAPE, puis ok, failed ou skipped, puis le résultat, séparés par des tabulations.
--json affiche un objet JSON par étape (id, status, title, detail).
--send-test NUMÉRO envoie un SMS de test à NUMÉRO une fois toutes les étapes réussies.
Rien n&apos;est envoyé sans --send-test. Code de sortie 0 : toutes les étapes réussies ; 1 : une étape a échoué.</translation>
    </message>
    <message>
        <source>Pagora connection test: this SMS may be ignored.</source>
        <translation>Test de connexion Pagora : ce SMS peut être ignoré.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Vérifier la connexion</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Steps of the connection check</source>
        <translation>Étapes de la vérification de la connexion</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Stops the connection check</source>
        <translation>Arrête la vérification de la connexion</translation>
    </message>
    <message>
        <source>Copy &amp;report</source>
        <translation>Copier le &amp;rapport</translation>
    </message>
    <message>
        <source>Copies the result of every step for the help desk, without passwords</source>
        <translation>Copie le résultat de chaque étape pour le support, sans mots de passe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Checking the connection of %1…</source>
        <translation>Vérification de la connexion de %1…</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La vérification a été annulée.</translation>
    </message>
    <message>
        <source>Every step passed.</source>
        <translation>Toutes les étapes ont réussi.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <source>Check &amp;connection</source>
        <translation>Vérifier la &amp;connexion</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>elle est vide</translation>
    </message>
    <message>
        <source>the part after @ is missing</source>
        <translation>la partie après le @ manque</translation>
    </message>
    <message>
        <source>The SMS gateway address is not set: enter it in Settings.</source>
        <translation>L&apos;adresse de la passerelle SMS n&apos;est pas définie : saisissez-la dans les paramètres.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: %2. Correct the SMS gateway address in Settings.</source>
        <translation>« %1 » n&apos;est pas une adresse e-mail : %2. Corrigez l&apos;adresse de la passerelle SMS dans les paramètres.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Encryption and certificate</source>
        <translation>Chiffrement et certificat</translation>
    </message>
    <message>
        <source>Log-in</source>
        <translation>Connexion au compte</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Boîte aux lettres</translation>
    </message>
    <message>
        <source>SMS gateway address</source>
        <translation>Adresse de la passerelle SMS</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>SMS de test</translation>
    </message>
    <message>
        <source>Not checked: an earlier step failed.</source>
        <translation>Non vérifié : une étape précédente a échoué.</translation>
    </message>
    <message>
        <source>The provider has no server of its own to reach.</source>
        <translation>Le fournisseur n&apos;a pas de serveur propre à joindre.</translation>
    </message>
    <message>
        <source>Pagora connection check</source>
        <translation>Vérification de la connexion Pagora</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Fournisseur : %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Heure : %1</translation>
    </message>
    <message>
        <source>%1 port %2</source>
        <translation>%1 port %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server name: correct it in Settings.</source>
        <translation>« %1 » n&apos;est pas un nom de serveur : corrigez-le dans les paramètres.</translation>
    </message>
    <message>
        <source>The proxy&apos;s name %1 cannot be resolved: check the proxy server in Settings and the network&apos;s name service.</source>
        <translation>Le nom du proxy %1 ne peut pas être résolu : vérifiez le serveur proxy dans les paramètres et le service de noms du réseau.</translation>
    </message>
    <message>
        <source>The name %1 cannot be resolved: check the server name in Settings and the network&apos;s name service.</source>
        <translation>Le nom %1 ne peut pas être résolu : vérifiez le nom du serveur dans les paramètres et le service de noms du réseau.</translation>
    </message>
    <message>
        <source>The name %1 was not resolved within %2 s: check the network&apos;s name service.</source>
        <translation>Le nom %1 n&apos;a pas été résolu en %2 s : vérifiez le service de noms du réseau.</translation>
    </message>
    <message>
        <source>%1 was resolved.</source>
        <translation>%1 a été résolu.</translation>
    </message>
    <message>
        <source>%1 is an address: there is no name to resolve.</source>
        <translation>%1 est une adresse : il n&apos;y a pas de nom à résoudre.</translation>
    </message>
    <message>
        <source>The proxy %1 is at %2.</source>
        <translation>Le proxy %1 est à l&apos;adresse %2.</translation>
    </message>
    <message>
        <source>%1 is at %2.</source>
        <translation>%1 est à l&apos;adresse %2.</translation>
    </message>
    <message>
        <source>Connected to %1 through the proxy %2.</source>
        <translation>Connecté à %1 via le proxy %2.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>The proxy refused its log-in (HTTP %1): check the proxy login and password in Settings.</source>
        <translation>Le proxy a refusé l&apos;identification (HTTP %1) : vérifiez l&apos;identifiant et le mot de passe du proxy dans les paramètres.</translation>
    </message>
    <message>
        <source>The proxy refused the connection to %1 (HTTP %2): ask the network administrator whether the proxy lets this port through.</source>
        <translation>Le proxy a refusé la connexion à %1 (HTTP %2) : demandez à l&apos;administrateur réseau si le proxy laisse passer ce port.</translation>
    </message>
    <message>
        <source>The proxy %1 cannot be reached (%2): check the proxy settings.</source>
        <translation>Le proxy %1 est injoignable (%2) : vérifiez les paramètres du proxy.</translation>
    </message>
    <message>
        <source>%1 refused the connection: check the port in Settings and that the server runs.</source>
        <translation>%1 a refusé la connexion : vérifiez le port dans les paramètres et que le serveur fonctionne.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 s: a firewall may block the port, or the server is down.</source>
        <translation>%1 n&apos;a pas répondu en %2 s : un pare-feu bloque peut-être le port, ou le serveur est arrêté.</translation>
    </message>
    <message>
        <source>The address starts with http://: the connection is not encrypted.</source>
        <translation>L&apos;adresse commence par http:// : la connexion n&apos;est pas chiffrée.</translation>
    </message>
    <message>
        <source>The certificate of %1 is valid and trusted.</source>
        <translation>Le certificat de %1 est valide et approuvé.</translation>
    </message>
    <message>
        <source>Switch SSL on in Settings if the server has a port for it.</source>
        <translation>Activez SSL dans les paramètres si le serveur a un port pour cela.</translation>
    </message>
    <message>
        <source>The server offers no STARTTLS: the connection is not encrypted, but no log-in goes over it.</source>
        <translation>Le serveur ne propose pas STARTTLS : la connexion n&apos;est pas chiffrée, mais aucune identification n&apos;y passe.</translation>
    </message>
    <message>
        <source>The TLS handshake with %1 failed: %2</source>
        <translation>La négociation TLS avec %1 a échoué : %2</translation>
    </message>
    <message>
        <source>%1 did not complete the TLS handshake within %2 s: check that the port and the SSL setting match.</source>
        <translation>%1 n&apos;a pas terminé la négociation TLS en %2 s : vérifiez que le port et le réglage SSL concordent.</translation>
    </message>
    <message>
        <source>The certificate of %1 was refused (%2).</source>
        <translation>Le certificat de %1 a été refusé (%2).</translation>
    </message>
    <message>
        <source>Certificate: %1; issued by: %2; valid from %3 to %4.</source>
        <translation>Certificat : %1 ; émis par : %2 ; valide du %3 au %4.</translation>
    </message>
    <message>
        <source>It is made out for %1.</source>
        <translation>Il est établi pour %1.</translation>
    </message>
    <message>
        <source>It is not made out for %1.</source>
        <translation>Il n&apos;est pas établi pour %1.</translation>
    </message>
    <message>
        <source>Trusted: the system&apos;s certificates.</source>
        <translation>Approuvés : les certificats du système.</translation>
    </message>
    <message>
        <source>Trusted: the system&apos;s certificates and %1.</source>
        <translation>Approuvés : les certificats du système et %1.</translation>
    </message>
    <message>
        <source>Ask the server&apos;s administrator for a certificate from a trusted issuer, or name the issuer&apos;s certificate in the CAFile setting.</source>
        <translation>Demandez à l&apos;administrateur du serveur un certificat d&apos;un émetteur approuvé, ou indiquez le certificat de l&apos;émetteur dans le paramètre CAFile.</translation>
    </message>
    <message>
        <source>The Exchange URL &quot;%1&quot; is not a web address: enter it in Settings as https://server/EWS/Exchange.asmx.</source>
        <translation>L&apos;URL Exchange « %1 » n&apos;est pas une adresse web : saisissez-la dans les paramètres sous la forme https://serveur/EWS/Exchange.asmx.</translation>
    </message>
    <message>
        <source>Exchange at %1 as %2.</source>
        <translation>Exchange à %1 en tant que %2.</translation>
    </message>
    <message>
        <source>Exchange accepted the log-in of %1.</source>
        <translation>Exchange a accepté l&apos;identification de %1.</translation>
    </message>
    <message>
        <source>Exchange refused the log-in of %1 (HTTP 401): check the login and password in Settings.</source>
        <translation>Exchange a refusé l&apos;identification de %1 (HTTP 401) : vérifiez l&apos;identifiant et le mot de passe dans les paramètres.</translation>
    </message>
    <message>
        <source>The drafts folder, where the SMS mails are made, opened.</source>
        <translation>Le dossier Brouillons, où les e-mails des SMS sont créés, s&apos;est ouvert.</translation>
    </message>
    <message>
        <source>Google issued an access token.</source>
        <translation>Google a délivré un jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>%1 accepted the log-in with the token.</source>
        <translation>%1 a accepté l&apos;identification avec le jeton.</translation>
    </message>
    <message>
        <source>GroupWise is not available on this platform: choose another provider in Settings.</source>
        <translation>GroupWise n&apos;est pas disponible sur cette plateforme : choisissez un autre fournisseur dans les paramètres.</translation>
    </message>
    <message>
        <source>The GroupWise client is installed.</source>
        <translation>Le client GroupWise est installé.</translation>
    </message>
    <message>
        <source>The GroupWise client logs in by itself.</source>
        <translation>Le client GroupWise se connecte lui-même.</translation>
    </message>
    <message>
        <source>The sign-in service refused the stored sign-in: %1</source>
        <translation>Le service de connexion a refusé la connexion enregistrée : %1</translation>
    </message>
    <message>
        <source>The sign-in service issued an access token.</source>
        <translation>Le service de connexion a délivré un jeton d&apos;accès.</translation>
    </message>
    <message>
        <source>Microsoft Graph answered for %1.</source>
        <translation>Microsoft Graph a répondu pour %1.</translation>
    </message>
    <message>
        <source>Microsoft Graph refused the access (HTTP %1): %2</source>
        <translation>Microsoft Graph a refusé l&apos;accès (HTTP %1) : %2</translation>
    </message>
    <message>
        <source>The proxy is switched on but its server is not set: enter it in Settings or switch the proxy off.</source>
        <translation>Le proxy est activé mais son serveur n&apos;est pas défini : saisissez-le dans les paramètres ou désactivez le proxy.</translation>
    </message>
    <message>
        <source>The proxy port &quot;%1&quot; is not a number from 1 to 65535: correct it in Settings.</source>
        <translation>Le port du proxy « %1 » n&apos;est pas un nombre de 1 à 65535 : corrigez-le dans les paramètres.</translation>
    </message>
    <message>
        <source>SMTP server is not set: enter it in Settings</source>
        <translation>Le serveur SMTP n&apos;est pas défini : saisissez-le dans les paramètres</translation>
    </message>
    <message>
        <source>The SMTP port &quot;%1&quot; is not a number from 1 to 65535: correct it in Settings.</source>
        <translation>Le port SMTP « %1 » n&apos;est pas un nombre de 1 à 65535 : corrigez-le dans les paramètres.</translation>
    </message>
    <message>
        <source>SMTP server %1 port %2 with SSL.</source>
        <translation>Serveur SMTP %1 port %2 avec SSL.</translation>
    </message>
    <message>
        <source>SMTP server %1 port %2.</source>
        <translation>Serveur SMTP %1 port %2.</translation>
    </message>
    <message>
        <source>No SMTP login is set: the server is used without a log-in.</source>
        <translation>Aucun identifiant SMTP n&apos;est défini : le serveur est utilisé sans identification.</translation>
    </message>
    <message>
        <source>The server accepted the log-in of %1.</source>
        <translation>Le serveur a accepté l&apos;identification de %1.</translation>
    </message>
    <message>
        <source>Check the login and password in Settings.</source>
        <translation>Vérifiez l&apos;identifiant et le mot de passe dans les paramètres.</translation>
    </message>
    <message>
        <source>SMTP has no mailbox to open: the server takes the mail as it comes.</source>
        <translation>SMTP n&apos;a pas de boîte aux lettres à ouvrir : le serveur prend le courrier tel qu&apos;il arrive.</translation>
    </message>
    <message>
        <source>The provider accepted the test SMS to %1 and passes it on to the gateway.</source>
        <translation>Le fournisseur a accepté le SMS de test pour %1 et le transmet à la passerelle.</translation>
    </message>
    <message>
        <source>SMS requests go to %1.</source>
        <translation>Les demandes de SMS sont envoyées à %1.</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; failed: %2</source>
        <translation>L&apos;étape « %1 » a échoué : %2</translation>
    </message>
    <message>
        <source>The address books are shown once it is available.</source>
        <translation>Les carnets d&apos;adresses s&apos;affichent dès qu&apos;il est disponible.</translation>
    </message>
    <message>
        <source>Please fill in the &quot;Gateway address&quot; in the Settings before sending any SMS.</source>
        <translation>Veuillez renseigner l&apos;« Adresse de la passerelle » dans les Paramètres avant d&apos;envoyer des SMS.</translation>
    </message>
    <message>
        <source>Welcome to Pagora: choose your e-mail provider below; the line under the list says what it needs.</source>
        <translation>Bienvenue dans Pagora : choisissez ci-dessous votre fournisseur de messagerie ; la ligne sous la liste indique ce qu&apos;il lui faut.</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Adresse de la passerelle</translation>
    </message>
    <message>
        <source>The mailbox of your SMS gateway, e.g. sms@gateway.example.com</source>
        <translation>La boîte aux lettres de votre passerelle SMS, p. ex. sms@gateway.example.com</translation>
    </message>
    <message>
        <source>The language of Pagora&apos;s windows and messages</source>
        <translation>La langue des fenêtres et des messages de Pagora</translation>
    </message>
    <message>
        <source>The password of the login</source>
        <translation>Le mot de passe de l&apos;identifiant</translation>
    </message>
    <message>
        <source>Exchange address (URL)</source>
        <translation>Adresse Exchange (URL)</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>Serveur SMTP</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s port: 587 for STARTTLS, 465 for SSL, 25 without encryption</source>
        <translation>Le port du serveur SMTP : 587 pour STARTTLS, 465 pour SSL, 25 sans chiffrement</translation>
    </message>
    <message>
        <source>On: encrypted from the start (SSL, port 465 usually). Off: STARTTLS when the server offers it (port 587 usually).</source>
        <translation>Coché : chiffré dès le début (SSL, port 465 en général). Décoché : STARTTLS si le serveur le propose (port 587 en général).</translation>
    </message>
    <message>
        <source>The From address of the messages, e.g. sms-team@example.com; empty: the login is the sender</source>
        <translation>L&apos;adresse d&apos;expéditeur des messages, p. ex. sms-team@example.com ; vide : l&apos;identifiant est l&apos;expéditeur</translation>
    </message>
    <message>
        <source>The proxy server&apos;s name or address, e.g. proxy.example.com</source>
        <translation>Le nom ou l&apos;adresse du serveur proxy, p. ex. proxy.example.com</translation>
    </message>
    <message>
        <source>The proxy server&apos;s port, from 1 to 65535, e.g. 3128 or 8080</source>
        <translation>Le port du serveur proxy, de 1 à 65535, p. ex. 3128 ou 8080</translation>
    </message>
    <message>
        <source>Only if the proxy asks for a log-in, e.g. ann</source>
        <translation>Seulement si le proxy demande une connexion, p. ex. ann</translation>
    </message>
    <message>
        <source>The password of the proxy log-in</source>
        <translation>Le mot de passe de la connexion au proxy</translation>
    </message>
    <message>
        <source>How Pagora hands the messages to the gateway</source>
        <translation>Comment Pagora remet les messages à la passerelle</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Choisir un fournisseur</translation>
    </message>
    <message>
        <source>Needs: %1</source>
        <translation>Il faut : %1</translation>
    </message>
    <message>
        <source>Your Exchange server&apos;s web services address, e.g. https://mail.example.com/EWS/Exchange.asmx</source>
        <translation>L&apos;adresse des services web de votre serveur Exchange, p. ex. https://mail.example.com/EWS/Exchange.asmx</translation>
    </message>
    <message>
        <source>Your Windows log-in, e.g. EXAMPLE\ann or ann@example.com</source>
        <translation>Votre identifiant Windows, p. ex. EXAMPLE\ann ou ann@example.com</translation>
    </message>
    <message>
        <source>The name of your SMTP server, e.g. smtp.example.com</source>
        <translation>Le nom de votre serveur SMTP, p. ex. smtp.example.com</translation>
    </message>
    <message>
        <source>The account you signed in with</source>
        <translation>Le compte avec lequel vous êtes connecté</translation>
    </message>
    <message>
        <source>Your log-in at the SMTP server, e.g. ann@example.com; empty when it needs none</source>
        <translation>Votre identifiant sur le serveur SMTP, p. ex. ann@example.com ; vide s&apos;il n&apos;en demande pas</translation>
    </message>
    <message>
        <source>Choose a provider.</source>
        <translation>Choisissez un fournisseur.</translation>
    </message>
    <message>
        <source>the GroupWise client program installed on this computer</source>
        <translation>le programme client GroupWise installé sur cet ordinateur</translation>
    </message>
    <message>
        <source>a Google account; an administrator must register Pagora first</source>
        <translation>un compte Google ; un administrateur doit d&apos;abord enregistrer Pagora</translation>
    </message>
    <message>
        <source>your organisation&apos;s SMTP server</source>
        <translation>le serveur SMTP de votre organisation</translation>
    </message>
    <message>
        <source>your Exchange server&apos;s address and your Windows log-in</source>
        <translation>l&apos;adresse de votre serveur Exchange et votre identifiant Windows</translation>
    </message>
    <message>
        <source>a work or school account; an administrator must register Pagora first</source>
        <translation>un compte professionnel ou scolaire ; un administrateur doit d&apos;abord enregistrer Pagora</translation>
    </message>
    <message>
        <source>GroupWise works through the GroupWise client program, which is not installed on this computer (there is none for Linux). Choose another provider in the Settings.</source>
        <translation>GroupWise passe par le programme client GroupWise, qui n&apos;est pas installé sur cet ordinateur (il n&apos;en existe pas pour Linux). Choisissez un autre fournisseur dans les Paramètres.</translation>
    </message>
    <message>
        <source>Email provider is not available: %1</source>
        <translation>Le fournisseur de messagerie n&apos;est pas disponible : %1</translation>
    </message>
    <message>
        <source>Settings → Check connection shows each step.</source>
        <translation>Paramètres → Vérifier la connexion montre chaque étape.</translation>
    </message>
    <message>
        <source>expected one e-mail address such as sms@gateway.example (%1)</source>
        <translation>une adresse e-mail telle que sms@gateway.example est attendue (%1)</translation>
    </message>
    <message>
        <source>The gateway address is not valid.</source>
        <translation>L&apos;adresse de la passerelle n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Veuillez saisir un port de proxy de 1 à 65535.</translation>
    </message>
    <message>
        <source>Please enter the gateway address, e.g. sms@gateway.example.com.</source>
        <translation>Veuillez saisir l&apos;adresse de la passerelle, p. ex. sms@gateway.example.com.</translation>
    </message>
    <message>
        <source>it contains a control character (a line break or a tab)</source>
        <translation>elle contient un caractère de contrôle (un saut de ligne ou une tabulation)</translation>
    </message>
    <message>
        <source>there is no @</source>
        <translation>il n&apos;y a pas de @</translation>
    </message>
    <message>
        <source>it contains &quot;..&quot;</source>
        <translation>elle contient « .. »</translation>
    </message>
    <message>
        <source>nothing before @</source>
        <translation>rien avant le @</translation>
    </message>
    <message>
        <source>it holds a blank, a bracket out of place or more than one address</source>
        <translation>elle contient un espace, un chevron mal placé ou plus d&apos;une adresse</translation>
    </message>
    <message>
        <source>no dot in the part after @</source>
        <translation>pas de point dans la partie après le @</translation>
    </message>
    <message>
        <source>the part after @ starts with a dot</source>
        <translation>la partie après le @ commence par un point</translation>
    </message>
    <message>
        <source>the ending after the last dot is too short</source>
        <translation>la terminaison après le dernier point est trop courte</translation>
    </message>
    <message>
        <source>it contains a character a mail server does not take in an address</source>
        <translation>elle contient un caractère qu&apos;un serveur de messagerie n&apos;accepte pas dans une adresse</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: %2.</source>
        <translation>« %1 » n&apos;est pas une adresse e-mail : %2.</translation>
    </message>
    <message>
        <source>No provider is chosen yet: choose one in Settings, or with pagora-cli config set ConnectionType N (2 Gmail, 3 SMTP, 4 Exchange, 5 Microsoft 365).</source>
        <translation>Aucun fournisseur n&apos;est encore choisi : choisissez-en un dans les paramètres, ou avec pagora-cli config set ConnectionType N (2 Gmail, 3 SMTP, 4 Exchange, 5 Microsoft 365).</translation>
    </message>
</context>
</TS>
