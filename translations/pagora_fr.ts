<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Pagora</name>
    <message>
        <source>Usage: pagora-cli COMMAND [ARGUMENTS]
Commands:
  config get NAME                 print a setting as the program reads it
  config set [--machine] NAME VALUE
                                  write a setting (--machine: for every user)
  config list                     print every setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagora</source>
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
        <source>Could not write %1 to &quot;%2&quot;.</source>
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
        <source>expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange) or 0 (automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a port number from 1 to 65535</source>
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
</context>
</TS>
