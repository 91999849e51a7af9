<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>zeb::interface::ConnectorName</name>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktbezeichnung singular</comment>
        <translation>cantilever connector</translation>
    </message>
    <message>
        <source>Kragplattenanschlusses</source>
        <comment>Produktbezeichnung singular, Genetiv</comment>
        <translation>of the cantilever connector</translation>
    </message>
    <message>
        <source>Kragplattenanschlüsse</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>cantilever connectors</translation>
    </message>
    <message>
        <source>Kragplattenanschlüssen</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>cantilever connectors (dative)</translation>
    </message>
    <message>
        <source>der</source>
        <comment>Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)</comment>
        <translation>the</translation>
    </message>
    <message>
        <source>die</source>
        <comment>Artikel für den QUARIX Kragplattenanschluss im plural (die)</comment>
        <translation>the (plural)</translation>
    </message>
    <message>
        <source>QUARIX Kragplattenanschluss</source>
        <comment>Produktname Quarnholm</comment>
        <translation>QUARIX slab connector</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktname Quarnholm ohne Abkuerzung fuer Start</comment>
        <translation>slab connector</translation>
    </message>
    <message>
        <source>QUARIX</source>
        <comment>Abkuerzung fuer QUARIX Kragplattenanschluss (z.B. QX)</comment>
        <translation>QX</translation>
    </message>
    <message>
        <source>OQ</source>
        <comment>Abkürzungs-Prefix für Schwerlast-Ravelo, z.B. OQ</comment>
        <translation>HL</translation>
    </message>
    <message>
        <source>%1-%2 auf Anfrage</source>
        <comment>1=Abkürzung OQ, 2=Ravelo, bezieht sich auf einen überbeanspruchten Ravelo</comment>
        <translation>%1-%2 on request</translation>
    </message>
    <message>
        <source>Hauptnormen sind die SIA 260, 261 &amp; 262.</source>
        <translation>The main norms are SIA 260, 261 &amp; 262.</translation>
    </message>
</context>
<context>
    <name>zeb::interface::TextModules</name>
    <message>
        <source>Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</source>
        <translation>[en] Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</translation>
    </message>
    <message>
        <source>Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</source>
        <translation>[en] Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</translation>
    </message>
    <message>
        <source>Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen.</source>
        <translation>[en] Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen.</translation>
    </message>
    <message>
        <source>In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</source>
        <comment>1: Ravelos, 2: eine Formel, 3: eine Höhe</comment>
        <translation>[en] In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</translation>
    </message>
    <message>
        <source>Die seitliche Betondeckung beträgt %1.</source>
        <comment>1: eine Formel </comment>
        <translation>[en] Die seitliche Betondeckung beträgt %1.</translation>
    </message>
    <message>
        <source>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>[en] Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</translation>
    </message>
    <message>
        <source>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>[en] Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</translation>
    </message>
    <message>
        <source>Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</source>
        <translation>[en] Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</source>
        <translation>[en] Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</translation>
    </message>
    <message>
        <source>Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</source>
        <translation>[en] Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <translation>[en] Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <comment>1=Abstand Dehnfuge vom Eckpunkt, 2=Abstand Dehnfugen allgemein</comment>
        <translation>[en] Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</translation>
    </message>
    <message>
        <source>Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3 mm länger.</source>
        <translation>[en] Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3 mm länger.</translation>
    </message>
    <message>
        <source>Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</source>
        <translation>[en] Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</translation>
    </message>
    <message>
        <source>Die %1 müssen in einem Abstand von %2 mm zum oberen und unteren Rand der Konsole eingebaut werden.</source>
        <translation>[en] Die %1 müssen in einem Abstand von %2 mm zum oberen und unteren Rand der Konsole eingebaut werden.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</source>
        <comment>1=Zezudero, 2=Ravelos</comment>
        <translation>[en] Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</source>
        <comment>1=Zezudero, 2=Wert Auslastung</comment>
        <translation>[en] Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</translation>
    </message>
    <message>
        <source>Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</source>
        <translation>[en] Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</translation>
    </message>
    <message>
        <source>Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</source>
        <comment>1=Ravelos</comment>
        <translation>[en] Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</translation>
    </message>
    <message>
        <source>Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon ,2=Ravelos, 3=Achsabstand, 4=Randabstand</comment>
        <translation>[en] Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</translation>
    </message>
    <message>
        <source>Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon</comment>
        <translation>[en] Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</source>
        <comment>1=Zezudero, 2=Raveloes, 3=Modul VX4N</comment>
        <translation>[en] Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</translation>
    </message>
    <message>
        <source>Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</source>
        <comment>1=Ravelo</comment>
        <translation>[en] Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</translation>
    </message>
    <message>
        <source>Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</source>
        <comment>1=Zezuderon</comment>
        <translation>[en] Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</translation>
    </message>
    <message>
        <source>Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</source>
        <comment>1=Artikel (die) 2=Zezudero</comment>
        <translation>[en] Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</translation>
    </message>
    <message>
        <source>der</source>
        <comment>Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)</comment>
        <translation>wrong context</translation>
    </message>
</context>
</TS>
