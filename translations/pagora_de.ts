<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Pagora</name>
    <message>
        <source>Usage: pagora-cli COMMAND [ARGUMENTS]
Commands:
  config get NAME                 print a setting as the program reads it
  config set [--machine] NAME VALUE
                                  write a setting (--machine: for every user)
  config list                     print every setting</source>
        <translation>Aufruf: pagora-cli BEFEHL [ARGUMENTE]
Befehle:
  config get NAME                 eine Einstellung so ausgeben, wie das Programm sie liest
  config set [--machine] NAME WERT
                                  eine Einstellung schreiben (--machine: für alle Benutzer)
  config list                     alle Einstellungen ausgeben</translation>
    </message>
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
        <source>expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange) or 0 (automatic)</source>
        <translation>erwartet wird 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange) oder 0 (automatisch)</translation>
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
</context>
</TS>
