<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Information</source>
        <comment>Fenstertitel</comment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Versione di sviluppo - non destinata alla pubblicazione</translation>
    </message>
    <message>
        <source>Lizenzbedingungen</source>
        <translation>Condizioni di licenza</translation>
    </message>
    <message>
        <source>Die aktuelle Sprache ist Deutsch.</source>
        <comment>Test-Text fuer die Uebersetzung</comment>
        <translation>La lingua attuale è l&apos;italiano.</translation>
    </message>
</context>
<context>
    <name>Attika</name>
    <message>
        <source>Attika</source>
        <translation>Parapetto</translation>
    </message>
    <message>
        <source>Für diese Belastung ist der ermittelte Achsabstand zu klein.</source>
        <translation>Per questi carichi l&apos;interasse determinato è troppo piccolo.</translation>
    </message>
</context>
<context>
    <name>AttikaConnection</name>
    <message>
        <source>quer</source>
        <translation>trasversale</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connettore</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <comment>1=Ravelo</comment>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Spessore della soletta</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Spessore del parapetto</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Altezza della nervatura</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Altezza del collegamento</translation>
    </message>
</context>
<context>
    <name>AttikaLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
    <message>
        <source>Linienmoment</source>
        <translation>Momento lineare</translation>
    </message>
    <message>
        <source>Linienlasten</source>
        <translation>Carichi lineari</translation>
    </message>
</context>
<context>
    <name>AttikaResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Maximal zulässiger Achsabstand</source>
        <translation>Interasse massimo ammissibile</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Forza da ancorare</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Armatura a flessione nella soletta</translation>
    </message>
</context>
<context>
    <name>AttikaView</name>
    <message>
        <source>Skizze</source>
        <translation>Schizzo</translation>
    </message>
    <message>
        <source>Achsabstand</source>
        <translation>Interasse</translation>
    </message>
</context>
<context>
    <name>AttikaViewDrawing</name>
    <message>
        <source>Achsabstand</source>
        <translation>Interasse</translation>
    </message>
</context>
<context>
    <name>BalconyCalculationSettings</name>
    <message>
        <source>Berechnung</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Standard-Steifigkeiten verwenden</source>
        <translation>Usa le rigidezze predefinite</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Rigidezza traslazionale</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rigidezza rotazionale</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Rigidezza dei pilastri</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Ripristina le rigidezze</translation>
    </message>
</context>
<context>
    <name>BalconyCalculator</name>
    <message>
        <source>Der Balkon ist nicht ausreichend gelagert!</source>
        <translation>Il balcone non è vincolato a sufficienza!</translation>
    </message>
    <message>
        <source>Die Bemessung ist mit dem Errorcode &apos;%1&apos; (%2) fehlgeschlagen. </source>
        <translation>Il dimensionamento non è riuscito con il codice di errore &apos;%1&apos; (%2). </translation>
    </message>
    <message>
        <source>Berechnungsfehler</source>
        <translation>errore di calcolo</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>Non è stato possibile trovare alcun %1 per le seguenti zone: </translation>
    </message>
    <message>
        <source>Bei höherer Beanspruchung (mehr als fünf Rippen) bzw. bei Verwendung eines %1 muss der Niveausprung %2%3 betragen.</source>
        <translation>Per sollecitazioni maggiori (più di cinque nervature) o utilizzando un %1, il dislivello deve essere %2%3.</translation>
    </message>
    <message>
        <source>Die Sockelbreite bs muss für die Verwendung eines %1 bzw. %2 mindestens 200&#xa0;mm bzw. 250&#xa0;mm betragen. Für Sockelbreiten von 150&#xa0;mm bis 200&#xa0;mm gibt es den %3 (Standard, Bügelüberstand 120&#xa0;mm) ausschließlich mit einer Rippenhöhe von 110&#xa0;mm.</source>
        <translation>La larghezza dello zoccolo bs deve essere di almeno 200&#xa0;mm per un %1 e di 250&#xa0;mm per un %2. Per larghezze dello zoccolo da 150&#xa0;mm a 200&#xa0;mm il %3 (standard, sporgenza delle staffe 120&#xa0;mm) è disponibile solo con un&apos;altezza della nervatura di 110&#xa0;mm.</translation>
    </message>
    <message>
        <source>Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>I tratti di un bordo non raggiungono insieme la lunghezza del bordo. Adattate i tratti o lasciateli suddividere automaticamente.</translation>
    </message>
    <message>
        <source>Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine größere Netzweite.</source>
        <translation>La mesh di calcolo avrebbe troppi elementi. Scegliete una dimensione di mesh maggiore nelle impostazioni.</translation>
    </message>
    <message>
        <source>Kein %1 kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine größere Plattendicke.</source>
        <translation>Nessun %1 può sopportare questi carichi. Riducete i carichi o scegliete una soletta più spessa.</translation>
    </message>
    <message>
        <source>Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten.</source>
        <translation>Il calcolo della soletta non è riuscito. Verificate gli appoggi, i tratti e i carichi.</translation>
    </message>
    <message>
        <source>Die Abschnitte am %1 ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>I tratti su %1 non raggiungono insieme la lunghezza del bordo. Adattate i tratti o lasciateli suddividere automaticamente.</translation>
    </message>
    <message>
        <source>Ein Abschnitt ist für das Berechnungsnetz zu kurz. Jeder Abschnitt muss mindestens %1&#xa0;mm lang sein.</source>
        <translation>Un tratto è troppo corto per la mesh di calcolo. Ogni tratto deve essere lungo almeno %1&#xa0;mm.</translation>
    </message>
</context>
<context>
    <name>BalconyConnection</name>
    <message>
        <source>Anschluss</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>soletta-soletta</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>soletta-parete</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Niveausprung</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Niveausprung</comment>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung</comment>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>oben</source>
        <comment>Anschlussrichtung</comment>
        <translation>in alto</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Anschlussrichtung</comment>
        <translation>in basso</translation>
    </message>
    <message>
        <source>Standardlagerung</source>
        <translation>Appoggio standard</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direzione del collegamento</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Spessore della soletta all&apos;appoggio</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Spessore della soletta al bordo libero</translation>
    </message>
    <message>
        <source>Plattendicke im Gebäude</source>
        <translation>Spessore della soletta interna</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Sfalsamento in altezza</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Larghezza dello zoccolo</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Spessore della parete</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Altezza standard della nervatura</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Gabbie avanzate</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Altezza del collegamento</translation>
    </message>
    <message>
        <source>Alternative Rippenhöhe</source>
        <translation>Altezza alternativa della nervatura</translation>
    </message>
</context>
<context>
    <name>BalconyGeometryGroup</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Randstützen</source>
        <translation>Pilastri di bordo</translation>
    </message>
    <message>
        <source>Randstützen am Rand %1</source>
        <translation>Pilastri di bordo sul bordo %1</translation>
    </message>
</context>
<context>
    <name>BalconyLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Peso proprio</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Pacchetto del pavimento</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Carico di esercizio</translation>
    </message>
    <message>
        <source>Rand 1</source>
        <translation>Bordo 1</translation>
    </message>
    <message>
        <source>Rand 2</source>
        <translation>Bordo 2</translation>
    </message>
    <message>
        <source>Rand 3</source>
        <translation>Bordo 3</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <comment>Balkonrand</comment>
        <translation>Bordo %1</translation>
    </message>
    <message>
        <source>Vertikallast</source>
        <translation>Carico verticale</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Momento</translation>
    </message>
</context>
<context>
    <name>BalconyPage</name>
    <message>
        <source>Der Balkon ist nicht ausreichend gelagert</source>
        <translation>Il balcone non è vincolato a sufficienza</translation>
    </message>
    <message>
        <source>Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.</source>
        <translation>La suddivisione delle gabbie di %1 è stata modificata a mano e si adatta ancora al bordo.</translation>
    </message>
    <message>
        <source>Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.</source>
        <translation>Mantenerla? Altrimenti la sostituisce la suddivisione automatica delle gabbie.</translation>
    </message>
    <message>
        <source>Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.</source>
        <translation>La suddivisione delle gabbie di %1 modificata a mano non si adatta più al bordo; la suddivisione automatica delle gabbie l&apos;ha sostituita.</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Suddivisione delle gabbie</translation>
    </message>
    <message>
        <source>Abschnitte am %1</source>
        <translation>Tratti su %1</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>articolato</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>angolo</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>libero</translation>
    </message>
    <message>
        <source>Von Hand bearbeitete Abschnitte am %1, beibehalten</source>
        <translation>Tratti su %1 modificati a mano, mantenuti</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bordo %1</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcone rettangolare</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcone ad angolo interno</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcone ad angolo esterno</translation>
    </message>
    <message>
        <source>Balkontyp</source>
        <translation>Tipo di balcone</translation>
    </message>
    <message>
        <source>Ausführung Untergurt Nr.&#xa0;%1</source>
        <translation>Versione corrente inferiore n.&#xa0;%1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>Balkontyp</comment>
        <translation>sconosciuto</translation>
    </message>
    <message>
        <source>Rippenhöhen am %1</source>
        <translation>Altezze delle nervature su %1</translation>
    </message>
    <message>
        <source>Rippenhöhen</source>
        <translation>Altezze delle nervature</translation>
    </message>
</context>
<context>
    <name>BalconyPanes</name>
    <message>
        <source>Rand %1</source>
        <translation>Bordo %1</translation>
    </message>
</context>
<context>
    <name>BalconySideView</name>
    <message>
        <source>Ansicht</source>
        <translation>Vista</translation>
    </message>
</context>
<context>
    <name>BoundaryColumns</name>
    <message>
        <source>Alle löschen</source>
        <comment>Stützen</comment>
        <translation>Elimina tutti</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stützenpositionen entlang des Randes</source>
        <translation>Posizioni dei pilastri lungo il bordo</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ende</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Liste der Stützenpositionen</source>
        <translation>Elenco delle posizioni dei pilastri</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Lauflänge %1</source>
        <translation>Lunghezza progressiva %1</translation>
    </message>
    <message>
        <source>Hier steht schon Stütze %1; der Wert bleibt unverändert.</source>
        <translation>Qui si trova già il pilastro %1; il valore resta invariato.</translation>
    </message>
    <message>
        <source>Stützen stehen mindestens %1&#xa0;%2 auseinander, Stütze %3 nur %4&#xa0;%2; der Wert bleibt unverändert.</source>
        <translation>I pilastri distano almeno %1&#xa0;%2 l’uno dall’altro, il pilastro %3 solo %4&#xa0;%2; il valore resta invariato.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tabella comparativa</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; existiert nicht.</source>
        <translation>Il file di database &apos;%1&apos; non esiste.</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file di database &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>CSV-Dateien (%1)</source>
        <translation>File CSV (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Produttore</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Ausführung</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Deckenstärke</source>
        <translation>Spessore della soletta</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Konkurrenzprodukt</source>
        <translation>Prodotto concorrente</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Designazione</translation>
    </message>
    <message>
        <source>Theoretischer Achsabstand</source>
        <translation>Interasse teorico</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativa</translation>
    </message>
    <message>
        <source>V&lt;sub&gt;Rd&lt;/sub&gt;</source>
        <translation>V&lt;sub&gt;Rd&lt;/sub&gt;</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Osservazioni</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Datenbank-Datei</source>
        <translation>File di database</translation>
    </message>
    <message>
        <source>Datenbank laden</source>
        <translation>Carica database</translation>
    </message>
</context>
<context>
    <name>ConnectorArrangement</name>
    <message>
        <source>Alle löschen</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Verteilen</source>
        <translation>Distribuisci</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Situazione di posa</translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation>Intervalli</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Appoggio</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Altezza della nervatura</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>libero</translation>
    </message>
    <message>
        <source>Die Intervalle sind zusammen %1&#xa0;%3 lang, der Rand %2&#xa0;%3. Sie müssen den Rand genau füllen.</source>
        <translation>Gli intervalli misurano insieme %1&#xa0;%3, il bordo %2&#xa0;%3. Devono riempire esattamente il bordo.</translation>
    </message>
    <message>
        <source>unter %1&#xa0;%2</source>
        <translation>meno di %1&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>ConnectorDistribution</name>
    <message>
        <source>Breite der %1</source>
        <translation>Larghezza dei %1</translation>
    </message>
    <message>
        <source>Anzahl der %1</source>
        <translation>Numero di %1</translation>
    </message>
    <message>
        <source>%1-Abstand</source>
        <translation>Distanza %1</translation>
    </message>
    <message>
        <source>Einrückung links</source>
        <translation>Rientro a sinistra</translation>
    </message>
    <message>
        <source>Einrückung rechts</source>
        <translation>Rientro a destra</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Diese Verteilung ließe einen Abstand unter %1&#xa0;%2.</source>
        <translation>Questa distribuzione lascerebbe una distanza inferiore a %1&#xa0;%2.</translation>
    </message>
    <message>
        <source>Verteilung im Intervall %3: %1-%2&#xa0;mm</source>
        <comment>1=von, 2=bis, 3=IntervallID</comment>
        <translation>Distribuzione nell&apos;intervallo %3: %1-%2&#xa0;mm</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <source>(Ecke)</source>
        <translation>(angolo)</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Tratti con elementi di isolamento termico (%1)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Position des Ravelos</comment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Anzahl&lt;br/&gt; Rippen</source>
        <comment>Tabellen-Header</comment>
        <translation>Numero di&lt;br/&gt; nervature</translation>
    </message>
    <message>
        <source>Ausführung&lt;br/&gt; Untergurt</source>
        <comment>Tabellen-Header</comment>
        <translation>Versione&lt;br/&gt; corrente inf.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Grado di utilizzo</translation>
    </message>
    <message>
        <source>Ausführung aller Untergurte</source>
        <translation>Versione di tutti i correnti inferiori</translation>
    </message>
</context>
<context>
    <name>ConnectorSituation</name>
    <message>
        <source>Einbausituation</source>
        <translation>Situazione di posa</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Suddivisione delle gabbie</translation>
    </message>
</context>
<context>
    <name>DesignLoadsCheck</name>
    <message>
        <source>Design-Lasten verwenden</source>
        <translation>Usa i carichi di progetto</translation>
    </message>
</context>
<context>
    <name>ErrorCodes</name>
    <message>
        <source>Fehler in Abschnitt</source>
        <comment>Sector error</comment>
        <translation>Errore nel settore</translation>
    </message>
    <message>
        <source>Fehler in Verbindung</source>
        <comment>Intersection error</comment>
        <translation>Errore di intersezione</translation>
    </message>
    <message>
        <source>Negatives Moment</source>
        <comment>Negative moment</comment>
        <translation>Momento negativo</translation>
    </message>
    <message>
        <source>Negative Querkraft</source>
        <comment>Negative shear force</comment>
        <translation>Taglio negativo</translation>
    </message>
    <message>
        <source>Minimales Moment unterschritten</source>
        <comment>Minimum moment violation</comment>
        <translation>Momento inferiore al minimo</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Datei auswählen</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>ZEB Quadrella-Dateien (%1)</source>
        <translation>File ZEB Quadrella (%1)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</source>
        <translation>Il file «%1» esiste già. Desidera sostituirlo?</translation>
    </message>
</context>
<context>
    <name>GeneralDataInput</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Dati generali</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>Anmerkungen</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Classe del calcestruzzo</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Classe dell&apos;acciaio</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Spessore dell&apos;isolamento</translation>
    </message>
    <message>
        <source>Erhöhter Brandwiderstand</source>
        <translation>Resistenza al fuoco aumentata</translation>
    </message>
    <message>
        <source>Elastizitätsmodul des Betons</source>
        <translation>Modulo di elasticità del calcestruzzo</translation>
    </message>
    <message>
        <source>Bemessungswert der Betondruckfestigkeit</source>
        <translation>Valore di progetto della resistenza a compressione del calcestruzzo</translation>
    </message>
    <message>
        <source>Mittelwert der Betonzugfestigkeit</source>
        <translation>Valore medio della resistenza a trazione del calcestruzzo</translation>
    </message>
    <message>
        <source>Bemessungswert der Stahlstreckgrenze</source>
        <translation>Valore di progetto della tensione di snervamento dell&apos;acciaio</translation>
    </message>
</context>
<context>
    <name>InnerCorner</name>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcone ad angolo interno</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bordo %1</translation>
    </message>
</context>
<context>
    <name>InputNotice</name>
    <message>
        <source>Zulässig sind Werte von %1 bis %2.</source>
        <translation>Sono ammessi valori da %1 a %2.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.</source>
        <translation>«%1» non può essere letto come numero; il valore resta invariato.</translation>
    </message>
    <message>
        <source>Der Wert bleibt unverändert.</source>
        <translation>Il valore resta invariato.</translation>
    </message>
    <message>
        <source>Übernommen wurde %1.</source>
        <translation>È stato adottato %1.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben; der Wert bleibt unverändert.</source>
        <translation>Inserire un numero; il valore resta invariato.</translation>
    </message>
    <message>
        <source>„%1“ kann %2 oder %3 heißen; bitte ohne Tausendertrennzeichen eingeben. Der Wert bleibt unverändert.</source>
        <translation>«%1» può significare %2 o %3; inserirlo senza separatore delle migliaia. Il valore resta invariato.</translation>
    </message>
    <message>
        <source>Zulässig sind ganze Zahlen.</source>
        <translation>Sono ammessi solo numeri interi.</translation>
    </message>
    <message>
        <source>Zulässig sind Vielfache von %1.</source>
        <translation>Sono ammessi multipli di %1.</translation>
    </message>
</context>
<context>
    <name>Konsole</name>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Inserimento sollecitazioni 3D</translation>
    </message>
    <message>
        <source>Es konnte kein Korb für diese Belastung gefunden werden.</source>
        <translation>Non è stato possibile trovare una gabbia per questo carico.</translation>
    </message>
</context>
<context>
    <name>KonsoleConnection</name>
    <message>
        <source>oben</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>in alto</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>in basso</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connettore</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>soletta-soletta</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>soletta-parete</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direzione del collegamento</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Salto di livello</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Altezza della nervatura</translation>
    </message>
    <message>
        <source>Bitte beachten Sie die seitliche Betondeckung von %1&#xa0;mm. Bei Verwendung von Bügeln (d=%2&#xa0;mm) könnte die erforderliche Betondeckung unterschritten werden</source>
        <translation>Si prega di considerare il copriferro laterale di %1&#xa0;mm. Utilizzando staffe (d=%2&#xa0;mm) il copriferro richiesto potrebbe non essere rispettato</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Altezza del collegamento</translation>
    </message>
</context>
<context>
    <name>KonsoleGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
</context>
<context>
    <name>KonsoleLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Momenti</translation>
    </message>
    <message>
        <source>Kräfte</source>
        <translation>Forze</translation>
    </message>
</context>
<context>
    <name>KonsoleResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Forza da ancorare</translation>
    </message>
</context>
<context>
    <name>KonsoleView</name>
    <message>
        <source>Perspektive</source>
        <translation>Prospettiva</translation>
    </message>
</context>
<context>
    <name>Krag</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Inserimento sollecitazioni</translation>
    </message>
    <message>
        <source>%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.</source>
        <translation>I %1 con corrente inferiore piegato non possono trasmettere momenti negativi.</translation>
    </message>
    <message>
        <source>Es konnten für diese Belastung keine %1 gefunden werden.</source>
        <translation>Non è stato possibile trovare %1 per questi carichi.</translation>
    </message>
    <message>
        <source>Mit der Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Con il carico di esercizio il momento cambia segno: %1.</translation>
    </message>
    <message>
        <source>Ohne Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Senza carico di esercizio il momento cambia segno: %1.</translation>
    </message>
</context>
<context>
    <name>KragConnection</name>
    <message>
        <source>oben</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Connettore</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>Tipo %1</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>soletta-soletta</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>soletta-parete</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direzione del collegamento</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Salto di livello</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Altezza della nervatura</translation>
    </message>
    <message>
        <source>EPS-Höhe</source>
        <translation>Altezza EPS</translation>
    </message>
    <message>
        <source>Druckgurt aufgebogen</source>
        <translation>Corrente compresso piegato</translation>
    </message>
    <message>
        <source>Abstände ignorieren</source>
        <translation>Ignora le distanze</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Spessore della soletta</translation>
    </message>
    <message>
        <source>Zu geringe Plattendicke für den ausgewählten %1. Möchten Sie diese auf %2%3 erhöhen?</source>
        <translation>Spessore della soletta insufficiente per il %1 selezionato. Aumentarlo a %2%3?</translation>
    </message>
</context>
<context>
    <name>KragGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Larghezza d&apos;influenza</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Spessore della soletta all&apos;appoggio</translation>
    </message>
</context>
<context>
    <name>KragLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
    <message>
        <source>Im Modul %1 können u.a. Horizontalkräfte berücksichtigt werden.</source>
        <translation>Il modulo %1 consente, tra l&apos;altro, di considerare forze orizzontali.</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Inserimento sollecitazioni 3D</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Taglio</translation>
    </message>
</context>
<context>
    <name>KragResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Forza da ancorare</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Armatura a flessione nella soletta</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Controfreccia aggiuntiva consigliata al bordo libero</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>sbalzo</translation>
    </message>
</context>
<context>
    <name>KragView</name>
    <message>
        <source>Skizze</source>
        <translation>Schizzo</translation>
    </message>
    <message>
        <source>Schematische Darstellung: In der Skizze erfolgt keine Darstellung der unterschiedlichen Einbausituationen (siehe Technische Richtlinie).</source>
        <translation>Rappresentazione schematica: lo schizzo non mostra le diverse situazioni di posa (vedere la direttiva tecnica).</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyGeometry</name>
    <message>
        <source>Länge %1</source>
        <translation>Lunghezza %1</translation>
    </message>
    <message>
        <source>Breite %1</source>
        <translation>Larghezza %1</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Sporgenza destra</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Sporgenza inferiore</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Sporgenza sinistra</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Sporgenza anteriore</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Pianta</translation>
    </message>
</context>
<context>
    <name>LanguagesMenu</name>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv.</source>
        <translation>La modifica della lingua sarà attiva dopo il riavvio del programma.</translation>
    </message>
    <message>
        <source>Deutsch (Schweiz)</source>
        <translation>Tedesco (Svizzera)</translation>
    </message>
</context>
<context>
    <name>LegendDrawing</name>
    <message>
        <source>eingespannt</source>
        <comment>Auflagerart</comment>
        <translation>incastrato</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Auflagerart</comment>
        <translation>incernierato</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Auflagerart</comment>
        <translation>libero</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>blockiert</source>
        <translation>bloccato</translation>
    </message>
</context>
<context>
    <name>LoadKindHeading</name>
    <message>
        <source>Ständige Lasten</source>
        <translation>Carichi permanenti</translation>
    </message>
    <message>
        <source>Veränderliche Lasten</source>
        <translation>Carichi variabili</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Carichi di progetto</translation>
    </message>
    <message>
        <source>Sicherheitsbeiwerte sind berücksichtigt</source>
        <translation>coefficienti di sicurezza inclusi</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bordo %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcone rettangolare</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcone ad angolo esterno</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcone ad angolo interno</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Inserimento sollecitazioni</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Inserimento sollecitazioni 3D</translation>
    </message>
    <message>
        <source>Attika</source>
        <translation>Parapetto</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tabella comparativa</translation>
    </message>
    <message>
        <source>Folgende Änderungen wurden vorgenommen: </source>
        <comment>Change log</comment>
        <translation>Sono state apportate le seguenti modifiche: </translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) verfügbar und diese ist ab sofort zu verwenden. Diverse Optimierungen und Ergänzungen zur Verbesserung der Bedienbar- und Verständlichkeit wurden durchgeführt.</source>
        <translation>È disponibile una nuova versione (%1), da utilizzare da subito. Diverse ottimizzazioni e aggiunte migliorano l&apos;usabilità e la comprensibilità.</translation>
    </message>
    <message>
        <source>Möchten Sie diese downloaden?</source>
        <translation>Desidera scaricarla?</translation>
    </message>
    <message>
        <source>Die installierte Version ist v%1</source>
        <translation>La versione installata è v%1</translation>
    </message>
    <message>
        <source>Sie können die Aktualität der Software im Bereich &quot;Einstellungen&quot; manuell überprüfen.</source>
        <translation>È possibile verificare manualmente gli aggiornamenti in &quot;Impostazioni&quot;.</translation>
    </message>
    <message>
        <source>Die installierte Version v%1 ist obsolet und sollte nicht mehr verwendet werden.</source>
        <translation>La versione installata v%1 è obsoleta e non dovrebbe più essere utilizzata.</translation>
    </message>
    <message>
        <source>Software-Aktualisierung</source>
        <translation>Aggiornamento del software</translation>
    </message>
    <message>
        <source>Software obsolet</source>
        <translation>Software obsoleto</translation>
    </message>
    <message>
        <source>Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.</source>
        <translation>Non è stato possibile recuperare l&apos;elenco delle modifiche: il server di aggiornamento del software non è raggiungibile.</translation>
    </message>
    <message>
        <source>Für die gespeicherte Sprache %1 hat das Programm keine Übersetzung. Es zeigt seine Standardsprache %2.</source>
        <translation>Il programma non ha una traduzione per la lingua salvata %1. Viene mostrato nella sua lingua predefinita %2.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Bemessen</source>
        <translation>Dimensiona</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Relazione</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Als Standard setzen</source>
        <translation>Imposta come predefinito</translation>
    </message>
    <message>
        <source>Standard laden</source>
        <translation>Carica predefiniti</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Ripristina tutto</translation>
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
        <translation>Dimensionamento da geometria</translation>
    </message>
    <message>
        <source>Bemessung mit Schnittkräften</source>
        <comment>Überschrift</comment>
        <translation>Dimensionamento da sollecitazioni</translation>
    </message>
    <message>
        <source>Intern</source>
        <comment>Überschrift</comment>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>ModelPage</name>
    <message>
        <source>Das Laden der Standard-Eingaben ist fehlgeschlagen.</source>
        <translation>Il caricamento dei dati di input predefiniti non è riuscito.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden. </source>
        <translation>Non è stato possibile leggere il file. </translation>
    </message>
    <message>
        <source>Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.</source>
        <translation>La relazione supera le nove pagine; non tutti i contenuti sono stati stampati.</translation>
    </message>
    <message>
        <source>Ist das Vorschau-PDF noch geöffnet?</source>
        <translation>Il PDF di anteprima è ancora aperto?</translation>
    </message>
    <message>
        <source>Sie besitzen keine Schreibrechte.</source>
        <translation>Non si dispone dei diritti di scrittura.</translation>
    </message>
    <message>
        <source>Ein interner Fehler ist aufgetreten.</source>
        <translation>Si è verificato un errore interno.</translation>
    </message>
    <message>
        <source>PDF-Dateien (%1)</source>
        <translation>File PDF (%1)</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?</source>
        <translation>Non è stato possibile scrivere il file per intero. Il disco è pieno o il file è aperto in un altro programma?</translation>
    </message>
    <message>
        <source>Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.</source>
        <translation>Non c&apos;è nulla da dimensionare: nessun carico agisce sul collegamento.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden.</source>
        <translation>Non è stato possibile salvare il progetto nel file %1.</translation>
    </message>
    <message>
        <source>Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden.</source>
        <translation>La relazione è stata salvata nel file %1, ma non è stato possibile avviare alcun programma per visualizzare i file PDF.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in der Datei %1 geschrieben werden.</source>
        <translation>Non è stato possibile scrivere la relazione nel file %1.</translation>
    </message>
    <message>
        <source>%1: %2 in der Datei, jetzt %3</source>
        <translation>%1: %2 nel file, ora %3</translation>
    </message>
    <message>
        <source>Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:</source>
        <translation>Non tutti i valori del file rientrano nell&apos;intervallo ammesso o nella selezione; la pagina utilizza invece:</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht öffnen.</source>
        <translation>Non può essere aperto.</translation>
    </message>
    <message>
        <source>Sie ist keine Projektdatei.</source>
        <translation>Non è un file di progetto.</translation>
    </message>
    <message>
        <source>Sie wurde auf einer anderen Seite gespeichert (Seitentyp „%1“).</source>
        <translation>È stato salvato in un&apos;altra pagina (tipo di pagina «%1»).</translation>
    </message>
    <message>
        <source>Ihr fehlt der Eintrag „%1“.</source>
        <translation>Manca la voce «%1».</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ hat nicht die erwartete Form.</source>
        <translation>Il valore della voce «%1» non ha la forma prevista.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann.</source>
        <translation>Il valore della voce «%1» è al di fuori dell&apos;intervallo che il programma può elaborare.</translation>
    </message>
    <message>
        <source>Ihre Werte passen nicht zueinander.</source>
        <translation>I suoi valori non sono coerenti tra loro.</translation>
    </message>
    <message>
        <source>Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet.</source>
        <translation>I dati del file non si possono calcolare: la pagina non è calcolata.</translation>
    </message>
    <message>
        <source>Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse.</source>
        <translation>I risultati del file differiscono da quelli che danno i suoi dati; la pagina mostra i risultati ricalcolati.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt.</source>
        <translation>Il file è un collegamento a un file che non esiste.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.</source>
        <translation>Con il suo nome, o con quello del suo file intermedio con l’estensione «.part», non c’è un file normale, ma una cartella, una pipe, un dispositivo o un socket.</translation>
    </message>
    <message>
        <source>Die Datei überschreitet die Dateigröße, die das System zulässt.</source>
        <translation>Il file supera la dimensione di file consentita dal sistema.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Il disco è protetto da scrittura.</translation>
    </message>
    <message>
        <source>Der Name der Datei oder ihr Pfad ist zu lang.</source>
        <translation>Il nome del file o il suo percorso è troppo lungo.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>Die Datei ist ein Programm, das gerade ausgeführt wird.</source>
        <translation>Il file è un programma in esecuzione.</translation>
    </message>
    <message>
        <source>Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden.</source>
        <translation>Non è stato possibile salvare i dati di input predefiniti nella cartella %1.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist eine Datei, kein Ordner.</source>
        <translation>Una parte del percorso è un file, non una cartella.</translation>
    </message>
    <message>
        <source>Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen.</source>
        <translation>Il percorso gira in tondo attraverso dei collegamenti o passa per troppi collegamenti.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht im Ordner %1 geschrieben werden.</source>
        <translation>Non è stato possibile scrivere la relazione nella cartella %1.</translation>
    </message>
    <message>
        <source>Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:</source>
        <translation>La pagina non offre alcuni valori del file o li ricava da altri dati; utilizza:</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine Anschlüsse trägt.</source>
        <translation>La voce «%1» pone connettori su un bordo che in questa pagina è libero e non porta connettori.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, oder 0 für einen Anschluss.</source>
        <translation>La voce «%1» contiene una lunghezza che nessun tratto può avere: una negativa, o 0 per un connettore.</translation>
    </message>
</context>
<context>
    <name>OuterCorner</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcone ad angolo esterno</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bordo %1</translation>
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
        <translation>incastrato</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>incernierato</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>libero</translation>
    </message>
</context>
<context>
    <name>Rectangular</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcone rettangolare</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bordo %1</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyGeometry</name>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Länge des Balkons in %1</source>
        <comment>Länge mit Einheit</comment>
        <translation>Lunghezza del balcone in %1</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Sporgenza sinistra</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Sporgenza destra</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Sporgenza anteriore</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Sporgenza inferiore</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Pianta</translation>
    </message>
</context>
<context>
    <name>ReversalRemarks</name>
    <message>
        <source>Verkehrslast mit %1</source>
        <translation>carico di esercizio con %1</translation>
    </message>
    <message>
        <source>ohne Verkehrslast</source>
        <translation>senza carico di esercizio</translation>
    </message>
    <message>
        <source>Randmomente mit %1</source>
        <translation>momenti di bordo con %1</translation>
    </message>
    <message>
        <source>ohne Randmomente</source>
        <translation>senza momenti di bordo</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.</source>
        <translation>In un&apos;altra situazione di progetto queste sollecitazioni hanno segno opposto: %1.</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation wirkt die Querkraft nach unten: %1.</source>
        <translation>In un&apos;altra situazione di progetto il taglio agisce verso il basso: %1.</translation>
    </message>
    <message>
        <source>Nr.&amp;nbsp;%1: %2</source>
        <translation>N.&amp;nbsp;%1: %2</translation>
    </message>
    <message>
        <source>Bei Nr.&amp;nbsp;%1 hebt eine Querkraft (%2 &gt; 0) die Platte an. Für abhebende Querkräfte geben die Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.</source>
        <translation>Al n.&amp;nbsp;%1 un taglio (%2 &gt; 0) solleva la soletta. I dati dei %3 non indicano alcuna resistenza ai tagli di sollevamento; il loro assorbimento deve essere verificato dal progettista strutturale.</translation>
    </message>
</context>
<context>
    <name>RibDistancesView</name>
    <message>
        <source>Korbanordnung</source>
        <translation>Disposizione delle gabbie</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Überprüfe auf Aktualisierungen</source>
        <translation>Verifica degli aggiornamenti in corso</translation>
    </message>
    <message>
        <source>Software-Update-Server konnte nicht erreicht werden</source>
        <translation>Impossibile raggiungere il server di aggiornamento del software</translation>
    </message>
    <message>
        <source>Die Software ist am aktuellen Stand</source>
        <translation>Il software è aggiornato</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie die Software</source>
        <translation>Aggiornare il software</translation>
    </message>
    <message>
        <source>Alles Zurücksetzen</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Einstellungen zurücksetzen wollen?</source>
        <translation>Ripristinare davvero tutte le impostazioni?</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Relazione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bericht nach dem Speichern öffnen</source>
        <translation>Aprire la relazione dopo il salvataggio</translation>
    </message>
    <message>
        <source>Ansicht und Grundriss darstellen</source>
        <translation>Mostrare vista e pianta</translation>
    </message>
    <message>
        <source>Schnittkräfte darstellen</source>
        <translation>Mostrare le sollecitazioni</translation>
    </message>
    <message>
        <source>Korbanordnung darstellen</source>
        <translation>Mostrare la disposizione delle gabbie</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Rappresentazione schematica</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Elenco di posa</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Disegni</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Pianta</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Situazione di posa</translation>
    </message>
    <message>
        <source>Positionsnummer unter Grafik anordnen</source>
        <translation>Disporre i numeri di posizione sotto il disegno</translation>
    </message>
    <message>
        <source>%1-Bemaßung unter Grafik anordnen</source>
        <comment>1=Abkürzung für Zezudero</comment>
        <translation>Disporre le quote %1 sotto il disegno</translation>
    </message>
    <message>
        <source>Gleiche Abstände zusammenfassen</source>
        <translation>Raggruppare le distanze uguali</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Aggiornamento del software</translation>
    </message>
    <message>
        <source>Auf Updates überprüfen</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Änderungen anzeigen</source>
        <translation>Mostra modifiche</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcolo</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Rigidezza traslazionale</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rigidezza rotazionale</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Rigidezza dei pilastri</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Ripristina le rigidezze</translation>
    </message>
    <message>
        <source>Benutzeroberfläche</source>
        <translation>Interfaccia utente</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Ripristina la finestra</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Ripristina tutto</translation>
    </message>
    <message>
        <source>Materialdaten</source>
        <translation>Dati dei materiali</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Calcestruzzo</translation>
    </message>
    <message>
        <source>Baustahl</source>
        <translation>Acciaio d&apos;armatura</translation>
    </message>
</context>
<context>
    <name>SketchView</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Rappresentazione schematica</translation>
    </message>
</context>
<context>
    <name>SketchesView</name>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Rappresentazione schematica</translation>
    </message>
    <message>
        <source>Darstellungsbreite (px): </source>
        <translation>Larghezza di visualizzazione (px): </translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Seleziona file</translation>
    </message>
</context>
<context>
    <name>StartQX</name>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Bemessungssoftware</source>
        <translation>Software di dimensionamento</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Versione di sviluppo - non destinata alla pubblicazione</translation>
    </message>
</context>
<context>
    <name>SupportReactionsView</name>
    <message>
        <source>Schnittgrößen</source>
        <translation>Sollecitazioni</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesDialog</name>
    <message>
        <source>Ungespeicherte Eingaben</source>
        <translation>Dati non salvati</translation>
    </message>
    <message>
        <source>Die Eingaben der Seite „%1“ wurden seit dem letzten Speichern geändert.</source>
        <translation>I dati della pagina «%1» sono stati modificati dopo l&apos;ultimo salvataggio.</translation>
    </message>
    <message>
        <source>Möchten Sie sie vorher speichern?</source>
        <translation>Desidera salvarli prima?</translation>
    </message>
</context>
<context>
    <name>zeb</name>
    <message>
        <source>Schweiz</source>
        <translation>Svizzera</translation>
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
        <translation>Parapetto</translation>
    </message>
    <message>
        <source>quer</source>
        <comment>Einbaurichtung Ravelo</comment>
        <translation>trasversale</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyLoad</name>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyType</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcone rettangolare</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcone ad angolo interno</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcone ad angolo esterno</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CSVReader</name>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>Non è stato possibile leggere il file %1: %2</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CalculationParameters</name>
    <message>
        <source>Berechnungs-Parameter</source>
        <translation>Parametri di calcolo</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorIntervalsContainer</name>
    <message>
        <source>Ränder</source>
        <translation>Bordi</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorListModel</name>
    <message>
        <source>Auslastung</source>
        <translation>Grado di utilizzo</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorName</name>
    <message>
        <source>%1-%2 auf Anfrage</source>
        <comment>1=Abkürzung OQ, 2=Ravelo, bezieht sich auf einen überbeanspruchten Ravelo</comment>
        <translation>%1-%2 su richiesta</translation>
    </message>
    <message>
        <source>OQ</source>
        <comment>Abkürzungs-Prefix für Schwerlast-Ravelo, z.B. OQ</comment>
        <translation>OQ</translation>
    </message>
    <message>
        <source>Kragplattenanschlüssen</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>connettori per solette a sbalzo</translation>
    </message>
    <message>
        <source>Kragplattenanschlüsse</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>connettori per solette a sbalzo</translation>
    </message>
    <message>
        <source>Kragplattenanschlusses</source>
        <comment>Produktbezeichnung singular, Genetiv</comment>
        <translation>connettore per solette a sbalzo</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktbezeichnung singular</comment>
        <translation>connettore per solette a sbalzo</translation>
    </message>
    <message>
        <source>die</source>
        <comment>Artikel für den QUARIX Kragplattenanschluss im plural (die)</comment>
        <translation>i</translation>
    </message>
    <message>
        <source>der</source>
        <comment>Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)</comment>
        <translation>il</translation>
    </message>
    <message>
        <source>QUARIX Kragplattenanschluss</source>
        <comment>Produktname Quarnholm</comment>
        <translation>Connettore per solette a sbalzo QUARIX</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktname Quarnholm ohne Abkuerzung fuer Start</comment>
        <translation>Connettore per solette a sbalzo</translation>
    </message>
    <message>
        <source>QUARIX</source>
        <comment>Abkuerzung fuer QUARIX Kragplattenanschluss (z.B. QX)</comment>
        <translation>QUARIX</translation>
    </message>
    <message>
        <source>Hauptnormen sind die SIA 260, 261 &amp; 262.</source>
        <translation>Le norme principali sono le SIA 260, 261 &amp; 262.</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorResultsContainer</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Risultati</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorSettings</name>
    <message>
        <source>Anschluss</source>
        <translation>Collegamento</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KonsoleData</name>
    <message>
        <source>Konsole</source>
        <translation>Mensola</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KragData</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Inserimento sollecitazioni</translation>
    </message>
</context>
<context>
    <name>zeb::interface::LShapedGeometry</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcone ad angolo esterno</translation>
    </message>
</context>
<context>
    <name>zeb::interface::Material</name>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
</context>
<context>
    <name>zeb::interface::Project</name>
    <message>
        <source>Projekt</source>
        <translation>Progetto</translation>
    </message>
</context>
<context>
    <name>zeb::interface::RectangularGeometry</name>
    <message>
        <source>Rechteckiger Balkon</source>
        <translation>Balcone rettangolare</translation>
    </message>
</context>
<context>
    <name>zeb::interface::SupportReactions</name>
    <message>
        <source>Auflagerkräfte</source>
        <translation>Reazioni vincolari</translation>
    </message>
</context>
<context>
    <name>zeb::interface::TextModules</name>
    <message>
        <source>In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</source>
        <comment>1: Ravelos, 2: eine Formel, 3: eine Höhe</comment>
        <translation>Rispetto all&apos;altezza della sezione determinante di %3, il copriferro con il %1 disposto in posizione centrale è almeno %2.</translation>
    </message>
    <message>
        <source>Die seitliche Betondeckung beträgt %1.</source>
        <comment>1: eine Formel </comment>
        <translation>Il copriferro laterale è %1.</translation>
    </message>
    <message>
        <source>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Le sollecitazioni includono i coefficienti parziali di sicurezza secondo %1.</translation>
    </message>
    <message>
        <source>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Tutte le sollecitazioni senza coefficienti parziali di sicurezza secondo %1.</translation>
    </message>
    <message>
        <source>Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</source>
        <translation>La controfreccia raccomandata compensa soltanto la deformazione del %1. La verifica della deformazione complessiva della soletta spetta al progettista strutturale.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</source>
        <translation>Il dimensionamento dei %1 necessari è eseguito per lo stato limite ultimo.</translation>
    </message>
    <message>
        <source>Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</source>
        <translation>Le verifiche della deformazione della soletta e degli elementi in calcestruzzo armato adiacenti spettano al progettista strutturale.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <translation>La distanza massima raccomandata tra i giunti di dilatazione è %1. Su richiesta, la distanza tra i giunti di dilatazione può essere adattata a ogni singola applicazione.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <comment>1=Abstand Dehnfuge vom Eckpunkt, 2=Abstand Dehnfugen allgemein</comment>
        <translation>La distanza massima raccomandata dei giunti di dilatazione dal punto d&apos;angolo è %1. Raccomandiamo ulteriori giunti di dilatazione a una distanza di max. %2. Su richiesta, la distanza tra i giunti di dilatazione può essere adattata a ogni singola applicazione.</translation>
    </message>
    <message>
        <source>Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3&#xa0;mm länger.</source>
        <translation>I %1 nella versione %2 sono più lunghi di %3&#xa0;mm a causa delle lastre antincendio laterali.</translation>
    </message>
    <message>
        <source>Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</source>
        <translation>I profili a U rappresentati indicano l&apos;orientamento del %1, ma non corrispondono al risultato del dimensionamento.</translation>
    </message>
    <message>
        <source>Die %1 müssen in einem Abstand von %2&#xa0;mm zum oberen und unteren Rand der Konsole eingebaut werden.</source>
        <translation>I %1 devono essere posati a una distanza di %2&#xa0;mm dai bordi superiore e inferiore della mensola.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</source>
        <comment>1=Zezudero, 2=Ravelos</comment>
        <translation>L&apos;interasse massimo dei %1 è %3. La distanza massima dal centro del %2 al bordo libero è %4.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</source>
        <comment>1=Zezudero, 2=Wert Auslastung</comment>
        <translation>In base al loro grado di utilizzo, l&apos;interasse massimo dei %1 è %2.</translation>
    </message>
    <message>
        <source>Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</source>
        <translation>A causa di una possibile collisione, raccomandiamo di lasciare libero l&apos;angolo.</translation>
    </message>
    <message>
        <source>Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</source>
        <comment>1=Ravelos</comment>
        <translation>La versione standard del %1 è disponibile solo per un&apos;altezza della nervatura di %2.</translation>
    </message>
    <message>
        <source>Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon</comment>
        <translation>Se le distanze massime non vengono rispettate, in caso di sollecitazione prevalente a taglio possono verificarsi deformazioni della soletta trasversali ai %1 che causano una sollecitazione non uniforme delle singole nervature. In questo caso la deformazione della soletta deve essere impedita con accorgimenti costruttivi.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</source>
        <comment>1=Zezudero, 2=Raveloes, 3=Modul VX4N</comment>
        <translation>Il dimensionamento dei %1 necessari è eseguito per lo stato limite ultimo. La deformazione risultante dalla rotazione del %2 può essere calcolata con il modulo %3. Le verifiche della deformazione complessiva della soletta e degli elementi in calcestruzzo armato adiacenti spettano al progettista strutturale.</translation>
    </message>
    <message>
        <source>Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</source>
        <comment>1=Ravelo</comment>
        <translation>La distanza libera massima tra l&apos;armatura di collegamento e l&apos;armatura saldata delle nervature del %1 va limitata secondo ÖNORM EN 1992-1-1 p.to 8.7.2 (3).</translation>
    </message>
    <message>
        <source>Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</source>
        <comment>1=Zezuderon</comment>
        <translation>Occorre prestare particolare attenzione a questo aspetto per i %1 con un numero ridotto di nervature.</translation>
    </message>
    <message>
        <source>Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</source>
        <comment>1=Artikel (die) 2=Zezudero</comment>
        <translation>La plausibilità del concetto statico complessivo deve essere verificata dall&apos;utente! I risultati di calcolo si riferiscono esclusivamente ai %1.</translation>
    </message>
    <message>
        <source>[polish_ribtype_remark]</source>
        <comment>Translate into Polish only. Under the national technical approval, single-rib elements are marked RWA or RWM, while RVA and RVM designate one-metre elements: single-rib elements are therefore ordered as RWM instead of RVM, or RWA instead of RVA, with the rest of the designation unchanged.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon ,2=Ravelos, 3=Achsabstand, 4=Randabstand</comment>
        <translation>In caso di sollecitazione prevalente a taglio, possono verificarsi deformazioni trasversali ai %1 che causano una sollecitazione non uniforme delle singole nervature. Per evitarlo, il loro interasse massimo dovrebbe essere %3 e la distanza dal centro del %2 al bordo libero %4. Con distanze maggiori, la deformazione trasversale della soletta deve essere impedita con accorgimenti costruttivi.</translation>
    </message>
    <message>
        <source>Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</source>
        <translation>Ogni tratto è dimensionato per le sollecitazioni di valore assoluto massimo di tutte le situazioni di progetto: i carichi permanenti con %1 o, dove alleggeriscono, con %2, il carico di esercizio e i momenti di bordo ciascuno con %3 o assenti.</translation>
    </message>
    <message>
        <source>Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen.</source>
        <translation>In ogni punto le linee mostrano il valore massimo e minimo di tutte le situazioni di progetto: a tratto continuo quello di valore assoluto maggiore, tratteggiato l&apos;altro.</translation>
    </message>
    <message>
        <source>Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</source>
        <translation>I coefficienti parziali di sicurezza utilizzati valgono %L5 per il pacchetto del pavimento (%1) e i carichi verticali di bordo (%2), o %L7 dove questi alleggeriscono, e %L6 per il carico di esercizio (%3) e i momenti di bordo (%4).</translation>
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
        <translation>Vista</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Pianta</translation>
    </message>
</context>
<context>
    <name>zeb::printing::BalconySpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Dati generali</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Classe del calcestruzzo</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Classe dell&apos;acciaio</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Spessore dell&apos;isolamento</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Resist. al fuoco aum.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>soletta-soletta</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>soletta-parete</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direzione del collegamento</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Altezza standard della nervatura</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Gabbie avanzate</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Spessore della soletta</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Spessore della soletta all&apos;appoggio</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Spessore della soletta al bordo libero</translation>
    </message>
    <message>
        <source>Plattendicke innen</source>
        <translation>Spessore della soletta interna</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Sfalsamento in altezza</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Spessore della parete</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Larghezza dello zoccolo</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Rigidezza traslazionale</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rigidezza rotazionale</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Sporgenza sinistra</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Sporgenza destra</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Sporgenza anteriore</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Sporgenza inferiore</translation>
    </message>
    <message>
        <source>Eckstützen</source>
        <translation>Pilastri d&apos;angolo</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Stützen</source>
        <translation>Pilastri</translation>
    </message>
    <message>
        <source>Steifigkeit</source>
        <translation>Rigidezza</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Peso proprio</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Pacchetto del pavimento</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Carico di esercizio</translation>
    </message>
    <message>
        <source>Vertikallasten</source>
        <translation>Carichi verticali</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Momenti</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorResults</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Erforderlicher %1</source>
        <comment>Erforderlicher Ravelo</comment>
        <translation>%1 richiesto</translation>
    </message>
    <message>
        <source>Maximaler Achsabstand</source>
        <translation>Interasse massimo</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Grado di utilizzo</translation>
    </message>
    <message>
        <source>Nachweise des U-Profils</source>
        <translation>Verifiche del profilo a U</translation>
    </message>
    <message>
        <source>Keine Belastung angegeben</source>
        <translation>Nessun carico indicato</translation>
    </message>
    <message>
        <source>Nachweis der angeschweißten Bewehrung (RV-Rippe)</source>
        <translation>Verifica dell&apos;armatura saldata (nervatura RV)</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Armatura a flessione nella soletta</translation>
    </message>
    <message>
        <source>Rippe</source>
        <translation>nervatura</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>sbalzo</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Controfreccia aggiuntiva raccomandata al bordo libero</translation>
    </message>
    <message>
        <source>Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2</source>
        <extracomment>%1 is &quot;t = 80 mm&quot;, %2 one or two equations such as &quot;M_Ed,y = V_Ed,z · t&quot;.</extracomment>
        <translation>Momento minimo dovuto al braccio di leva del taglio attraverso lo spessore dell&apos;isolamento %1: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorSpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Dati generali</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Classe del calcestruzzo</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Classe dell&apos;acciaio</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Spessore dell&apos;isolamento</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Altezza della nervatura</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Resist. al fuoco aum.</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Larghezza d&apos;influenza</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Spessore della soletta</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Spessore del parapetto</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>verso l&apos;alto</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Tipo di collegamento</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>soletta-parete</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>soletta-soletta</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direzione del collegamento</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Dislivello</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Carichi</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Carichi di progetto</translation>
    </message>
    <message>
        <source>Ständige Lasten</source>
        <translation>Carichi permanenti</translation>
    </message>
    <message>
        <source>Nutzlasten</source>
        <translation>Carichi di esercizio</translation>
    </message>
    <message>
        <source>Keine Design-Lasten</source>
        <translation>Nessun carico di progetto</translation>
    </message>
    <message>
        <source>Keine ständige Last</source>
        <translation>Nessun carico permanente</translation>
    </message>
    <message>
        <source>Keine Nutzlasten</source>
        <translation>Nessun carico di esercizio</translation>
    </message>
    <message>
        <source>Momente</source>
        <translation>Momenti</translation>
    </message>
    <message>
        <source>Kräfte</source>
        <translation>Forze</translation>
    </message>
    <message>
        <source>Abstände der %1 werden ignoriert</source>
        <comment>1=Zezudero</comment>
        <translation>Le distanze tra i %1 vengono ignorate</translation>
    </message>
    <message>
        <source>Für %1 und %2 wirkt die Nutzlast der ständigen Last entgegen: für %1 ist sie nicht angesetzt, für %2 überwiegt sie, und die ständige Last ist dort günstig wirkend mit %3 angesetzt.</source>
        <translation>Per %1 e %2 il carico di esercizio agisce in senso opposto al carico permanente: per %1 non è considerato, per %2 prevale e il carico permanente vi è considerato come favorevole con %3.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.</source>
        <translation>Per %1 il carico di esercizio agisce in senso opposto al carico permanente e quindi non è considerato.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last ist dort günstig wirkend mit %2 angesetzt.</source>
        <translation>Per %1 il carico di esercizio agisce in senso opposto al carico permanente e prevale; il carico permanente vi è considerato come favorevole con %2.</translation>
    </message>
    <message>
        <source>mit %1 und voller Nutzlast: %2</source>
        <translation>con %1 e il carico di esercizio pieno: %2</translation>
    </message>
    <message>
        <source>mit %1 ohne Nutzlast: %2</source>
        <translation>con %1 senza carico di esercizio: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Elements</name>
    <message>
        <source>Projekt</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Bemessung</source>
        <translation>Dimensionamento</translation>
    </message>
    <message>
        <source>Schnittkraftverläufe</source>
        <translation>Diagrammi delle sollecitazioni</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Taglio</translation>
    </message>
    <message>
        <source>Korbanordnung</source>
        <translation>Disposizione delle gabbie</translation>
    </message>
    <message>
        <source>Geometrie und Belastung</source>
        <translation>Geometria e carichi</translation>
    </message>
</context>
<context>
    <name>zeb::printing::LShapedReport</name>
    <message>
        <source>Ansicht</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Pianta</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ListOfConnectors</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Rappresentazione schematica</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Ravelo-Nummer im Grundriss</comment>
        <translation>N.</translation>
    </message>
    <message>
        <source>Stückliste</source>
        <translation>Distinta dei materiali</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Stk.</source>
        <translation>Pz.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Elenco di posa</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Appoggio</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>eingespannt</source>
        <comment>Art der Lagerung</comment>
        <translation>incastrato</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Art der Lagerung</comment>
        <translation>incernierato</translation>
    </message>
    <message>
        <source>Einwirkendes Biegemoment</source>
        <translation>Momento flettente agente</translation>
    </message>
    <message>
        <source>Biegewiderstand</source>
        <translation>Resistenza a flessione</translation>
    </message>
    <message>
        <source>Einwirkende Querkraft</source>
        <translation>Taglio agente</translation>
    </message>
    <message>
        <source>Querkraftwiderstand</source>
        <translation>Resistenza a taglio</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Grado di utilizzo</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte außen</source>
        <translation>Armatura a flessione esterna della soletta</translation>
    </message>
    <message>
        <source>Biegebewehrung innen</source>
        <translation>Armatura a flessione interna</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Tratti con elementi di isolamento termico (%1)</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>Non è stato possibile trovare alcun %1 per le seguenti zone: </translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <comment>1: die beiden Ränder, z. B. Rand 4/Rand 3</comment>
        <translation>Angolo %1</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Hinweise zu den Ergebnissen</source>
        <translation>Note sui risultati</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Marginals</name>
    <message>
        <source>(Entwicklerversion)</source>
        <translation>(versione di sviluppo)</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>Programmversion</comment>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>zeb::printing::MissingContent</name>
    <message>
        <source>%1 ab %2</source>
        <comment>1: Abschnitt, 2: erste fehlende Zeile oder Abbildung</comment>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>Dieser Bericht ist unvollständig: Er ist länger als %1 Seiten.</source>
        <translation>Questa relazione è incompleta: supera le %1 pagine.</translation>
    </message>
    <message>
        <source>Nicht gedruckt: %1.</source>
        <translation>Non stampato: %1.</translation>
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
