<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Addin</name>
    <message>
        <source>Can not find Pagora.</source>
        <translation>Pagora est introuvable.</translation>
    </message>
    <message>
        <source>Can not launch Pagora.</source>
        <translation>Impossible de lancer Pagora.</translation>
    </message>
    <message>
        <source>Command_ID = %d is not found.</source>
        <translation>Command_ID = %d est introuvable.</translation>
    </message>
    <message>
        <source>Send SMS to %s</source>
        <translation>Envoyer un SMS à %s</translation>
    </message>
    <message>
        <source>Send SMS to %s using Pagora</source>
        <translation>Envoyer un SMS à %s avec Pagora</translation>
    </message>
    <message>
        <source>Send answer to %s</source>
        <translation>Envoyer une réponse à %s</translation>
    </message>
    <message>
        <source>Send answer to %s using Pagora</source>
        <translation>Envoyer une réponse à %s avec Pagora</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Nouveau SMS</translation>
    </message>
    <message>
        <source>Pagora</source>
        <translation>Pagora</translation>
    </message>
</context>
</TS>
