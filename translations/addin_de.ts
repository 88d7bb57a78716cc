<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Addin</name>
    <message>
        <source>Can not find Pagora.</source>
        <translation>Pagora wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Can not launch Pagora.</source>
        <translation>Pagora kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Command_ID = %d is not found.</source>
        <translation>Command_ID = %d wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Send SMS to %s</source>
        <translation>SMS senden an %s</translation>
    </message>
    <message>
        <source>Send SMS to %s using Pagora</source>
        <translation>SMS an %s mit Pagora senden</translation>
    </message>
    <message>
        <source>Send answer to %s</source>
        <translation>Antwort senden an %s</translation>
    </message>
    <message>
        <source>Send answer to %s using Pagora</source>
        <translation>Antwort an %s mit Pagora senden</translation>
    </message>
    <message>
        <source>New SMS</source>
        <translation>Neue SMS</translation>
    </message>
    <message>
        <source>Pagora</source>
        <translation>Pagora</translation>
    </message>
</context>
</TS>
