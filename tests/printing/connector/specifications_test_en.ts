<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>zeb::printing::ConnectorSpecifications</name>
    <message>
        <source>Anschlussart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab to slab</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab to wall</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Level change</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>downwards</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>decoy without disambiguation</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>decoy without disambiguation</translation>
    </message>
    <message>
        <source>Abstände der %1 werden ignoriert</source>
        <comment>1=Zezudero</comment>
        <translation>distances of the %1 ignored</translation>
    </message>
</context>
</TS>
