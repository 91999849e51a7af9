<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_CH" sourcelanguage="de">
<context>
    <name>zeb</name>
    <message>
        <source>Schweiz</source>
        <translation>Schwiiz</translation>
    </message>
</context>
</TS>
