<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A small German catalogue for the page's tests: finished translations (one counted, one whose
     places change their order), and some that are not finished, which the page leaves English. -->
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Window</name>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished">Beenden</translation>
    </message>
</context>
<context>
    <name>Link</name>
    <message>
        <source>Cannot open port %1: %2.</source>
        <translation>%2: Port %1 lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries.</source>
        <translation>
            <numerusform>%n Eintrag aus %1 übernommen.</numerusform>
            <numerusform>%n Einträge aus %1 übernommen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tune history taken from %1: %n entries, %2 damaged or foreign line(s) skipped.</source>
        <translation>
            <numerusform>%n Eintrag aus %1 übernommen, %2 Zeilen übersprungen.</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="vanished">Wählen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation></translation>
    </message>
</context>
</TS>
