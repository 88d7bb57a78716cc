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
        <translation>Usage : pagora-cli COMMANDE [ARGUMENTS]
Commandes :
  config get NOM                  afficher un paramètre tel que le programme le lit
  config set [--machine] NOM VALEUR
                                  écrire un paramètre (--machine : pour tous les utilisateurs)
  config list                     afficher tous les paramètres</translation>
    </message>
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
        <source>expected 1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange) or 0 (automatic)</source>
        <translation>1 (GroupWise), 2 (Gmail), 3 (SMTP), 4 (Exchange) ou 0 (automatique) attendu</translation>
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
</context>
</TS>
