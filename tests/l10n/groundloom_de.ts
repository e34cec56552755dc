<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- One text of the about box, in German, for the test of how a
     translation is found by the locale. -->
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
