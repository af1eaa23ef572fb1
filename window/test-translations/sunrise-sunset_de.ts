<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Sunrise/Sunset</source>
        <translation>Sonnenaufgang/-untergang</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>J2000</source>
        <translation>J2000</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>TZone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Sunrise is at approximately</source>
        <translation>Sonnenaufgang ungefähr um</translation>
    </message>
    <message>
        <source>Sunset is at approximately</source>
        <translation>Sonnenuntergang ungefähr um</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>B&amp;eenden</translation>
    </message>
</context>
<context>
    <name>AltitudeList</name>
    <message>
        <source>Civil twilight %1</source>
        <translation>Bürgerliche Dämmerung %1</translation>
    </message>
    <message>
        <source>Nautical twilight %1</source>
        <translation>Nautische Dämmerung %1</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>%1 April %2</source>
        <translation>%1. April %2</translation>
    </message>
    <message>
        <source>%1 December %2</source>
        <translation>%1. Dezember %2</translation>
    </message>
</context>
<context>
    <name>FieldHelp</name>
    <message>
        <source>Ends the program. Key: %1.</source>
        <translation>Beendet das Programm. Taste: %1.</translation>
    </message>
</context>
</TS>
