<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Information</source>
        <comment>Fenstertitel</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Development version - not for release</translation>
    </message>
    <message>
        <source>Lizenzbedingungen</source>
        <translation>Licence terms</translation>
    </message>
    <message>
        <source>Die aktuelle Sprache ist Deutsch.</source>
        <comment>Test-Text fuer die Uebersetzung</comment>
        <translation>The current language is English.</translation>
    </message>
</context>
<context>
    <name>Attika</name>
    <message>
        <source>Attika</source>
        <translation>Parapet</translation>
    </message>
    <message>
        <source>Für diese Belastung ist der ermittelte Achsabstand zu klein.</source>
        <translation>For these loads the centre-to-centre spacing found is too small.</translation>
    </message>
</context>
<context>
    <name>AttikaConnection</name>
    <message>
        <source>quer</source>
        <translation>transverse</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <comment>1=Ravelo</comment>
        <translation>%1 type</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Parapet thickness</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rib height</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Height of the connection</translation>
    </message>
</context>
<context>
    <name>AttikaLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Linienmoment</source>
        <translation>Line moment</translation>
    </message>
    <message>
        <source>Linienlasten</source>
        <translation>Line loads</translation>
    </message>
</context>
<context>
    <name>AttikaResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Maximal zulässiger Achsabstand</source>
        <translation>Maximum admissible centre-to-centre spacing</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Force to be anchored</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Bending reinforcement in the slab</translation>
    </message>
</context>
<context>
    <name>AttikaView</name>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Achsabstand</source>
        <translation>Centre-to-centre spacing</translation>
    </message>
</context>
<context>
    <name>AttikaViewDrawing</name>
    <message>
        <source>Achsabstand</source>
        <translation>Centre-to-centre spacing</translation>
    </message>
</context>
<context>
    <name>BalconyCalculationSettings</name>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Standard-Steifigkeiten verwenden</source>
        <translation>Use default stiffnesses</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Translational stiffness</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rotational stiffness</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Column stiffness</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Reset stiffnesses</translation>
    </message>
</context>
<context>
    <name>BalconyCalculator</name>
    <message>
        <source>Der Balkon ist nicht ausreichend gelagert!</source>
        <translation>The balcony is not sufficiently supported!</translation>
    </message>
    <message>
        <source>Die Bemessung ist mit dem Errorcode &apos;%1&apos; (%2) fehlgeschlagen. </source>
        <translation>The design failed with the error code &apos;%1&apos; (%2). </translation>
    </message>
    <message>
        <source>Berechnungsfehler</source>
        <translation>calculation error</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>No %1 could be found for the following areas: </translation>
    </message>
    <message>
        <source>Bei höherer Beanspruchung (mehr als fünf Rippen) bzw. bei Verwendung eines %1 muss der Niveausprung %2%3 betragen.</source>
        <translation>For higher loads (more than five ribs) or when a %1 is used, the level change must be %2%3.</translation>
    </message>
    <message>
        <source>Die Sockelbreite bs muss für die Verwendung eines %1 bzw. %2 mindestens 200&#xa0;mm bzw. 250&#xa0;mm betragen. Für Sockelbreiten von 150&#xa0;mm bis 200&#xa0;mm gibt es den %3 (Standard, Bügelüberstand 120&#xa0;mm) ausschließlich mit einer Rippenhöhe von 110&#xa0;mm.</source>
        <translation>The plinth width bs must be at least 200&#xa0;mm for a %1 and 250&#xa0;mm for a %2. For plinth widths from 150&#xa0;mm to 200&#xa0;mm the %3 (standard, stirrup projection 120&#xa0;mm) is available only with a rib height of 110&#xa0;mm.</translation>
    </message>
    <message>
        <source>Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>The sections of an edge do not add up to the length of the edge. Adjust the sections or let them be arranged automatically.</translation>
    </message>
    <message>
        <source>Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine größere Netzweite.</source>
        <translation>The analysis mesh would have too many elements. Choose a larger mesh size in the settings.</translation>
    </message>
    <message>
        <source>Kein %1 kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine größere Plattendicke.</source>
        <translation>No %1 can carry these loads. Reduce the loads or choose a thicker slab.</translation>
    </message>
    <message>
        <source>Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten.</source>
        <translation>The calculation of the slab failed. Check the supports, the sections and the loads.</translation>
    </message>
    <message>
        <source>Die Abschnitte am %1 ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>The sections on %1 do not add up to the length of the edge. Adjust the sections or let them be arranged automatically.</translation>
    </message>
    <message>
        <source>Ein Abschnitt ist für das Berechnungsnetz zu kurz. Jeder Abschnitt muss mindestens %1&#xa0;mm lang sein.</source>
        <translation>A section is too short for the analysis mesh. Every section must be at least %1&#xa0;mm long.</translation>
    </message>
</context>
<context>
    <name>BalconyConnection</name>
    <message>
        <source>Anschluss</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>slab-slab</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>slab-wall</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Niveausprung</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Niveausprung</comment>
        <translation>upwards</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung</comment>
        <translation>downwards</translation>
    </message>
    <message>
        <source>oben</source>
        <comment>Anschlussrichtung</comment>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Anschlussrichtung</comment>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Standardlagerung</source>
        <translation>Standard support</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Level change</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Connection direction</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Slab thickness at support</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Slab thickness at free edge</translation>
    </message>
    <message>
        <source>Plattendicke im Gebäude</source>
        <translation>Slab thickness in the building</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Height offset</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Plinth width</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Standard rib height</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Cages in front</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Height of the connection</translation>
    </message>
    <message>
        <source>Alternative Rippenhöhe</source>
        <translation>Alternative rib height</translation>
    </message>
</context>
<context>
    <name>BalconyGeometryGroup</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Randstützen</source>
        <translation>Edge columns</translation>
    </message>
    <message>
        <source>Randstützen am Rand %1</source>
        <translation>Edge columns on edge %1</translation>
    </message>
</context>
<context>
    <name>BalconyLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Dead weight</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Floor build-up</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Imposed load</translation>
    </message>
    <message>
        <source>Rand 1</source>
        <translation>Edge 1</translation>
    </message>
    <message>
        <source>Rand 2</source>
        <translation>Edge 2</translation>
    </message>
    <message>
        <source>Rand 3</source>
        <translation>Edge 3</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <comment>Balkonrand</comment>
        <translation>Edge %1</translation>
    </message>
    <message>
        <source>Vertikallast</source>
        <translation>Vertical load</translation>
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
        <translation>The balcony is not sufficiently supported</translation>
    </message>
    <message>
        <source>Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.</source>
        <translation>The cage layout of %1 was edited by hand and still fits the edge.</translation>
    </message>
    <message>
        <source>Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.</source>
        <translation>Keep it? Otherwise the automatic cage layout replaces it.</translation>
    </message>
    <message>
        <source>Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.</source>
        <translation>The cage layout of %1 edited by hand no longer fits the edge; the automatic cage layout has replaced it.</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Cage layout</translation>
    </message>
    <message>
        <source>Abschnitte am %1</source>
        <translation>Sections on %1</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>hinged</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>corner</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>free</translation>
    </message>
    <message>
        <source>Von Hand bearbeitete Abschnitte am %1, beibehalten</source>
        <translation>Sections on %1 edited by hand, kept</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Edge %1</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rectangular balcony</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inside corner balcony</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Outside corner balcony</translation>
    </message>
    <message>
        <source>Balkontyp</source>
        <translation>Balcony type</translation>
    </message>
    <message>
        <source>Ausführung Untergurt Nr.&#xa0;%1</source>
        <translation>Lower chord version no.&#xa0;%1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>Balkontyp</comment>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Rippenhöhen am %1</source>
        <translation>Rib heights on %1</translation>
    </message>
    <message>
        <source>Rippenhöhen</source>
        <translation>Rib heights</translation>
    </message>
</context>
<context>
    <name>BalconyPanes</name>
    <message>
        <source>Rand %1</source>
        <translation>Edge %1</translation>
    </message>
</context>
<context>
    <name>BalconySideView</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>BoundaryColumns</name>
    <message>
        <source>Alle löschen</source>
        <comment>Stützen</comment>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Stützenpositionen entlang des Randes</source>
        <translation>Column positions along the edge</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>End</translation>
    </message>
    <message>
        <source>Liste der Stützenpositionen</source>
        <translation>List of column positions</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Lauflänge %1</source>
        <translation>Run length %1</translation>
    </message>
    <message>
        <source>Hier steht schon Stütze %1; der Wert bleibt unverändert.</source>
        <translation>Column %1 already stands here; the value stays unchanged.</translation>
    </message>
    <message>
        <source>Stützen stehen mindestens %1&#xa0;%2 auseinander, Stütze %3 nur %4&#xa0;%2; der Wert bleibt unverändert.</source>
        <translation>Columns stand at least %1&#xa0;%2 apart, column %3 only %4&#xa0;%2; the value stays unchanged.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; existiert nicht.</source>
        <translation>Database file &apos;%1&apos; does not exist.</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; konnte nicht gelesen werden.</source>
        <translation>Database file &apos;%1&apos; could not be read.</translation>
    </message>
    <message>
        <source>CSV-Dateien (%1)</source>
        <translation>CSV files (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ausführung</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Deckenstärke</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Konkurrenzprodukt</source>
        <translation>Competitor product</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Theoretischer Achsabstand</source>
        <translation>Theoretical centre-to-centre spacing</translation>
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
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Datenbank-Datei</source>
        <translation>Database file</translation>
    </message>
    <message>
        <source>Datenbank laden</source>
        <translation>Load database</translation>
    </message>
</context>
<context>
    <name>ConnectorArrangement</name>
    <message>
        <source>Alle löschen</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Verteilen</source>
        <translation>Distribute</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Installation situation</translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation>Intervals</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rib height</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>free</translation>
    </message>
    <message>
        <source>Die Intervalle sind zusammen %1&#xa0;%3 lang, der Rand %2&#xa0;%3. Sie müssen den Rand genau füllen.</source>
        <translation>The intervals add up to %1&#xa0;%3, the edge is %2&#xa0;%3 long. They must fill the edge exactly.</translation>
    </message>
    <message>
        <source>unter %1&#xa0;%2</source>
        <translation>below %1&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>ConnectorDistribution</name>
    <message>
        <source>Breite der %1</source>
        <translation>Width of the %1</translation>
    </message>
    <message>
        <source>Anzahl der %1</source>
        <translation>Number of %1</translation>
    </message>
    <message>
        <source>%1-Abstand</source>
        <translation>%1 spacing</translation>
    </message>
    <message>
        <source>Einrückung links</source>
        <translation>Indentation left</translation>
    </message>
    <message>
        <source>Einrückung rechts</source>
        <translation>Indentation right</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Diese Verteilung ließe einen Abstand unter %1&#xa0;%2.</source>
        <translation>This distribution would leave a spacing below %1&#xa0;%2.</translation>
    </message>
    <message>
        <source>Verteilung im Intervall %3: %1-%2&#xa0;mm</source>
        <comment>1=von, 2=bis, 3=IntervallID</comment>
        <translation>Distribution in interval %3: %1-%2&#xa0;mm</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <source>(Ecke)</source>
        <translation>(corner)</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Sections with thermal insulation elements (%1)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Position des Ravelos</comment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Anzahl&lt;br/&gt; Rippen</source>
        <comment>Tabellen-Header</comment>
        <translation>Number of&lt;br/&gt; ribs</translation>
    </message>
    <message>
        <source>Ausführung&lt;br/&gt; Untergurt</source>
        <comment>Tabellen-Header</comment>
        <translation>Bottom chord&lt;br/&gt; version</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Ausführung aller Untergurte</source>
        <translation>Version of all bottom chords</translation>
    </message>
</context>
<context>
    <name>ConnectorSituation</name>
    <message>
        <source>Einbausituation</source>
        <translation>Installation situation</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Cage layout</translation>
    </message>
</context>
<context>
    <name>DesignLoadsCheck</name>
    <message>
        <source>Design-Lasten verwenden</source>
        <translation>Use design loads</translation>
    </message>
</context>
<context>
    <name>ErrorCodes</name>
    <message>
        <source>Fehler in Abschnitt</source>
        <comment>Sector error</comment>
        <translation>Sector error</translation>
    </message>
    <message>
        <source>Fehler in Verbindung</source>
        <comment>Intersection error</comment>
        <translation>Intersection error</translation>
    </message>
    <message>
        <source>Negatives Moment</source>
        <comment>Negative moment</comment>
        <translation>Negative moment</translation>
    </message>
    <message>
        <source>Negative Querkraft</source>
        <comment>Negative shear force</comment>
        <translation>Negative shear force</translation>
    </message>
    <message>
        <source>Minimales Moment unterschritten</source>
        <comment>Minimum moment violation</comment>
        <translation>Moment below the minimum</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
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
        <translation>Select file</translation>
    </message>
    <message>
        <source>ZEB Quadrella-Dateien (%1)</source>
        <translation>ZEB Quadrella files (%1)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</source>
        <translation>The file “%1” already exists. Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>GeneralDataInput</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>General data</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Project name</translation>
    </message>
    <message>
        <source>Anmerkungen</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Concrete grade</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Steel grade</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Insulation thickness</translation>
    </message>
    <message>
        <source>Erhöhter Brandwiderstand</source>
        <translation>Increased fire resistance</translation>
    </message>
    <message>
        <source>Elastizitätsmodul des Betons</source>
        <translation>Modulus of elasticity of the concrete</translation>
    </message>
    <message>
        <source>Bemessungswert der Betondruckfestigkeit</source>
        <translation>Design compressive strength of the concrete</translation>
    </message>
    <message>
        <source>Mittelwert der Betonzugfestigkeit</source>
        <translation>Mean tensile strength of the concrete</translation>
    </message>
    <message>
        <source>Bemessungswert der Stahlstreckgrenze</source>
        <translation>Design yield strength of the steel</translation>
    </message>
</context>
<context>
    <name>InnerCorner</name>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inside corner balcony</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Edge %1</translation>
    </message>
</context>
<context>
    <name>InputNotice</name>
    <message>
        <source>Zulässig sind Werte von %1 bis %2.</source>
        <translation>Allowed are values from %1 to %2.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.</source>
        <translation>“%1” cannot be read as a number; the value stays unchanged.</translation>
    </message>
    <message>
        <source>Der Wert bleibt unverändert.</source>
        <translation>The value stays unchanged.</translation>
    </message>
    <message>
        <source>Übernommen wurde %1.</source>
        <translation>%1 was taken.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben; der Wert bleibt unverändert.</source>
        <translation>Please enter a number; the value stays unchanged.</translation>
    </message>
    <message>
        <source>„%1“ kann %2 oder %3 heißen; bitte ohne Tausendertrennzeichen eingeben. Der Wert bleibt unverändert.</source>
        <translation>“%1” may mean %2 or %3; please enter it without a thousands separator. The value stays unchanged.</translation>
    </message>
    <message>
        <source>Zulässig sind ganze Zahlen.</source>
        <translation>Allowed are whole numbers.</translation>
    </message>
    <message>
        <source>Zulässig sind Vielfache von %1.</source>
        <translation>Allowed are multiples of %1.</translation>
    </message>
</context>
<context>
    <name>Konsole</name>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Internal force input 3D</translation>
    </message>
    <message>
        <source>Es konnte kein Korb für diese Belastung gefunden werden.</source>
        <translation>No cage could be found for this load.</translation>
    </message>
</context>
<context>
    <name>KonsoleConnection</name>
    <message>
        <source>oben</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>bottom</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>upwards</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>downwards</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>%1 type</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab-slab</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab-wall</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Connection direction</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Level change</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rib height</translation>
    </message>
    <message>
        <source>Bitte beachten Sie die seitliche Betondeckung von %1&#xa0;mm. Bei Verwendung von Bügeln (d=%2&#xa0;mm) könnte die erforderliche Betondeckung unterschritten werden</source>
        <translation>Please note the lateral concrete cover of %1&#xa0;mm. Where stirrups (d=%2&#xa0;mm) are used, the required concrete cover might not be reached</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Height of the connection</translation>
    </message>
</context>
<context>
    <name>KonsoleGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
</context>
<context>
    <name>KonsoleLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Moments</translation>
    </message>
    <message>
        <source>Kräfte</source>
        <translation>Forces</translation>
    </message>
</context>
<context>
    <name>KonsoleResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Force to be anchored</translation>
    </message>
</context>
<context>
    <name>KonsoleView</name>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
</context>
<context>
    <name>Krag</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Internal force input</translation>
    </message>
    <message>
        <source>%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.</source>
        <translation>%1 with a bent-up lower chord cannot carry negative moments.</translation>
    </message>
    <message>
        <source>Es konnten für diese Belastung keine %1 gefunden werden.</source>
        <translation>No %1 could be found for these loads.</translation>
    </message>
    <message>
        <source>Mit der Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>With the imposed load the moment reverses: %1.</translation>
    </message>
    <message>
        <source>Ohne Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Without the imposed load the moment reverses: %1.</translation>
    </message>
</context>
<context>
    <name>KragConnection</name>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>upwards</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>downwards</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connector</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>%1 type</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>slab-slab</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>slab-wall</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Connection direction</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Level change</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rib height</translation>
    </message>
    <message>
        <source>EPS-Höhe</source>
        <translation>EPS height</translation>
    </message>
    <message>
        <source>Druckgurt aufgebogen</source>
        <translation>Bent-up compression chord</translation>
    </message>
    <message>
        <source>Abstände ignorieren</source>
        <translation>Ignore spacings</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Zu geringe Plattendicke für den ausgewählten %1. Möchten Sie diese auf %2%3 erhöhen?</source>
        <translation>The slab is too thin for the selected %1. Do you want to increase it to %2%3?</translation>
    </message>
</context>
<context>
    <name>KragGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Influence width</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Slab thickness at support</translation>
    </message>
</context>
<context>
    <name>KragLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Im Modul %1 können u.a. Horizontalkräfte berücksichtigt werden.</source>
        <translation>The module %1 can also take horizontal forces into account, among others.</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Internal forces input 3D</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Shear force</translation>
    </message>
</context>
<context>
    <name>KragResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Force to be anchored</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Bending reinforcement in the slab</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Recommended additional camber at the free edge</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>cantilever</translation>
    </message>
</context>
<context>
    <name>KragView</name>
    <message>
        <source>Skizze</source>
        <translation>Sketch</translation>
    </message>
    <message>
        <source>Schematische Darstellung: In der Skizze erfolgt keine Darstellung der unterschiedlichen Einbausituationen (siehe Technische Richtlinie).</source>
        <translation>Schematic representation: the sketch does not show the different installation situations (see the technical guideline).</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyGeometry</name>
    <message>
        <source>Länge %1</source>
        <translation>Length %1</translation>
    </message>
    <message>
        <source>Breite %1</source>
        <translation>Width %1</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Overhang right</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Overhang bottom</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Overhang left</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Overhang front</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Plan view</translation>
    </message>
</context>
<context>
    <name>LanguagesMenu</name>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv.</source>
        <translation>The language change takes effect when the program is restarted.</translation>
    </message>
    <message>
        <source>Deutsch (Schweiz)</source>
        <translation>German (Switzerland)</translation>
    </message>
</context>
<context>
    <name>LegendDrawing</name>
    <message>
        <source>eingespannt</source>
        <comment>Auflagerart</comment>
        <translation>clamped</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Auflagerart</comment>
        <translation>hinged</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Auflagerart</comment>
        <translation>free</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>blockiert</source>
        <translation>blocked</translation>
    </message>
</context>
<context>
    <name>LoadKindHeading</name>
    <message>
        <source>Ständige Lasten</source>
        <translation>Permanent loads</translation>
    </message>
    <message>
        <source>Veränderliche Lasten</source>
        <translation>Variable loads</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Design loads</translation>
    </message>
    <message>
        <source>Sicherheitsbeiwerte sind berücksichtigt</source>
        <translation>safety factors are included</translation>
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
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Edge %1</translation>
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
        <translation>Rectangular balcony</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Outside corner balcony</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inside corner balcony</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Internal force input</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Internal force input 3D</translation>
    </message>
    <message>
        <source>Attika</source>
        <translation>Parapet</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>Folgende Änderungen wurden vorgenommen: </source>
        <comment>Change log</comment>
        <translation>The following changes were made: </translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) verfügbar und diese ist ab sofort zu verwenden. Diverse Optimierungen und Ergänzungen zur Verbesserung der Bedienbar- und Verständlichkeit wurden durchgeführt.</source>
        <translation>A new version (%1) is available and is to be used from now on. Various optimisations and additions improve ease of use and clarity.</translation>
    </message>
    <message>
        <source>Möchten Sie diese downloaden?</source>
        <translation>Do you want to download it?</translation>
    </message>
    <message>
        <source>Die installierte Version ist v%1</source>
        <translation>The installed version is v%1</translation>
    </message>
    <message>
        <source>Sie können die Aktualität der Software im Bereich &quot;Einstellungen&quot; manuell überprüfen.</source>
        <translation>You can check for updates manually under &quot;Settings&quot;.</translation>
    </message>
    <message>
        <source>Die installierte Version v%1 ist obsolet und sollte nicht mehr verwendet werden.</source>
        <translation>The installed version v%1 is obsolete and should no longer be used.</translation>
    </message>
    <message>
        <source>Software-Aktualisierung</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Software obsolet</source>
        <translation>Software obsolete</translation>
    </message>
    <message>
        <source>Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.</source>
        <translation>The list of changes could not be fetched: the software update server cannot be reached.</translation>
    </message>
    <message>
        <source>Für die gespeicherte Sprache %1 hat das Programm keine Übersetzung. Es zeigt seine Standardsprache %2.</source>
        <translation>The program has no translation for the stored language %1. It shows its default language %2.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Bemessen</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Als Standard setzen</source>
        <translation>Set as default</translation>
    </message>
    <message>
        <source>Standard laden</source>
        <translation>Load default</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Reset all</translation>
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
        <translation>Design from geometry</translation>
    </message>
    <message>
        <source>Bemessung mit Schnittkräften</source>
        <comment>Überschrift</comment>
        <translation>Design from internal forces</translation>
    </message>
    <message>
        <source>Intern</source>
        <comment>Überschrift</comment>
        <translation>Internal</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>ModelPage</name>
    <message>
        <source>Das Laden der Standard-Eingaben ist fehlgeschlagen.</source>
        <translation>Loading the default inputs failed.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden. </source>
        <translation>The file could not be read. </translation>
    </message>
    <message>
        <source>Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.</source>
        <translation>The report is longer than nine pages; not all content was printed.</translation>
    </message>
    <message>
        <source>Ist das Vorschau-PDF noch geöffnet?</source>
        <translation>Is the preview PDF still open?</translation>
    </message>
    <message>
        <source>Sie besitzen keine Schreibrechte.</source>
        <translation>You do not have write permission.</translation>
    </message>
    <message>
        <source>Ein interner Fehler ist aufgetreten.</source>
        <translation>An internal error has occurred.</translation>
    </message>
    <message>
        <source>PDF-Dateien (%1)</source>
        <translation>PDF files (%1)</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?</source>
        <translation>The file could not be written completely. Is the disk full or the file open in another program?</translation>
    </message>
    <message>
        <source>Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.</source>
        <translation>There is nothing to design: no load acts on the connection.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden.</source>
        <translation>The project could not be saved in the file %1.</translation>
    </message>
    <message>
        <source>Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden.</source>
        <translation>The report was saved in the file %1, but no program for viewing PDF files could be started.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in der Datei %1 geschrieben werden.</source>
        <translation>The report could not be written to the file %1.</translation>
    </message>
    <message>
        <source>%1: %2 in der Datei, jetzt %3</source>
        <translation>%1: %2 in the file, now %3</translation>
    </message>
    <message>
        <source>Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:</source>
        <translation>Not all values of the file lie within the permitted range or the choices; the page uses instead:</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht öffnen.</source>
        <translation>It cannot be opened.</translation>
    </message>
    <message>
        <source>Sie ist keine Projektdatei.</source>
        <translation>It is not a project file.</translation>
    </message>
    <message>
        <source>Sie wurde auf einer anderen Seite gespeichert (Seitentyp „%1“).</source>
        <translation>It was saved on another page (page type “%1”).</translation>
    </message>
    <message>
        <source>Ihr fehlt der Eintrag „%1“.</source>
        <translation>It lacks the entry “%1”.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ hat nicht die erwartete Form.</source>
        <translation>The value of the entry “%1” does not have the expected form.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann.</source>
        <translation>The value of the entry “%1” lies outside the range the program can process.</translation>
    </message>
    <message>
        <source>Ihre Werte passen nicht zueinander.</source>
        <translation>Its values do not fit together.</translation>
    </message>
    <message>
        <source>Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet.</source>
        <translation>The inputs of the file cannot be calculated: the page is not calculated.</translation>
    </message>
    <message>
        <source>Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse.</source>
        <translation>The results of the file differ from those its inputs give; the page shows the newly calculated results.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt.</source>
        <translation>The file is a link to a file that does not exist.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.</source>
        <translation>Under its name, or under that of its intermediate file with the extension “.part”, there is no regular file but a folder, a pipe, a device or a socket.</translation>
    </message>
    <message>
        <source>Die Datei überschreitet die Dateigröße, die das System zulässt.</source>
        <translation>The file exceeds the file size the system allows.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>The disk is write-protected.</translation>
    </message>
    <message>
        <source>Der Name der Datei oder ihr Pfad ist zu lang.</source>
        <translation>The name of the file or its path is too long.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Too many files are open.</translation>
    </message>
    <message>
        <source>Die Datei ist ein Programm, das gerade ausgeführt wird.</source>
        <translation>The file is a program that is running.</translation>
    </message>
    <message>
        <source>Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden.</source>
        <translation>The default inputs could not be saved in the folder %1.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist eine Datei, kein Ordner.</source>
        <translation>A part of the path is a file, not a folder.</translation>
    </message>
    <message>
        <source>Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen.</source>
        <translation>The path leads round in a loop of links or through too many links.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht im Ordner %1 geschrieben werden.</source>
        <translation>The report could not be written in the folder %1.</translation>
    </message>
    <message>
        <source>Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:</source>
        <translation>The page does not offer some values of the file or derives them from other inputs; it uses:</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine Anschlüsse trägt.</source>
        <translation>The entry “%1” places connectors on an edge that is free on this page and carries no connectors.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, oder 0 für einen Anschluss.</source>
        <translation>The entry “%1” holds a length no section can have: a negative one, or 0 for a connector.</translation>
    </message>
</context>
<context>
    <name>OuterCorner</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Outside corner balcony</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Edge %1</translation>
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
        <translation>clamped</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>hinged</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>free</translation>
    </message>
</context>
<context>
    <name>Rectangular</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rectangular balcony</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Edge %1</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyGeometry</name>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Länge des Balkons in %1</source>
        <comment>Länge mit Einheit</comment>
        <translation>Length of the balcony in %1</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Overhang left</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Overhang right</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Overhang front</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Overhang bottom</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Plan view</translation>
    </message>
</context>
<context>
    <name>ReversalRemarks</name>
    <message>
        <source>Verkehrslast mit %1</source>
        <translation>imposed load with %1</translation>
    </message>
    <message>
        <source>ohne Verkehrslast</source>
        <translation>without imposed load</translation>
    </message>
    <message>
        <source>Randmomente mit %1</source>
        <translation>edge moments with %1</translation>
    </message>
    <message>
        <source>ohne Randmomente</source>
        <translation>without edge moments</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.</source>
        <translation>In another design situation these internal forces have the opposite sign: %1.</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation wirkt die Querkraft nach unten: %1.</source>
        <translation>In another design situation the shear force acts downwards: %1.</translation>
    </message>
    <message>
        <source>Nr.&amp;nbsp;%1: %2</source>
        <translation>No.&amp;nbsp;%1: %2</translation>
    </message>
    <message>
        <source>Bei Nr.&amp;nbsp;%1 hebt eine Querkraft (%2 &gt; 0) die Platte an. Für abhebende Querkräfte geben die Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.</source>
        <translation>At no.&amp;nbsp;%1 a shear force (%2 &gt; 0) lifts the slab. The data of the %3 give no resistance to uplifting shear forces; the structural engineer must verify how they are carried.</translation>
    </message>
</context>
<context>
    <name>RibDistancesView</name>
    <message>
        <source>Korbanordnung</source>
        <translation>Cage arrangement</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Überprüfe auf Aktualisierungen</source>
        <translation>Checking for updates</translation>
    </message>
    <message>
        <source>Software-Update-Server konnte nicht erreicht werden</source>
        <translation>The software update server could not be reached</translation>
    </message>
    <message>
        <source>Die Software ist am aktuellen Stand</source>
        <translation>The software is up to date</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie die Software</source>
        <translation>Please update the software</translation>
    </message>
    <message>
        <source>Alles Zurücksetzen</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Einstellungen zurücksetzen wollen?</source>
        <translation>Are you sure you want to reset all settings?</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bericht nach dem Speichern öffnen</source>
        <translation>Open the report after saving</translation>
    </message>
    <message>
        <source>Ansicht und Grundriss darstellen</source>
        <translation>Show view and plan view</translation>
    </message>
    <message>
        <source>Schnittkräfte darstellen</source>
        <translation>Show internal forces</translation>
    </message>
    <message>
        <source>Korbanordnung darstellen</source>
        <translation>Show cage arrangement</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematic drawing</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Laying list</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Drawings</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Plan view</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Installation situation</translation>
    </message>
    <message>
        <source>Positionsnummer unter Grafik anordnen</source>
        <translation>Place item numbers below the drawing</translation>
    </message>
    <message>
        <source>%1-Bemaßung unter Grafik anordnen</source>
        <comment>1=Abkürzung für Zezudero</comment>
        <translation>Place %1 dimensions below the drawing</translation>
    </message>
    <message>
        <source>Gleiche Abstände zusammenfassen</source>
        <translation>Combine equal spacings</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Software update</translation>
    </message>
    <message>
        <source>Auf Updates überprüfen</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Änderungen anzeigen</source>
        <translation>Show changes</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Translational stiffness</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rotational stiffness</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Column stiffness</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Reset stiffnesses</translation>
    </message>
    <message>
        <source>Benutzeroberfläche</source>
        <translation>User interface</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset window</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Materialdaten</source>
        <translation>Material data</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Concrete</translation>
    </message>
    <message>
        <source>Baustahl</source>
        <translation>Reinforcing steel</translation>
    </message>
</context>
<context>
    <name>SketchView</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematic drawing</translation>
    </message>
</context>
<context>
    <name>SketchesView</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematic drawing</translation>
    </message>
    <message>
        <source>Darstellungsbreite (px): </source>
        <translation>Display width (px): </translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Select file</translation>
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
        <translation>Design software</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Development version - not for release</translation>
    </message>
</context>
<context>
    <name>SupportReactionsView</name>
    <message>
        <source>Schnittgrößen</source>
        <translation>Internal forces</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesDialog</name>
    <message>
        <source>Ungespeicherte Eingaben</source>
        <translation>Unsaved inputs</translation>
    </message>
    <message>
        <source>Die Eingaben der Seite „%1“ wurden seit dem letzten Speichern geändert.</source>
        <translation>The inputs of the page “%1” have changed since they were last saved.</translation>
    </message>
    <message>
        <source>Möchten Sie sie vorher speichern?</source>
        <translation>Do you want to save them first?</translation>
    </message>
</context>
<context>
    <name>zeb</name>
    <message>
        <source>Schweiz</source>
        <translation>Switzerland</translation>
    </message>
    <message>
        <source>Österreich</source>
        <translation>Austria</translation>
    </message>
</context>
<context>
    <name>zeb::interface::AttikaData</name>
    <message>
        <source>Attika</source>
        <translation>Parapet</translation>
    </message>
    <message>
        <source>quer</source>
        <comment>Einbaurichtung Ravelo</comment>
        <translation>transverse</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyLoad</name>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyType</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Rectangular balcony</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Inside corner balcony</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Outside corner balcony</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CSVReader</name>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CalculationParameters</name>
    <message>
        <source>Berechnungs-Parameter</source>
        <translation>Calculation parameters</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorIntervalsContainer</name>
    <message>
        <source>Ränder</source>
        <translation>Edges</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorListModel</name>
    <message>
        <source>Auslastung</source>
        <translation>Utilisation</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorName</name>
    <message>
        <source>%1-%2 auf Anfrage</source>
        <comment>1=Abkürzung OQ, 2=Ravelo, bezieht sich auf einen überbeanspruchten Ravelo</comment>
        <translation>%1-%2 on request</translation>
    </message>
    <message>
        <source>OQ</source>
        <comment>Abkürzungs-Prefix für Schwerlast-Ravelo, z.B. OQ</comment>
        <translation>OQ</translation>
    </message>
    <message>
        <source>Kragplattenanschlüssen</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>cantilever slab connectors</translation>
    </message>
    <message>
        <source>Kragplattenanschlüsse</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>cantilever slab connectors</translation>
    </message>
    <message>
        <source>Kragplattenanschlusses</source>
        <comment>Produktbezeichnung singular, Genetiv</comment>
        <translation>cantilever slab connector</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktbezeichnung singular</comment>
        <translation>cantilever slab connector</translation>
    </message>
    <message>
        <source>die</source>
        <comment>Artikel für den QUARIX Kragplattenanschluss im plural (die)</comment>
        <translation>the</translation>
    </message>
    <message>
        <source>der</source>
        <comment>Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)</comment>
        <translation>the</translation>
    </message>
    <message>
        <source>QUARIX Kragplattenanschluss</source>
        <comment>Produktname Quarnholm</comment>
        <translation>QUARIX cantilever slab connector</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktname Quarnholm ohne Abkuerzung fuer Start</comment>
        <translation>Cantilever slab connector</translation>
    </message>
    <message>
        <source>QUARIX</source>
        <comment>Abkuerzung fuer QUARIX Kragplattenanschluss (z.B. QX)</comment>
        <translation>QUARIX</translation>
    </message>
    <message>
        <source>Hauptnormen sind die SIA 260, 261 &amp; 262.</source>
        <translation>The main standards are SIA 260, 261 &amp; 262.</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorResultsContainer</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorSettings</name>
    <message>
        <source>Anschluss</source>
        <translation>Connection</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KonsoleData</name>
    <message>
        <source>Konsole</source>
        <translation>Bracket</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KragData</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Internal force input</translation>
    </message>
</context>
<context>
    <name>zeb::interface::LShapedGeometry</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Outside corner balcony</translation>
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
        <translation>Project</translation>
    </message>
</context>
<context>
    <name>zeb::interface::RectangularGeometry</name>
    <message>
        <source>Rechteckiger Balkon</source>
        <translation>Rectangular balcony</translation>
    </message>
</context>
<context>
    <name>zeb::interface::SupportReactions</name>
    <message>
        <source>Auflagerkräfte</source>
        <translation>Support reactions</translation>
    </message>
</context>
<context>
    <name>zeb::interface::TextModules</name>
    <message>
        <source>In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</source>
        <comment>1: Ravelos, 2: eine Formel, 3: eine Höhe</comment>
        <translation>With respect to the governing section depth of %3, the concrete cover with the %1 placed centrally is at least %2.</translation>
    </message>
    <message>
        <source>Die seitliche Betondeckung beträgt %1.</source>
        <comment>1: eine Formel </comment>
        <translation>The lateral concrete cover is %1.</translation>
    </message>
    <message>
        <source>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Internal forces include the partial safety factors according to %1.</translation>
    </message>
    <message>
        <source>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>All internal forces without partial safety factors according to %1.</translation>
    </message>
    <message>
        <source>Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</source>
        <translation>The recommended camber only compensates for the deformation of the %1. The verification of the total deformation of the slab is the responsibility of the structural engineer.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</source>
        <translation>The required %1 are designed for the ultimate limit state.</translation>
    </message>
    <message>
        <source>Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</source>
        <translation>The verification of the deformation of the slab and of the adjoining reinforced concrete members is the responsibility of the structural engineer.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <translation>The recommended maximum spacing of the expansion joints is %1. On request, the spacing of the expansion joints can be adapted to each individual application.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <comment>1=Abstand Dehnfuge vom Eckpunkt, 2=Abstand Dehnfugen allgemein</comment>
        <translation>The recommended maximum distance of the expansion joints from the corner point is %1. We recommend further expansion joints at a spacing of max. %2. On request, the spacing of the expansion joints can be adapted to each individual application.</translation>
    </message>
    <message>
        <source>Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3&#xa0;mm länger.</source>
        <translation>The %1 in version %2 are %3&#xa0;mm longer because of the lateral fire protection boards.</translation>
    </message>
    <message>
        <source>Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</source>
        <translation>The U-profiles shown indicate the orientation of the %1 but do not correspond to the result of the design.</translation>
    </message>
    <message>
        <source>Die %1 müssen in einem Abstand von %2&#xa0;mm zum oberen und unteren Rand der Konsole eingebaut werden.</source>
        <translation>The %1 must be installed at a distance of %2&#xa0;mm from the upper and lower edges of the bracket.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</source>
        <comment>1=Zezudero, 2=Ravelos</comment>
        <translation>The maximum centre-to-centre spacing of the %1 is %3. The maximum distance from the centre of the %2 to the free edge is %4.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</source>
        <comment>1=Zezudero, 2=Wert Auslastung</comment>
        <translation>Based on their utilisation, the maximum centre-to-centre spacing of the %1 is %2.</translation>
    </message>
    <message>
        <source>Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</source>
        <translation>Because of a possible collision, we recommend keeping the corner free.</translation>
    </message>
    <message>
        <source>Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</source>
        <comment>1=Ravelos</comment>
        <translation>The standard version of the %1 is only available for a rib height of %2.</translation>
    </message>
    <message>
        <source>Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon</comment>
        <translation>If the maximum spacings are not observed, deformations of the slab transverse to the %1 can occur under predominant shear force loading and lead to uneven loading of the individual ribs. In this case, the deformation of the slab must be prevented by structural detailing.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</source>
        <comment>1=Zezudero, 2=Raveloes, 3=Modul VX4N</comment>
        <translation>The required %1 are designed for the ultimate limit state. The resulting deformation from the rotation of the %2 can be calculated with the module %3. The verification of the total deformation of the slab and of the adjoining reinforced concrete members is the responsibility of the structural engineer.</translation>
    </message>
    <message>
        <source>Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</source>
        <comment>1=Ravelo</comment>
        <translation>The maximum clear distance between the connecting reinforcement and the welded reinforcement of the ribs of the %1 is to be limited according to ÖNORM EN 1992-1-1 cl. 8.7.2 (3).</translation>
    </message>
    <message>
        <source>Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</source>
        <comment>1=Zezuderon</comment>
        <translation>Particular attention must be paid to this for %1 with a small number of ribs.</translation>
    </message>
    <message>
        <source>Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</source>
        <comment>1=Artikel (die) 2=Zezudero</comment>
        <translation>The overall structural concept must be checked for plausibility by the user! The calculation results refer only to the %1.</translation>
    </message>
    <message>
        <source>[polish_ribtype_remark]</source>
        <comment>Translate into Polish only. Under the national technical approval, single-rib elements are marked RWA or RWM, while RVA and RVM designate one-metre elements: single-rib elements are therefore ordered as RWM instead of RVM, or RWA instead of RVA, with the rest of the designation unchanged.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon ,2=Ravelos, 3=Achsabstand, 4=Randabstand</comment>
        <translation>Under predominant shear force loading, deformations transverse to the %1 can occur and lead to uneven loading of the individual ribs. To prevent this, their maximum centre-to-centre spacing should be %3 and the distance from the centre of the %2 to the free edge %4. With larger spacings, the transverse deformation of the slab must be prevented by structural detailing.</translation>
    </message>
    <message>
        <source>Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</source>
        <translation>Each section is designed for the internal forces of largest magnitude over all design situations: the permanent loads with %1 or, where they relieve, with %2, the imposed load and the edge moments each with %3 or absent.</translation>
    </message>
    <message>
        <source>Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen.</source>
        <translation>At each point the lines show the largest and the smallest value over all design situations: solid the one of larger magnitude, dashed the other.</translation>
    </message>
    <message>
        <source>Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</source>
        <translation>The partial safety factors used are %L5 for the floor build-up (%1) and the vertical edge loads (%2), or %L7 where these relieve, and %L6 for the imposed load (%3) and the edge moments (%4).</translation>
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
        <translation>View</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Plan view</translation>
    </message>
</context>
<context>
    <name>zeb::printing::BalconySpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>General data</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Concrete grade</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Steel grade</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Insulation thickness</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Incr. fire resistance</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab-slab</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab-wall</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>downwards</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>upwards</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Level change</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Connection direction</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Standard rib height</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Cages in front</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Slab thickness at support</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Slab thickness at free edge</translation>
    </message>
    <message>
        <source>Plattendicke innen</source>
        <translation>Inner slab thickness</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Height offset</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Wall thickness</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Plinth width</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Translational stiffness</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rotational stiffness</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Overhang left</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Overhang right</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Overhang front</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Overhang bottom</translation>
    </message>
    <message>
        <source>Eckstützen</source>
        <translation>Corner columns</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Stützen</source>
        <translation>Columns</translation>
    </message>
    <message>
        <source>Steifigkeit</source>
        <translation>Stiffness</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Dead weight</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Floor build-up</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Imposed load</translation>
    </message>
    <message>
        <source>Vertikallasten</source>
        <translation>Vertical loads</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Moments</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorResults</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Erforderlicher %1</source>
        <comment>Erforderlicher Ravelo</comment>
        <translation>Required %1</translation>
    </message>
    <message>
        <source>Maximaler Achsabstand</source>
        <translation>Maximum centre-to-centre spacing</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Nachweise des U-Profils</source>
        <translation>Checks of the U-profile</translation>
    </message>
    <message>
        <source>Keine Belastung angegeben</source>
        <translation>No loads given</translation>
    </message>
    <message>
        <source>Nachweis der angeschweißten Bewehrung (RV-Rippe)</source>
        <translation>Check of the welded reinforcement (RV rib)</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Bending reinforcement in the slab</translation>
    </message>
    <message>
        <source>Rippe</source>
        <translation>rib</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>cantilever</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Recommended additional camber at the free edge</translation>
    </message>
    <message>
        <source>Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2</source>
        <extracomment>%1 is &quot;t = 80 mm&quot;, %2 one or two equations such as &quot;M_Ed,y = V_Ed,z · t&quot;.</extracomment>
        <translation>Minimum moment from the lever arm of the shear force across the insulation thickness %1: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorSpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>General data</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Concrete grade</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Steel grade</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Insulation thickness</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Rib height</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Incr. fire resistance</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Influence width</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Slab thickness</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Parapet thickness</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>upwards</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>downwards</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>none</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab-wall</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>slab-slab</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Connection direction</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Level change</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Design loads</translation>
    </message>
    <message>
        <source>Ständige Lasten</source>
        <translation>Permanent loads</translation>
    </message>
    <message>
        <source>Nutzlasten</source>
        <translation>Imposed loads</translation>
    </message>
    <message>
        <source>Keine Design-Lasten</source>
        <translation>No design loads</translation>
    </message>
    <message>
        <source>Keine ständige Last</source>
        <translation>No permanent load</translation>
    </message>
    <message>
        <source>Keine Nutzlasten</source>
        <translation>No imposed loads</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Moments</translation>
    </message>
    <message>
        <source>Kräfte</source>
        <translation>Forces</translation>
    </message>
    <message>
        <source>Abstände der %1 werden ignoriert</source>
        <comment>1=Zezudero</comment>
        <translation>Distances between the %1 are ignored</translation>
    </message>
    <message>
        <source>Für %1 und %2 wirkt die Nutzlast der ständigen Last entgegen: für %1 ist sie nicht angesetzt, für %2 überwiegt sie, und die ständige Last ist dort günstig wirkend mit %3 angesetzt.</source>
        <translation>For %1 and %2 the imposed load acts against the permanent load: for %1 it is left out; for %2 it outweighs it, and the permanent load enters there as favourable with %3.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.</source>
        <translation>For %1 the imposed load acts against the permanent load and is therefore left out.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last ist dort günstig wirkend mit %2 angesetzt.</source>
        <translation>For %1 the imposed load acts against the permanent load and outweighs it; the permanent load enters there as favourable with %2.</translation>
    </message>
    <message>
        <source>mit %1 und voller Nutzlast: %2</source>
        <translation>with %1 and the full imposed load: %2</translation>
    </message>
    <message>
        <source>mit %1 ohne Nutzlast: %2</source>
        <translation>with %1 and no imposed load: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Elements</name>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Bemessung</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Schnittkraftverläufe</source>
        <translation>Internal force diagrams</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Shear force</translation>
    </message>
    <message>
        <source>Korbanordnung</source>
        <translation>Cage arrangement</translation>
    </message>
    <message>
        <source>Geometrie und Belastung</source>
        <translation>Geometry and loads</translation>
    </message>
</context>
<context>
    <name>zeb::printing::LShapedReport</name>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Plan view</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ListOfConnectors</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Schematic drawings</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Ravelo-Nummer im Grundriss</comment>
        <translation>No.</translation>
    </message>
    <message>
        <source>Stückliste</source>
        <translation>Bill of materials</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Stk.</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Laying list</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>eingespannt</source>
        <comment>Art der Lagerung</comment>
        <translation>clamped</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Art der Lagerung</comment>
        <translation>hinged</translation>
    </message>
    <message>
        <source>Einwirkendes Biegemoment</source>
        <translation>Acting bending moment</translation>
    </message>
    <message>
        <source>Biegewiderstand</source>
        <translation>Bending resistance</translation>
    </message>
    <message>
        <source>Einwirkende Querkraft</source>
        <translation>Acting shear force</translation>
    </message>
    <message>
        <source>Querkraftwiderstand</source>
        <translation>Shear resistance</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte außen</source>
        <translation>Bending reinforcement in the slab outside</translation>
    </message>
    <message>
        <source>Biegebewehrung innen</source>
        <translation>Bending reinforcement inside</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Sections with thermal insulation elements (%1)</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>No %1 could be found for the following areas: </translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <comment>1: die beiden Ränder, z. B. Rand 4/Rand 3</comment>
        <translation>Corner %1</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Corner</translation>
    </message>
    <message>
        <source>Hinweise zu den Ergebnissen</source>
        <translation>Notes on the results</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Marginals</name>
    <message>
        <source>(Entwicklerversion)</source>
        <translation>(developer version)</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>Programmversion</comment>
        <translation>Version</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>zeb::printing::MissingContent</name>
    <message>
        <source>%1 ab %2</source>
        <comment>1: Abschnitt, 2: erste fehlende Zeile oder Abbildung</comment>
        <translation>%1 from %2</translation>
    </message>
    <message>
        <source>Dieser Bericht ist unvollständig: Er ist länger als %1 Seiten.</source>
        <translation>This report is incomplete: it is longer than %1 pages.</translation>
    </message>
    <message>
        <source>Nicht gedruckt: %1.</source>
        <translation>Not printed: %1.</translation>
    </message>
</context>
<context>
    <name>zeb::settings::MainWindow</name>
    <message>
        <source>Österreich</source>
        <translation>Austria</translation>
    </message>
</context>
</TS>
