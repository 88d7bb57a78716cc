<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>Aufruf: pagora-cli config get NAME
        pagora-cli config set [--machine] NAME WERT
        pagora-cli config list</translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;. &quot;pagora-cli config list&quot; shows every setting.</source>
        <translation>Unbekannte Einstellung „%1“. „pagora-cli config list“ zeigt alle Einstellungen.</translation>
    </message>
    <message>
        <source>%1 is a per-user setting; write it without --machine.</source>
        <translation>%1 ist eine Benutzereinstellung; schreiben Sie sie ohne --machine.</translation>
    </message>
    <message>
        <source>%1 is a per-machine setting; write it with --machine.</source>
        <translation>%1 ist eine Einstellung für den ganzen Rechner; schreiben Sie sie mit --machine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2: %3.</source>
        <translation>„%1“ ist kein gültiger Wert für %2: %3.</translation>
    </message>
    <message>
        <source>Could not write %1 to &quot;%2&quot;.</source>
        <translation>%1 konnte nicht in „%2“ geschrieben werden.</translation>
    </message>
    <message>
        <source>expected True or False</source>
        <translation>erwartet wird True oder False</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>erwartet wird eine ganze Zahl</translation>
    </message>
    <message>
        <source>expected a port number from 1 to 65535</source>
        <translation>erwartet wird eine Portnummer von 1 bis 65535</translation>
    </message>
    <message>
        <source>expected en, de or fr</source>
        <translation>erwartet wird en, de oder fr</translation>
    </message>
    <message>
        <source>expected True or False entries, each followed by &quot;;&quot;</source>
        <translation>erwartet werden Einträge True oder False, jeder gefolgt von „;“</translation>
    </message>
    <message>
        <source>Select phone numbers of</source>
        <translation>Telefonnummern auswählen von</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Trying to connect to email provider. Please wait.</source>
        <translation>Verbindung zum E-Mail-Anbieter wird hergestellt. Bitte warten.</translation>
    </message>
    <message>
        <source>Email provider is not available.</source>
        <translation>Der E-Mail-Anbieter ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>No connection to %1</source>
        <translation>Keine Verbindung zu %1</translation>
    </message>
    <message>
        <source>Please check settings or contact your system administrator.</source>
        <translation>Bitte prüfen Sie die Einstellungen oder wenden Sie sich an Ihren Systemadministrator.</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>trying to connect</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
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
        <translation>Unbekannter E-Mail-Anbieter</translation>
    </message>
    <message>
        <source>Please fill in the &quot;To&quot; before sending this SMS.</source>
        <translation>Bitte füllen Sie „An“ aus, bevor Sie diese SMS senden.</translation>
    </message>
    <message>
        <source>List of recipients contains wrong phone number(s) (only numerals are allowed)</source>
        <translation>Die Empfängerliste enthält ungültige Telefonnummern (nur Ziffern sind erlaubt)</translation>
    </message>
    <message>
        <source>Message is empty.</source>
        <translation>Die Nachricht ist leer.</translation>
    </message>
    <message>
        <source>Cannot save sms. Without saving you cannot get journal for this sms.<byte value="xd"/>
 Send it anyway?</source>
        <translation>Die SMS kann nicht gespeichert werden. Ohne Speicherung können Sie kein Journal für diese SMS erhalten.<byte value="xd"/>
 Trotzdem senden?</translation>
    </message>
    <message>
        <source>Your message could not be sent.</source>
        <translation>Ihre Nachricht konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>--schedule and --hold cannot be used together.</source>
        <translation>--schedule und --hold können nicht zusammen verwendet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of the form YYYY-MM-DD HH:MM.</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit der Form JJJJ-MM-TT HH:MM.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Nothing was sent. Add --yes to send without the history row.</source>
        <translation>Es wurde nichts gesendet. Mit --yes wird ohne Verlaufseintrag gesendet.</translation>
    </message>
    <message>
        <source>The bulk request was refused.</source>
        <translation>Die Sammelanfrage wurde abgelehnt.</translation>
    </message>
    <message>
        <source>The request for %1 was refused.</source>
        <translation>Die Anfrage für %1 wurde abgelehnt.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation>SMS senden</translation>
    </message>
    <message>
        <source>Address book</source>
        <translation>Adressbuch</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Discussion thread</source>
        <translation>Gesprächsverlauf</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Delivery report</source>
        <translation>Zustellbericht</translation>
    </message>
    <message>
        <source>Auto journal</source>
        <translation>Automatisches Journal</translation>
    </message>
    <message>
        <source>Bulk SMS</source>
        <translation>Massen-SMS</translation>
    </message>
    <message>
        <source>Send now</source>
        <translation>Sofort senden</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planen</translation>
    </message>
    <message>
        <source>Put on hold</source>
        <translation>Zurückstellen</translation>
    </message>
    <message>
        <source>Send on:</source>
        <translation>Senden am:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>SMS To: %1</source>
        <translation>SMS an: %1</translation>
    </message>
    <message>
        <source>SMS To:</source>
        <translation>SMS an:</translation>
    </message>
    <message>
        <source> Msg </source>
        <translation> SMS </translation>
    </message>
    <message>
        <source>Are you sure you want to close Pagora?</source>
        <translation>Möchten Sie Pagora wirklich schließen?</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Failed to open database &quot;%1&quot; : %2</source>
        <translation>Datenbank &quot;%1&quot; konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Dial plan pattern &quot;%1&quot; is not valid: %2</source>
        <translation>Das Wählplan-Muster &quot;%1&quot; ist ungültig: %2</translation>
    </message>
    <message>
        <source>The file is not valid XML: %1 (at byte %2).</source>
        <translation>Die Datei ist kein gültiges XML: %1 (bei Byte %2).</translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <translation>Falsches Dateiformat.</translation>
    </message>
    <message>
        <source>Add prefix: &quot;%1&quot;</source>
        <translation>Präfix hinzufügen: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Insert &quot;%1&quot; in position %2</source>
        <translation>&quot;%1&quot; an Position %2 einfügen</translation>
    </message>
    <message>
        <source>Delete %1 symbols from position %2</source>
        <translation>%1 Zeichen ab Position %2 löschen</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>&quot;%1&quot; durch &quot;%2&quot; ersetzen</translation>
    </message>
    <message>
        <source>Replace the first occurrence of &quot;%1&quot; with &quot;%2&quot;</source>
        <translation>Erstes Vorkommen von &quot;%1&quot; durch &quot;%2&quot; ersetzen</translation>
    </message>
    <message>
        <source>Callback</source>
        <translation>Rückruf</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Office 2</source>
        <translation>Büro 2</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Autotelefon</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Pager</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Office fax</source>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <source>Home fax</source>
        <translation>Fax privat</translation>
    </message>
    <message>
        <source>Telex</source>
        <translation>Telex</translation>
    </message>
    <message>
        <source>ISDN</source>
        <translation>ISDN</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Home 2</source>
        <translation>Privat 2</translation>
    </message>
    <message>
        <source>TTY/TDD</source>
        <translation>TTY/TDD</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Phone number &quot;%1&quot; already exists in the list</source>
        <translation>Die Telefonnummer &quot;%1&quot; ist bereits in der Liste</translation>
    </message>
    <message>
        <source>Contact %1 is not found.</source>
        <translation>Der Kontakt %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Contact %1 does not contain phone numbers.</source>
        <translation>Der Kontakt %1 enthält keine Telefonnummern.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Unknown connection type.</source>
        <translation>Unbekannter Verbindungstyp.</translation>
    </message>
    <message>
        <source>Please sign in to Google Services.</source>
        <translation>Bitte melden Sie sich bei den Google-Diensten an.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation>Verbindungsart</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Gmail</source>
        <translation>Gmail</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domäne</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation>SSL verwenden</translation>
    </message>
    <message>
        <source>Sign in to Google Services</source>
        <translation>Bei Google-Diensten anmelden</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Enable proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Address books for contacts search</source>
        <translation>Adressbücher für die Kontaktsuche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Please apply changes to load address books</source>
        <translation>Bitte übernehmen Sie die Änderungen, um die Adressbücher zu laden</translation>
    </message>
    <message>
        <source>Connecting to provider...</source>
        <translation>Verbindung zum Anbieter wird hergestellt...</translation>
    </message>
    <message>
        <source>Loading address books...</source>
        <translation>Adressbücher werden geladen...</translation>
    </message>
    <message>
        <source>The dial plan &quot;%1&quot; cannot be read: %2</source>
        <translation>Der Wählplan „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Sending %1 of %2...</source>
        <translation>Senden %1 von %2...</translation>
    </message>
    <message>
        <source>Usage: pagora-cli count --text TEXT
Prints the encoding, the SMS segments and the characters that force UCS-2.
&quot;--text -&quot; reads the text from standard input.</source>
        <translation>Aufruf: pagora-cli count --text TEXT
Gibt die Kodierung, die SMS-Segmente und die Zeichen aus, die UCS-2 erzwingen.
&quot;--text -&quot; liest den Text von der Standardeingabe.</translation>
    </message>
    <message>
        <source>UCS-2 because of: %1</source>
        <translation>UCS-2 wegen: %1</translation>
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
        <translation>Aufruf: pagora-cli send --to EMPFÄNGER --text TEXT [--bulk] [--delivery-report]
         [--auto-journal] [--schedule &quot;JJJJ-MM-TT HH:MM&quot; | --hold &quot;JJJJ-MM-TT HH:MM&quot;]
         [--reply-subject BETREFF] [--yes] [--remove-duplicates] [--dry-run]
EMPFÄNGER wie im Fenster eingegeben: Einträge durch &quot;;&quot; getrennt, ein Name mit der Nummer
in spitzen Klammern. &quot;--text -&quot; liest den Text von der Standardeingabe.
--yes sendet auch dann, wenn der Verlaufseintrag nicht gespeichert werden kann.
--remove-duplicates sendet nur einmal an Nummern, die dasselbe Telefon erreichen.
--dry-run gibt die Übersicht und die Anfragen aus und sendet nichts.</translation>
    </message>
    <message>
        <source>Request %1 of %2</source>
        <translation>Anfrage %1 von %2</translation>
    </message>
    <message>
        <source>Nothing was sent (--dry-run).</source>
        <translation>Nichts wurde gesendet (--dry-run).</translation>
    </message>
    <message>
        <source>Recipients: %1</source>
        <translation>Empfänger: %1</translation>
    </message>
    <message>
        <source>Segments per SMS: %1 (%2)</source>
        <translation>Segmente pro SMS: %1 (%2)</translation>
    </message>
    <message>
        <source>SMS in all: %1 × %2 = %3</source>
        <translation>SMS insgesamt: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Recipients without a usable number: %1</source>
        <translation>Empfänger ohne verwendbare Nummer: %1</translation>
    </message>
    <message>
        <source>The same handset more than once:</source>
        <translation>Dasselbe Telefon mehrfach:</translation>
    </message>
    <message>
        <source>Without the duplicates: %1 × %2 = %3</source>
        <translation>Ohne die Duplikate: %1 × %2 = %3</translation>
    </message>
    <message>
        <source>Replaces typographic quotes, dashes, the ellipsis and non-breaking spaces, which need UCS-2</source>
        <translation>Ersetzt typografische Anführungszeichen, Gedankenstriche, Auslassungspunkte und geschützte Leerzeichen, die UCS-2 erfordern</translation>
    </message>
    <message>
        <source>Remove duplicates and send</source>
        <translation>Duplikate entfernen und senden</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Segments: %1, %2</source>
        <translation>Segmente: %1, %2</translation>
    </message>
    <message>
        <source>Use GSM-7</source>
        <translation>GSM-7 verwenden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist as a local time: the clock skips it when summer time begins. Please choose a time after the change.</source>
        <translation>„%1“ gibt es als Ortszeit nicht: Die Uhr überspringt diese Zeit beim Beginn der Sommerzeit. Bitte wählen Sie eine Zeit nach der Umstellung.</translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer pages do not advance.</source>
        <translation>Die Antwortseiten des Exchange-Servers kommen nicht voran.</translation>
    </message>
    <message>
        <source>EWS Connection wasn&apos;t set properly.</source>
        <translation>Die EWS-Verbindung wurde nicht richtig eingerichtet.</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t found.</source>
        <translation>Ordner nicht gefunden.</translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The Exchange server did not answer within %1 seconds.</source>
        <translation>Der Exchange-Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer is larger than %1 MB.</source>
        <translation>Die Antwort des Exchange-Servers ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>Received content of invalid Content-Type setting: %1 - SOAP expects &quot;text/xml&quot;</source>
        <translation>Inhalt mit ungültigem Content-Type empfangen: %1 - SOAP erwartet &quot;text/xml&quot;</translation>
    </message>
    <message>
        <source>Custom field doesn&apos;t found.</source>
        <translation>Benutzerdefiniertes Feld nicht gefunden.</translation>
    </message>
    <message>
        <source>This contact is readonly.</source>
        <translation>Dieser Kontakt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Writing contacts to Exchange is not supported.</source>
        <translation>Das Schreiben von Kontakten nach Exchange wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer is not valid XML: %1 (at byte %2).</source>
        <translation>Die Antwort des Exchange-Servers ist kein gültiges XML: %1 (bei Byte %2).</translation>
    </message>
    <message>
        <source>Usage: pagora-cli contacts books
       pagora-cli contacts list BOOK
       pagora-cli contacts search TEXT [--book BOOK ...]
A contact line holds the display name, the e-mail address and each number that can
receive an SMS as KIND=NUMBER, separated by tabs. search looks in the books of the
AddressBooks setting unless --book names others.</source>
        <translation>Aufruf: pagora-cli contacts books
        pagora-cli contacts list BUCH
        pagora-cli contacts search TEXT [--book BUCH ...]
Eine Kontaktzeile enthält den Anzeigenamen, die E-Mail-Adresse und jede Nummer, die
eine SMS empfangen kann, als ART=NUMMER, durch Tabulatoren getrennt. search sucht in
den Büchern der Einstellung AddressBooks, wenn --book keine anderen nennt.</translation>
    </message>
    <message>
        <source>The provider did not answer.</source>
        <translation>Der Anbieter hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The provider %1 has no address books.</source>
        <translation>Der Anbieter %1 hat keine Adressbücher.</translation>
    </message>
    <message>
        <source>Reading messages from Exchange is not supported.</source>
        <translation>Das Lesen von Nachrichten aus Exchange wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Please fill the Exchange Login in Settings window.</source>
        <translation>Bitte tragen Sie die Exchange-Anmeldung im Einstellungsfenster ein.</translation>
    </message>
    <message>
        <source>Please fill the Exchange Password in Settings window.</source>
        <translation>Bitte tragen Sie das Exchange-Passwort im Einstellungsfenster ein.</translation>
    </message>
    <message>
        <source>Please fill the Exchange URL in Settings window.</source>
        <translation>Bitte tragen Sie die Exchange-URL im Einstellungsfenster ein.</translation>
    </message>
    <message>
        <source>The Exchange server did not accept the message.</source>
        <translation>Der Exchange-Server hat die Nachricht nicht angenommen.</translation>
    </message>
    <message>
        <source>The scheduled time %1 has already passed.</source>
        <translation>Der geplante Zeitpunkt %1 ist bereits vorbei.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation>&amp;Kontakte</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Load &amp;vCard...</source>
        <translation>&amp;vCard laden...</translation>
    </message>
    <message>
        <source>&amp;Load template...</source>
        <translation>Vorlage &amp;laden...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Als Vo&amp;rlage speichern...</translation>
    </message>
    <message>
        <source>Save as te&amp;xt...</source>
        <translation>Als &amp;Text speichern...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Address book...</source>
        <translation>&amp;Adressbuch...</translation>
    </message>
    <message>
        <source>&amp;Groups editor...</source>
        <translation>&amp;Gruppeneditor...</translation>
    </message>
    <message>
        <source>&amp;Save to csv...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>A&amp;dd from csv...</source>
        <translation>Aus CSV &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Dial plan configuration...</source>
        <translation>&amp;Wählplan-Konfiguration...</translation>
    </message>
    <message>
        <source>SMS &amp;Journal</source>
        <translation>SMS-&amp;Journal</translation>
    </message>
    <message>
        <source>Discussion &amp;thread</source>
        <translation>&amp;Gesprächsverlauf</translation>
    </message>
    <message>
        <source>S&amp;cheduled SMS list</source>
        <translation>&amp;Liste geplanter SMS</translation>
    </message>
    <message>
        <source>&amp;Edit scheduled SMS</source>
        <translation>Geplante SMS &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Quick &amp;user&apos;s guide</source>
        <translation>&amp;Kurzanleitung</translation>
    </message>
    <message>
        <source>Quick &amp;configuration guide</source>
        <translation>Kurzanleitung zur K&amp;onfiguration</translation>
    </message>
    <message>
        <source>SMS Client &amp;manual</source>
        <translation>&amp;Handbuch des SMS-Clients</translation>
    </message>
    <message>
        <source>Pagora &amp;documentation</source>
        <translation>Pagora-&amp;Dokumentation</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Send the SMS to the recipients (Ctrl+D)</source>
        <translation>Die SMS an die Empfänger senden (Strg+D)</translation>
    </message>
    <message>
        <source>Close the window (Esc)</source>
        <translation>Das Fenster schließen (Esc)</translation>
    </message>
    <message>
        <source>Pick recipients from the address books</source>
        <translation>Empfänger aus den Adressbüchern wählen</translation>
    </message>
    <message>
        <source>Provider, gateway and language settings</source>
        <translation>Einstellungen für Anbieter, Gateway und Sprache</translation>
    </message>
    <message>
        <source>Ask the gateway for the journal of the messages sent</source>
        <translation>Das Journal der gesendeten Nachrichten beim Gateway anfordern</translation>
    </message>
    <message>
        <source>Ask the gateway for the messages exchanged with a number</source>
        <translation>Die mit einer Nummer ausgetauschten Nachrichten beim Gateway anfordern</translation>
    </message>
    <message>
        <source>Send the SMS now instead?</source>
        <translation>Die SMS stattdessen jetzt senden?</translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535.</source>
        <translation>Bitte geben Sie einen Port von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <source>The sender address is not valid.</source>
        <translation>Die Absenderadresse ist ungültig.</translation>
    </message>
    <message>
        <source>Associate outgoing messages with recipient in mailbox</source>
        <translation>Ausgehende Nachrichten im Postfach dem Empfänger zuordnen</translation>
    </message>
    <message>
        <source>Sender address</source>
        <translation>Absenderadresse</translation>
    </message>
    <message>
        <source>the login</source>
        <translation>die Anmeldung</translation>
    </message>
    <message>
        <source>Could not connect to the provider, so its address books cannot be listed.</source>
        <translation>Keine Verbindung zum Anbieter, daher können seine Adressbücher nicht aufgelistet werden.</translation>
    </message>
    <message>
        <source>Discard the changes?</source>
        <translation>Die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD.</source>
        <translation>„%1“ ist kein Datum der Form JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>Please check your mailbox.</source>
        <translation>Bitte prüfen Sie Ihr Postfach.</translation>
    </message>
    <message>
        <source>Give either --all or the ids of the SMS (--id N ...).</source>
        <translation>Geben Sie entweder --all oder die IDs der SMS an (--id N ...).</translation>
    </message>
    <message>
        <source>No SMS with the id %1 was sent in that period.</source>
        <translation>In diesem Zeitraum wurde keine SMS mit der ID %1 gesendet.</translation>
    </message>
    <message>
        <source>Please select SMS for journal request</source>
        <translation>Bitte wählen Sie SMS für die Journalanfrage aus</translation>
    </message>
    <message>
        <source>Journal request was sent successfully.</source>
        <translation>Die Journalanfrage wurde erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Journal request could not be sent.</source>
        <translation>Die Journalanfrage konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Discussion thread request was sent successfully.</source>
        <translation>Die Anfrage zum Gesprächsverlauf wurde erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Discussion thread request could not be sent.</source>
        <translation>Die Anfrage zum Gesprächsverlauf konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Request was sent successfully.</source>
        <translation>Die Anfrage wurde erfolgreich gesendet.</translation>
    </message>
    <message>
        <source>Request could not be sent.</source>
        <translation>Die Anfrage konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Please input GUID</source>
        <translation>Bitte geben Sie die GUID ein</translation>
    </message>
    <message>
        <source>Give one of --delete, --hold and --release.</source>
        <translation>Geben Sie nur eine der Optionen --delete, --hold und --release an.</translation>
    </message>
    <message>
        <source>Nothing to do: give --new-date or one of --delete, --hold and --release.</source>
        <translation>Nichts zu tun: Geben Sie --new-date oder eine der Optionen --delete, --hold und --release an.</translation>
    </message>
    <message>
        <source>&quot;To&quot; date should be greater than &quot;From&quot; date.</source>
        <translation>Das Datum „Bis“ muss nach dem Datum „Von“ liegen.</translation>
    </message>
    <message>
        <source>Please fill in the &quot;Phone Numbers&quot; before sending a request.</source>
        <translation>Bitte füllen Sie die „Telefonnummern“ aus, bevor Sie eine Anfrage senden.</translation>
    </message>
    <message>
        <source>Phone number list contains wrong phone number(s) (only numerals are allowed)</source>
        <translation>Die Liste enthält falsche Telefonnummer(n) (nur Ziffern sind erlaubt)</translation>
    </message>
    <message>
        <source>Edit scheduled SMS</source>
        <translation>Geplante SMS bearbeiten</translation>
    </message>
    <message>
        <source>Change Send Date</source>
        <translation>Sendedatum ändern</translation>
    </message>
    <message>
        <source>Apply Command</source>
        <translation>Befehl anwenden</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Freigeben</translation>
    </message>
    <message>
        <source>Request of scheduled SMS list</source>
        <translation>Liste geplanter SMS anfordern</translation>
    </message>
    <message>
        <source>Select SMSes with creation date:</source>
        <translation>SMS mit Erstellungsdatum auswählen:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Phone numbers:</source>
        <translation>Telefonnummern:</translation>
    </message>
    <message>
        <source>Get phone numbers from Address Book</source>
        <translation>Telefonnummern aus dem Adressbuch holen</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Send request</source>
        <translation>Anfrage senden</translation>
    </message>
    <message>
        <source>SMS Journal</source>
        <translation>SMS-Journal</translation>
    </message>
    <message>
        <source>Select / Deselect All</source>
        <translation>Alle aus- / abwählen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Recipients count</source>
        <translation>Anzahl Empfänger</translation>
    </message>
    <message>
        <source>Date time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Count: </source>
        <translation>Anzahl: </translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation>Ausgewählt: </translation>
    </message>
    <message>
        <source>Usage: pagora-cli dialplan test [--file FILE] NUMBER...
       pagora-cli dialplan check [FILE]
Without a file, the dial plan of the settings is used.</source>
        <translation>Aufruf: pagora-cli dialplan test [--file DATEI] NUMMER...
        pagora-cli dialplan check [DATEI]
Ohne Datei wird der Wählplan der Einstellungen verwendet.</translation>
    </message>
    <message>
        <source>Cannot load dial plan. </source>
        <translation>Der Wählplan kann nicht geladen werden. </translation>
    </message>
    <message>
        <source>Number &quot;%1&quot;</source>
        <translation>Nummer „%1“</translation>
    </message>
    <message>
        <source>Cleaned of punctuation: &quot;%1&quot;</source>
        <translation>Ohne Satzzeichen: „%1“</translation>
    </message>
    <message>
        <source>This is not a valid phone number: sending would refuse it.</source>
        <translation>Das ist keine gültige Telefonnummer: beim Senden würde sie abgelehnt.</translation>
    </message>
    <message>
        <source>There is no dial plan file (%1): numbers are sent as typed.</source>
        <translation>Es gibt keine Wählplan-Datei (%1): Nummern werden so gesendet, wie sie eingegeben sind.</translation>
    </message>
    <message>
        <source>disabled, skipped</source>
        <translation>deaktiviert, übersprungen</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>passt nicht</translation>
    </message>
    <message>
        <source>matched, no rule: &quot;%1&quot; stays</source>
        <translation>passt, keine Regel: „%1“ bleibt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>%1: „%2“ -&gt; „%3“</translation>
    </message>
    <message>
        <source>final: the plan stops here</source>
        <translation>final: der Plan endet hier</translation>
    </message>
    <message>
        <source>No result: the number cannot be converted.</source>
        <translation>Kein Ergebnis: die Nummer kann nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Result: &quot;%1&quot;</source>
        <translation>Ergebnis: „%1“</translation>
    </message>
    <message>
        <source>Dial plan configuration</source>
        <translation>Wählplan-Konfiguration</translation>
    </message>
    <message>
        <source>№</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Final</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Test a number</source>
        <translation>Nummer testen</translation>
    </message>
    <message>
        <source>Type a phone number to see what the dial plan makes of it</source>
        <translation>Geben Sie eine Telefonnummer ein, um zu sehen, was der Wählplan daraus macht</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Regel hinzufügen</translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation>Regel bearbeiten</translation>
    </message>
    <message>
        <source>Delete rule(s)</source>
        <translation>Regel(n) löschen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Import list</source>
        <translation>Liste importieren</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Delete selected rule(s)?</source>
        <translation>Ausgewählte Regel(n) löschen?</translation>
    </message>
    <message>
        <source>Cannot save dial plan. </source>
        <translation>Der Wählplan kann nicht gespeichert werden. </translation>
    </message>
    <message>
        <source>Export complete.</source>
        <translation>Export abgeschlossen.</translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation>XML-Datei</translation>
    </message>
    <message>
        <source>Any file</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Load dial plan...</source>
        <translation>Wählplan laden...</translation>
    </message>
    <message>
        <source>Save dial plan...</source>
        <translation>Wählplan speichern...</translation>
    </message>
    <message>
        <source>Dial plan.xml</source>
        <translation>Wählplan.xml</translation>
    </message>
    <message>
        <source>Add new rule</source>
        <translation>Neue Regel hinzufügen</translation>
    </message>
    <message>
        <source>Activate the rule</source>
        <translation>Regel aktivieren</translation>
    </message>
    <message>
        <source>Mark this rule as Active (enable the rule).</source>
        <translation>Diese Regel als aktiv markieren (Regel aktivieren).</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace the first occurrence</source>
        <translation>Erstes Vorkommen ersetzen</translation>
    </message>
    <message>
        <source>Select the rule from the list.</source>
        <translation>Wählen Sie die Regel aus der Liste.</translation>
    </message>
    <message>
        <source>Position in rules list</source>
        <translation>Position in der Regelliste</translation>
    </message>
    <message>
        <source>Position in rules list where this rule will be added/moved (1-based).</source>
        <translation>Position in der Regelliste, an die diese Regel eingefügt/verschoben wird (ab 1).</translation>
    </message>
    <message>
        <source>Make it Final</source>
        <translation>Als final markieren</translation>
    </message>
    <message>
        <source>Mark this rule as Final.</source>
        <translation>Diese Regel als final markieren.</translation>
    </message>
    <message>
        <source>Enter the phone number position (1-based).</source>
        <translation>Geben Sie die Position in der Telefonnummer ein (ab 1).</translation>
    </message>
    <message>
        <source>Enter the prefix to insert.</source>
        <translation>Geben Sie das einzufügende Präfix ein.</translation>
    </message>
    <message>
        <source>Enter the substring to insert.</source>
        <translation>Geben Sie den einzufügenden Text ein.</translation>
    </message>
    <message>
        <source>in position</source>
        <translation>an Position</translation>
    </message>
    <message>
        <source>Enter the amount of symbols.</source>
        <translation>Geben Sie die Anzahl der Zeichen ein.</translation>
    </message>
    <message>
        <source>from position</source>
        <translation>ab Position</translation>
    </message>
    <message>
        <source>Enter the old substring.</source>
        <translation>Geben Sie den alten Text ein.</translation>
    </message>
    <message>
        <source>with</source>
        <translation>durch</translation>
    </message>
    <message>
        <source>Enter the new substring.</source>
        <translation>Geben Sie den neuen Text ein.</translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation>Ungültige Eingabe.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Office phone</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Company phone</source>
        <translation>Telefon Firma</translation>
    </message>
    <message>
        <source>Assistant phone</source>
        <translation>Telefon Assistent</translation>
    </message>
    <message>
        <source>Other phone</source>
        <translation>Weiteres Telefon</translation>
    </message>
    <message>
        <source>Office phone 2</source>
        <translation>Telefon geschäftlich 2</translation>
    </message>
    <message>
        <source>Radio phone</source>
        <translation>Funktelefon</translation>
    </message>
    <message>
        <source>Home phone 2</source>
        <translation>Telefon privat 2</translation>
    </message>
    <message>
        <source>Callback phone</source>
        <translation>Rückruftelefon</translation>
    </message>
    <message>
        <source>Car phone</source>
        <translation>Autotelefon</translation>
    </message>
    <message>
        <source>ISDN phone</source>
        <translation>ISDN-Telefon</translation>
    </message>
    <message>
        <source>Pager number</source>
        <translation>Pagernummer</translation>
    </message>
    <message>
        <source>E-Mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation>Mobiltelefonnummer</translation>
    </message>
    <message>
        <source>Office phone number</source>
        <translation>Telefonnummer geschäftlich</translation>
    </message>
    <message>
        <source>Home phone number</source>
        <translation>Telefonnummer privat</translation>
    </message>
    <message>
        <source>Company phone number</source>
        <translation>Telefonnummer Firma</translation>
    </message>
    <message>
        <source>Assistant&apos;s phone number</source>
        <translation>Telefonnummer des Assistenten</translation>
    </message>
    <message>
        <source>Other phone number</source>
        <translation>Weitere Telefonnummer</translation>
    </message>
    <message>
        <source>Office phone number 2</source>
        <translation>Telefonnummer geschäftlich 2</translation>
    </message>
    <message>
        <source>Radio phone number</source>
        <translation>Funktelefonnummer</translation>
    </message>
    <message>
        <source>Home phone number 2</source>
        <translation>Telefonnummer privat 2</translation>
    </message>
    <message>
        <source>Callback phone number</source>
        <translation>Rückrufnummer</translation>
    </message>
    <message>
        <source>Car phone number</source>
        <translation>Autotelefonnummer</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Office fax number</source>
        <translation>Faxnummer geschäftlich</translation>
    </message>
    <message>
        <source>Home fax number</source>
        <translation>Faxnummer privat</translation>
    </message>
    <message>
        <source>ISDN number</source>
        <translation>ISDN-Nummer</translation>
    </message>
    <message>
        <source>Column selection</source>
        <translation>Spaltenauswahl</translation>
    </message>
    <message>
        <source>Select phone numbers</source>
        <translation>Telefonnummern auswählen</translation>
    </message>
    <message>
        <source>Search in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation>Kontaktliste</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Count contacts</source>
        <translation>Anzahl Kontakte</translation>
    </message>
    <message>
        <source>GroupWise address book name</source>
        <translation>Name des GroupWise-Adressbuchs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Selected phone numbers</source>
        <translation>Ausgewählte Telefonnummern</translation>
    </message>
    <message>
        <source>Edit groups...</source>
        <translation>Gruppen bearbeiten...</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Check address book</source>
        <translation>Adressbuch prüfen</translation>
    </message>
    <message>
        <source>Edit priorities...</source>
        <translation>Prioritäten bearbeiten...</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Pagora groups</source>
        <translation>Pagora-Gruppen</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Adressbücher</translation>
    </message>
    <message>
        <source>Group list</source>
        <translation>Gruppenliste</translation>
    </message>
    <message>
        <source>Book list</source>
        <translation>Adressbuchliste</translation>
    </message>
    <message>
        <source>Loading was cancelled: the list is incomplete (%1 contacts read).</source>
        <translation>Das Laden wurde abgebrochen: Die Liste ist unvollständig (%1 Kontakte gelesen).</translation>
    </message>
    <message>
        <source>Contact does not contain phone numbers.</source>
        <translation>Der Kontakt enthält keine Telefonnummern.</translation>
    </message>
    <message>
        <source>Group is empty.</source>
        <translation>Die Gruppe ist leer.</translation>
    </message>
    <message>
        <source>Users added</source>
        <translation>Hinzugefügte Benutzer</translation>
    </message>
    <message>
        <source>Users already in list</source>
        <translation>Benutzer bereits in der Liste</translation>
    </message>
    <message>
        <source>Users without phone numbers</source>
        <translation>Benutzer ohne Telefonnummern</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Users with phone numbers</source>
        <translation>Benutzer mit Telefonnummern</translation>
    </message>
    <message>
        <source>The following phone numbers are already in the phone number list: %1</source>
        <translation>Die folgenden Telefonnummern sind bereits in der Liste: %1</translation>
    </message>
    <message>
        <source>Set default field priorities for address book</source>
        <translation>Standard-Feldprioritäten für das Adressbuch festlegen</translation>
    </message>
    <message>
        <source>Available phone fields</source>
        <translation>Verfügbare Telefonfelder</translation>
    </message>
    <message>
        <source>Priorities for selected address book</source>
        <translation>Prioritäten für das gewählte Adressbuch</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 read</source>
        <translation>%1 gelesen</translation>
    </message>
    <message>
        <source>Not available while the SMS is being sent.</source>
        <translation>Nicht verfügbar, solange die SMS gesendet wird.</translation>
    </message>
    <message>
        <source>Error occured while working with address books.</source>
        <translation>Beim Arbeiten mit den Adressbüchern ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Usage: pagora-cli signin google [--no-browser]
Prints the Google sign-in address, opens it in the browser (unless --no-browser) and
waits up to 5 minutes for the sign-in; then stores the account for the Gmail provider.</source>
        <translation>Aufruf: pagora-cli signin google [--no-browser]
Gibt die Adresse der Google-Anmeldung aus, öffnet sie im Browser (außer mit --no-browser) und
wartet bis zu 5 Minuten auf die Anmeldung; danach wird das Konto für den Gmail-Anbieter gespeichert.</translation>
    </message>
    <message>
        <source>Pagora could not open your browser. Please open the address above in a browser.</source>
        <translation>Pagora konnte Ihren Browser nicht öffnen. Bitte öffnen Sie die obige Adresse in einem Browser.</translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your browser…</source>
        <translation>Warten auf Ihre Anmeldung im Browser…</translation>
    </message>
    <message>
        <source>No sign-in within %1 minutes.</source>
        <translation>Keine Anmeldung innerhalb von %1 Minuten.</translation>
    </message>
    <message>
        <source>The sign-in succeeded but the account could not be stored in the settings.</source>
        <translation>Die Anmeldung ist gelungen, aber das Konto konnte nicht in den Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation>Angemeldet als %1.</translation>
    </message>
    <message>
        <source>The Google contacts feed points to another server: %1</source>
        <translation>Der Google-Kontakte-Feed verweist auf einen anderen Server: %1</translation>
    </message>
    <message>
        <source>The Google contacts feed gave an empty answer.</source>
        <translation>Der Google-Kontakte-Feed hat eine leere Antwort gegeben.</translation>
    </message>
    <message>
        <source>The Google contacts feed gave an answer that is not XML: %1</source>
        <translation>Der Google-Kontakte-Feed hat eine Antwort gegeben, die kein XML ist: %1</translation>
    </message>
    <message>
        <source>The Google contacts feed keeps giving pages it has given already.</source>
        <translation>Der Google-Kontakte-Feed liefert immer wieder Seiten, die er schon geliefert hat.</translation>
    </message>
    <message>
        <source>Signing in to Google needs the client ID and client secret that Google issued for this installation, and none are set on this computer. An administrator sets them with:</source>
        <translation>Für die Anmeldung bei Google werden die Client-ID und das Client-Geheimnis benötigt, die Google für diese Installation ausgestellt hat; auf diesem Computer sind keine eingestellt. Ein Administrator stellt sie so ein:</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>no complete answer within %1 s from %2</source>
        <translation>keine vollständige Antwort von %2 innerhalb von %1 s</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation>Die Antwort des Servers ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The Google token service gave an answer that is not JSON.</source>
        <translation>Der Google-Tokendienst hat eine Antwort gegeben, die kein JSON ist.</translation>
    </message>
    <message>
        <source>The Google token service gave no access token.</source>
        <translation>Der Google-Tokendienst hat kein Zugriffstoken geliefert.</translation>
    </message>
    <message>
        <source>The Google user information service gave an answer that is not JSON.</source>
        <translation>Der Google-Benutzerinformationsdienst hat eine Antwort gegeben, die kein JSON ist.</translation>
    </message>
    <message>
        <source>Google did not tell the account&apos;s e-mail address.</source>
        <translation>Google hat die E-Mail-Adresse des Kontos nicht mitgeteilt.</translation>
    </message>
    <message>
        <source>Pagora cannot wait for the browser&apos;s answer: %1</source>
        <translation>Pagora kann nicht auf die Antwort des Browsers warten: %1</translation>
    </message>
    <message>
        <source>You can close this tab and return to Pagora</source>
        <translation>Sie können diesen Tab schließen und zu Pagora zurückkehren</translation>
    </message>
    <message>
        <source>This is not the sign-in answer Pagora is waiting for. Please start the sign-in again.</source>
        <translation>Dies ist nicht die Anmeldeantwort, auf die Pagora wartet. Bitte starten Sie die Anmeldung erneut.</translation>
    </message>
    <message>
        <source>The sign-in was refused in the browser (%1).</source>
        <translation>Die Anmeldung wurde im Browser abgelehnt (%1).</translation>
    </message>
    <message>
        <source>Google gave no refresh token.</source>
        <translation>Google hat kein Aktualisierungstoken geliefert.</translation>
    </message>
    <message>
        <source>The Google People API refused the request (%1): %2</source>
        <translation>Die Google People API hat die Anfrage abgelehnt (%1): %2</translation>
    </message>
    <message>
        <source>The Google People API keeps giving pages it has given already.</source>
        <translation>Die Google People API liefert immer wieder Seiten, die sie schon geliefert hat.</translation>
    </message>
    <message>
        <source>The Google People API gave an answer that is not JSON.</source>
        <translation>Die Google People API hat eine Antwort gegeben, die kein JSON ist.</translation>
    </message>
    <message>
        <source>The Google People API gave an answer that Pagora cannot read.</source>
        <translation>Die Google People API hat eine Antwort gegeben, die Pagora nicht lesen kann.</translation>
    </message>
    <message>
        <source>Open the browser again</source>
        <translation>Browser erneut öffnen</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Adresse kopieren</translation>
    </message>
    <message>
        <source>Pagora could not open your browser. Please open the address below in a browser.</source>
        <translation>Pagora konnte Ihren Browser nicht öffnen. Bitte öffnen Sie die untenstehende Adresse in einem Browser.</translation>
    </message>
    <message>
        <source>expected an address such as https://host.example</source>
        <translation>erwartet wird eine Adresse wie https://host.example</translation>
    </message>
    <message>
        <source>expected people or gdata</source>
        <translation>erwartet wird people oder gdata</translation>
    </message>
    <message>
        <source>expected a host and a port such as smtp.example.com:465</source>
        <translation>erwartet werden ein Host und ein Port wie smtp.example.com:465</translation>
    </message>
    <message>
        <source>Add new contact</source>
        <translation>Neuen Kontakt hinzufügen</translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation>Kontaktinformationen</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Groups editor</source>
        <translation>Gruppeneditor</translation>
    </message>
    <message>
        <source>GroupWise E-mail</source>
        <translation>GroupWise-E-Mail</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Add contact...</source>
        <translation>Kontakt hinzufügen...</translation>
    </message>
    <message>
        <source>%1 has no address books. Type members in by hand with &quot;Add contact...&quot; in the menu of the member list.</source>
        <translation>%1 hat keine Adressbücher. Geben Sie Mitglieder von Hand ein: &quot;Kontakt hinzufügen...&quot; im Menü der Mitgliederliste.</translation>
    </message>
    <message>
        <source>Groups editor: %1</source>
        <translation>Gruppeneditor: %1</translation>
    </message>
    <message>
        <source>%1 group already exists.</source>
        <translation>Die Gruppe %1 existiert bereits.</translation>
    </message>
    <message>
        <source>Do you really want to delete this group?</source>
        <translation>Möchten Sie diese Gruppe wirklich löschen?</translation>
    </message>
    <message>
        <source>The local database did not take the change; the group is as it was.</source>
        <translation>Die lokale Datenbank hat die Änderung nicht übernommen; die Gruppe ist unverändert.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Rename group: %1</source>
        <translation>Gruppe umbenennen: %1</translation>
    </message>
    <message>
        <source>Please fill in the &quot;Name&quot;.</source>
        <translation>Bitte füllen Sie das Feld &quot;Name&quot; aus.</translation>
    </message>
    <message>
        <source>Group details: %1</source>
        <translation>Gruppendetails: %1</translation>
    </message>
    <message>
        <source>Please sign in to Google Services via the Settings window.</source>
        <translation>Bitte melden Sie sich im Einstellungsfenster bei den Google-Diensten an.</translation>
    </message>
    <message>
        <source>No GMail login. Please check settings.</source>
        <translation>Kein GMail-Benutzername. Bitte prüfen Sie die Einstellungen.</translation>
    </message>
    <message>
        <source>GMail authorization error.</source>
        <translation>GMail-Autorisierungsfehler.</translation>
    </message>
    <message>
        <source>GMail SMTP authorization error.</source>
        <translation>GMail-SMTP-Autorisierungsfehler.</translation>
    </message>
    <message>
        <source>GMail address book</source>
        <translation>GMail-Adressbuch</translation>
    </message>
    <message>
        <source>Company main</source>
        <translation>Firma (Hauptnummer)</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptnummer</translation>
    </message>
    <message>
        <source>Other fax</source>
        <translation>Fax (andere)</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Geschäftlich</translation>
    </message>
    <message>
        <source>Work fax</source>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <source>Work mobile</source>
        <translation>Mobil geschäftlich</translation>
    </message>
    <message>
        <source>Work pager</source>
        <translation>Pager geschäftlich</translation>
    </message>
    <message>
        <source>  history [--from DATE] [--to DATE] [--search TEXT] [--json]
                                  list the SMS sent from this computer, newest first</source>
        <translation>  history [--from DATUM] [--to DATUM] [--search TEXT] [--json]
                                  die von diesem Rechner gesendeten SMS auflisten, neueste zuerst</translation>
    </message>
    <message>
        <source>Sent &amp;messages...</source>
        <translation>Gesendete &amp;Nachrichten...</translation>
    </message>
    <message>
        <source>Replace what you have written with the recipients and text of the sent message?</source>
        <translation>Das Geschriebene durch die Empfänger und den Text der gesendeten Nachricht ersetzen?</translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Sent messages</source>
        <translation>Gesendete Nachrichten</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Text, name or number</source>
        <translation>Text, Name oder Nummer</translation>
    </message>
    <message>
        <source>Send &amp;again</source>
        <translation>&amp;Erneut senden</translation>
    </message>
    <message>
        <source>&amp;Copy text</source>
        <translation>Text &amp;kopieren</translation>
    </message>
    <message>
        <source>Request &amp;journal</source>
        <translation>&amp;Journal anfordern</translation>
    </message>
    <message>
        <source>Ask the gateway for its journal of this message</source>
        <translation>Das Journal dieser Nachricht beim Gateway anfordern</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>%1 of %2 messages</source>
        <translation>%1 von %2 Nachrichten</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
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
        <translation>Aufruf: pagora [OPTIONEN] [sms:NUMMERN?body=TEXT]
Optionen:
  -ph NUMMERN   Empfänger, durch Semikolons getrennt (&quot;_&quot; steht für ein Leerzeichen)
  -t TEXT       der Nachrichtentext, zusammen mit -ph (&quot;_&quot; steht für ein Leerzeichen)
  -re ADRESSE   der Person mit dieser E-Mail-Adresse antworten
  -rn NAME      der Name dieser Person
  -s BETREFF    der Betreff der beantworteten E-Mail
  --version     die Version ausgeben und beenden
  --help        diese Hilfe ausgeben und beenden
Läuft Pagora bereits, öffnet ein weiterer Start ein neues Nachrichtenfenster im laufenden Programm.</translation>
    </message>
    <message>
        <source>Note: no secret service (desktop keyring) answers; passwords and tokens are kept scrambled in the settings file.</source>
        <translation>Hinweis: Kein Geheimnisdienst (Schlüsselbund des Desktops) antwortet; Passwörter und Tokens bleiben verschleiert in der Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Path not found.</source>
        <translation>Pfad nicht gefunden.</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>You do not have access to file.</source>
        <translation>Sie haben keinen Zugriff auf die Datei.</translation>
    </message>
    <message>
        <source>You have no application associated with extension &quot;%1&quot;.</source>
        <translation>Mit der Dateiendung &quot;%1&quot; ist keine Anwendung verknüpft.</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>An: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Cannot open document. </source>
        <translation>Das Dokument kann nicht geöffnet werden. </translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Xml file (*.xml)</source>
        <translation>XML-Datei (*.xml)</translation>
    </message>
    <message>
        <source>Save as template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>SMS Template.xml</source>
        <translation>SMS-Vorlage.xml</translation>
    </message>
    <message>
        <source>Cannot save this template. </source>
        <translation>Diese Vorlage kann nicht gespeichert werden. </translation>
    </message>
    <message>
        <source>Template successfully saved.</source>
        <translation>Vorlage erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Load template...</source>
        <translation>Vorlage laden...</translation>
    </message>
    <message>
        <source>Cannot load template. </source>
        <translation>Die Vorlage kann nicht geladen werden. </translation>
    </message>
    <message>
        <source>Text and recipients you entered will be lost, do you want to proceed?</source>
        <translation>Der eingegebene Text und die Empfänger gehen verloren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Save as text...</source>
        <translation>Als Text speichern...</translation>
    </message>
    <message>
        <source>SMS.txt</source>
        <translation>SMS.txt</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation>Export fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Load vCard...</source>
        <translation>vCard laden...</translation>
    </message>
    <message>
        <source>vCard file (*.vCard *.vcf)</source>
        <translation>vCard-Datei (*.vCard *.vcf)</translation>
    </message>
    <message>
        <source>Cannot load vCard. </source>
        <translation>Die vCard kann nicht geladen werden. </translation>
    </message>
    <message>
        <source>Csv file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Export to csv...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>contacts.csv</source>
        <translation>kontakte.csv</translation>
    </message>
    <message>
        <source>Import from csv...</source>
        <translation>Aus CSV importieren...</translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation>Import fehlgeschlagen.</translation>
    </message>
    <message>
        <source>File doesn&apos;t exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Line %1 has fewer fields than the title line.</source>
        <translation>Zeile %1 hat weniger Felder als die Titelzeile.</translation>
    </message>
    <message>
        <source>Error writing to file. </source>
        <translation>Fehler beim Schreiben in die Datei. </translation>
    </message>
    <message>
        <source>Error reading file. </source>
        <translation>Fehler beim Lesen der Datei. </translation>
    </message>
    <message>
        <source>... and %1 more numbers already in the list</source>
        <translation>... und %1 weitere Nummern, die bereits in der Liste sind</translation>
    </message>
    <message>
        <source>  signin microsoft [--no-browser | --device-code]
                                  sign in to Microsoft 365 in the browser, or with a code
                                  on another device</source>
        <translation>  signin microsoft [--no-browser | --device-code]
                                  im Browser bei Microsoft 365 anmelden, oder mit einem Code
                                  auf einem anderen Gerät</translation>
    </message>
    <message>
        <source>       pagora-cli signin microsoft [--no-browser | --device-code]
The same for the Microsoft 365 provider; with --device-code the sign-in happens on
another device with the code shown here.</source>
        <translation>       pagora-cli signin microsoft [--no-browser | --device-code]
Dasselbe für den Anbieter Microsoft 365; mit --device-code erfolgt die Anmeldung auf
einem anderen Gerät mit dem hier angezeigten Code.</translation>
    </message>
    <message>
        <source>To sign in, open %1 on any device and enter the code %2.</source>
        <translation>Öffnen Sie zur Anmeldung %1 auf einem beliebigen Gerät und geben Sie den Code %2 ein.</translation>
    </message>
    <message>
        <source>Waiting for you to sign in on the other device…</source>
        <translation>Warten auf Ihre Anmeldung auf dem anderen Gerät…</translation>
    </message>
    <message>
        <source>Microsoft 365 refused the request (%1): %2</source>
        <translation>Microsoft 365 hat die Anfrage abgelehnt (%1): %2</translation>
    </message>
    <message>
        <source>Microsoft 365 points to another server: %1</source>
        <translation>Microsoft 365 verweist auf einen anderen Server: %1</translation>
    </message>
    <message>
        <source>Microsoft 365 keeps giving pages it has given already.</source>
        <translation>Microsoft 365 liefert immer wieder Seiten, die es schon geliefert hat.</translation>
    </message>
    <message>
        <source>Microsoft 365 gave an answer that is not JSON.</source>
        <translation>Microsoft 365 hat eine Antwort gegeben, die kein JSON ist.</translation>
    </message>
    <message>
        <source>Microsoft 365 gave an answer that Pagora cannot read.</source>
        <translation>Microsoft 365 hat eine Antwort gegeben, die Pagora nicht lesen kann.</translation>
    </message>
    <message>
        <source>Please sign in to Microsoft 365 via the Settings window.</source>
        <translation>Bitte melden Sie sich über das Einstellungsfenster bei Microsoft 365 an.</translation>
    </message>
    <message>
        <source>No Microsoft 365 login. Please check settings.</source>
        <translation>Keine Microsoft 365-Anmeldung. Bitte überprüfen Sie die Einstellungen.</translation>
    </message>
    <message>
        <source>Microsoft 365 authorization error.</source>
        <translation>Microsoft 365-Autorisierungsfehler.</translation>
    </message>
    <message>
        <source>The sign-in code expired before the sign-in was completed.</source>
        <translation>Der Anmeldecode ist abgelaufen, bevor die Anmeldung abgeschlossen wurde.</translation>
    </message>
    <message>
        <source>Microsoft 365 gave no refresh token.</source>
        <translation>Microsoft 365 hat kein Aktualisierungstoken geliefert.</translation>
    </message>
    <message>
        <source>Signing in to Microsoft 365 needs the sign-in authority of your organisation and the client ID of the application registered there, and they are not set on this computer. An administrator sets them with:</source>
        <translation>Für die Anmeldung bei Microsoft 365 werden die Anmeldeautorität Ihrer Organisation und die Client-ID der dort registrierten Anwendung benötigt; auf diesem Computer sind sie nicht festgelegt. Ein Administrator legt sie fest mit:</translation>
    </message>
    <message>
        <source>The Microsoft token service gave an answer that is not JSON.</source>
        <translation>Der Microsoft-Tokendienst hat eine Antwort gegeben, die kein JSON ist.</translation>
    </message>
    <message>
        <source>The Microsoft token service gave no access token.</source>
        <translation>Der Microsoft-Tokendienst hat kein Zugriffstoken geliefert.</translation>
    </message>
    <message>
        <source>The Microsoft sign-in service gave no device code.</source>
        <translation>Der Microsoft-Anmeldedienst hat keinen Gerätecode geliefert.</translation>
    </message>
    <message>
        <source>Microsoft 365 did not tell the account&apos;s e-mail address.</source>
        <translation>Microsoft 365 hat die E-Mail-Adresse des Kontos nicht mitgeteilt.</translation>
    </message>
    <message>
        <source>Sign in to Microsoft 365</source>
        <translation>Bei Microsoft 365 anmelden</translation>
    </message>
    <message>
        <source>Microsoft 365</source>
        <translation>Microsoft 365</translation>
    </message>
    <message>
        <source>expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange), 5 (Microsoft 365) or 0 (automatic)</source>
        <translation>erwartet 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange), 5 (Microsoft 365) oder 0 (automatisch)</translation>
    </message>
    <message>
        <source>Please sign in to Microsoft 365.</source>
        <translation>Bitte melden Sie sich bei Microsoft 365 an.</translation>
    </message>
    <message>
        <source>No program on this computer provides the automation object &quot;%1&quot;.</source>
        <translation>Kein Programm auf diesem Computer stellt das Automatisierungsobjekt „%1“ bereit.</translation>
    </message>
    <message>
        <source>The automation object has no member &quot;%1&quot;.</source>
        <translation>Das Automatisierungsobjekt hat kein Element „%1“.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; of the automation object cannot be written.</source>
        <translation>Das Element „%1“ des Automatisierungsobjekts kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; was used on an automation value that holds no object.</source>
        <translation>Das Element „%1“ wurde auf einen Automatisierungswert ohne Objekt angewendet.</translation>
    </message>
    <message>
        <source>An automation value has the wrong type.</source>
        <translation>Ein Automatisierungswert hat den falschen Typ.</translation>
    </message>
    <message>
        <source>Please install GroupWise Client in order to use Pagora Client, or choose another provider.</source>
        <translation>Bitte installieren Sie den GroupWise-Client, um den Pagora-Client zu verwenden, oder wählen Sie einen anderen Anbieter.</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Callback Phone Number</source>
        <translation>Rückrufnummer</translation>
    </message>
    <message>
        <source>Office Phone Number</source>
        <translation>Telefonnummer (Büro)</translation>
    </message>
    <message>
        <source>Home Phone Number</source>
        <translation>Telefonnummer (privat)</translation>
    </message>
    <message>
        <source>Office Phone Number (Alt)</source>
        <translation>Telefonnummer (Büro, alternativ)</translation>
    </message>
    <message>
        <source>Cellular Phone Number</source>
        <translation>Mobiltelefonnummer</translation>
    </message>
    <message>
        <source>Radio Phone Number</source>
        <translation>Funktelefonnummer</translation>
    </message>
    <message>
        <source>Car Phone Number</source>
        <translation>Autotelefonnummer</translation>
    </message>
    <message>
        <source>Other Phone Number</source>
        <translation>Andere Telefonnummer</translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation>Pagernummer</translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>Office Fax Number</source>
        <translation>Faxnummer (Büro)</translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation>Faxnummer (privat)</translation>
    </message>
    <message>
        <source>Telex Number</source>
        <translation>Telexnummer</translation>
    </message>
    <message>
        <source>ISDN Number</source>
        <translation>ISDN-Nummer</translation>
    </message>
    <message>
        <source>Assistant&apos;s Phone Number</source>
        <translation>Telefonnummer des Assistenten</translation>
    </message>
    <message>
        <source>Home Phone Number (Alt)</source>
        <translation>Telefonnummer (privat, alternativ)</translation>
    </message>
    <message>
        <source>TTY/TDD Phone Number</source>
        <translation>TTY/TDD-Telefonnummer</translation>
    </message>
    <message>
        <source>Company Phone Number</source>
        <translation>Telefonnummer der Firma</translation>
    </message>
    <message>
        <source>The proxy refused the connection: %1</source>
        <translation>Der Proxy hat die Verbindung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server name or port is not valid.</source>
        <translation>Der Servername oder Port ist ungültig.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server name %1 cannot be found.</source>
        <translation>Der Servername %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The server %1 refused the connection on port %2.</source>
        <translation>Der Server %1 hat die Verbindung auf Port %2 abgelehnt.</translation>
    </message>
    <message>
        <source>The server %1 cannot be reached on port %2 (%3).</source>
        <translation>Der Server %1 ist auf Port %2 nicht erreichbar (%3).</translation>
    </message>
    <message>
        <source>The server refused the log-in: %1</source>
        <translation>Der Server hat die Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server refused to start TLS: %1</source>
        <translation>Der Server hat den Start von TLS abgelehnt: %1</translation>
    </message>
    <message>
        <source>The server closed the connection before it accepted the mail.</source>
        <translation>Der Server hat die Verbindung geschlossen, bevor er die E-Mail angenommen hat.</translation>
    </message>
    <message>
        <source>The server did not accept the mail: %1</source>
        <translation>Der Server hat die E-Mail nicht angenommen: %1</translation>
    </message>
    <message>
        <source>Warning: the SMTP server %1 offers no STARTTLS, so the log-in goes over the network unencrypted.</source>
        <translation>Warnung: Der SMTP-Server %1 bietet kein STARTTLS an, daher geht die Anmeldung unverschlüsselt über das Netz.</translation>
    </message>
    <message>
        <source>This server offers no STARTTLS: the log-in goes unencrypted.</source>
        <translation>Dieser Server bietet kein STARTTLS: Die Anmeldung geht unverschlüsselt.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not made out for %1.</source>
        <translation>Das Zertifikat des Servers ist nicht für %1 ausgestellt.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1).</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut (%1).</translation>
    </message>
    <message>
        <source>Certificate: %1; issued by: %2.</source>
        <translation>Zertifikat: %1; ausgestellt von: %2.</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Also trusted: the certificates in %1 (from the PAGORA_CA_FILE variable).</source>
        <translation>Ebenfalls vertrauenswürdig: die Zertifikate in %1 (aus der Variablen PAGORA_CA_FILE).</translation>
    </message>
    <message>
        <source>Also trusted: the certificates in %1 (set for this computer).</source>
        <translation>Ebenfalls vertrauenswürdig: die Zertifikate in %1 (für diesen Computer festgelegt).</translation>
    </message>
    <message>
        <source>The automation server &quot;%1&quot; could not be loaded: %2</source>
        <translation>Der Automatisierungsserver „%1“ konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an automation server library.</source>
        <translation>„%1“ ist keine Bibliothek eines Automatisierungsservers.</translation>
    </message>
    <message>
        <source>The automation server &quot;%1&quot; refused to create an object (%2).</source>
        <translation>Der Automatisierungsserver „%1“ hat das Erstellen eines Objekts abgelehnt (%2).</translation>
    </message>
    <message>
        <source>Usage: pagora-cli addin register|unregister [LIBRARY]
Without a library, the add-in installed with this program.</source>
        <translation>Aufruf: pagora-cli addin register|unregister [BIBLIOTHEK]
Ohne Bibliothek das mit diesem Programm installierte Add-in.</translation>
    </message>
    <message>
        <source>No add-in is installed beside this program; name its library.</source>
        <translation>Neben diesem Programm ist kein Add-in installiert; geben Sie seine Bibliothek an.</translation>
    </message>
    <message>
        <source>The add-in %1 could not be registered (%2): the settings for every user of this computer could not be written.</source>
        <translation>Das Add-in %1 konnte nicht registriert werden (%2): Die Einstellungen für alle Benutzer dieses Computers konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The add-in %1 could not be unregistered (%2): the settings for every user of this computer could not be written.</source>
        <translation>Die Registrierung des Add-ins %1 konnte nicht entfernt werden (%2): Die Einstellungen für alle Benutzer dieses Computers konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Registered the add-in %1.</source>
        <translation>Add-in %1 registriert.</translation>
    </message>
    <message>
        <source>Unregistered the add-in %1.</source>
        <translation>Registrierung des Add-ins %1 entfernt.</translation>
    </message>
    <message>
        <source>  addin register|unregister [LIBRARY]
                                  register the groupware add-in for every user of this
                                  computer, or remove it</source>
        <translation>  addin register|unregister [BIBLIOTHEK]
                                  das Groupware-Add-in für alle Benutzer dieses Computers
                                  registrieren oder entfernen</translation>
    </message>
    <message>
        <source>The library %1 lacks the function %2.</source>
        <translation>Der Bibliothek %1 fehlt die Funktion %2.</translation>
    </message>
    <message>
        <source>Printing is not available: its module could not be loaded.</source>
        <translation>Drucken ist nicht verfügbar: Das Druckmodul konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The GUID text must not contain &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;&amp;&quot; or control characters.</source>
        <translation>Der GUID-Text darf weder „&lt;“, „&gt;“, „&amp;“ noch Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The provider refused the request.</source>
        <translation>Der Anbieter hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>Refused for %1 of %2 numbers: %3.</source>
        <translation>Für %1 von %2 Nummern abgelehnt: %3.</translation>
    </message>
    <message>
        <source>The send was cancelled.</source>
        <translation>Das Senden wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Not sent to %1 of %2 numbers, the send was cancelled: %3.</source>
        <translation>An %1 von %2 Nummern nicht gesendet, das Senden wurde abgebrochen: %3.</translation>
    </message>
    <message>
        <source>The SMS with the id %1 was not sent, so the gateway has no journal of it.</source>
        <translation>Die SMS mit der ID %1 wurde nicht gesendet, daher hat das Gateway kein Journal dazu.</translation>
    </message>
    <message>
        <source>No SMS of that period was sent; no journal request was sent.</source>
        <translation>In diesem Zeitraum wurde keine SMS gesendet; es wurde keine Journalanfrage gesendet.</translation>
    </message>
    <message>
        <source>None of these SMS was sent; no journal request was sent.</source>
        <translation>Keine dieser SMS wurde gesendet; es wurde keine Journalanfrage gesendet.</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Nicht bestätigt</translation>
    </message>
    <message>
        <source>The message was not sent.</source>
        <translation>Die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>No answer of the provider was recorded: the message is being sent, or its send was cut short.</source>
        <translation>Es wurde keine Antwort des Anbieters festgehalten: Die Nachricht wird gerade gesendet, oder ihr Senden wurde unterbrochen.</translation>
    </message>
    <message>
        <source>This message was not sent, so the gateway has no journal of it.</source>
        <translation>Diese Nachricht wurde nicht gesendet, daher hat das Gateway kein Journal dazu.</translation>
    </message>
    <message>
        <source>The Exchange server did not confirm that the message was sent.</source>
        <translation>Der Exchange-Server hat nicht bestätigt, dass die Nachricht gesendet wurde.</translation>
    </message>
    <message>
        <source>The Exchange server gave an answer without a response code.</source>
        <translation>Der Exchange-Server hat eine Antwort ohne Antwortcode geliefert.</translation>
    </message>
    <message>
        <source>Microsoft 365 did not accept the message (%1).</source>
        <translation>Microsoft 365 hat die Nachricht nicht angenommen (%1).</translation>
    </message>
    <message>
        <source>The Microsoft sign-in service gave a sign-in address or code that Pagora cannot use.</source>
        <translation>Der Microsoft-Anmeldedienst hat eine Anmeldeadresse oder einen Code geliefert, die Pagora nicht verwenden kann.</translation>
    </message>
    <message>
        <source>The sign-in service gave an access token with characters an access token cannot have; nothing was sent.</source>
        <translation>Der Anmeldedienst hat ein Zugriffstoken mit Zeichen geliefert, die ein Zugriffstoken nicht enthalten darf; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The server refused the request (%1).</source>
        <translation>Der Server hat die Anfrage abgelehnt (%1).</translation>
    </message>
    <message>
        <source>A request header holds a line break; nothing was sent.</source>
        <translation>Ein Header der Anfrage enthält einen Zeilenumbruch; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Put the damaged file aside and start a new local database?</source>
        <translation>Die beschädigte Datei beiseitelegen und eine neue lokale Datenbank beginnen?</translation>
    </message>
    <message>
        <source>The damaged file %1 could not be renamed.</source>
        <translation>Die beschädigte Datei %1 konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>The damaged file was kept as %1.</source>
        <translation>Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The local database %1 cannot be read: %2</source>
        <translation>Die lokale Datenbank %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it holds none of the program&apos;s tables</source>
        <translation>sie enthält keine der Tabellen des Programms</translation>
    </message>
    <message>
        <source>The Exchange server refused to open the drafts folder: %1</source>
        <translation>Der Exchange-Server hat das Öffnen des Ordners „Entwürfe“ verweigert: %1</translation>
    </message>
    <message>
        <source>Address book not found, left out of the search: %1</source>
        <translation>Adressbuch nicht gefunden, bei der Suche ausgelassen: %1</translation>
    </message>
    <message>
        <source>%1 holds an address only: &quot;%2&quot; is saved.</source>
        <translation>%1 enthält nur eine Adresse: „%2“ wird gespeichert.</translation>
    </message>
    <message>
        <source>expected User.ReadBasic.All or User.Read.All</source>
        <translation>erwartet wird User.ReadBasic.All oder User.Read.All</translation>
    </message>
    <message>
        <source>The organisation&apos;s directory came without phone numbers. Numbers from the directory need the permission User.Read.All: an administrator grants it to the application for the whole organisation (admin consent) and then sets on this computer:</source>
        <translation>Das Verzeichnis der Organisation kam ohne Telefonnummern. Nummern aus dem Verzeichnis brauchen die Berechtigung User.Read.All: Ein Administrator erteilt sie der Anwendung für die ganze Organisation (Administratorzustimmung) und setzt dann auf diesem Computer:</translation>
    </message>
    <message>
        <source>How to register the application with Google: Quick Configuration Guide (Help menu), section 6.</source>
        <translation>Wie die Anwendung bei Google registriert wird: Kurzanleitung zur Konfiguration (Menü Hilfe), Abschnitt 6.</translation>
    </message>
    <message>
        <source>How to register the application with Microsoft 365: Quick Configuration Guide (Help menu), section 5.</source>
        <translation>Wie die Anwendung bei Microsoft 365 registriert wird: Kurzanleitung zur Konfiguration (Menü Hilfe), Abschnitt 5.</translation>
    </message>
    <message>
        <source>The sign-in address, for a browser on this computer:</source>
        <translation>Die Anmeldeadresse, für einen Browser auf diesem Computer:</translation>
    </message>
    <message>
        <source>Sign in with a code on another device</source>
        <translation>Mit einem Code auf einem anderen Gerät anmelden</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Asking Microsoft 365 for a sign-in code…</source>
        <translation>Microsoft 365 wird um einen Anmeldecode gebeten…</translation>
    </message>
    <message>
        <source>On another device, open this address and enter the code:</source>
        <translation>Öffnen Sie auf einem anderen Gerät diese Adresse und geben Sie den Code ein:</translation>
    </message>
    <message>
        <source>Time left: %1:%2</source>
        <translation>Verbleibende Zeit: %1:%2</translation>
    </message>
    <message>
        <source>Add --remove-duplicates to send once to each handset.</source>
        <translation>Mit --remove-duplicates wird an jedes Telefon nur einmal gesendet.</translation>
    </message>
    <message>
        <source>Removed &quot;%1&quot;. Ctrl+Z brings it back.</source>
        <translation>&quot;%1&quot; entfernt. Strg+Z holt den Eintrag zurück.</translation>
    </message>
    <message>
        <source>Removed all %1 recipients. Ctrl+Z brings them back.</source>
        <translation>Alle %1 Empfänger entfernt. Strg+Z holt sie zurück.</translation>
    </message>
    <message>
        <source>No recipients</source>
        <translation>Keine Empfänger</translation>
    </message>
    <message>
        <source>  groups list | show NAME | create NAME | rename NAME NEW | delete NAME
  groups add NAME ENTRY... | remove NAME ENTRY...
                                  the local groups, whose names send to their members</source>
        <translation>  groups list | show NAME | create NAME | rename NAME NEU | delete NAME
  groups add NAME EINTRAG... | remove NAME EINTRAG...
                                  die lokalen Gruppen, deren Namen an ihre Mitglieder senden</translation>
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
        <translation>Aufruf: pagora-cli groups list
        pagora-cli groups show NAME
        pagora-cli groups create NAME
        pagora-cli groups rename NAME NEU
        pagora-cli groups add NAME EINTRAG...
        pagora-cli groups remove NAME EINTRAG...
        pagora-cli groups delete NAME
show gibt ein Mitglied je Zeile aus, Name und Nummer durch einen Tabulator getrennt. Ein
EINTRAG ist eine Nummer oder ein Name mit der Nummer in spitzen Klammern, wie im Feld An;
remove findet Mitglieder an den Ziffern ihrer Nummer. Wird die letzte Gruppe gelöscht,
bleibt eine leere Gruppe &quot;Default&quot;, wie im Gruppeneditor.</translation>
    </message>
    <message>
        <source>There is no group &quot;%1&quot;.</source>
        <translation>Es gibt keine Gruppe „%1“.</translation>
    </message>
    <message>
        <source>A group needs a name.</source>
        <translation>Eine Gruppe braucht einen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not in the group &quot;%2&quot;.</source>
        <translation>„%1“ ist nicht in der Gruppe „%2“.</translation>
    </message>
    <message>
        <source>The group &quot;%1&quot; has no members.</source>
        <translation>Die Gruppe „%1“ hat keine Mitglieder.</translation>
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
        <translation>Aufruf: pagora-cli BEFEHL [ARGUMENTE]
Befehle:
  send --to EMPFÄNGER --text TEXT [OPTIONEN]
                                  eine SMS senden (&quot;pagora-cli send --help&quot; zeigt die Optionen)
  count --text TEXT               die Kodierung, die SMS-Segmente und die Zeichen
                                  ausgeben, die UCS-2 erzwingen
  journal [--from DATUM] [--to DATUM] (--all | --id N ...)
                                  das Journal gesendeter SMS beim Gateway anfordern
  thread [--from DATUM] [--to DATUM] --to-numbers TEXT
                                  die mit Nummern ausgetauschten Nachrichten anfordern
  scheduled list [--from DATUM] [--to DATUM]
  scheduled command (--guid TEXT | --id N) [--new-date &quot;JJJJ-MM-TT HH:MM&quot;]
                    [--delete | --hold | --release]
                                  geplante SMS beim Gateway auflisten oder ändern
  contacts books | list BUCH | search TEXT [--book BUCH ...]
                                  die Adressbücher und Kontakte des Anbieters
  dialplan test [--file DATEI] NUMMER...
                                  zeigen, wie der Wählplan jede Nummer umwandelt,
                                  ein Schritt je Zeile
  dialplan check [DATEI]          prüfen, ob jedes Muster eines Wählplans gültig ist
  config get NAME                 eine Einstellung so ausgeben, wie das Programm sie liest
  config set [--machine] NAME WERT
                                  eine Einstellung schreiben (--machine: für alle Benutzer)
  config list                     alle Einstellungen ausgeben
  signin google [--no-browser]    im Browser bei Google anmelden (für den Gmail-Anbieter)</translation>
    </message>
    <message>
        <source>Give either --guid TEXT or the id of an SMS in the history (--id N).</source>
        <translation>Geben Sie entweder --guid TEXT oder die Nummer einer SMS im Verlauf an (--id N).</translation>
    </message>
    <message>
        <source>No SMS with the id %1 is in the history.</source>
        <translation>Im Verlauf gibt es keine SMS mit der Nummer %1.</translation>
    </message>
    <message>
        <source>The SMS with the id %1 was not sent, so the gateway does not keep it.</source>
        <translation>Die SMS mit der Nummer %1 wurde nicht gesendet; das Gateway hält sie also nicht vor.</translation>
    </message>
    <message>
        <source>The history could not note the command.</source>
        <translation>Der Verlauf konnte den Befehl nicht vermerken.</translation>
    </message>
    <message>
        <source>Usage: pagora-cli scheduled list [--from DATE] [--to DATE]
       pagora-cli scheduled command (--guid TEXT | --id N)
                                    [--new-date &quot;YYYY-MM-DD HH:MM&quot;]
                                    [--delete | --hold | --release]</source>
        <translation>Aufruf: pagora-cli scheduled list [--from DATUM] [--to DATUM]
        pagora-cli scheduled command (--guid TEXT | --id N)
                                    [--new-date &quot;JJJJ-MM-TT HH:MM&quot;]
                                    [--delete | --hold | --release]</translation>
    </message>
    <message>
        <source>Release the SMS &quot;%1&quot; now?</source>
        <translation>Die SMS „%1“ jetzt freigeben?</translation>
    </message>
    <message>
        <source>Hold the SMS &quot;%1&quot; at the gateway until it is released?</source>
        <translation>Die SMS „%1“ im Gateway zurückhalten, bis sie freigegeben wird?</translation>
    </message>
    <message>
        <source>Delete the SMS &quot;%1&quot; at the gateway? It will not be sent.</source>
        <translation>Die SMS „%1“ im Gateway löschen? Sie wird dann nicht gesendet.</translation>
    </message>
    <message>
        <source>Send the SMS &quot;%1&quot; at %2 instead?</source>
        <translation>Die SMS „%1“ stattdessen am %2 senden?</translation>
    </message>
    <message>
        <source>Released %1</source>
        <translation>Freigegeben %1</translation>
    </message>
    <message>
        <source>Held %1</source>
        <translation>Zurückgehalten %1</translation>
    </message>
    <message>
        <source>Deleted %1</source>
        <translation>Gelöscht %1</translation>
    </message>
    <message>
        <source>Moved %1</source>
        <translation>Verschoben %1</translation>
    </message>
    <message>
        <source>No scheduled or held SMS in the history</source>
        <translation>Keine geplanten oder zurückgehaltenen SMS im Verlauf</translation>
    </message>
    <message>
        <source>Type or paste a GUID below, or choose an SMS</source>
        <translation>GUID unten eingeben oder einfügen, oder eine SMS wählen</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Zurückgehalten</translation>
    </message>
    <message>
        <source>&amp;Scheduled SMS</source>
        <translation>&amp;Geplante SMS</translation>
    </message>
    <message>
        <source>Scheduled for</source>
        <translation>Geplant für</translation>
    </message>
    <message>
        <source>Sc&amp;heduled and held</source>
        <translation>Ge&amp;plant und zurückgehalten</translation>
    </message>
    <message>
        <source>Sche&amp;duled SMS</source>
        <translation>Gepl&amp;ante SMS</translation>
    </message>
    <message>
        <source>Release, move, hold or delete the chosen SMS at the gateway</source>
        <translation>Die gewählte SMS im Gateway freigeben, verschieben, zurückhalten oder löschen</translation>
    </message>
    <message>
        <source>&amp;Release now</source>
        <translation>Jetzt &amp;freigeben</translation>
    </message>
    <message>
        <source>&amp;Change send time...</source>
        <translation>Sendezeit ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Hold</source>
        <translation>&amp;Zurückhalten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Change send time</source>
        <translation>Sendezeit ändern</translation>
    </message>
    <message>
        <source>&amp;Send on:</source>
        <translation>&amp;Senden am:</translation>
    </message>
    <message>
        <source>Group members</source>
        <translation>Gruppenmitglieder</translation>
    </message>
    <message>
        <source>&amp;Add contact...</source>
        <translation>&amp;Kontakt hinzufügen...</translation>
    </message>
    <message>
        <source>Re&amp;move member</source>
        <translation>Mitglied &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove member</source>
        <translation>Mitglied entfernen</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Unbekannter Befehl „%1“.</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation>Position %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pattern(s) are not valid.</source>
        <translation>
            <numerusform>%1: %2 von %n Muster ist ungültig.</numerusform>
            <numerusform>%1: %2 von %n Mustern sind ungültig.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pattern(s), all valid.</source>
        <translation>
            <numerusform>%1: %n Muster, gültig.</numerusform>
            <numerusform>%1: %n Muster, alle gültig.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>The file was saved as &quot;%1&quot;.</source>
        <translation>Die Datei wurde als „%1“ gespeichert.</translation>
    </message>
    <message>
        <source>Message text</source>
        <translation>Nachrichtentext</translation>
    </message>
    <message>
        <source>The pattern must match the whole number. &quot;x&quot; is any digit, &quot;z&quot; a digit from 1 to 9, &quot;n&quot; a digit from 2 to 9, &quot;.&quot; one or more digits; every other character stands for itself, and ( | ) [ ] ? { } group and repeat.
Examples: &quot;0049.&quot; matches every number that starts with 0049; &quot;+491(5|6|7)x.&quot; every German mobile number in international form.</source>
        <translation>Das Muster muss die ganze Nummer treffen. „x“ steht für eine beliebige Ziffer, „z“ für eine Ziffer von 1 bis 9, „n“ für eine Ziffer von 2 bis 9, „.“ für eine oder mehrere Ziffern; jedes andere Zeichen steht für sich selbst, und ( | ) [ ] ? { } gruppieren und wiederholen.
Beispiele: „0049.“ trifft jede Nummer, die mit 0049 beginnt; „+491(5|6|7)x.“ jede deutsche Mobilfunknummer in internationaler Form.</translation>
    </message>
    <message>
        <source>%1 begins with...</source>
        <translation>%1 beginnt mit...</translation>
    </message>
    <message>
        <source>Loading books...</source>
        <translation>Adressbücher werden geladen...</translation>
    </message>
    <message>
        <source>The address books could not be read: %1</source>
        <translation>Die Adressbücher konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Loading was cancelled: the list is incomplete. Waiting for the provider to stop...</source>
        <translation>Das Laden wurde abgebrochen: Die Liste ist unvollständig. Warten, bis der Anbieter anhält...</translation>
    </message>
    <message>
        <source>Load again</source>
        <translation>Erneut laden</translation>
    </message>
    <message>
        <source>This address book has no contacts.</source>
        <translation>Dieses Adressbuch enthält keine Kontakte.</translation>
    </message>
    <message>
        <source>The contacts of &quot;%1&quot; could not be read: %2</source>
        <translation>Die Kontakte von „%1“ konnten nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>No contact&apos;s %1 begins with &quot;%2&quot;.</source>
        <translation>Bei keinem Kontakt beginnt „%1“ mit „%2“.</translation>
    </message>
    <message>
        <source>Searching by another field finds some: %1.</source>
        <translation>Die Suche in einem anderen Feld findet welche: %1.</translation>
    </message>
    <message>
        <source>These contacts do not contain phone numbers: %1</source>
        <translation>Diese Kontakte enthalten keine Telefonnummern: %1</translation>
    </message>
    <message>
        <source>Email provider is not available. The address books are shown once it is.</source>
        <translation>Der E-Mail-Anbieter ist nicht verfügbar. Die Adressbücher erscheinen, sobald er es ist.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Loading contacts from &quot;%1&quot;...</source>
        <translation>Kontakte werden aus „%1“ geladen...</translation>
    </message>
    <message>
        <source>Global Address List</source>
        <translation>Globale Adressliste</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the local group every store starts with</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>vCard files loaded</source>
        <translation>Geladene vCard-Dateien</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;GUID</source>
        <translation>G&amp;UID</translation>
    </message>
    <message>
        <source>&amp;Change Send Date</source>
        <translation>Sendedatum ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Apply Command</source>
        <translation>&amp;Befehl anwenden</translation>
    </message>
    <message>
        <source>  doctor [--json] [--send-test NUMBER]
                                  check the connection of the chosen provider step by
                                  step and name the step that fails</source>
        <translation>  doctor [--json] [--send-test NUMMER]
                                  die Verbindung des gewählten Anbieters Schritt für
                                  Schritt prüfen und den fehlschlagenden Schritt nennen</translation>
    </message>
    <message>
        <source>Usage: pagora-cli doctor [--json] [--send-test NUMBER]
Checks the connection of the chosen provider step by step (settings, dns, tcp, tls,
login, mailbox, gateway) and stops at the first step that fails. One line per step:
STEP, then ok, failed or skipped, then what was found, separated by tabs.
--json prints one JSON object per step (id, status, title, detail).
--send-test NUMBER sends one test SMS to NUMBER once every step passed.
Nothing is sent without --send-test. Exit code 0: every step passed; 1: a step failed.</source>
        <translation>Aufruf: pagora-cli doctor [--json] [--send-test NUMMER]
Prüft die Verbindung des gewählten Anbieters Schritt für Schritt (settings, dns, tcp, tls,
login, mailbox, gateway) und hält beim ersten fehlschlagenden Schritt an. Eine Zeile je Schritt:
SCHRITT, dann ok, failed oder skipped, dann das Ergebnis, durch Tabulatoren getrennt.
--json gibt je Schritt ein JSON-Objekt aus (id, status, title, detail).
--send-test NUMMER sendet eine Test-SMS an NUMMER, sobald jeder Schritt bestanden ist.
Ohne --send-test wird nichts gesendet. Exit-Code 0: jeder Schritt bestanden; 1: ein Schritt schlug fehl.</translation>
    </message>
    <message>
        <source>Pagora connection test: this SMS may be ignored.</source>
        <translation>Pagora-Verbindungstest: Diese SMS kann ignoriert werden.</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Verbindung prüfen</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>Steps of the connection check</source>
        <translation>Schritte der Verbindungsprüfung</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Stops the connection check</source>
        <translation>Hält die Verbindungsprüfung an</translation>
    </message>
    <message>
        <source>Copy &amp;report</source>
        <translation>&amp;Bericht kopieren</translation>
    </message>
    <message>
        <source>Copies the result of every step for the help desk, without passwords</source>
        <translation>Kopiert das Ergebnis jedes Schritts für den Support, ohne Kennwörter</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Checking the connection of %1…</source>
        <translation>Die Verbindung von %1 wird geprüft…</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Every step passed.</source>
        <translation>Jeder Schritt wurde bestanden.</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Check &amp;connection</source>
        <translation>&amp;Verbindung prüfen</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>the part after @ is missing</source>
        <translation>der Teil nach dem @ fehlt</translation>
    </message>
    <message>
        <source>The SMS gateway address is not set: enter it in Settings.</source>
        <translation>Die Adresse des SMS-Gateways ist nicht festgelegt: Geben Sie sie in den Einstellungen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: %2. Correct the SMS gateway address in Settings.</source>
        <translation>„%1“ ist keine E-Mail-Adresse: %2. Korrigieren Sie die Adresse des SMS-Gateways in den Einstellungen.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servername</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Encryption and certificate</source>
        <translation>Verschlüsselung und Zertifikat</translation>
    </message>
    <message>
        <source>Log-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Postfach</translation>
    </message>
    <message>
        <source>SMS gateway address</source>
        <translation>Adresse des SMS-Gateways</translation>
    </message>
    <message>
        <source>Test SMS</source>
        <translation>Test-SMS</translation>
    </message>
    <message>
        <source>Not checked: an earlier step failed.</source>
        <translation>Nicht geprüft: Ein früherer Schritt ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The provider has no server of its own to reach.</source>
        <translation>Der Anbieter hat keinen eigenen Server, der erreicht werden muss.</translation>
    </message>
    <message>
        <source>Pagora connection check</source>
        <translation>Pagora-Verbindungsprüfung</translation>
    </message>
    <message>
        <source>Provider: %1</source>
        <translation>Anbieter: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>%1 port %2</source>
        <translation>%1 Port %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a server name: correct it in Settings.</source>
        <translation>„%1“ ist kein Servername: Korrigieren Sie ihn in den Einstellungen.</translation>
    </message>
    <message>
        <source>The proxy&apos;s name %1 cannot be resolved: check the proxy server in Settings and the network&apos;s name service.</source>
        <translation>Der Name des Proxys %1 kann nicht aufgelöst werden: Prüfen Sie den Proxyserver in den Einstellungen und den Namensdienst des Netzwerks.</translation>
    </message>
    <message>
        <source>The name %1 cannot be resolved: check the server name in Settings and the network&apos;s name service.</source>
        <translation>Der Name %1 kann nicht aufgelöst werden: Prüfen Sie den Servernamen in den Einstellungen und den Namensdienst des Netzwerks.</translation>
    </message>
    <message>
        <source>The name %1 was not resolved within %2 s: check the network&apos;s name service.</source>
        <translation>Der Name %1 wurde nicht innerhalb von %2 s aufgelöst: Prüfen Sie den Namensdienst des Netzwerks.</translation>
    </message>
    <message>
        <source>%1 was resolved.</source>
        <translation>%1 wurde aufgelöst.</translation>
    </message>
    <message>
        <source>%1 is an address: there is no name to resolve.</source>
        <translation>%1 ist eine Adresse: Es gibt keinen Namen aufzulösen.</translation>
    </message>
    <message>
        <source>The proxy %1 is at %2.</source>
        <translation>Der Proxy %1 hat die Adresse %2.</translation>
    </message>
    <message>
        <source>%1 is at %2.</source>
        <translation>%1 hat die Adresse %2.</translation>
    </message>
    <message>
        <source>Connected to %1 through the proxy %2.</source>
        <translation>Verbunden mit %1 über den Proxy %2.</translation>
    </message>
    <message>
        <source>Connected to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>The proxy refused its log-in (HTTP %1): check the proxy login and password in Settings.</source>
        <translation>Der Proxy hat die Anmeldung abgelehnt (HTTP %1): Prüfen Sie Benutzername und Kennwort des Proxys in den Einstellungen.</translation>
    </message>
    <message>
        <source>The proxy refused the connection to %1 (HTTP %2): ask the network administrator whether the proxy lets this port through.</source>
        <translation>Der Proxy hat die Verbindung zu %1 abgelehnt (HTTP %2): Fragen Sie den Netzwerkadministrator, ob der Proxy diesen Port durchlässt.</translation>
    </message>
    <message>
        <source>The proxy %1 cannot be reached (%2): check the proxy settings.</source>
        <translation>Der Proxy %1 ist nicht erreichbar (%2): Prüfen Sie die Proxyeinstellungen.</translation>
    </message>
    <message>
        <source>%1 refused the connection: check the port in Settings and that the server runs.</source>
        <translation>%1 hat die Verbindung abgelehnt: Prüfen Sie den Port in den Einstellungen und ob der Server läuft.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 s: a firewall may block the port, or the server is down.</source>
        <translation>%1 hat nicht innerhalb von %2 s geantwortet: Eine Firewall sperrt vielleicht den Port, oder der Server ist ausgefallen.</translation>
    </message>
    <message>
        <source>The address starts with http://: the connection is not encrypted.</source>
        <translation>Die Adresse beginnt mit http://: Die Verbindung ist nicht verschlüsselt.</translation>
    </message>
    <message>
        <source>The certificate of %1 is valid and trusted.</source>
        <translation>Das Zertifikat von %1 ist gültig und vertrauenswürdig.</translation>
    </message>
    <message>
        <source>Switch SSL on in Settings if the server has a port for it.</source>
        <translation>Schalten Sie SSL in den Einstellungen ein, wenn der Server einen Port dafür hat.</translation>
    </message>
    <message>
        <source>The server offers no STARTTLS: the connection is not encrypted, but no log-in goes over it.</source>
        <translation>Der Server bietet kein STARTTLS an: Die Verbindung ist nicht verschlüsselt, aber es geht keine Anmeldung darüber.</translation>
    </message>
    <message>
        <source>The TLS handshake with %1 failed: %2</source>
        <translation>Der TLS-Handshake mit %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 did not complete the TLS handshake within %2 s: check that the port and the SSL setting match.</source>
        <translation>%1 hat den TLS-Handshake nicht innerhalb von %2 s abgeschlossen: Prüfen Sie, ob Port und SSL-Einstellung zusammenpassen.</translation>
    </message>
    <message>
        <source>The certificate of %1 was refused (%2).</source>
        <translation>Das Zertifikat von %1 wurde abgelehnt (%2).</translation>
    </message>
    <message>
        <source>Certificate: %1; issued by: %2; valid from %3 to %4.</source>
        <translation>Zertifikat: %1; ausgestellt von: %2; gültig von %3 bis %4.</translation>
    </message>
    <message>
        <source>It is made out for %1.</source>
        <translation>Es ist auf %1 ausgestellt.</translation>
    </message>
    <message>
        <source>It is not made out for %1.</source>
        <translation>Es ist nicht auf %1 ausgestellt.</translation>
    </message>
    <message>
        <source>Trusted: the system&apos;s certificates.</source>
        <translation>Vertrauenswürdig: die Zertifikate des Systems.</translation>
    </message>
    <message>
        <source>Trusted: the system&apos;s certificates and %1.</source>
        <translation>Vertrauenswürdig: die Zertifikate des Systems und %1.</translation>
    </message>
    <message>
        <source>Ask the server&apos;s administrator for a certificate from a trusted issuer, or name the issuer&apos;s certificate in the CAFile setting.</source>
        <translation>Bitten Sie den Administrator des Servers um ein Zertifikat eines vertrauenswürdigen Ausstellers, oder nennen Sie das Zertifikat des Ausstellers in der Einstellung CAFile.</translation>
    </message>
    <message>
        <source>The Exchange URL &quot;%1&quot; is not a web address: enter it in Settings as https://server/EWS/Exchange.asmx.</source>
        <translation>Die Exchange-URL „%1“ ist keine Webadresse: Geben Sie sie in den Einstellungen als https://server/EWS/Exchange.asmx ein.</translation>
    </message>
    <message>
        <source>Exchange at %1 as %2.</source>
        <translation>Exchange unter %1 als %2.</translation>
    </message>
    <message>
        <source>Exchange accepted the log-in of %1.</source>
        <translation>Exchange hat die Anmeldung von %1 angenommen.</translation>
    </message>
    <message>
        <source>Exchange refused the log-in of %1 (HTTP 401): check the login and password in Settings.</source>
        <translation>Exchange hat die Anmeldung von %1 abgelehnt (HTTP 401): Prüfen Sie Benutzername und Kennwort in den Einstellungen.</translation>
    </message>
    <message>
        <source>The drafts folder, where the SMS mails are made, opened.</source>
        <translation>Der Entwürfe-Ordner, in dem die SMS-Mails entstehen, wurde geöffnet.</translation>
    </message>
    <message>
        <source>Google issued an access token.</source>
        <translation>Google hat ein Zugriffstoken ausgestellt.</translation>
    </message>
    <message>
        <source>%1 accepted the log-in with the token.</source>
        <translation>%1 hat die Anmeldung mit dem Token angenommen.</translation>
    </message>
    <message>
        <source>GroupWise is not available on this platform: choose another provider in Settings.</source>
        <translation>GroupWise ist auf dieser Plattform nicht verfügbar: Wählen Sie in den Einstellungen einen anderen Anbieter.</translation>
    </message>
    <message>
        <source>The GroupWise client is installed.</source>
        <translation>Der GroupWise-Client ist installiert.</translation>
    </message>
    <message>
        <source>The GroupWise client logs in by itself.</source>
        <translation>Der GroupWise-Client meldet sich selbst an.</translation>
    </message>
    <message>
        <source>The sign-in service refused the stored sign-in: %1</source>
        <translation>Der Anmeldedienst hat die gespeicherte Anmeldung abgelehnt: %1</translation>
    </message>
    <message>
        <source>The sign-in service issued an access token.</source>
        <translation>Der Anmeldedienst hat ein Zugriffstoken ausgestellt.</translation>
    </message>
    <message>
        <source>Microsoft Graph answered for %1.</source>
        <translation>Microsoft Graph hat für %1 geantwortet.</translation>
    </message>
    <message>
        <source>Microsoft Graph refused the access (HTTP %1): %2</source>
        <translation>Microsoft Graph hat den Zugriff abgelehnt (HTTP %1): %2</translation>
    </message>
    <message>
        <source>The proxy is switched on but its server is not set: enter it in Settings or switch the proxy off.</source>
        <translation>Der Proxy ist eingeschaltet, aber sein Server ist nicht festgelegt: Geben Sie ihn in den Einstellungen ein oder schalten Sie den Proxy aus.</translation>
    </message>
    <message>
        <source>The proxy port &quot;%1&quot; is not a number from 1 to 65535: correct it in Settings.</source>
        <translation>Der Proxy-Port „%1“ ist keine Zahl von 1 bis 65535: Korrigieren Sie ihn in den Einstellungen.</translation>
    </message>
    <message>
        <source>SMTP server is not set: enter it in Settings</source>
        <translation>Der SMTP-Server ist nicht festgelegt: Geben Sie ihn in den Einstellungen ein</translation>
    </message>
    <message>
        <source>The SMTP port &quot;%1&quot; is not a number from 1 to 65535: correct it in Settings.</source>
        <translation>Der SMTP-Port „%1“ ist keine Zahl von 1 bis 65535: Korrigieren Sie ihn in den Einstellungen.</translation>
    </message>
    <message>
        <source>SMTP server %1 port %2 with SSL.</source>
        <translation>SMTP-Server %1 Port %2 mit SSL.</translation>
    </message>
    <message>
        <source>SMTP server %1 port %2.</source>
        <translation>SMTP-Server %1 Port %2.</translation>
    </message>
    <message>
        <source>No SMTP login is set: the server is used without a log-in.</source>
        <translation>Kein SMTP-Benutzername festgelegt: Der Server wird ohne Anmeldung benutzt.</translation>
    </message>
    <message>
        <source>The server accepted the log-in of %1.</source>
        <translation>Der Server hat die Anmeldung von %1 angenommen.</translation>
    </message>
    <message>
        <source>Check the login and password in Settings.</source>
        <translation>Prüfen Sie Benutzername und Kennwort in den Einstellungen.</translation>
    </message>
    <message>
        <source>SMTP has no mailbox to open: the server takes the mail as it comes.</source>
        <translation>SMTP hat kein Postfach zu öffnen: Der Server nimmt die Mail an, wie sie kommt.</translation>
    </message>
    <message>
        <source>The provider accepted the test SMS to %1 and passes it on to the gateway.</source>
        <translation>Der Anbieter hat die Test-SMS an %1 angenommen und gibt sie an das Gateway weiter.</translation>
    </message>
    <message>
        <source>SMS requests go to %1.</source>
        <translation>Die SMS-Aufträge gehen an %1.</translation>
    </message>
    <message>
        <source>The step &quot;%1&quot; failed: %2</source>
        <translation>Der Schritt „%1“ ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The address books are shown once it is available.</source>
        <translation>Die Adressbücher erscheinen, sobald er verfügbar ist.</translation>
    </message>
    <message>
        <source>Please fill in the &quot;Gateway address&quot; in the Settings before sending any SMS.</source>
        <translation>Bitte tragen Sie die „Gateway-Adresse“ in den Einstellungen ein, bevor Sie SMS senden.</translation>
    </message>
    <message>
        <source>Welcome to Pagora: choose your e-mail provider below; the line under the list says what it needs.</source>
        <translation>Willkommen bei Pagora: Wählen Sie unten Ihren E-Mail-Anbieter; die Zeile unter der Liste sagt, was er braucht.</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Gateway-Adresse</translation>
    </message>
    <message>
        <source>The mailbox of your SMS gateway, e.g. sms@gateway.example.com</source>
        <translation>Das Postfach Ihres SMS-Gateways, z. B. sms@gateway.example.com</translation>
    </message>
    <message>
        <source>The language of Pagora&apos;s windows and messages</source>
        <translation>Die Sprache der Fenster und Meldungen von Pagora</translation>
    </message>
    <message>
        <source>The password of the login</source>
        <translation>Das Kennwort des Benutzernamens</translation>
    </message>
    <message>
        <source>Exchange address (URL)</source>
        <translation>Exchange-Adresse (URL)</translation>
    </message>
    <message>
        <source>SMTP server</source>
        <translation>SMTP-Server</translation>
    </message>
    <message>
        <source>The SMTP server&apos;s port: 587 for STARTTLS, 465 for SSL, 25 without encryption</source>
        <translation>Der Port des SMTP-Servers: 587 für STARTTLS, 465 für SSL, 25 ohne Verschlüsselung</translation>
    </message>
    <message>
        <source>On: encrypted from the start (SSL, port 465 usually). Off: STARTTLS when the server offers it (port 587 usually).</source>
        <translation>Ein: von Anfang an verschlüsselt (SSL, meist Port 465). Aus: STARTTLS, wenn der Server es anbietet (meist Port 587).</translation>
    </message>
    <message>
        <source>The From address of the messages, e.g. sms-team@example.com; empty: the login is the sender</source>
        <translation>Die Absenderadresse der Nachrichten, z. B. sms-team@example.com; leer: der Benutzername ist der Absender</translation>
    </message>
    <message>
        <source>The proxy server&apos;s name or address, e.g. proxy.example.com</source>
        <translation>Name oder Adresse des Proxyservers, z. B. proxy.example.com</translation>
    </message>
    <message>
        <source>The proxy server&apos;s port, from 1 to 65535, e.g. 3128 or 8080</source>
        <translation>Der Port des Proxyservers, von 1 bis 65535, z. B. 3128 oder 8080</translation>
    </message>
    <message>
        <source>Only if the proxy asks for a log-in, e.g. ann</source>
        <translation>Nur wenn der Proxy eine Anmeldung verlangt, z. B. ann</translation>
    </message>
    <message>
        <source>The password of the proxy log-in</source>
        <translation>Das Kennwort der Proxy-Anmeldung</translation>
    </message>
    <message>
        <source>How Pagora hands the messages to the gateway</source>
        <translation>Wie Pagora die Nachrichten an das Gateway übergibt</translation>
    </message>
    <message>
        <source>Choose a provider</source>
        <translation>Anbieter wählen</translation>
    </message>
    <message>
        <source>Needs: %1</source>
        <translation>Braucht: %1</translation>
    </message>
    <message>
        <source>Your Exchange server&apos;s web services address, e.g. https://mail.example.com/EWS/Exchange.asmx</source>
        <translation>Die Webdienst-Adresse Ihres Exchange-Servers, z. B. https://mail.example.com/EWS/Exchange.asmx</translation>
    </message>
    <message>
        <source>Your Windows log-in, e.g. EXAMPLE\ann or ann@example.com</source>
        <translation>Ihre Windows-Anmeldung, z. B. EXAMPLE\ann oder ann@example.com</translation>
    </message>
    <message>
        <source>The name of your SMTP server, e.g. smtp.example.com</source>
        <translation>Der Name Ihres SMTP-Servers, z. B. smtp.example.com</translation>
    </message>
    <message>
        <source>The account you signed in with</source>
        <translation>Das Konto, mit dem Sie angemeldet sind</translation>
    </message>
    <message>
        <source>Your log-in at the SMTP server, e.g. ann@example.com; empty when it needs none</source>
        <translation>Ihre Anmeldung am SMTP-Server, z. B. ann@example.com; leer, wenn er keine verlangt</translation>
    </message>
    <message>
        <source>Choose a provider.</source>
        <translation>Wählen Sie einen Anbieter.</translation>
    </message>
    <message>
        <source>the GroupWise client program installed on this computer</source>
        <translation>das auf diesem Computer installierte GroupWise-Clientprogramm</translation>
    </message>
    <message>
        <source>a Google account; an administrator must register Pagora first</source>
        <translation>ein Google-Konto; ein Administrator muss Pagora zuerst registrieren</translation>
    </message>
    <message>
        <source>your organisation&apos;s SMTP server</source>
        <translation>den SMTP-Server Ihrer Organisation</translation>
    </message>
    <message>
        <source>your Exchange server&apos;s address and your Windows log-in</source>
        <translation>die Adresse Ihres Exchange-Servers und Ihre Windows-Anmeldung</translation>
    </message>
    <message>
        <source>a work or school account; an administrator must register Pagora first</source>
        <translation>ein Geschäfts- oder Schulkonto; ein Administrator muss Pagora zuerst registrieren</translation>
    </message>
    <message>
        <source>GroupWise works through the GroupWise client program, which is not installed on this computer (there is none for Linux). Choose another provider in the Settings.</source>
        <translation>GroupWise arbeitet über das GroupWise-Clientprogramm, das auf diesem Computer nicht installiert ist (für Linux gibt es keines). Wählen Sie in den Einstellungen einen anderen Anbieter.</translation>
    </message>
    <message>
        <source>Email provider is not available: %1</source>
        <translation>Der E-Mail-Anbieter ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Settings → Check connection shows each step.</source>
        <translation>Einstellungen → Verbindung prüfen zeigt jeden Schritt.</translation>
    </message>
    <message>
        <source>expected one e-mail address such as sms@gateway.example (%1)</source>
        <translation>erwartet wird eine E-Mail-Adresse wie sms@gateway.example (%1)</translation>
    </message>
    <message>
        <source>The gateway address is not valid.</source>
        <translation>Die Gateway-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>Please enter a proxy port from 1 to 65535.</source>
        <translation>Bitte geben Sie einen Proxy-Port von 1 bis 65535 ein.</translation>
    </message>
    <message>
        <source>Please enter the gateway address, e.g. sms@gateway.example.com.</source>
        <translation>Bitte geben Sie die Gateway-Adresse ein, z. B. sms@gateway.example.com.</translation>
    </message>
    <message>
        <source>it contains a control character (a line break or a tab)</source>
        <translation>sie enthält ein Steuerzeichen (einen Zeilenumbruch oder Tabulator)</translation>
    </message>
    <message>
        <source>there is no @</source>
        <translation>es fehlt das @</translation>
    </message>
    <message>
        <source>it contains &quot;..&quot;</source>
        <translation>sie enthält „..“</translation>
    </message>
    <message>
        <source>nothing before @</source>
        <translation>nichts vor dem @</translation>
    </message>
    <message>
        <source>it holds a blank, a bracket out of place or more than one address</source>
        <translation>sie enthält ein Leerzeichen, eine falsch gesetzte spitze Klammer oder mehr als eine Adresse</translation>
    </message>
    <message>
        <source>no dot in the part after @</source>
        <translation>kein Punkt im Teil nach dem @</translation>
    </message>
    <message>
        <source>the part after @ starts with a dot</source>
        <translation>der Teil nach dem @ beginnt mit einem Punkt</translation>
    </message>
    <message>
        <source>the ending after the last dot is too short</source>
        <translation>die Endung nach dem letzten Punkt ist zu kurz</translation>
    </message>
    <message>
        <source>it contains a character a mail server does not take in an address</source>
        <translation>sie enthält ein Zeichen, das ein Mailserver in einer Adresse nicht annimmt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address: %2.</source>
        <translation>„%1“ ist keine E-Mail-Adresse: %2.</translation>
    </message>
    <message>
        <source>No provider is chosen yet: choose one in Settings, or with pagora-cli config set ConnectionType N (2 Gmail, 3 SMTP, 4 Exchange, 5 Microsoft 365).</source>
        <translation>Es ist noch kein Anbieter gewählt: Wählen Sie einen in den Einstellungen oder mit pagora-cli config set ConnectionType N (2 Gmail, 3 SMTP, 4 Exchange, 5 Microsoft 365).</translation>
    </message>
</context>
</TS>
