<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_CH" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Information</source>
        <comment>Fenstertitel</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Entwicklerversion - nicht zur Veröffentlichung geeignet</translation>
    </message>
    <message>
        <source>Lizenzbedingungen</source>
        <translation>Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Die aktuelle Sprache ist Deutsch.</source>
        <comment>Test-Text fuer die Uebersetzung</comment>
        <translation>Die aktuelle Sprache ist Deutsch (Schweiz).</translation>
    </message>
</context>
<context>
    <name>Attika</name>
    <message>
        <source>Attika</source>
        <translation>Attika</translation>
    </message>
    <message>
        <source>Für diese Belastung ist der ermittelte Achsabstand zu klein.</source>
        <translation>Für diese Belastung ist der ermittelte Achsabstand zu klein.</translation>
    </message>
</context>
<context>
    <name>AttikaConnection</name>
    <message>
        <source>quer</source>
        <translation>quer</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <comment>1=Ravelo</comment>
        <translation>%1-Typ</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Plattendicke</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Attikadicke</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rippenhöhe</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Höhe des Anschlusses</translation>
    </message>
</context>
<context>
    <name>AttikaLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Linienmoment</source>
        <translation>Linienmoment</translation>
    </message>
    <message>
        <source>Linienlasten</source>
        <translation>Linienlasten</translation>
    </message>
</context>
<context>
    <name>AttikaResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Maximal zulässiger Achsabstand</source>
        <translation>Maximal zulässiger Achsabstand</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Zu verankernde Kraft</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Biegebewehrung in der Platte</translation>
    </message>
</context>
<context>
    <name>AttikaView</name>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Achsabstand</source>
        <translation>Achsabstand</translation>
    </message>
</context>
<context>
    <name>AttikaViewDrawing</name>
    <message>
        <source>Achsabstand</source>
        <translation>Achsabstand</translation>
    </message>
</context>
<context>
    <name>BalconyCalculationSettings</name>
    <message>
        <source>Berechnung</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Standard-Steifigkeiten verwenden</source>
        <translation>Standard-Steifigkeiten verwenden</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Wegfedersteifigkeit</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Drehfedersteifigkeit</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Stützensteifigkeit</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Steifigkeiten zurücksetzen</translation>
    </message>
</context>
<context>
    <name>BalconyCalculator</name>
    <message>
        <source>Der Balkon ist nicht ausreichend gelagert!</source>
        <translation>Der Balkon ist nicht ausreichend gelagert!</translation>
    </message>
    <message>
        <source>Die Bemessung ist mit dem Errorcode &apos;%1&apos; (%2) fehlgeschlagen. </source>
        <translation>Die Bemessung ist mit dem Errorcode &apos;%1&apos; (%2) fehlgeschlagen. </translation>
    </message>
    <message>
        <source>Berechnungsfehler</source>
        <translation>Berechnungsfehler</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>In den folgenden Bereichen konnte kein %1 gefunden werden: </translation>
    </message>
    <message>
        <source>Bei höherer Beanspruchung (mehr als fünf Rippen) bzw. bei Verwendung eines %1 muss der Niveausprung %2%3 betragen.</source>
        <translation>Bei höherer Beanspruchung (mehr als fünf Rippen) bzw. bei Verwendung eines %1 muss der Niveausprung %2%3 betragen.</translation>
    </message>
    <message>
        <source>Die Sockelbreite bs muss für die Verwendung eines %1 bzw. %2 mindestens 200&#xa0;mm bzw. 250&#xa0;mm betragen. Für Sockelbreiten von 150&#xa0;mm bis 200&#xa0;mm gibt es den %3 (Standard, Bügelüberstand 120&#xa0;mm) ausschließlich mit einer Rippenhöhe von 110&#xa0;mm.</source>
        <translation>Die Sockelbreite bs muss für die Verwendung eines %1 bzw. %2 mindestens 200&#xa0;mm bzw. 250&#xa0;mm betragen. Für Sockelbreiten von 150&#xa0;mm bis 200&#xa0;mm gibt es den %3 (Standard, Bügelüberstand 120&#xa0;mm) ausschliesslich mit einer Rippenhöhe von 110&#xa0;mm.</translation>
    </message>
    <message>
        <source>Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</translation>
    </message>
    <message>
        <source>Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine größere Netzweite.</source>
        <translation>Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine grössere Netzweite.</translation>
    </message>
    <message>
        <source>Kein %1 kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine größere Plattendicke.</source>
        <translation>Kein %1 kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine grössere Plattendicke.</translation>
    </message>
    <message>
        <source>Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten.</source>
        <translation>Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten.</translation>
    </message>
    <message>
        <source>Die Abschnitte am %1 ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>Die Abschnitte am %1 ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</translation>
    </message>
    <message>
        <source>Ein Abschnitt ist für das Berechnungsnetz zu kurz. Jeder Abschnitt muss mindestens %1&#xa0;mm lang sein.</source>
        <translation>Ein Abschnitt ist für das Berechnungsnetz zu kurz. Jeder Abschnitt muss mindestens %1&#xa0;mm lang sein.</translation>
    </message>
</context>
<context>
    <name>BalconyConnection</name>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>Platte-Platte</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>Platte-Wand</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Niveausprung</comment>
        <translation>ohne</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Niveausprung</comment>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung</comment>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>oben</source>
        <comment>Anschlussrichtung</comment>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Anschlussrichtung</comment>
        <translation>unten</translation>
    </message>
    <message>
        <source>Standardlagerung</source>
        <translation>Standardlagerung</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Anschlussart</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Auswahl Niveausprung</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Anschlussrichtung</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Plattendicke am Auflager</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Plattendicke am freien Rand</translation>
    </message>
    <message>
        <source>Plattendicke im Gebäude</source>
        <translation>Plattendicke im Gebäude</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Höhenversatz</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Sockelbreite</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Standard Rippenhöhe</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Körbe vorgesetzt</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Höhe des Anschlusses</translation>
    </message>
    <message>
        <source>Alternative Rippenhöhe</source>
        <translation>Alternative Rippenhöhe</translation>
    </message>
</context>
<context>
    <name>BalconyGeometryGroup</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Randstützen</source>
        <translation>Randstützen</translation>
    </message>
    <message>
        <source>Randstützen am Rand %1</source>
        <translation>Randstützen am Rand %1</translation>
    </message>
</context>
<context>
    <name>BalconyLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Eigengewicht</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Fussbodenaufbau</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Verkehrslast</translation>
    </message>
    <message>
        <source>Rand 1</source>
        <translation>Rand 1</translation>
    </message>
    <message>
        <source>Rand 2</source>
        <translation>Rand 2</translation>
    </message>
    <message>
        <source>Rand 3</source>
        <translation>Rand 3</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <comment>Balkonrand</comment>
        <translation>Rand %1</translation>
    </message>
    <message>
        <source>Vertikallast</source>
        <translation>Vertikallast</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
</context>
<context>
    <name>BalconyPage</name>
    <message>
        <source>Der Balkon ist nicht ausreichend gelagert</source>
        <translation>Der Balkon ist nicht ausreichend gelagert</translation>
    </message>
    <message>
        <source>Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.</source>
        <translation>Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.</translation>
    </message>
    <message>
        <source>Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.</source>
        <translation>Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.</translation>
    </message>
    <message>
        <source>Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.</source>
        <translation>Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Korbeinteilung</translation>
    </message>
    <message>
        <source>Abschnitte am %1</source>
        <translation>Abschnitte am %1</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>gelenkig</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>frei</translation>
    </message>
    <message>
        <source>Von Hand bearbeitete Abschnitte am %1, beibehalten</source>
        <translation>Von Hand bearbeitete Abschnitte am %1, beibehalten</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Rand %1</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rechteckbalkon</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inneneckbalkon</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Ausseneckbalkon</translation>
    </message>
    <message>
        <source>Balkontyp</source>
        <translation>Balkontyp</translation>
    </message>
    <message>
        <source>Ausführung Untergurt Nr.&#xa0;%1</source>
        <translation>Ausführung Untergurt Nr.&#xa0;%1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>Balkontyp</comment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Rippenhöhen am %1</source>
        <translation>Rippenhöhen am %1</translation>
    </message>
    <message>
        <source>Rippenhöhen</source>
        <translation>Rippenhöhen</translation>
    </message>
</context>
<context>
    <name>BalconyPanes</name>
    <message>
        <source>Rand %1</source>
        <translation>Rand %1</translation>
    </message>
</context>
<context>
    <name>BalconySideView</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
</context>
<context>
    <name>BoundaryColumns</name>
    <message>
        <source>Alle löschen</source>
        <comment>Stützen</comment>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stützenpositionen entlang des Randes</source>
        <translation>Stützenpositionen entlang des Randes</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Liste der Stützenpositionen</source>
        <translation>Liste der Stützenpositionen</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Lauflänge %1</source>
        <translation>Lauflänge %1</translation>
    </message>
    <message>
        <source>Hier steht schon Stütze %1; der Wert bleibt unverändert.</source>
        <translation>Hier steht schon Stütze %1; der Wert bleibt unverändert.</translation>
    </message>
    <message>
        <source>Stützen stehen mindestens %1&#xa0;%2 auseinander, Stütze %3 nur %4&#xa0;%2; der Wert bleibt unverändert.</source>
        <translation>Stützen stehen mindestens %1&#xa0;%2 auseinander, Stütze %3 nur %4&#xa0;%2; der Wert bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Vergleichstabelle</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; existiert nicht.</source>
        <translation>Datenbank-Datei &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; konnte nicht gelesen werden.</source>
        <translation>Datenbank-Datei &apos;%1&apos; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>CSV-Dateien (%1)</source>
        <translation>CSV-Dateien (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Ausführung</source>
        <translation>Ausführung</translation>
    </message>
    <message>
        <source>Deckenstärke</source>
        <translation>Deckenstärke</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Konkurrenzprodukt</source>
        <translation>Konkurrenzprodukt</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Theoretischer Achsabstand</source>
        <translation>Theoretischer Achsabstand</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternative</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;Rd&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;Rd&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Datenbank-Datei</source>
        <translation>Datenbank-Datei</translation>
    </message>
    <message>
        <source>Datenbank laden</source>
        <translation>Datenbank laden</translation>
    </message>
</context>
<context>
    <name>ConnectorArrangement</name>
    <message>
        <source>Alle löschen</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Verteilen</source>
        <translation>Verteilen</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Einbausituation</translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Lagerung</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rippenhöhe</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>frei</translation>
    </message>
    <message>
        <source>Die Intervalle sind zusammen %1&#xa0;%3 lang, der Rand %2&#xa0;%3. Sie müssen den Rand genau füllen.</source>
        <translation>Die Intervalle sind zusammen %1&#xa0;%3 lang, der Rand %2&#xa0;%3. Sie müssen den Rand genau füllen.</translation>
    </message>
    <message>
        <source>unter %1&#xa0;%2</source>
        <translation>unter %1&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>ConnectorDistribution</name>
    <message>
        <source>Breite der %1</source>
        <translation>Breite der %1</translation>
    </message>
    <message>
        <source>Anzahl der %1</source>
        <translation>Anzahl der %1</translation>
    </message>
    <message>
        <source>%1-Abstand</source>
        <translation>%1-Abstand</translation>
    </message>
    <message>
        <source>Einrückung links</source>
        <translation>Einrückung links</translation>
    </message>
    <message>
        <source>Einrückung rechts</source>
        <translation>Einrückung rechts</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Diese Verteilung ließe einen Abstand unter %1&#xa0;%2.</source>
        <translation>Diese Verteilung liesse einen Abstand unter %1&#xa0;%2.</translation>
    </message>
    <message>
        <source>Verteilung im Intervall %3: %1-%2&#xa0;mm</source>
        <comment>1=von, 2=bis, 3=IntervallID</comment>
        <translation>Verteilung im Intervall %3: %1-%2&#xa0;mm</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <source>(Ecke)</source>
        <translation>(Ecke)</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Abschnitte mit Thermischen Dämmelementen (%1)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Position des Ravelos</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Anzahl&lt;br/&gt; Rippen</source>
        <comment>Tabellen-Header</comment>
        <translation>Anzahl&lt;br/&gt; Rippen</translation>
    </message>
    <message>
        <source>Ausführung&lt;br/&gt; Untergurt</source>
        <comment>Tabellen-Header</comment>
        <translation>Ausführung&lt;br/&gt; Untergurt</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <source>Ausführung aller Untergurte</source>
        <translation>Ausführung aller Untergurte</translation>
    </message>
</context>
<context>
    <name>ConnectorSituation</name>
    <message>
        <source>Einbausituation</source>
        <translation>Einbausituation</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Korbeinteilung</translation>
    </message>
</context>
<context>
    <name>DesignLoadsCheck</name>
    <message>
        <source>Design-Lasten verwenden</source>
        <translation>Design-Lasten verwenden</translation>
    </message>
</context>
<context>
    <name>ErrorCodes</name>
    <message>
        <source>Fehler in Abschnitt</source>
        <comment>Sector error</comment>
        <translation>Fehler in Abschnitt</translation>
    </message>
    <message>
        <source>Fehler in Verbindung</source>
        <comment>Intersection error</comment>
        <translation>Fehler in Verbindung</translation>
    </message>
    <message>
        <source>Negatives Moment</source>
        <comment>Negative moment</comment>
        <translation>Negatives Moment</translation>
    </message>
    <message>
        <source>Negative Querkraft</source>
        <comment>Negative shear force</comment>
        <translation>Negative Querkraft</translation>
    </message>
    <message>
        <source>Minimales Moment unterschritten</source>
        <comment>Minimum moment violation</comment>
        <translation>Minimales Moment unterschritten</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Datei auswählen</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>ZEB Quadrella-Dateien (%1)</source>
        <translation>ZEB Quadrella-Dateien (%1)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</source>
        <translation>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>GeneralDataInput</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Anmerkungen</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Betongüte</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Stahlgüte</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Dämmstoffdicke</translation>
    </message>
    <message>
        <source>Erhöhter Brandwiderstand</source>
        <translation>Erhöhter Brandwiderstand</translation>
    </message>
    <message>
        <source>Elastizitätsmodul des Betons</source>
        <translation>Elastizitätsmodul des Betons</translation>
    </message>
    <message>
        <source>Bemessungswert der Betondruckfestigkeit</source>
        <translation>Bemessungswert der Betondruckfestigkeit</translation>
    </message>
    <message>
        <source>Mittelwert der Betonzugfestigkeit</source>
        <translation>Mittelwert der Betonzugfestigkeit</translation>
    </message>
    <message>
        <source>Bemessungswert der Stahlstreckgrenze</source>
        <translation>Bemessungswert der Stahlstreckgrenze</translation>
    </message>
</context>
<context>
    <name>InnerCorner</name>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inneneckbalkon</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Rand %1</translation>
    </message>
</context>
<context>
    <name>InputNotice</name>
    <message>
        <source>Zulässig sind Werte von %1 bis %2.</source>
        <translation>Zulässig sind Werte von %1 bis %2.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.</source>
        <translation>„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.</translation>
    </message>
    <message>
        <source>Der Wert bleibt unverändert.</source>
        <translation>Der Wert bleibt unverändert.</translation>
    </message>
    <message>
        <source>Übernommen wurde %1.</source>
        <translation>Übernommen wurde %1.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben; der Wert bleibt unverändert.</source>
        <translation>Bitte eine Zahl eingeben; der Wert bleibt unverändert.</translation>
    </message>
    <message>
        <source>„%1“ kann %2 oder %3 heißen; bitte ohne Tausendertrennzeichen eingeben. Der Wert bleibt unverändert.</source>
        <translation>„%1“ kann %2 oder %3 heissen; bitte ohne Tausendertrennzeichen eingeben. Der Wert bleibt unverändert.</translation>
    </message>
    <message>
        <source>Zulässig sind ganze Zahlen.</source>
        <translation>Zulässig sind ganze Zahlen.</translation>
    </message>
    <message>
        <source>Zulässig sind Vielfache von %1.</source>
        <translation>Zulässig sind Vielfache von %1.</translation>
    </message>
</context>
<context>
    <name>Konsole</name>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Schnittkrafteingabe 3D</translation>
    </message>
    <message>
        <source>Es konnte kein Korb für diese Belastung gefunden werden.</source>
        <translation>Es konnte kein Korb für diese Belastung gefunden werden.</translation>
    </message>
</context>
<context>
    <name>KonsoleConnection</name>
    <message>
        <source>oben</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>unten</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>%1-Typ</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Anschlussart</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>Platte-Platte</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>Platte-Wand</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Anschlussrichtung</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Auswahl Niveausprung</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rippenhöhe</translation>
    </message>
    <message>
        <source>Bitte beachten Sie die seitliche Betondeckung von %1&#xa0;mm. Bei Verwendung von Bügeln (d=%2&#xa0;mm) könnte die erforderliche Betondeckung unterschritten werden</source>
        <translation>Bitte beachten Sie die seitliche Betondeckung von %1&#xa0;mm. Bei Verwendung von Bügeln (d=%2&#xa0;mm) könnte die erforderliche Betondeckung unterschritten werden</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Höhe des Anschlusses</translation>
    </message>
</context>
<context>
    <name>KonsoleGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>KonsoleLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Momente</translation>
    </message>
    <message>
        <source>Kräfte</source>
        <translation>Kräfte</translation>
    </message>
</context>
<context>
    <name>KonsoleResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Zu verankernde Kraft</translation>
    </message>
</context>
<context>
    <name>KonsoleView</name>
    <message>
        <source>Perspektive</source>
        <translation>Perspektive</translation>
    </message>
</context>
<context>
    <name>Krag</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Schnittkrafteingabe</translation>
    </message>
    <message>
        <source>%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.</source>
        <translation>%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.</translation>
    </message>
    <message>
        <source>Es konnten für diese Belastung keine %1 gefunden werden.</source>
        <translation>Es konnten für diese Belastung keine %1 gefunden werden.</translation>
    </message>
    <message>
        <source>Mit der Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Mit der Nutzlast kehrt sich das Moment um: %1.</translation>
    </message>
    <message>
        <source>Ohne Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Ohne Nutzlast kehrt sich das Moment um: %1.</translation>
    </message>
</context>
<context>
    <name>KragConnection</name>
    <message>
        <source>oben</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>%1-Typ</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Anschlussart</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>Platte-Platte</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>Platte-Wand</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Anschlussrichtung</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Auswahl Niveausprung</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rippenhöhe</translation>
    </message>
    <message>
        <source>EPS-Höhe</source>
        <translation>EPS-Höhe</translation>
    </message>
    <message>
        <source>Druckgurt aufgebogen</source>
        <translation>Druckgurt aufgebogen</translation>
    </message>
    <message>
        <source>Abstände ignorieren</source>
        <translation>Abstände ignorieren</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Plattendicke</translation>
    </message>
    <message>
        <source>Zu geringe Plattendicke für den ausgewählten %1. Möchten Sie diese auf %2%3 erhöhen?</source>
        <translation>Zu geringe Plattendicke für den ausgewählten %1. Möchten Sie diese auf %2%3 erhöhen?</translation>
    </message>
</context>
<context>
    <name>KragGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Einflussbreite</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Plattendicke am Auflager</translation>
    </message>
</context>
<context>
    <name>KragLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Im Modul %1 können u.a. Horizontalkräfte berücksichtigt werden.</source>
        <translation>Im Modul %1 können u.a. Horizontalkräfte berücksichtigt werden.</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Schnittkrafteingabe 3D</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Querkraft</translation>
    </message>
</context>
<context>
    <name>KragResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Zu verankernde Kraft</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Biegebewehrung in der Platte</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Empfohlene zusätzliche Überhöhung am freien Rand</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>Auskragung</translation>
    </message>
</context>
<context>
    <name>KragView</name>
    <message>
        <source>Skizze</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Schematische Darstellung: In der Skizze erfolgt keine Darstellung der unterschiedlichen Einbausituationen (siehe Technische Richtlinie).</source>
        <translation>Schematische Darstellung: In der Skizze erfolgt keine Darstellung der unterschiedlichen Einbausituationen (siehe Technische Richtlinie).</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyGeometry</name>
    <message>
        <source>Länge %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>Breite %1</source>
        <translation>Breite %1</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Überstand rechts</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Überstand unten</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Überstand links</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Überstand vorne</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
</context>
<context>
    <name>LanguagesMenu</name>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv.</source>
        <translation>Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv.</translation>
    </message>
    <message>
        <source>Deutsch (Schweiz)</source>
        <translation>Deutsch (Schweiz)</translation>
    </message>
</context>
<context>
    <name>LegendDrawing</name>
    <message>
        <source>eingespannt</source>
        <comment>Auflagerart</comment>
        <translation>eingespannt</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Auflagerart</comment>
        <translation>gelenkig</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Auflagerart</comment>
        <translation>frei</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>blockiert</source>
        <translation>blockiert</translation>
    </message>
</context>
<context>
    <name>LoadKindHeading</name>
    <message>
        <source>Ständige Lasten</source>
        <translation>Ständige Lasten</translation>
    </message>
    <message>
        <source>Veränderliche Lasten</source>
        <translation>Veränderliche Lasten</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Design-Lasten</translation>
    </message>
    <message>
        <source>Sicherheitsbeiwerte sind berücksichtigt</source>
        <translation>Sicherheitsbeiwerte sind berücksichtigt</translation>
    </message>
</context>
<context>
    <name>Loggia</name>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Rand %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rechteckbalkon</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Ausseneckbalkon</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inneneckbalkon</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Schnittkrafteingabe</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Schnittkrafteingabe 3D</translation>
    </message>
    <message>
        <source>Attika</source>
        <translation>Attika</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Vergleichstabelle</translation>
    </message>
    <message>
        <source>Folgende Änderungen wurden vorgenommen: </source>
        <comment>Change log</comment>
        <translation>Folgende Änderungen wurden vorgenommen: </translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) verfügbar und diese ist ab sofort zu verwenden. Diverse Optimierungen und Ergänzungen zur Verbesserung der Bedienbar- und Verständlichkeit wurden durchgeführt.</source>
        <translation>Es ist eine neue Version (%1) verfügbar und diese ist ab sofort zu verwenden. Diverse Optimierungen und Ergänzungen zur Verbesserung der Bedienbar- und Verständlichkeit wurden durchgeführt.</translation>
    </message>
    <message>
        <source>Möchten Sie diese downloaden?</source>
        <translation>Möchten Sie diese downloaden?</translation>
    </message>
    <message>
        <source>Die installierte Version ist v%1</source>
        <translation>Die installierte Version ist v%1</translation>
    </message>
    <message>
        <source>Sie können die Aktualität der Software im Bereich &quot;Einstellungen&quot; manuell überprüfen.</source>
        <translation>Sie können die Aktualität der Software im Bereich &quot;Einstellungen&quot; manuell überprüfen.</translation>
    </message>
    <message>
        <source>Die installierte Version v%1 ist obsolet und sollte nicht mehr verwendet werden.</source>
        <translation>Die installierte Version v%1 ist obsolet und sollte nicht mehr verwendet werden.</translation>
    </message>
    <message>
        <source>Software-Aktualisierung</source>
        <translation>Software-Aktualisierung</translation>
    </message>
    <message>
        <source>Software obsolet</source>
        <translation>Software obsolet</translation>
    </message>
    <message>
        <source>Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.</source>
        <translation>Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Für die gespeicherte Sprache %1 hat das Programm keine Übersetzung. Es zeigt seine Standardsprache %2.</source>
        <translation>Für die gespeicherte Sprache %1 hat das Programm keine Übersetzung. Es zeigt seine Standardsprache %2.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Bemessen</source>
        <translation>Bemessen</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Als Standard setzen</source>
        <translation>Als Standard setzen</translation>
    </message>
    <message>
        <source>Standard laden</source>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>MenuDrawer</name>
    <message>
        <source>Bemessung mit geometrischen Angaben</source>
        <comment>Überschrift</comment>
        <translation>Bemessung mit geometrischen Angaben</translation>
    </message>
    <message>
        <source>Bemessung mit Schnittkräften</source>
        <comment>Überschrift</comment>
        <translation>Bemessung mit Schnittkräften</translation>
    </message>
    <message>
        <source>Intern</source>
        <comment>Überschrift</comment>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>ModelPage</name>
    <message>
        <source>Das Laden der Standard-Eingaben ist fehlgeschlagen.</source>
        <translation>Das Laden der Standard-Eingaben ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden. </source>
        <translation>Die Datei konnte nicht gelesen werden. </translation>
    </message>
    <message>
        <source>Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.</source>
        <translation>Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.</translation>
    </message>
    <message>
        <source>Ist das Vorschau-PDF noch geöffnet?</source>
        <translation>Ist das Vorschau-PDF noch geöffnet?</translation>
    </message>
    <message>
        <source>Sie besitzen keine Schreibrechte.</source>
        <translation>Sie besitzen keine Schreibrechte.</translation>
    </message>
    <message>
        <source>Ein interner Fehler ist aufgetreten.</source>
        <translation>Ein interner Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>PDF-Dateien (%1)</source>
        <translation>PDF-Dateien (%1)</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?</translation>
    </message>
    <message>
        <source>Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.</source>
        <translation>Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden.</source>
        <translation>Das Projekt konnte nicht in der Datei %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden.</source>
        <translation>Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in der Datei %1 geschrieben werden.</source>
        <translation>Der Bericht konnte nicht in der Datei %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1: %2 in der Datei, jetzt %3</source>
        <translation>%1: %2 in der Datei, jetzt %3</translation>
    </message>
    <message>
        <source>Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:</source>
        <translation>Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht öffnen.</source>
        <translation>Sie lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Sie ist keine Projektdatei.</source>
        <translation>Sie ist keine Projektdatei.</translation>
    </message>
    <message>
        <source>Sie wurde auf einer anderen Seite gespeichert (Seitentyp „%1“).</source>
        <translation>Sie wurde auf einer anderen Seite gespeichert (Seitentyp „%1“).</translation>
    </message>
    <message>
        <source>Ihr fehlt der Eintrag „%1“.</source>
        <translation>Ihr fehlt der Eintrag „%1“.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ hat nicht die erwartete Form.</source>
        <translation>Der Wert des Eintrags „%1“ hat nicht die erwartete Form.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann.</source>
        <translation>Der Wert des Eintrags „%1“ liegt ausserhalb des Bereichs, den das Programm verarbeiten kann.</translation>
    </message>
    <message>
        <source>Ihre Werte passen nicht zueinander.</source>
        <translation>Ihre Werte passen nicht zueinander.</translation>
    </message>
    <message>
        <source>Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet.</source>
        <translation>Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet.</translation>
    </message>
    <message>
        <source>Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse.</source>
        <translation>Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt.</source>
        <translation>Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.</source>
        <translation>Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.</translation>
    </message>
    <message>
        <source>Die Datei überschreitet die Dateigröße, die das System zulässt.</source>
        <translation>Die Datei überschreitet die Dateigrösse, die das System zulässt.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Der Name der Datei oder ihr Pfad ist zu lang.</source>
        <translation>Der Name der Datei oder ihr Pfad ist zu lang.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Es sind zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>Die Datei ist ein Programm, das gerade ausgeführt wird.</source>
        <translation>Die Datei ist ein Programm, das gerade ausgeführt wird.</translation>
    </message>
    <message>
        <source>Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden.</source>
        <translation>Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist eine Datei, kein Ordner.</source>
        <translation>Ein Teil des Pfades ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen.</source>
        <translation>Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht im Ordner %1 geschrieben werden.</source>
        <translation>Der Bericht konnte nicht im Ordner %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:</source>
        <translation>Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine Anschlüsse trägt.</source>
        <translation>Der Eintrag „%1“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine Anschlüsse trägt.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, oder 0 für einen Anschluss.</source>
        <translation>Der Eintrag „%1“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, oder 0 für einen Anschluss.</translation>
    </message>
</context>
<context>
    <name>OuterCorner</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Ausseneckbalkon</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Rand %1</translation>
    </message>
</context>
<context>
    <name>Ravelo</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>eingespannt</source>
        <comment>Lagerungsart</comment>
        <translation>eingespannt</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>gelenkig</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>frei</translation>
    </message>
</context>
<context>
    <name>Rectangular</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rechteckbalkon</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Rand %1</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyGeometry</name>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Länge des Balkons in %1</source>
        <comment>Länge mit Einheit</comment>
        <translation>Länge des Balkons in %1</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Überstand links</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Überstand rechts</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Überstand vorne</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Überstand unten</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
</context>
<context>
    <name>ReversalRemarks</name>
    <message>
        <source>Verkehrslast mit %1</source>
        <translation>Verkehrslast mit %1</translation>
    </message>
    <message>
        <source>ohne Verkehrslast</source>
        <translation>ohne Verkehrslast</translation>
    </message>
    <message>
        <source>Randmomente mit %1</source>
        <translation>Randmomente mit %1</translation>
    </message>
    <message>
        <source>ohne Randmomente</source>
        <translation>ohne Randmomente</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.</source>
        <translation>In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation wirkt die Querkraft nach unten: %1.</source>
        <translation>In einer anderen Bemessungssituation wirkt die Querkraft nach unten: %1.</translation>
    </message>
    <message>
        <source>Nr.&amp;nbsp;%1: %2</source>
        <translation>Nr.&amp;nbsp;%1: %2</translation>
    </message>
    <message>
        <source>Bei Nr.&amp;nbsp;%1 hebt eine Querkraft (%2 &gt; 0) die Platte an. Für abhebende Querkräfte geben die Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.</source>
        <translation>Bei Nr.&amp;nbsp;%1 hebt eine Querkraft (%2 &gt; 0) die Platte an. Für abhebende Querkräfte geben die Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.</translation>
    </message>
</context>
<context>
    <name>RibDistancesView</name>
    <message>
        <source>Korbanordnung</source>
        <translation>Korbanordnung</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Überprüfe auf Aktualisierungen</source>
        <translation>Überprüfe auf Aktualisierungen</translation>
    </message>
    <message>
        <source>Software-Update-Server konnte nicht erreicht werden</source>
        <translation>Software-Update-Server konnte nicht erreicht werden</translation>
    </message>
    <message>
        <source>Die Software ist am aktuellen Stand</source>
        <translation>Die Software ist am aktuellen Stand</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie die Software</source>
        <translation>Bitte aktualisieren Sie die Software</translation>
    </message>
    <message>
        <source>Alles Zurücksetzen</source>
        <translation>Alles Zurücksetzen</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Einstellungen zurücksetzen wollen?</source>
        <translation>Sind Sie sicher, dass Sie alle Einstellungen zurücksetzen wollen?</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Bericht nach dem Speichern öffnen</source>
        <translation>Bericht nach dem Speichern öffnen</translation>
    </message>
    <message>
        <source>Ansicht und Grundriss darstellen</source>
        <translation>Ansicht und Grundriss darstellen</translation>
    </message>
    <message>
        <source>Schnittkräfte darstellen</source>
        <translation>Schnittkräfte darstellen</translation>
    </message>
    <message>
        <source>Korbanordnung darstellen</source>
        <translation>Korbanordnung darstellen</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematische Darstellung</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Verlegeliste</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Zeichnungen</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Einbausituation</translation>
    </message>
    <message>
        <source>Positionsnummer unter Grafik anordnen</source>
        <translation>Positionsnummer unter Grafik anordnen</translation>
    </message>
    <message>
        <source>%1-Bemaßung unter Grafik anordnen</source>
        <comment>1=Abkürzung für Zezudero</comment>
        <translation>%1-Bemassung unter Grafik anordnen</translation>
    </message>
    <message>
        <source>Gleiche Abstände zusammenfassen</source>
        <translation>Gleiche Abstände zusammenfassen</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>Auf Updates überprüfen</source>
        <translation>Auf Updates überprüfen</translation>
    </message>
    <message>
        <source>Änderungen anzeigen</source>
        <translation>Änderungen anzeigen</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Wegfedersteifigkeit</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Drehfedersteifigkeit</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Stützensteifigkeit</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Steifigkeiten zurücksetzen</translation>
    </message>
    <message>
        <source>Benutzeroberfläche</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Fenster zurücksetzen</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Materialdaten</source>
        <translation>Materialdaten</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Beton</translation>
    </message>
    <message>
        <source>Baustahl</source>
        <translation>Baustahl</translation>
    </message>
</context>
<context>
    <name>SketchView</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematische Darstellung</translation>
    </message>
</context>
<context>
    <name>SketchesView</name>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematische Darstellung</translation>
    </message>
    <message>
        <source>Darstellungsbreite (px): </source>
        <translation>Darstellungsbreite (px): </translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Datei auswählen</translation>
    </message>
</context>
<context>
    <name>StartQX</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Bemessungssoftware</source>
        <translation>Bemessungssoftware</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Entwicklerversion - nicht zur Veröffentlichung geeignet</translation>
    </message>
</context>
<context>
    <name>SupportReactionsView</name>
    <message>
        <source>Schnittgrößen</source>
        <translation>Schnittgrössen</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesDialog</name>
    <message>
        <source>Ungespeicherte Eingaben</source>
        <translation>Ungespeicherte Eingaben</translation>
    </message>
    <message>
        <source>Die Eingaben der Seite „%1“ wurden seit dem letzten Speichern geändert.</source>
        <translation>Die Eingaben der Seite „%1“ wurden seit dem letzten Speichern geändert.</translation>
    </message>
    <message>
        <source>Möchten Sie sie vorher speichern?</source>
        <translation>Möchten Sie sie vorher speichern?</translation>
    </message>
</context>
<context>
    <name>zeb</name>
    <message>
        <source>Schweiz</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>Österreich</source>
        <translation>Österreich</translation>
    </message>
</context>
<context>
    <name>zeb::interface::AttikaData</name>
    <message>
        <source>Attika</source>
        <translation>Attika</translation>
    </message>
    <message>
        <source>quer</source>
        <comment>Einbaurichtung Ravelo</comment>
        <translation>quer</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyLoad</name>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyType</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rechteckbalkon</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inneneckbalkon</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Ausseneckbalkon</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CSVReader</name>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CalculationParameters</name>
    <message>
        <source>Berechnungs-Parameter</source>
        <translation>Berechnungs-Parameter</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorIntervalsContainer</name>
    <message>
        <source>Ränder</source>
        <translation>Ränder</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorListModel</name>
    <message>
        <source>Auslastung</source>
        <translation>Auslastung</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorName</name>
    <message>
        <source>%1-%2 auf Anfrage</source>
        <comment>1=Abkürzung OQ, 2=Ravelo, bezieht sich auf einen überbeanspruchten Ravelo</comment>
        <translation>%1-%2 auf Anfrage</translation>
    </message>
    <message>
        <source>OQ</source>
        <comment>Abkürzungs-Prefix für Schwerlast-Ravelo, z.B. OQ</comment>
        <translation>OQ</translation>
    </message>
    <message>
        <source>Kragplattenanschlüssen</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>Kragplattenanschlüssen</translation>
    </message>
    <message>
        <source>Kragplattenanschlüsse</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>Kragplattenanschlüsse</translation>
    </message>
    <message>
        <source>Kragplattenanschlusses</source>
        <comment>Produktbezeichnung singular, Genetiv</comment>
        <translation>Kragplattenanschlusses</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktbezeichnung singular</comment>
        <translation>Kragplattenanschluss</translation>
    </message>
    <message>
        <source>die</source>
        <comment>Artikel für den QUARIX Kragplattenanschluss im plural (die)</comment>
        <translation>die</translation>
    </message>
    <message>
        <source>der</source>
        <comment>Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)</comment>
        <translation>der</translation>
    </message>
    <message>
        <source>QUARIX Kragplattenanschluss</source>
        <comment>Produktname Quarnholm</comment>
        <translation>QUARIX Kragplattenanschluss</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktname Quarnholm ohne Abkuerzung fuer Start</comment>
        <translation>Kragplattenanschluss</translation>
    </message>
    <message>
        <source>QUARIX</source>
        <comment>Abkuerzung fuer QUARIX Kragplattenanschluss (z.B. QX)</comment>
        <translation>QUARIX</translation>
    </message>
    <message>
        <source>Hauptnormen sind die SIA 260, 261 &amp; 262.</source>
        <translation>Hauptnormen sind die SIA 260, 261 &amp; 262.</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorResultsContainer</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorSettings</name>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KonsoleData</name>
    <message>
        <source>Konsole</source>
        <translation>Konsole</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KragData</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Schnittkrafteingabe</translation>
    </message>
</context>
<context>
    <name>zeb::interface::LShapedGeometry</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Ausseneckbalkon</translation>
    </message>
</context>
<context>
    <name>zeb::interface::Material</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>zeb::interface::Project</name>
    <message>
        <source>Projekt</source>
        <translation>Projekt</translation>
    </message>
</context>
<context>
    <name>zeb::interface::RectangularGeometry</name>
    <message>
        <source>Rechteckiger Balkon</source>
        <translation>Rechteckiger Balkon</translation>
    </message>
</context>
<context>
    <name>zeb::interface::SupportReactions</name>
    <message>
        <source>Auflagerkräfte</source>
        <translation>Auflagerkräfte</translation>
    </message>
</context>
<context>
    <name>zeb::interface::TextModules</name>
    <message>
        <source>In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</source>
        <comment>1: Ravelos, 2: eine Formel, 3: eine Höhe</comment>
        <translation>In Bezug auf die massgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</translation>
    </message>
    <message>
        <source>Die seitliche Betondeckung beträgt %1.</source>
        <comment>1: eine Formel </comment>
        <translation>Die seitliche Betondeckung beträgt %1.</translation>
    </message>
    <message>
        <source>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</translation>
    </message>
    <message>
        <source>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</translation>
    </message>
    <message>
        <source>Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</source>
        <translation>Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</source>
        <translation>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</translation>
    </message>
    <message>
        <source>Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</source>
        <translation>Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <translation>Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <comment>1=Abstand Dehnfuge vom Eckpunkt, 2=Abstand Dehnfugen allgemein</comment>
        <translation>Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</translation>
    </message>
    <message>
        <source>Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3&#xa0;mm länger.</source>
        <translation>Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3&#xa0;mm länger.</translation>
    </message>
    <message>
        <source>Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</source>
        <translation>Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</translation>
    </message>
    <message>
        <source>Die %1 müssen in einem Abstand von %2&#xa0;mm zum oberen und unteren Rand der Konsole eingebaut werden.</source>
        <translation>Die %1 müssen in einem Abstand von %2&#xa0;mm zum oberen und unteren Rand der Konsole eingebaut werden.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</source>
        <comment>1=Zezudero, 2=Ravelos</comment>
        <translation>Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</source>
        <comment>1=Zezudero, 2=Wert Auslastung</comment>
        <translation>Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</translation>
    </message>
    <message>
        <source>Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</source>
        <translation>Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</translation>
    </message>
    <message>
        <source>Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</source>
        <comment>1=Ravelos</comment>
        <translation>Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</translation>
    </message>
    <message>
        <source>Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon</comment>
        <translation>Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmässiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</source>
        <comment>1=Zezudero, 2=Raveloes, 3=Modul VX4N</comment>
        <translation>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</translation>
    </message>
    <message>
        <source>Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</source>
        <comment>1=Ravelo</comment>
        <translation>Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweissten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</translation>
    </message>
    <message>
        <source>Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</source>
        <comment>1=Zezuderon</comment>
        <translation>Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</translation>
    </message>
    <message>
        <source>Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</source>
        <comment>1=Artikel (die) 2=Zezudero</comment>
        <translation>Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</translation>
    </message>
    <message>
        <source>[polish_ribtype_remark]</source>
        <comment>Translate into Polish only. Under the national technical approval, single-rib elements are marked RWA or RWM, while RVA and RVM designate one-metre elements: single-rib elements are therefore ordered as RWM instead of RVM, or RWA instead of RVA, with the rest of the designation unchanged.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon ,2=Ravelos, 3=Achsabstand, 4=Randabstand</comment>
        <translation>Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmässiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei grösseren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</translation>
    </message>
    <message>
        <source>Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</source>
        <translation>Jeder Abschnitt ist für die betragsgrössten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</translation>
    </message>
    <message>
        <source>Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen.</source>
        <translation>Die Linien zeigen an jedem Punkt den grössten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrösseren, gestrichelt den anderen.</translation>
    </message>
    <message>
        <source>Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</source>
        <translation>Die verwendeten Teilsicherheitsbeiwerte haben für den Fussbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>1: eine Bezeichnung, gefolgt von ihrem Doppelpunkt</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>zeb::printing::BalconyReport</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
</context>
<context>
    <name>zeb::printing::BalconySpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Betongüte</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Stahlgüte</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Dämmstoffdicke</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Erh. Brandwiderstand</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Anschlussart</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>Platte-Platte</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>Platte-Wand</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>ohne</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Niveausprung</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Anschlussrichtung</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Standard Rippenhöhe</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Körbe vorgesetzt</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Plattendicke</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Plattendicke am Auflager</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Plattendicke am freien Rand</translation>
    </message>
    <message>
        <source>Plattendicke innen</source>
        <translation>Plattendicke innen</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Höhenversatz</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Sockelbreite</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Wegfedersteifigkeit</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Drehfedersteifigkeit</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Überstand links</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Überstand rechts</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Überstand vorne</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Überstand unten</translation>
    </message>
    <message>
        <source>Eckstützen</source>
        <translation>Eckstützen</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Stützen</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Steifigkeit</source>
        <translation>Steifigkeit</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Eigengewicht</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Fussbodenaufbau</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Verkehrslast</translation>
    </message>
    <message>
        <source>Vertikallasten</source>
        <translation>Vertikallasten</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Momente</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorResults</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Erforderlicher %1</source>
        <comment>Erforderlicher Ravelo</comment>
        <translation>Erforderlicher %1</translation>
    </message>
    <message>
        <source>Maximaler Achsabstand</source>
        <translation>Maximaler Achsabstand</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <source>Nachweise des U-Profils</source>
        <translation>Nachweise des U-Profils</translation>
    </message>
    <message>
        <source>Keine Belastung angegeben</source>
        <translation>Keine Belastung angegeben</translation>
    </message>
    <message>
        <source>Nachweis der angeschweißten Bewehrung (RV-Rippe)</source>
        <translation>Nachweis der angeschweissten Bewehrung (RV-Rippe)</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Biegebewehrung in der Platte</translation>
    </message>
    <message>
        <source>Rippe</source>
        <translation>Rippe</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>Auskragung</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Empfohlene zusätzliche Überhöhung am freien Rand</translation>
    </message>
    <message>
        <source>Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2</source>
        <extracomment>%1 is &quot;t = 80 mm&quot;, %2 one or two equations such as &quot;M_Ed,y = V_Ed,z · t&quot;.</extracomment>
        <translation>Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorSpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Betongüte</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Stahlgüte</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Dämmstoffdicke</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rippenhöhe</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Erh. Brandwiderstand</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Einflussbreite</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Plattendicke</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Attikadicke</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>nach oben</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>nach unten</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>ohne</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Anschlussart</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>Platte-Wand</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>Platte-Platte</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Anschlussrichtung</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Niveausprung</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Belastung</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Design-Lasten</translation>
    </message>
    <message>
        <source>Ständige Lasten</source>
        <translation>Ständige Lasten</translation>
    </message>
    <message>
        <source>Nutzlasten</source>
        <translation>Nutzlasten</translation>
    </message>
    <message>
        <source>Keine Design-Lasten</source>
        <translation>Keine Design-Lasten</translation>
    </message>
    <message>
        <source>Keine ständige Last</source>
        <translation>Keine ständige Last</translation>
    </message>
    <message>
        <source>Keine Nutzlasten</source>
        <translation>Keine Nutzlasten</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Momente</translation>
    </message>
    <message>
        <source>Kräfte</source>
        <translation>Kräfte</translation>
    </message>
    <message>
        <source>Abstände der %1 werden ignoriert</source>
        <comment>1=Zezudero</comment>
        <translation>Abstände der %1 werden ignoriert</translation>
    </message>
    <message>
        <source>Für %1 und %2 wirkt die Nutzlast der ständigen Last entgegen: für %1 ist sie nicht angesetzt, für %2 überwiegt sie, und die ständige Last ist dort günstig wirkend mit %3 angesetzt.</source>
        <translation>Für %1 und %2 wirkt die Nutzlast der ständigen Last entgegen: für %1 ist sie nicht angesetzt, für %2 überwiegt sie, und die ständige Last ist dort günstig wirkend mit %3 angesetzt.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.</source>
        <translation>Für %1 wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last ist dort günstig wirkend mit %2 angesetzt.</source>
        <translation>Für %1 wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last ist dort günstig wirkend mit %2 angesetzt.</translation>
    </message>
    <message>
        <source>mit %1 und voller Nutzlast: %2</source>
        <translation>mit %1 und voller Nutzlast: %2</translation>
    </message>
    <message>
        <source>mit %1 ohne Nutzlast: %2</source>
        <translation>mit %1 ohne Nutzlast: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Elements</name>
    <message>
        <source>Projekt</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Bemessung</source>
        <translation>Bemessung</translation>
    </message>
    <message>
        <source>Schnittkraftverläufe</source>
        <translation>Schnittkraftverläufe</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Querkraft</translation>
    </message>
    <message>
        <source>Korbanordnung</source>
        <translation>Korbanordnung</translation>
    </message>
    <message>
        <source>Geometrie und Belastung</source>
        <translation>Geometrie und Belastung</translation>
    </message>
</context>
<context>
    <name>zeb::printing::LShapedReport</name>
    <message>
        <source>Ansicht</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Grundriss</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ListOfConnectors</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematische Darstellung</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Ravelo-Nummer im Grundriss</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Stückliste</source>
        <translation>Stückliste</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Stk.</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Verlegeliste</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Lagerung</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>eingespannt</source>
        <comment>Art der Lagerung</comment>
        <translation>eingespannt</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Art der Lagerung</comment>
        <translation>gelenkig</translation>
    </message>
    <message>
        <source>Einwirkendes Biegemoment</source>
        <translation>Einwirkendes Biegemoment</translation>
    </message>
    <message>
        <source>Biegewiderstand</source>
        <translation>Biegewiderstand</translation>
    </message>
    <message>
        <source>Einwirkende Querkraft</source>
        <translation>Einwirkende Querkraft</translation>
    </message>
    <message>
        <source>Querkraftwiderstand</source>
        <translation>Querkraftwiderstand</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Auslastung</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte außen</source>
        <translation>Biegebewehrung in der Platte aussen</translation>
    </message>
    <message>
        <source>Biegebewehrung innen</source>
        <translation>Biegebewehrung innen</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Abschnitte mit Thermischen Dämmelementen (%1)</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>In den folgenden Bereichen konnte kein %1 gefunden werden: </translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <comment>1: die beiden Ränder, z. B. Rand 4/Rand 3</comment>
        <translation>Ecke %1</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Hinweise zu den Ergebnissen</source>
        <translation>Hinweise zu den Ergebnissen</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Marginals</name>
    <message>
        <source>(Entwicklerversion)</source>
        <translation>(Entwicklerversion)</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>Programmversion</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>zeb::printing::MissingContent</name>
    <message>
        <source>%1 ab %2</source>
        <comment>1: Abschnitt, 2: erste fehlende Zeile oder Abbildung</comment>
        <translation>%1 ab %2</translation>
    </message>
    <message>
        <source>Dieser Bericht ist unvollständig: Er ist länger als %1 Seiten.</source>
        <translation>Dieser Bericht ist unvollständig: Er ist länger als %1 Seiten.</translation>
    </message>
    <message>
        <source>Nicht gedruckt: %1.</source>
        <translation>Nicht gedruckt: %1.</translation>
    </message>
</context>
<context>
    <name>zeb::settings::MainWindow</name>
    <message>
        <source>Österreich</source>
        <translation>Österreich</translation>
    </message>
</context>
</TS>
