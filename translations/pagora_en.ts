<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Pagora</name>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office phone 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home phone 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callback phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISDN phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTY/TDD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant&apos;s phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office phone number 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home phone number 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callback phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office fax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home fax number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISDN number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number list contains wrong phone number(s) (only numerals are allowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupWise E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add contact...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;move member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add contact...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no address books. Type members in by hand with &quot;Add contact...&quot; in the menu of the member list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups editor: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 group already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact does not contain phone numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following phone numbers are already in the phone number list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local database did not take the change; the group is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename group: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the &quot;Name&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group details: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupWise address book name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit groups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit priorities...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading was cancelled: the list is incomplete (%1 contacts read).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users already in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users without phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users with phone numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select phone numbers of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default field priorities for address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available phone fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priorities for selected address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli addin register|unregister [LIBRARY]
Without a library, the add-in installed with this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No add-in is installed beside this program; name its library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add-in %1 could not be registered (%2): the settings for every user of this computer could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The add-in %1 could not be unregistered (%2): the settings for every user of this computer could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered the add-in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unregistered the add-in %1.</source>
        <translation type="unfinished"></translation>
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
  scheduled command --guid TEXT [--new-date &quot;YYYY-MM-DD HH:MM&quot;]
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  signin microsoft [--no-browser | --device-code]
                                  sign in to Microsoft 365 in the browser, or with a code
                                  on another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  history [--from DATE] [--to DATE] [--search TEXT] [--json]
                                  list the SMS sent from this computer, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  addin register|unregister [LIBRARY]
                                  register the groupware add-in for every user of this
                                  computer, or remove it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli contacts books
       pagora-cli contacts list BOOK
       pagora-cli contacts search TEXT [--book BOOK ...]
A contact line holds the display name, the e-mail address and each number that can
receive an SMS as KIND=NUMBER, separated by tabs. search looks in the books of the
AddressBooks setting unless --book names others.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider %1 has no address books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli count --text TEXT
Prints the encoding, the SMS segments and the characters that force UCS-2.
&quot;--text -&quot; reads the text from standard input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli dialplan test [--file FILE] NUMBER...
       pagora-cli dialplan check [FILE]
Without a file, the dial plan of the settings is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load dial plan. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaned of punctuation: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid phone number: sending would refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no dial plan file (%1): numbers are sent as typed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of %n pattern(s) are not valid.</source>
        <translation>
            <numerusform>%1: %2 of %n pattern is not valid.</numerusform>
            <numerusform>%1: %2 of %n patterns are not valid.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pattern(s), all valid.</source>
        <translation>
            <numerusform>%1: %n pattern, valid.</numerusform>
            <numerusform>%1: %n patterns, all valid.</numerusform>
        </translation>
    </message>
    <message>
        <source>Path not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You do not have access to file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no application associated with extension &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UCS-2 because of: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments: %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli send --to RECIPIENTS --text TEXT [--bulk] [--delivery-report]
         [--auto-journal] [--schedule &quot;YYYY-MM-DD HH:MM&quot; | --hold &quot;YYYY-MM-DD HH:MM&quot;]
         [--reply-subject SUBJECT] [--yes] [--remove-duplicates] [--dry-run]
RECIPIENTS as typed in the window: entries separated by &quot;;&quot;, a name with the number
in angle brackets. &quot;--text -&quot; reads the text from standard input.
--remove-duplicates sends once to numbers that reach the same handset.
--dry-run prints the summary and the requests and sends nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--schedule and --hold cannot be used together.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time of the form YYYY-MM-DD HH:MM.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheduled time %1 has already passed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent (--dry-run).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was sent. Add --yes to send without the history row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bulk request was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request for %1 was refused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the &quot;Server E-mail address&quot; to the Settings before sending any SMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dial plan &quot;%1&quot; cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check settings or contact your system administrator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the &quot;To&quot; before sending this SMS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of recipients contains wrong phone number(s) (only numerals are allowed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save sms. Without saving you cannot get journal for this sms.<byte value="xd"/>
 Send it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The provider refused the request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused for %1 of %2 numbers: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The send was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent to %1 of %2 numbers, the send was cancelled: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments per SMS: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS in all: %1 × %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients without a usable number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same handset more than once:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the duplicates: %1 × %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date of the form YYYY-MM-DD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check your mailbox.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give either --all or the ids of the SMS (--id N ...).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SMS with the id %1 was sent in that period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The SMS with the id %1 was not sent, so the gateway has no journal of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SMS of that period was sent; no journal request was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None of these SMS was sent; no journal request was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select SMS for journal request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal request was sent successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal request could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discussion thread request was sent successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discussion thread request could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request was sent successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one of --delete, --hold and --release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to do: give --new-date or one of --delete, --hold and --release.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli scheduled list [--from DATE] [--to DATE]
       pagora-cli scheduled command --guid TEXT [--new-date &quot;YYYY-MM-DD HH:MM&quot;]
                                    [--delete | --hold | --release]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli signin google [--no-browser]
Prints the Google sign-in address, opens it in the browser (unless --no-browser) and
waits up to 5 minutes for the sign-in; then stores the account for the Gmail provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       pagora-cli signin microsoft [--no-browser | --device-code]
The same for the Microsoft 365 provider; with --device-code the sign-in happens on
another device with the code shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in succeeded but the account could not be stored in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora could not open your browser. Please open the address above in a browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for you to sign in in your browser…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sign-in within %1 minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To sign in, open %1 on any device and enter the code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for you to sign in on the other device…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial plan configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a phone number to see what the dial plan makes of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete rule(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected rule(s)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save dial plan. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was saved as &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load dial plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save dial plan...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial plan.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open document. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any file (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xml file (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Template.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save this template. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template successfully saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load template. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text and recipients you entered will be lost, do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard file (*.vCard *.vcf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load vCard. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The library %1 lacks the function %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing is not available: its module could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Csv file (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to csv...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>contacts.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from csv...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the damaged file aside and start a new local database?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged file %1 could not be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discussion thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delivery report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulk SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put on hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use GSM-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaces typographic quotes, dashes, the ellipsis and non-breaking spaces, which need UCS-2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load &amp;vCard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as te&amp;xt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent &amp;messages...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Groups editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to csv...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;dd from csv...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dial plan configuration...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS &amp;Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discussion &amp;thread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cheduled SMS list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit scheduled SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick &amp;user&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick &amp;configuration guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Client &amp;manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora &amp;documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send on:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS To: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Msg </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the SMS to the recipients (Ctrl+D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the window (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick recipients from the address books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider, gateway and language settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the gateway for the journal of the messages sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the gateway for the messages exchanged with a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available while the SMS is being sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to close Pagora?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Pagora: choose your e-mail provider below; for Gmail, sign in to Google Services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the SMS now instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove duplicates and send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending %1 of %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occured while working with address books.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace what you have written with the recipients and text of the sent message?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also trusted: the certificates in %1 (from the PAGORA_CA_FILE variable).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also trusted: the certificates in %1 (set for this computer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server E-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate outgoing messages with recipient in mailbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GroupWise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gmail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use SSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This server offers no STARTTLS: the log-in goes unencrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sender address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address books for contacts search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please apply changes to load address books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting to provider...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading address books...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to the provider, so its address books cannot be listed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to Microsoft 365</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to Google Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard the changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not exist as a local time: the clock skips it when summer time begins. Please choose a time after the change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 has fewer fields than the title line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing to file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading file. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISDN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial plan pattern &quot;%1&quot; is not valid: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern must match the whole number. &quot;x&quot; is any digit, &quot;z&quot; a digit from 1 to 9, &quot;n&quot; a digit from 2 to 9, &quot;.&quot; one or more digits; every other character stands for itself, and ( | ) [ ] ? { } group and repeat.
Examples: &quot;0049.&quot; matches every number that starts with 0049; &quot;+491(5|6|7)x.&quot; every German mobile number in international form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not valid XML: %1 (at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disabled, skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matched, no rule: &quot;%1&quot; stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>final: the plan stops here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No result: the number cannot be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add prefix: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert &quot;%1&quot; in position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1 symbols from position %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot; with &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the first occurrence of &quot;%1&quot; with &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark this rule as Active (enable the rule).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the first occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rule from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in rules list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position in rules list where this rule will be added/moved (1-based).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make it Final</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark this rule as Final.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the phone number position (1-based).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the prefix to insert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the substring to insert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the amount of symbols.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the old substring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the new substring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid input.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;To&quot; date should be greater than &quot;From&quot; date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input GUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GUID text must not contain &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;&amp;&quot; or control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the &quot;Phone Numbers&quot; before sending a request.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit scheduled SMS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Send Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request of scheduled SMS list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select SMSes with creation date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone numbers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get phone numbers from Address Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMS Journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select / Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer of the provider was recorded: the message is being sent, or its send was cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text, name or number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request &amp;journal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the gateway for its journal of this message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This message was not sent, so the gateway has no journal of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no complete answer within %1 s from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer pages do not advance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EWS Connection wasn&apos;t set properly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder doesn&apos;t found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Received content of invalid Content-Type setting: %1 - SOAP expects &quot;text/xml&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom field doesn&apos;t found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This contact is readonly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing contacts to Exchange is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server did not confirm that the message was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading messages from Exchange is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server&apos;s answer is not valid XML: %1 (at byte %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server gave an answer without a response code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill the Exchange Login in Settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill the Exchange Password in Settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill the Exchange URL in Settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server did not accept the message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Exchange server refused to open the drafts folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in to Google Services via the Settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No GMail login. Please check settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMail authorization error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMail SMTP authorization error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMail address book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work mobile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work pager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google contacts feed points to another server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google contacts feed gave an empty answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google contacts feed gave an answer that is not XML: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google contacts feed keeps giving pages it has given already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in to Google needs the client ID and client secret that Google issued for this installation, and none are set on this computer. An administrator sets them with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to register the application with Google: Quick Configuration Guide (Help menu), section 6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google token service gave an answer that is not JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google token service gave no access token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google user information service gave an answer that is not JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google did not tell the account&apos;s e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google gave no refresh token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google People API refused the request (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google People API keeps giving pages it has given already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google People API gave an answer that is not JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Google People API gave an answer that Pagora cannot read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please install GroupWise Client in order to use Pagora Client, or choose another provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Callback Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Phone Number (Alt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cellular Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pager Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office Fax Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Fax Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telex Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISDN Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant&apos;s Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Phone Number (Alt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTY/TDD Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 refused the request (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 points to another server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 did not accept the message (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 keeps giving pages it has given already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 gave an answer that is not JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 gave an answer that Pagora cannot read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in to Microsoft 365 via the Settings window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Microsoft 365 login. Please check settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 authorization error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The organisation&apos;s directory came without phone numbers. Numbers from the directory need the permission User.Read.All: an administrator grants it to the application for the whole organisation (admin consent) and then sets on this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in code expired before the sign-in was completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 gave no refresh token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in to Microsoft 365 needs the sign-in authority of your organisation and the client ID of the application registered there, and they are not set on this computer. An administrator sets them with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to register the application with Microsoft 365: Quick Configuration Guide (Help menu), section 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Microsoft token service gave an answer that is not JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Microsoft token service gave no access token.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Microsoft sign-in service gave no device code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Microsoft sign-in service gave a sign-in address or code that Pagora cannot use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft 365 did not tell the account&apos;s e-mail address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with a code on another device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking Microsoft 365 for a sign-in code…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On another device, open this address and enter the code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time left: %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in service gave an access token with characters an access token cannot have; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora cannot wait for the browser&apos;s answer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can close this tab and return to Pagora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not the sign-in answer Pagora is waiting for. Please start the sign-in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in was refused in the browser (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the request (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A request header holds a line break; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the browser again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sign-in address, for a browser on this computer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora could not open your browser. Please open the address below in a browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: the SMTP server %1 offers no STARTTLS, so the log-in goes over the network unencrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy refused the connection: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused to start TLS: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server closed the connection before it accepted the mail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not accept the mail: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server name or port is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server name %1 cannot be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 refused the connection on port %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server %1 cannot be reached on port %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the log-in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not made out for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Certificate: %1; issued by: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number &quot;%1&quot; already exists in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more numbers already in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact %1 is not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact %1 does not contain phone numbers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email provider is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GMail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown email provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown connection type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to connect to email provider. Please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connection to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address book not found, left out of the search: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trying to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: pagora-cli config get NAME
       pagora-cli config set [--machine] NAME VALUE
       pagora-cli config list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown setting &quot;%1&quot;. &quot;pagora-cli config list&quot; shows every setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a per-user setting; write it without --machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a per-machine setting; write it with --machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid value for %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds an address only: &quot;%2&quot; is saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write %1 to &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: no secret service (desktop keyring) answers; passwords and tokens are kept scrambled in the settings file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected True or False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange), 5 (Microsoft 365) or 0 (automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a port number from 1 to 65535</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected one e-mail address such as sms@gateway.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected an address such as https://host.example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected people or gdata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a host and a port such as smtp.example.com:465</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected User.ReadBasic.All or User.Read.All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected en, de or fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected True or False entries, each followed by &quot;;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server E-mail address is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in to Google Services.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please sign in to Microsoft 365.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter valid proxy port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a port from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sender address is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open database &quot;%1&quot; : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local database %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds none of the program&apos;s tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program on this computer provides the automation object &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automation object has no member &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; of the automation object cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The member &quot;%1&quot; was used on an automation value that holds no object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An automation value has the wrong type.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automation server &quot;%1&quot; could not be loaded: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an automation server library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automation server &quot;%1&quot; refused to create an object (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group members</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
