<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Information</source>
        <comment>Fenstertitel</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Version de développement - ne pas diffuser</translation>
    </message>
    <message>
        <source>Lizenzbedingungen</source>
        <translation>Conditions de licence</translation>
    </message>
    <message>
        <source>Die aktuelle Sprache ist Deutsch.</source>
        <comment>Test-Text fuer die Uebersetzung</comment>
        <translation>La langue actuelle est le français.</translation>
    </message>
</context>
<context>
    <name>Attika</name>
    <message>
        <source>Attika</source>
        <translation>Acrotère</translation>
    </message>
    <message>
        <source>Für diese Belastung ist der ermittelte Achsabstand zu klein.</source>
        <translation>Pour ces charges, l&apos;entraxe déterminé est trop petit.</translation>
    </message>
</context>
<context>
    <name>AttikaConnection</name>
    <message>
        <source>quer</source>
        <translation>transversal</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Raccord</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <comment>1=Ravelo</comment>
        <translation>Type %1</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Épaisseur de dalle</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Épaisseur de l&apos;acrotère</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Hauteur de nervure</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Hauteur du raccordement</translation>
    </message>
</context>
<context>
    <name>AttikaLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Linienmoment</source>
        <translation>Moment linéique</translation>
    </message>
    <message>
        <source>Linienlasten</source>
        <translation>Charges linéiques</translation>
    </message>
</context>
<context>
    <name>AttikaResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Maximal zulässiger Achsabstand</source>
        <translation>Entraxe maximal admissible</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Force à ancrer</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Armature de flexion dans la dalle</translation>
    </message>
</context>
<context>
    <name>AttikaView</name>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Achsabstand</source>
        <translation>Entraxe</translation>
    </message>
</context>
<context>
    <name>AttikaViewDrawing</name>
    <message>
        <source>Achsabstand</source>
        <translation>Entraxe</translation>
    </message>
</context>
<context>
    <name>BalconyCalculationSettings</name>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Standard-Steifigkeiten verwenden</source>
        <translation>Utiliser les rigidités par défaut</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Rigidité en translation</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rigidité en rotation</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Rigidité des poteaux</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Réinitialiser les rigidités</translation>
    </message>
</context>
<context>
    <name>BalconyCalculator</name>
    <message>
        <source>Der Balkon ist nicht ausreichend gelagert!</source>
        <translation>Le balcon n&apos;est pas suffisamment appuyé&#xa0;!</translation>
    </message>
    <message>
        <source>Die Bemessung ist mit dem Errorcode &apos;%1&apos; (%2) fehlgeschlagen. </source>
        <translation>Le dimensionnement a échoué avec le code d&apos;erreur &apos;%1&apos; (%2). </translation>
    </message>
    <message>
        <source>Berechnungsfehler</source>
        <translation>erreur de calcul</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>Aucun %1 n&apos;a pu être trouvé pour les zones suivantes&#xa0;: </translation>
    </message>
    <message>
        <source>Bei höherer Beanspruchung (mehr als fünf Rippen) bzw. bei Verwendung eines %1 muss der Niveausprung %2%3 betragen.</source>
        <translation>Pour des sollicitations plus élevées (plus de cinq nervures) ou avec un %1, la différence de niveau doit être %2%3.</translation>
    </message>
    <message>
        <source>Die Sockelbreite bs muss für die Verwendung eines %1 bzw. %2 mindestens 200&#xa0;mm bzw. 250&#xa0;mm betragen. Für Sockelbreiten von 150&#xa0;mm bis 200&#xa0;mm gibt es den %3 (Standard, Bügelüberstand 120&#xa0;mm) ausschließlich mit einer Rippenhöhe von 110&#xa0;mm.</source>
        <translation>La largeur du socle bs doit être d&apos;au moins 200&#xa0;mm pour un %1 et 250&#xa0;mm pour un %2. Pour des largeurs de socle de 150&#xa0;mm à 200&#xa0;mm, le %3 (standard, dépassement des étriers 120&#xa0;mm) existe uniquement avec une hauteur de nervure de 110&#xa0;mm.</translation>
    </message>
    <message>
        <source>Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>Les tronçons d&apos;un bord n&apos;atteignent pas ensemble la longueur du bord. Adaptez les tronçons ou laissez-les répartir automatiquement.</translation>
    </message>
    <message>
        <source>Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine größere Netzweite.</source>
        <translation>Le maillage de calcul aurait trop d&apos;éléments. Choisissez une taille de maille plus grande dans les paramètres.</translation>
    </message>
    <message>
        <source>Kein %1 kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine größere Plattendicke.</source>
        <translation>Aucun %1 ne peut reprendre ces charges. Réduisez les charges ou choisissez une dalle plus épaisse.</translation>
    </message>
    <message>
        <source>Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten.</source>
        <translation>Le calcul de la dalle a échoué. Vérifiez les appuis, les tronçons et les charges.</translation>
    </message>
    <message>
        <source>Die Abschnitte am %1 ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.</source>
        <translation>Les tronçons sur %1 n&apos;atteignent pas ensemble la longueur du bord. Adaptez les tronçons ou laissez-les répartir automatiquement.</translation>
    </message>
    <message>
        <source>Ein Abschnitt ist für das Berechnungsnetz zu kurz. Jeder Abschnitt muss mindestens %1&#xa0;mm lang sein.</source>
        <translation>Un tronçon est trop court pour le maillage de calcul. Chaque tronçon doit mesurer au moins %1&#xa0;mm.</translation>
    </message>
</context>
<context>
    <name>BalconyConnection</name>
    <message>
        <source>Anschluss</source>
        <translation>Raccordement</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>dalle-dalle</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>dalle-mur</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Niveausprung</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Niveausprung</comment>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung</comment>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>oben</source>
        <comment>Anschlussrichtung</comment>
        <translation>en haut</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Anschlussrichtung</comment>
        <translation>en bas</translation>
    </message>
    <message>
        <source>Standardlagerung</source>
        <translation>Appui standard</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Type de raccordement</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Différence de niveau</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direction du raccordement</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Épaisseur de dalle à l&apos;appui</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Épaisseur de dalle au bord libre</translation>
    </message>
    <message>
        <source>Plattendicke im Gebäude</source>
        <translation>Épaisseur de dalle dans le bâtiment</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Décalage de hauteur</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Largeur du socle</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Épaisseur du mur</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Hauteur de nervure standard</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Cages en saillie</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Hauteur du raccordement</translation>
    </message>
    <message>
        <source>Alternative Rippenhöhe</source>
        <translation>Hauteur de nervure alternative</translation>
    </message>
</context>
<context>
    <name>BalconyGeometryGroup</name>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Randstützen</source>
        <translation>Poteaux de bord</translation>
    </message>
    <message>
        <source>Randstützen am Rand %1</source>
        <translation>Poteaux de bord sur le bord %1</translation>
    </message>
</context>
<context>
    <name>BalconyLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Poids propre</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Revêtement de sol</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Charge utile</translation>
    </message>
    <message>
        <source>Rand 1</source>
        <translation>Bord 1</translation>
    </message>
    <message>
        <source>Rand 2</source>
        <translation>Bord 2</translation>
    </message>
    <message>
        <source>Rand 3</source>
        <translation>Bord 3</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <comment>Balkonrand</comment>
        <translation>Bord %1</translation>
    </message>
    <message>
        <source>Vertikallast</source>
        <translation>Charge verticale</translation>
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
        <translation>Le balcon n&apos;est pas suffisamment appuyé</translation>
    </message>
    <message>
        <source>Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.</source>
        <translation>La répartition des cages de %1 a été modifiée à la main et convient toujours au bord.</translation>
    </message>
    <message>
        <source>Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.</source>
        <translation>Faut-il la conserver&#xa0;? Sinon, la répartition automatique des cages la remplace.</translation>
    </message>
    <message>
        <source>Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.</source>
        <translation>La répartition des cages de %1 modifiée à la main ne convient plus au bord&#xa0;; la répartition automatique des cages l&apos;a remplacée.</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Répartition des cages</translation>
    </message>
    <message>
        <source>Abschnitte am %1</source>
        <translation>Tronçons sur %1</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>articulé</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>angle</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Von Hand bearbeitete Abschnitte am %1, beibehalten</source>
        <translation>Tronçons sur %1 modifiés à la main, conservés</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bord %1</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcon rectangulaire</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcon d&apos;angle rentrant</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcon d&apos;angle saillant</translation>
    </message>
    <message>
        <source>Balkontyp</source>
        <translation>Type de balcon</translation>
    </message>
    <message>
        <source>Ausführung Untergurt Nr.&#xa0;%1</source>
        <translation>Version membrure inf. n°&#xa0;%1</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <comment>Balkontyp</comment>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Rippenhöhen am %1</source>
        <translation>Hauteurs de nervure sur %1</translation>
    </message>
    <message>
        <source>Rippenhöhen</source>
        <translation>Hauteurs de nervure</translation>
    </message>
</context>
<context>
    <name>BalconyPanes</name>
    <message>
        <source>Rand %1</source>
        <translation>Bord %1</translation>
    </message>
</context>
<context>
    <name>BalconySideView</name>
    <message>
        <source>Ansicht</source>
        <translation>Vue</translation>
    </message>
</context>
<context>
    <name>BoundaryColumns</name>
    <message>
        <source>Alle löschen</source>
        <comment>Stützen</comment>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stützenpositionen entlang des Randes</source>
        <translation>Positions des poteaux le long du bord</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ende</source>
        <comment>Startpunkt am Rand + globale Koordinaten</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Liste der Stützenpositionen</source>
        <translation>Liste des positions des poteaux</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Lauflänge %1</source>
        <translation>Longueur développée %1</translation>
    </message>
    <message>
        <source>Hier steht schon Stütze %1; der Wert bleibt unverändert.</source>
        <translation>Le poteau %1 se trouve déjà ici&#xa0;; la valeur reste inchangée.</translation>
    </message>
    <message>
        <source>Stützen stehen mindestens %1&#xa0;%2 auseinander, Stütze %3 nur %4&#xa0;%2; der Wert bleibt unverändert.</source>
        <translation>Les poteaux sont distants d’au moins %1&#xa0;%2, le poteau %3 de %4&#xa0;%2 seulement&#xa0;; la valeur reste inchangée.</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tableau comparatif</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; existiert nicht.</source>
        <translation>Le fichier de base de données &apos;%1&apos; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Datenbank-Datei &apos;%1&apos; konnte nicht gelesen werden.</source>
        <translation>Le fichier de base de données &apos;%1&apos; n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>CSV-Dateien (%1)</source>
        <translation>Fichiers CSV (%1)</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ausführung</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>Deckenstärke</source>
        <translation>Épaisseur de dalle</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Konkurrenzprodukt</source>
        <translation>Produit concurrent</translation>
    </message>
    <message>
        <source>Auswahl</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Theoretischer Achsabstand</source>
        <translation>Entraxe théorique</translation>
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
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Datenbank</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Datenbank-Datei</source>
        <translation>Fichier de base de données</translation>
    </message>
    <message>
        <source>Datenbank laden</source>
        <translation>Charger la base de données</translation>
    </message>
</context>
<context>
    <name>ConnectorArrangement</name>
    <message>
        <source>Alle löschen</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Verteilen</source>
        <translation>Répartir</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Situation de pose</translation>
    </message>
    <message>
        <source>Intervalle</source>
        <translation>Intervalles</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Hauteur de nervure</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Die Intervalle sind zusammen %1&#xa0;%3 lang, der Rand %2&#xa0;%3. Sie müssen den Rand genau füllen.</source>
        <translation>Les intervalles mesurent ensemble %1&#xa0;%3, le bord %2&#xa0;%3. Ils doivent remplir exactement le bord.</translation>
    </message>
    <message>
        <source>unter %1&#xa0;%2</source>
        <translation>moins de %1&#xa0;%2</translation>
    </message>
</context>
<context>
    <name>ConnectorDistribution</name>
    <message>
        <source>Breite der %1</source>
        <translation>Largeur des %1</translation>
    </message>
    <message>
        <source>Anzahl der %1</source>
        <translation>Nombre de %1</translation>
    </message>
    <message>
        <source>%1-Abstand</source>
        <translation>Espacement %1</translation>
    </message>
    <message>
        <source>Einrückung links</source>
        <translation>Retrait à gauche</translation>
    </message>
    <message>
        <source>Einrückung rechts</source>
        <translation>Retrait à droite</translation>
    </message>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Diese Verteilung ließe einen Abstand unter %1&#xa0;%2.</source>
        <translation>Cette répartition laisserait un espacement de moins de %1&#xa0;%2.</translation>
    </message>
    <message>
        <source>Verteilung im Intervall %3: %1-%2&#xa0;mm</source>
        <comment>1=von, 2=bis, 3=IntervallID</comment>
        <translation>Répartition dans l&apos;intervalle %3&#xa0;: %1-%2&#xa0;mm</translation>
    </message>
</context>
<context>
    <name>ConnectorList</name>
    <message>
        <source>(Ecke)</source>
        <translation>(angle)</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Tronçons avec éléments d&apos;isolation thermique (%1)</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Position des Ravelos</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Anzahl&lt;br/&gt; Rippen</source>
        <comment>Tabellen-Header</comment>
        <translation>Nombre de&lt;br/&gt; nervures</translation>
    </message>
    <message>
        <source>Ausführung&lt;br/&gt; Untergurt</source>
        <comment>Tabellen-Header</comment>
        <translation>Version&lt;br/&gt; membrure inf.</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Taux d&apos;utilisation</translation>
    </message>
    <message>
        <source>Ausführung aller Untergurte</source>
        <translation>Version de toutes les membrures inférieures</translation>
    </message>
</context>
<context>
    <name>ConnectorSituation</name>
    <message>
        <source>Einbausituation</source>
        <translation>Situation de pose</translation>
    </message>
    <message>
        <source>Korbeinteilung</source>
        <translation>Répartition des cages</translation>
    </message>
</context>
<context>
    <name>DesignLoadsCheck</name>
    <message>
        <source>Design-Lasten verwenden</source>
        <translation>Utiliser les charges de dimensionnement</translation>
    </message>
</context>
<context>
    <name>ErrorCodes</name>
    <message>
        <source>Fehler in Abschnitt</source>
        <comment>Sector error</comment>
        <translation>Erreur de secteur</translation>
    </message>
    <message>
        <source>Fehler in Verbindung</source>
        <comment>Intersection error</comment>
        <translation>Erreur d&apos;intersection</translation>
    </message>
    <message>
        <source>Negatives Moment</source>
        <comment>Negative moment</comment>
        <translation>Moment négatif</translation>
    </message>
    <message>
        <source>Negative Querkraft</source>
        <comment>Negative shear force</comment>
        <translation>Effort tranchant négatif</translation>
    </message>
    <message>
        <source>Minimales Moment unterschritten</source>
        <comment>Minimum moment violation</comment>
        <translation>Moment inférieur au minimum</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Fehler</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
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
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>ZEB Quadrella-Dateien (%1)</source>
        <translation>Fichiers ZEB Quadrella (%1)</translation>
    </message>
    <message>
        <source>Die Datei „%1“ existiert bereits. Möchten Sie sie ersetzen?</source>
        <translation>Le fichier « %1 » existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>GeneralDataInput</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Données générales</translation>
    </message>
    <message>
        <source>Projektname</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>Anmerkungen</source>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Classe de béton</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Nuance d&apos;acier</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Épaisseur de l&apos;isolant</translation>
    </message>
    <message>
        <source>Erhöhter Brandwiderstand</source>
        <translation>Résistance au feu accrue</translation>
    </message>
    <message>
        <source>Elastizitätsmodul des Betons</source>
        <translation>Module d&apos;élasticité du béton</translation>
    </message>
    <message>
        <source>Bemessungswert der Betondruckfestigkeit</source>
        <translation>Valeur de calcul de la résistance à la compression du béton</translation>
    </message>
    <message>
        <source>Mittelwert der Betonzugfestigkeit</source>
        <translation>Valeur moyenne de la résistance à la traction du béton</translation>
    </message>
    <message>
        <source>Bemessungswert der Stahlstreckgrenze</source>
        <translation>Valeur de calcul de la limite d&apos;élasticité de l&apos;acier</translation>
    </message>
</context>
<context>
    <name>InnerCorner</name>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcon d&apos;angle rentrant</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bord %1</translation>
    </message>
</context>
<context>
    <name>InputNotice</name>
    <message>
        <source>Zulässig sind Werte von %1 bis %2.</source>
        <translation>Les valeurs admises vont de %1 à %2.</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht als Zahl lesen; der Wert bleibt unverändert.</source>
        <translation>« %1 » ne peut pas être lu comme un nombre&#xa0;; la valeur reste inchangée.</translation>
    </message>
    <message>
        <source>Der Wert bleibt unverändert.</source>
        <translation>La valeur reste inchangée.</translation>
    </message>
    <message>
        <source>Übernommen wurde %1.</source>
        <translation>La valeur retenue est %1.</translation>
    </message>
    <message>
        <source>Bitte eine Zahl eingeben; der Wert bleibt unverändert.</source>
        <translation>Veuillez saisir un nombre&#xa0;; la valeur reste inchangée.</translation>
    </message>
    <message>
        <source>„%1“ kann %2 oder %3 heißen; bitte ohne Tausendertrennzeichen eingeben. Der Wert bleibt unverändert.</source>
        <translation>« %1 » peut signifier %2 ou %3&#xa0;; veuillez le saisir sans séparateur de milliers. La valeur reste inchangée.</translation>
    </message>
    <message>
        <source>Zulässig sind ganze Zahlen.</source>
        <translation>Seuls les nombres entiers sont admis.</translation>
    </message>
    <message>
        <source>Zulässig sind Vielfache von %1.</source>
        <translation>Les valeurs admises sont des multiples de %1.</translation>
    </message>
</context>
<context>
    <name>Konsole</name>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Saisie des efforts 3D</translation>
    </message>
    <message>
        <source>Es konnte kein Korb für diese Belastung gefunden werden.</source>
        <translation>Aucune cage n&apos;a pu être trouvée pour ce chargement.</translation>
    </message>
</context>
<context>
    <name>KonsoleConnection</name>
    <message>
        <source>oben</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>en haut</translation>
    </message>
    <message>
        <source>unten</source>
        <comment>Richtung des Anschlusses (Platte-Wand)</comment>
        <translation>en bas</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Richtung des Niveausprungs</comment>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Raccord</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>Type de %1</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Type de raccordement</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>dalle-dalle</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>dalle-mur</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direction du raccordement</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Changement de niveau</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Hauteur de nervure</translation>
    </message>
    <message>
        <source>Bitte beachten Sie die seitliche Betondeckung von %1&#xa0;mm. Bei Verwendung von Bügeln (d=%2&#xa0;mm) könnte die erforderliche Betondeckung unterschritten werden</source>
        <translation>Veuillez tenir compte de l&apos;enrobage latéral de %1&#xa0;mm. En cas d&apos;utilisation d&apos;étriers (d=%2&#xa0;mm), l&apos;enrobage requis pourrait ne pas être respecté</translation>
    </message>
    <message>
        <source>Höhe des Anschlusses</source>
        <translation>Hauteur du raccordement</translation>
    </message>
</context>
<context>
    <name>KonsoleGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>KonsoleLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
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
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Effort à ancrer</translation>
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
        <translation>Saisie des efforts</translation>
    </message>
    <message>
        <source>%1 mit aufgebogenem Untergurt können keine negativen Momente übertragen.</source>
        <translation>Les %1 à membrure inférieure relevée ne peuvent pas reprendre de moments négatifs.</translation>
    </message>
    <message>
        <source>Es konnten für diese Belastung keine %1 gefunden werden.</source>
        <translation>Aucun %1 n&apos;a pu être trouvé pour ces charges.</translation>
    </message>
    <message>
        <source>Mit der Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Avec la charge utile, le moment change de signe&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Ohne Nutzlast kehrt sich das Moment um: %1.</source>
        <translation>Sans charge utile, le moment change de signe&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>KragConnection</name>
    <message>
        <source>oben</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>nach oben</source>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>nach unten</source>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Raccord</translation>
    </message>
    <message>
        <source>%1-Typ</source>
        <translation>Type de %1</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Type de raccordement</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <translation>dalle-dalle</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <translation>dalle-mur</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direction du raccordement</translation>
    </message>
    <message>
        <source>Auswahl Niveausprung</source>
        <translation>Changement de niveau</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Hauteur de nervure</translation>
    </message>
    <message>
        <source>EPS-Höhe</source>
        <translation>Hauteur EPS</translation>
    </message>
    <message>
        <source>Druckgurt aufgebogen</source>
        <translation>Membrure comprimée relevée</translation>
    </message>
    <message>
        <source>Abstände ignorieren</source>
        <translation>Ignorer les espacements</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Épaisseur de dalle</translation>
    </message>
    <message>
        <source>Zu geringe Plattendicke für den ausgewählten %1. Möchten Sie diese auf %2%3 erhöhen?</source>
        <translation>Épaisseur de dalle insuffisante pour le %1 choisi. Voulez-vous l&apos;augmenter à %2%3&#xa0;?</translation>
    </message>
</context>
<context>
    <name>KragGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Largeur d&apos;influence</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Épaisseur de dalle à l&apos;appui</translation>
    </message>
</context>
<context>
    <name>KragLoadSettings</name>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Im Modul %1 können u.a. Horizontalkräfte berücksichtigt werden.</source>
        <translation>Le module %1 permet notamment de prendre en compte des efforts horizontaux.</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Saisie des efforts 3D</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Effort tranchant</translation>
    </message>
</context>
<context>
    <name>KragResults</name>
    <message>
        <source>Ergebnis</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Zu verankernde Kraft</source>
        <translation>Effort à ancrer</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Armature de flexion dans la dalle</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Contre-flèche supplémentaire recommandée au bord libre</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>porte-à-faux</translation>
    </message>
</context>
<context>
    <name>KragView</name>
    <message>
        <source>Skizze</source>
        <translation>Croquis</translation>
    </message>
    <message>
        <source>Schematische Darstellung: In der Skizze erfolgt keine Darstellung der unterschiedlichen Einbausituationen (siehe Technische Richtlinie).</source>
        <translation>Représentation schématique&#xa0;: le croquis ne montre pas les différentes situations de pose (voir la directive technique).</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyGeometry</name>
    <message>
        <source>Länge %1</source>
        <translation>Longueur %1</translation>
    </message>
    <message>
        <source>Breite %1</source>
        <translation>Largeur %1</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Débord à droite</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Débord en bas</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Débord à gauche</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Débord avant</translation>
    </message>
</context>
<context>
    <name>LShapedBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Vue en plan</translation>
    </message>
</context>
<context>
    <name>LanguagesMenu</name>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Die Sprachänderungen werden erst durch einen Neustart des Programms aktiv.</source>
        <translation>Le changement de langue prend effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Deutsch (Schweiz)</source>
        <translation>Allemand (Suisse)</translation>
    </message>
</context>
<context>
    <name>LegendDrawing</name>
    <message>
        <source>eingespannt</source>
        <comment>Auflagerart</comment>
        <translation>encastré</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Auflagerart</comment>
        <translation>articulé</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Auflagerart</comment>
        <translation>libre</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>blockiert</source>
        <translation>bloqué</translation>
    </message>
</context>
<context>
    <name>LoadKindHeading</name>
    <message>
        <source>Ständige Lasten</source>
        <translation>Charges permanentes</translation>
    </message>
    <message>
        <source>Veränderliche Lasten</source>
        <translation>Charges variables</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Charges de dimensionnement</translation>
    </message>
    <message>
        <source>Sicherheitsbeiwerte sind berücksichtigt</source>
        <translation>coefficients de sécurité inclus</translation>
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
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bord %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcon rectangulaire</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcon d&apos;angle saillant</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcon d&apos;angle rentrant</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Saisie des efforts</translation>
    </message>
    <message>
        <source>Schnittkrafteingabe 3D</source>
        <translation>Saisie des efforts 3D</translation>
    </message>
    <message>
        <source>Attika</source>
        <translation>Acrotère</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tableau comparatif</translation>
    </message>
    <message>
        <source>Folgende Änderungen wurden vorgenommen: </source>
        <comment>Change log</comment>
        <translation>Les modifications suivantes ont été apportées&#xa0;: </translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) verfügbar und diese ist ab sofort zu verwenden. Diverse Optimierungen und Ergänzungen zur Verbesserung der Bedienbar- und Verständlichkeit wurden durchgeführt.</source>
        <translation>Une nouvelle version (%1) est disponible et doit être utilisée dès maintenant. Diverses optimisations et compléments améliorent l&apos;utilisation et la compréhension.</translation>
    </message>
    <message>
        <source>Möchten Sie diese downloaden?</source>
        <translation>Voulez-vous la télécharger&#xa0;?</translation>
    </message>
    <message>
        <source>Die installierte Version ist v%1</source>
        <translation>La version installée est v%1</translation>
    </message>
    <message>
        <source>Sie können die Aktualität der Software im Bereich &quot;Einstellungen&quot; manuell überprüfen.</source>
        <translation>Vous pouvez vérifier manuellement les mises à jour dans &quot;Paramètres&quot;.</translation>
    </message>
    <message>
        <source>Die installierte Version v%1 ist obsolet und sollte nicht mehr verwendet werden.</source>
        <translation>La version installée v%1 est obsolète et ne doit plus être utilisée.</translation>
    </message>
    <message>
        <source>Software-Aktualisierung</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Software obsolet</source>
        <translation>Logiciel obsolète</translation>
    </message>
    <message>
        <source>Die Liste der Änderungen konnte nicht abgerufen werden: Der Software-Update-Server ist nicht erreichbar.</source>
        <translation>La liste des modifications n&apos;a pas pu être récupérée&#xa0;: le serveur de mise à jour du logiciel est injoignable.</translation>
    </message>
    <message>
        <source>Für die gespeicherte Sprache %1 hat das Programm keine Übersetzung. Es zeigt seine Standardsprache %2.</source>
        <translation>Le programme n&apos;a pas de traduction pour la langue enregistrée %1. Il s&apos;affiche dans sa langue par défaut %2.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>Bemessen</source>
        <translation>Dimensionner</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Als Standard setzen</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Standard laden</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d&apos;écran</translation>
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
        <translation>Dimensionnement par la géométrie</translation>
    </message>
    <message>
        <source>Bemessung mit Schnittkräften</source>
        <comment>Überschrift</comment>
        <translation>Dimensionnement par les efforts internes</translation>
    </message>
    <message>
        <source>Intern</source>
        <comment>Überschrift</comment>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>ModelPage</name>
    <message>
        <source>Das Laden der Standard-Eingaben ist fehlgeschlagen.</source>
        <translation>Le chargement des saisies par défaut a échoué.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht gelesen werden. </source>
        <translation>Le fichier n&apos;a pas pu être lu. </translation>
    </message>
    <message>
        <source>Der Bericht ist länger als neun Seiten; nicht alle Inhalte wurden gedruckt.</source>
        <translation>Le rapport dépasse neuf pages&#xa0;; tout le contenu n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <source>Ist das Vorschau-PDF noch geöffnet?</source>
        <translation>Le PDF d&apos;aperçu est-il encore ouvert&#xa0;?</translation>
    </message>
    <message>
        <source>Sie besitzen keine Schreibrechte.</source>
        <translation>Vous n&apos;avez pas les droits d&apos;écriture.</translation>
    </message>
    <message>
        <source>Ein interner Fehler ist aufgetreten.</source>
        <translation>Une erreur interne s&apos;est produite.</translation>
    </message>
    <message>
        <source>PDF-Dateien (%1)</source>
        <translation>Fichiers PDF (%1)</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht vollständig geschrieben werden. Ist der Datenträger voll oder die Datei in einem anderen Programm geöffnet?</source>
        <translation>Le fichier n&apos;a pas pu être écrit entièrement. Le disque est-il plein ou le fichier est-il ouvert dans un autre programme&#xa0;?</translation>
    </message>
    <message>
        <source>Es gibt nichts zu bemessen: Auf den Anschluss wirkt keine Last.</source>
        <translation>Il n&apos;y a rien à dimensionner&#xa0;: aucune charge n&apos;agit sur le raccordement.</translation>
    </message>
    <message>
        <source>Das Projekt konnte nicht in der Datei %1 gespeichert werden.</source>
        <translation>Le projet n&apos;a pas pu être enregistré dans le fichier %1.</translation>
    </message>
    <message>
        <source>Der Bericht wurde in der Datei %1 gespeichert, aber es konnte kein Programm zum Anzeigen von PDF-Dateien gestartet werden.</source>
        <translation>Le rapport a été enregistré dans le fichier %1, mais aucun programme d&apos;affichage des fichiers PDF n&apos;a pu être lancé.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht in der Datei %1 geschrieben werden.</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans le fichier %1.</translation>
    </message>
    <message>
        <source>%1: %2 in der Datei, jetzt %3</source>
        <translation>%1&#xa0;: %2 dans le fichier, maintenant %3</translation>
    </message>
    <message>
        <source>Nicht alle Werte der Datei liegen im zulässigen Bereich oder in der Auswahl; die Seite verwendet stattdessen:</source>
        <translation>Toutes les valeurs du fichier ne se trouvent pas dans la plage admissible ou dans la sélection&#xa0;; la page utilise à la place&#xa0;:</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht öffnen.</source>
        <translation>Il ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Sie ist keine Projektdatei.</source>
        <translation>Ce n&apos;est pas un fichier de projet.</translation>
    </message>
    <message>
        <source>Sie wurde auf einer anderen Seite gespeichert (Seitentyp „%1“).</source>
        <translation>Il a été enregistré sur une autre page (type de page « %1 »).</translation>
    </message>
    <message>
        <source>Ihr fehlt der Eintrag „%1“.</source>
        <translation>L&apos;entrée « %1 » y manque.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ hat nicht die erwartete Form.</source>
        <translation>La valeur de l&apos;entrée « %1 » n&apos;a pas la forme attendue.</translation>
    </message>
    <message>
        <source>Der Wert des Eintrags „%1“ liegt außerhalb des Bereichs, den das Programm verarbeiten kann.</source>
        <translation>La valeur de l&apos;entrée « %1 » se situe hors de la plage que le programme peut traiter.</translation>
    </message>
    <message>
        <source>Ihre Werte passen nicht zueinander.</source>
        <translation>Ses valeurs ne concordent pas entre elles.</translation>
    </message>
    <message>
        <source>Die Eingaben der Datei lassen sich nicht berechnen: Die Seite ist nicht berechnet.</source>
        <translation>Les saisies du fichier ne peuvent pas être calculées&#xa0;: la page n&apos;est pas calculée.</translation>
    </message>
    <message>
        <source>Die Ergebnisse der Datei weichen von denen ab, die ihre Eingaben ergeben; die Seite zeigt die neu berechneten Ergebnisse.</source>
        <translation>Les résultats du fichier diffèrent de ceux que donnent ses saisies&#xa0;; la page affiche les résultats recalculés.</translation>
    </message>
    <message>
        <source>Die Datei ist eine Verknüpfung auf eine Datei, die es nicht gibt.</source>
        <translation>Le fichier est un lien vers un fichier qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Der Datenträger ist voll.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Unter ihrem Namen, oder unter dem ihrer Zwischendatei mit der Endung „.part“, steht keine gewöhnliche Datei, sondern ein Ordner, eine Pipe, ein Gerät oder ein Socket.</source>
        <translation>Sous son nom, ou sous celui de son fichier intermédiaire avec l’extension « .part », il n’y a pas de fichier ordinaire, mais un dossier, un tube, un périphérique ou un socket.</translation>
    </message>
    <message>
        <source>Die Datei überschreitet die Dateigröße, die das System zulässt.</source>
        <translation>Le fichier dépasse la taille de fichier autorisée par le système.</translation>
    </message>
    <message>
        <source>Der Datenträger ist schreibgeschützt.</source>
        <translation>Le disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>Der Name der Datei oder ihr Pfad ist zu lang.</source>
        <translation>Le nom du fichier ou son chemin est trop long.</translation>
    </message>
    <message>
        <source>Es sind zu viele Dateien geöffnet.</source>
        <translation>Trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>Die Datei ist ein Programm, das gerade ausgeführt wird.</source>
        <translation>Le fichier est un programme en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Die Standard-Eingaben konnten nicht im Ordner %1 gespeichert werden.</source>
        <translation>Les saisies par défaut n&apos;ont pas pu être enregistrées dans le dossier %1.</translation>
    </message>
    <message>
        <source>Ein Teil des Pfades ist eine Datei, kein Ordner.</source>
        <translation>Une partie du chemin est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Der Pfad führt über Verknüpfungen im Kreis oder über zu viele Verknüpfungen.</source>
        <translation>Le chemin tourne en boucle à travers des liens ou passe par trop de liens.</translation>
    </message>
    <message>
        <source>Der Bericht konnte nicht im Ordner %1 geschrieben werden.</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans le dossier %1.</translation>
    </message>
    <message>
        <source>Die Seite bietet einige Werte der Datei nicht an oder leitet sie aus anderen Eingaben ab; sie verwendet:</source>
        <translation>La page ne propose pas certaines valeurs du fichier ou les déduit d&apos;autres saisies&#xa0;; elle utilise&#xa0;:</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ legt Anschlüsse an einen Rand, der auf dieser Seite frei ist und keine Anschlüsse trägt.</source>
        <translation>L’entrée « %1 » place des connecteurs sur un bord qui est libre sur cette page et ne porte aucun connecteur.</translation>
    </message>
    <message>
        <source>Der Eintrag „%1“ enthält eine Länge, die kein Abschnitt haben kann: eine negative, oder 0 für einen Anschluss.</source>
        <translation>L’entrée « %1 » contient une longueur qu’aucun tronçon ne peut avoir&#xa0;: une longueur négative, ou 0 pour un connecteur.</translation>
    </message>
</context>
<context>
    <name>OuterCorner</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcon d&apos;angle saillant</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bord %1</translation>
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
        <translation>encastré</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Lagerungsart</comment>
        <translation>articulé</translation>
    </message>
    <message>
        <source>frei</source>
        <comment>Lagerungsart</comment>
        <translation>libre</translation>
    </message>
</context>
<context>
    <name>Rectangular</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcon rectangulaire</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Rand %1</source>
        <translation>Bord %1</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyGeometry</name>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Länge des Balkons in %1</source>
        <comment>Länge mit Einheit</comment>
        <translation>Longueur du balcon en %1</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Débord à gauche</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Débord à droite</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Débord avant</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Débord en bas</translation>
    </message>
</context>
<context>
    <name>RectangularBalconyTopView</name>
    <message>
        <source>Grundriss</source>
        <translation>Vue en plan</translation>
    </message>
</context>
<context>
    <name>ReversalRemarks</name>
    <message>
        <source>Verkehrslast mit %1</source>
        <translation>charge utile avec %1</translation>
    </message>
    <message>
        <source>ohne Verkehrslast</source>
        <translation>sans charge utile</translation>
    </message>
    <message>
        <source>Randmomente mit %1</source>
        <translation>moments de bord avec %1</translation>
    </message>
    <message>
        <source>ohne Randmomente</source>
        <translation>sans moments de bord</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation haben diese Schnittkräfte das andere Vorzeichen: %1.</source>
        <translation>Dans une autre situation de projet, ces efforts internes sont de signe opposé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>In einer anderen Bemessungssituation wirkt die Querkraft nach unten: %1.</source>
        <translation>Dans une autre situation de projet, l&apos;effort tranchant agit vers le bas&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nr.&amp;nbsp;%1: %2</source>
        <translation>N°&amp;nbsp;%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Bei Nr.&amp;nbsp;%1 hebt eine Querkraft (%2 &gt; 0) die Platte an. Für abhebende Querkräfte geben die Daten der %3 keinen Widerstand an; ihre Aufnahme ist von der Tragwerksplanung nachzuweisen.</source>
        <translation>Au n°&amp;nbsp;%1, un effort tranchant (%2 &gt; 0) soulève la dalle. Les données des %3 n&apos;indiquent aucune résistance aux efforts tranchants de soulèvement&#xa0;; leur reprise doit être justifiée par l&apos;ingénieur structure.</translation>
    </message>
</context>
<context>
    <name>RibDistancesView</name>
    <message>
        <source>Korbanordnung</source>
        <translation>Disposition des cages</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Überprüfe auf Aktualisierungen</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Software-Update-Server konnte nicht erreicht werden</source>
        <translation>Le serveur de mise à jour du logiciel est injoignable</translation>
    </message>
    <message>
        <source>Die Software ist am aktuellen Stand</source>
        <translation>Le logiciel est à jour</translation>
    </message>
    <message>
        <source>Bitte aktualisieren Sie die Software</source>
        <translation>Veuillez mettre à jour le logiciel</translation>
    </message>
    <message>
        <source>Alles Zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Sind Sie sicher, dass Sie alle Einstellungen zurücksetzen wollen?</source>
        <translation>Voulez-vous vraiment réinitialiser tous les paramètres&#xa0;?</translation>
    </message>
    <message>
        <source>Bericht</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Firma</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Bericht nach dem Speichern öffnen</source>
        <translation>Ouvrir le rapport après l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Ansicht und Grundriss darstellen</source>
        <translation>Afficher la vue et la vue en plan</translation>
    </message>
    <message>
        <source>Schnittkräfte darstellen</source>
        <translation>Afficher les efforts internes</translation>
    </message>
    <message>
        <source>Korbanordnung darstellen</source>
        <translation>Afficher la disposition des cages</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Représentation schématique</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Liste de pose</translation>
    </message>
    <message>
        <source>Zeichnungen</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Vue en plan</translation>
    </message>
    <message>
        <source>Einbausituation</source>
        <translation>Situation de pose</translation>
    </message>
    <message>
        <source>Positionsnummer unter Grafik anordnen</source>
        <translation>Placer les numéros de position sous le dessin</translation>
    </message>
    <message>
        <source>%1-Bemaßung unter Grafik anordnen</source>
        <comment>1=Abkürzung für Zezudero</comment>
        <translation>Placer les cotes %1 sous le dessin</translation>
    </message>
    <message>
        <source>Gleiche Abstände zusammenfassen</source>
        <translation>Regrouper les espacements égaux</translation>
    </message>
    <message>
        <source>Software-Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Auf Updates überprüfen</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Änderungen anzeigen</source>
        <translation>Afficher les modifications</translation>
    </message>
    <message>
        <source>Berechnung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Rigidité en translation</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rigidité en rotation</translation>
    </message>
    <message>
        <source>Stützensteifigkeit</source>
        <translation>Rigidité des poteaux</translation>
    </message>
    <message>
        <source>Steifigkeiten zurücksetzen</source>
        <translation>Réinitialiser les rigidités</translation>
    </message>
    <message>
        <source>Benutzeroberfläche</source>
        <translation>Interface utilisateur</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser la fenêtre</translation>
    </message>
    <message>
        <source>Alles zurücksetzen</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Materialdaten</source>
        <translation>Données des matériaux</translation>
    </message>
    <message>
        <source>Beton</source>
        <translation>Béton</translation>
    </message>
    <message>
        <source>Baustahl</source>
        <translation>Acier d&apos;armature</translation>
    </message>
</context>
<context>
    <name>SketchView</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Représentation schématique</translation>
    </message>
</context>
<context>
    <name>SketchesView</name>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Représentation schématique</translation>
    </message>
    <message>
        <source>Darstellungsbreite (px): </source>
        <translation>Largeur d&apos;affichage (px)&#xa0;: </translation>
    </message>
    <message>
        <source>Datei auswählen</source>
        <translation>Sélectionner un fichier</translation>
    </message>
</context>
<context>
    <name>StartQX</name>
    <message>
        <source>Start</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Bemessungssoftware</source>
        <translation>Logiciel de dimensionnement</translation>
    </message>
    <message>
        <source>Entwicklerversion - nicht zur Veröffentlichung geeignet</source>
        <translation>Version de développement - ne pas diffuser</translation>
    </message>
</context>
<context>
    <name>SupportReactionsView</name>
    <message>
        <source>Schnittgrößen</source>
        <translation>Efforts internes</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesDialog</name>
    <message>
        <source>Ungespeicherte Eingaben</source>
        <translation>Saisies non enregistrées</translation>
    </message>
    <message>
        <source>Die Eingaben der Seite „%1“ wurden seit dem letzten Speichern geändert.</source>
        <translation>Les saisies de la page « %1 » ont été modifiées depuis le dernier enregistrement.</translation>
    </message>
    <message>
        <source>Möchten Sie sie vorher speichern?</source>
        <translation>Voulez-vous d&apos;abord les enregistrer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>zeb</name>
    <message>
        <source>Schweiz</source>
        <translation>Suisse</translation>
    </message>
    <message>
        <source>Österreich</source>
        <translation>Autriche</translation>
    </message>
</context>
<context>
    <name>zeb::interface::AttikaData</name>
    <message>
        <source>Attika</source>
        <translation>Acrotère</translation>
    </message>
    <message>
        <source>quer</source>
        <comment>Einbaurichtung Ravelo</comment>
        <translation>transversal</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyGeometry</name>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyLoad</name>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
    </message>
</context>
<context>
    <name>zeb::interface::BalconyType</name>
    <message>
        <source>Rechteckbalkon</source>
        <translation>Balcon rectangulaire</translation>
    </message>
    <message>
        <source>Loggia</source>
        <translation>Loggia</translation>
    </message>
    <message>
        <source>Inneneckbalkon</source>
        <translation>Balcon d&apos;angle rentrant</translation>
    </message>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcon d&apos;angle saillant</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CSVReader</name>
    <message>
        <source>Die Datei %1 konnte nicht gelesen werden: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zeb::interface::CalculationParameters</name>
    <message>
        <source>Berechnungs-Parameter</source>
        <translation>Paramètres de calcul</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorIntervalsContainer</name>
    <message>
        <source>Ränder</source>
        <translation>Bords</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorListModel</name>
    <message>
        <source>Auslastung</source>
        <translation>Taux d&apos;utilisation</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorName</name>
    <message>
        <source>%1-%2 auf Anfrage</source>
        <comment>1=Abkürzung OQ, 2=Ravelo, bezieht sich auf einen überbeanspruchten Ravelo</comment>
        <translation>%1-%2 sur demande</translation>
    </message>
    <message>
        <source>OQ</source>
        <comment>Abkürzungs-Prefix für Schwerlast-Ravelo, z.B. OQ</comment>
        <translation>OQ</translation>
    </message>
    <message>
        <source>Kragplattenanschlüssen</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>raccords de dalle en porte-à-faux</translation>
    </message>
    <message>
        <source>Kragplattenanschlüsse</source>
        <comment>Produktbezeichnung plural</comment>
        <translation>raccords de dalle en porte-à-faux</translation>
    </message>
    <message>
        <source>Kragplattenanschlusses</source>
        <comment>Produktbezeichnung singular, Genetiv</comment>
        <translation>raccord de dalle en porte-à-faux</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktbezeichnung singular</comment>
        <translation>raccord de dalle en porte-à-faux</translation>
    </message>
    <message>
        <source>die</source>
        <comment>Artikel für den QUARIX Kragplattenanschluss im plural (die)</comment>
        <translation>les</translation>
    </message>
    <message>
        <source>der</source>
        <comment>Bestimmter Artikel für den QUARIX Kragplattenanschluss im singular (der)</comment>
        <translation>le</translation>
    </message>
    <message>
        <source>QUARIX Kragplattenanschluss</source>
        <comment>Produktname Quarnholm</comment>
        <translation>Raccord de dalle en porte-à-faux QUARIX</translation>
    </message>
    <message>
        <source>Kragplattenanschluss</source>
        <comment>Produktname Quarnholm ohne Abkuerzung fuer Start</comment>
        <translation>Raccord de dalle en porte-à-faux</translation>
    </message>
    <message>
        <source>QUARIX</source>
        <comment>Abkuerzung fuer QUARIX Kragplattenanschluss (z.B. QX)</comment>
        <translation>QUARIX</translation>
    </message>
    <message>
        <source>Hauptnormen sind die SIA 260, 261 &amp; 262.</source>
        <translation>Les normes principales sont les SIA 260, 261 &amp; 262.</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorResultsContainer</name>
    <message>
        <source>Ergebnisse</source>
        <translation>Résultats</translation>
    </message>
</context>
<context>
    <name>zeb::interface::ConnectorSettings</name>
    <message>
        <source>Anschluss</source>
        <translation>Raccordement</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KonsoleData</name>
    <message>
        <source>Konsole</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>zeb::interface::KragData</name>
    <message>
        <source>Schnittkrafteingabe</source>
        <translation>Saisie des efforts</translation>
    </message>
</context>
<context>
    <name>zeb::interface::LShapedGeometry</name>
    <message>
        <source>Außeneckbalkon</source>
        <translation>Balcon d&apos;angle saillant</translation>
    </message>
</context>
<context>
    <name>zeb::interface::Material</name>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
</context>
<context>
    <name>zeb::interface::Project</name>
    <message>
        <source>Projekt</source>
        <translation>Projet</translation>
    </message>
</context>
<context>
    <name>zeb::interface::RectangularGeometry</name>
    <message>
        <source>Rechteckiger Balkon</source>
        <translation>Balcon rectangulaire</translation>
    </message>
</context>
<context>
    <name>zeb::interface::SupportReactions</name>
    <message>
        <source>Auflagerkräfte</source>
        <translation>Réactions d&apos;appui</translation>
    </message>
</context>
<context>
    <name>zeb::interface::TextModules</name>
    <message>
        <source>In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei mittiger Anordnung des %1 mindestens %2.</source>
        <comment>1: Ravelos, 2: eine Formel, 3: eine Höhe</comment>
        <translation>Par rapport à la hauteur de section déterminante de %3, l&apos;enrobage vaut au moins %2 lorsque le %1 est disposé au centre.</translation>
    </message>
    <message>
        <source>Die seitliche Betondeckung beträgt %1.</source>
        <comment>1: eine Formel </comment>
        <translation>L&apos;enrobage latéral vaut %1.</translation>
    </message>
    <message>
        <source>Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Les efforts internes incluent les coefficients partiels de sécurité selon %1.</translation>
    </message>
    <message>
        <source>Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.</source>
        <comment>1=Norm</comment>
        <translation>Tous les efforts internes sans coefficients partiels de sécurité selon %1.</translation>
    </message>
    <message>
        <source>Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.</source>
        <translation>La contre-flèche recommandée compense uniquement la déformation du %1. La vérification de la déformation totale de la dalle incombe à l&apos;ingénieur structure.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.</source>
        <translation>Le dimensionnement des %1 nécessaires est effectué pour l&apos;état limite ultime.</translation>
    </message>
    <message>
        <source>Die Nachweise der Verformung der Platte und der angrenzenden Stahlbetonbauteile sind von der Tragwerksplanung zu führen.</source>
        <translation>Les vérifications de la déformation de la dalle et des éléments en béton armé adjacents incombent à l&apos;ingénieur structure.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <translation>L&apos;espacement maximal recommandé des joints de dilatation est de %1. Sur demande, l&apos;espacement des joints de dilatation peut être adapté à chaque cas d&apos;application.</translation>
    </message>
    <message>
        <source>Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden.</source>
        <comment>1=Abstand Dehnfuge vom Eckpunkt, 2=Abstand Dehnfugen allgemein</comment>
        <translation>La distance maximale recommandée des joints de dilatation par rapport au point d&apos;angle est de %1. Nous recommandons d&apos;autres joints de dilatation à un espacement de max. %2. Sur demande, l&apos;espacement des joints de dilatation peut être adapté à chaque cas d&apos;application.</translation>
    </message>
    <message>
        <source>Die %1 in der Ausführung %2 sind aufgrund der seitlichen Brandschutzplatten um %3&#xa0;mm länger.</source>
        <translation>Les %1 en version %2 sont plus longs de %3&#xa0;mm en raison des plaques de protection incendie latérales.</translation>
    </message>
    <message>
        <source>Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem Ergebnis der Bemessung.</source>
        <translation>Les profilés en U représentés indiquent l&apos;orientation du %1, mais ne correspondent pas au résultat du dimensionnement.</translation>
    </message>
    <message>
        <source>Die %1 müssen in einem Abstand von %2&#xa0;mm zum oberen und unteren Rand der Konsole eingebaut werden.</source>
        <translation>Les %1 doivent être posés à une distance de %2&#xa0;mm des bords supérieur et inférieur de la console.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 zum freien Rand beträgt %4.</source>
        <comment>1=Zezudero, 2=Ravelos</comment>
        <translation>L&apos;entraxe maximal des %1 est de %3. La distance maximale entre le milieu du %2 et le bord libre est de %4.</translation>
    </message>
    <message>
        <source>Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.</source>
        <comment>1=Zezudero, 2=Wert Auslastung</comment>
        <translation>Sur la base de leur taux d&apos;utilisation, l&apos;entraxe maximal des %1 est de %2.</translation>
    </message>
    <message>
        <source>Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten.</source>
        <translation>En raison d&apos;une collision possible, nous recommandons de laisser l&apos;angle libre.</translation>
    </message>
    <message>
        <source>Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.</source>
        <comment>1=Ravelos</comment>
        <translation>La version standard du %1 n&apos;est disponible que pour une hauteur de nervure de %2.</translation>
    </message>
    <message>
        <source>Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon</comment>
        <translation>Si les espacements maximaux ne sont pas respectés, des déformations de la dalle transversales aux %1 peuvent survenir en cas de sollicitation prépondérante par l&apos;effort tranchant et entraîner une sollicitation inégale des différentes nervures. Dans ce cas, la déformation de la dalle doit être empêchée par des dispositions constructives.</translation>
    </message>
    <message>
        <source>Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der Tragwerksplanung zu führen.</source>
        <comment>1=Zezudero, 2=Raveloes, 3=Modul VX4N</comment>
        <translation>Le dimensionnement des %1 nécessaires est effectué pour l&apos;état limite ultime. La déformation résultant de la rotation du %2 peut être calculée avec le module %3. Les vérifications de la déformation totale de la dalle et des éléments en béton armé adjacents incombent à l&apos;ingénieur structure.</translation>
    </message>
    <message>
        <source>Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der %1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.</source>
        <comment>1=Ravelo</comment>
        <translation>La distance libre maximale entre l&apos;armature de liaison et l&apos;armature soudée des nervures du %1 doit être limitée selon ÖNORM EN 1992-1-1 art. 8.7.2 (3).</translation>
    </message>
    <message>
        <source>Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.</source>
        <comment>1=Zezuderon</comment>
        <translation>Il faut y veiller tout particulièrement pour les %1 comportant peu de nervures.</translation>
    </message>
    <message>
        <source>Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die Berechnungsergebnisse beziehen sich lediglich auf die %1.</source>
        <comment>1=Artikel (die) 2=Zezudero</comment>
        <translation>La plausibilité du concept statique global doit être vérifiée par l&apos;utilisateur&#xa0;! Les résultats de calcul se rapportent uniquement aux %1.</translation>
    </message>
    <message>
        <source>[polish_ribtype_remark]</source>
        <comment>Translate into Polish only. Under the national technical approval, single-rib elements are marked RWA or RWM, while RVA and RVM designate one-metre elements: single-rib elements are therefore ordered as RWM instead of RVM, or RWA instead of RVA, with the rest of the designation unchanged.</comment>
        <translation></translation>
    </message>
    <message>
        <source>Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.</source>
        <comment>1=Zezuderon ,2=Ravelos, 3=Achsabstand, 4=Randabstand</comment>
        <translation>En cas de sollicitation prépondérante par l&apos;effort tranchant, des déformations transversales aux %1 peuvent survenir et entraîner une sollicitation inégale des différentes nervures. Pour l&apos;éviter, leur entraxe maximal devrait être de %3 et la distance entre le milieu du %2 et le bord libre de %4. Pour des espacements plus grands, la déformation transversale de la dalle doit être empêchée par des dispositions constructives.</translation>
    </message>
    <message>
        <source>Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und die Randmomente je mit %3 oder nicht vorhanden.</source>
        <translation>Chaque tronçon est dimensionné pour les efforts internes de plus grande valeur absolue de toutes les situations de projet&#xa0;: les charges permanentes avec %1 ou, lorsqu&apos;elles soulagent, avec %2, la charge utile et les moments de bord chacun avec %3 ou absents.</translation>
    </message>
    <message>
        <source>Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen.</source>
        <translation>En chaque point, les lignes montrent la plus grande et la plus petite valeur de toutes les situations de projet&#xa0;: en trait plein celle de plus grande valeur absolue, en tirets l&apos;autre.</translation>
    </message>
    <message>
        <source>Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die Verkehrslast (%3) und die Randmomente (%4) den Wert %L6.</source>
        <translation>Les coefficients partiels de sécurité utilisés valent %L5 pour le revêtement de sol (%1) et les charges verticales de bord (%2), ou %L7 là où ces charges soulagent, et %L6 pour la charge utile (%3) et les moments de bord (%4).</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>1: eine Bezeichnung, gefolgt von ihrem Doppelpunkt</comment>
        <translation>%1&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zeb::printing::BalconyReport</name>
    <message>
        <source>Ansicht</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Vue en plan</translation>
    </message>
</context>
<context>
    <name>zeb::printing::BalconySpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Données générales</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Classe de béton</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Nuance d&apos;acier</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Épaisseur de l&apos;isolant</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Résist. au feu accrue</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Raccordement</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Type de raccordement</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>dalle-dalle</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>dalle-mur</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Différence de niveau</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direction du raccordement</translation>
    </message>
    <message>
        <source>Standard Rippenhöhe</source>
        <translation>Hauteur de nervure standard</translation>
    </message>
    <message>
        <source>Körbe vorgesetzt</source>
        <translation>Cages en saillie</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Épaisseur de dalle</translation>
    </message>
    <message>
        <source>Plattendicke am Auflager</source>
        <translation>Épaisseur de dalle à l&apos;appui</translation>
    </message>
    <message>
        <source>Plattendicke am freien Rand</source>
        <translation>Épaisseur de dalle au bord libre</translation>
    </message>
    <message>
        <source>Plattendicke innen</source>
        <translation>Épaisseur de dalle intérieure</translation>
    </message>
    <message>
        <source>Höhenversatz</source>
        <translation>Décalage de hauteur</translation>
    </message>
    <message>
        <source>Wandstärke</source>
        <translation>Épaisseur du mur</translation>
    </message>
    <message>
        <source>Sockelbreite</source>
        <translation>Largeur du socle</translation>
    </message>
    <message>
        <source>Wegfedersteifigkeit</source>
        <translation>Rigidité en translation</translation>
    </message>
    <message>
        <source>Drehfedersteifigkeit</source>
        <translation>Rigidité en rotation</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Überstand links</source>
        <translation>Débord à gauche</translation>
    </message>
    <message>
        <source>Überstand rechts</source>
        <translation>Débord à droite</translation>
    </message>
    <message>
        <source>Überstand vorne</source>
        <translation>Débord avant</translation>
    </message>
    <message>
        <source>Überstand unten</source>
        <translation>Débord en bas</translation>
    </message>
    <message>
        <source>Eckstützen</source>
        <translation>Poteaux d&apos;angle</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Stützen</source>
        <translation>Poteaux</translation>
    </message>
    <message>
        <source>Steifigkeit</source>
        <translation>Rigidité</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Eigengewicht</source>
        <translation>Poids propre</translation>
    </message>
    <message>
        <source>Fußbodenaufbau</source>
        <translation>Revêtement de sol</translation>
    </message>
    <message>
        <source>Verkehrslast</source>
        <translation>Charge utile</translation>
    </message>
    <message>
        <source>Vertikallasten</source>
        <translation>Charges verticales</translation>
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
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Erforderlicher %1</source>
        <comment>Erforderlicher Ravelo</comment>
        <translation>%1 requis</translation>
    </message>
    <message>
        <source>Maximaler Achsabstand</source>
        <translation>Entraxe maximal</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Taux d&apos;utilisation</translation>
    </message>
    <message>
        <source>Nachweise des U-Profils</source>
        <translation>Vérifications du profilé en U</translation>
    </message>
    <message>
        <source>Keine Belastung angegeben</source>
        <translation>Aucune charge indiquée</translation>
    </message>
    <message>
        <source>Nachweis der angeschweißten Bewehrung (RV-Rippe)</source>
        <translation>Vérification de l&apos;armature soudée (nervure RV)</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte</source>
        <translation>Armature de flexion dans la dalle</translation>
    </message>
    <message>
        <source>Rippe</source>
        <translation>nervure</translation>
    </message>
    <message>
        <source>Auskragung</source>
        <translation>porte-à-faux</translation>
    </message>
    <message>
        <source>Empfohlene zusätzliche Überhöhung am freien Rand</source>
        <translation>Contre-flèche supplémentaire recommandée au bord libre</translation>
    </message>
    <message>
        <source>Mindestmoment aus dem Hebelarm der Querkraft über die Dämmstoffdicke %1: %2</source>
        <extracomment>%1 is &quot;t = 80 mm&quot;, %2 one or two equations such as &quot;M_Ed,y = V_Ed,z · t&quot;.</extracomment>
        <translation>Moment minimal dû au bras de levier de l&apos;effort tranchant sur l&apos;épaisseur de l&apos;isolant %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ConnectorSpecifications</name>
    <message>
        <source>Allgemeine Angaben</source>
        <translation>Données générales</translation>
    </message>
    <message>
        <source>Betongüte</source>
        <translation>Classe de béton</translation>
    </message>
    <message>
        <source>Stahlgüte</source>
        <translation>Nuance d&apos;acier</translation>
    </message>
    <message>
        <source>Dämmstoffdicke</source>
        <translation>Épaisseur de l&apos;isolant</translation>
    </message>
    <message>
        <source>Rippenhöhe</source>
        <translation>Hauteur de nervure</translation>
    </message>
    <message>
        <source>Erh. Brandwiderstand</source>
        <translation>Résist. au feu accrue</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>nein</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Einflussbreite</source>
        <translation>Largeur d&apos;influence</translation>
    </message>
    <message>
        <source>Plattendicke</source>
        <translation>Épaisseur de dalle</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Attikadicke</source>
        <translation>Épaisseur de l&apos;acrotère</translation>
    </message>
    <message>
        <source>nach oben</source>
        <comment>Ein Niveausprung</comment>
        <translation>vers le haut</translation>
    </message>
    <message>
        <source>nach unten</source>
        <comment>Niveausprung nach unten</comment>
        <translation>vers le bas</translation>
    </message>
    <message>
        <source>ohne</source>
        <comment>Ohne Niveausprung</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Anschluss</source>
        <translation>Raccordement</translation>
    </message>
    <message>
        <source>Anschlussart</source>
        <translation>Type de raccordement</translation>
    </message>
    <message>
        <source>Platte-Wand</source>
        <comment>Eine Anschlussart</comment>
        <translation>dalle-mur</translation>
    </message>
    <message>
        <source>Platte-Platte</source>
        <comment>Eine Anschlussart</comment>
        <translation>dalle-dalle</translation>
    </message>
    <message>
        <source>Anschlussrichtung</source>
        <translation>Direction du raccordement</translation>
    </message>
    <message>
        <source>Niveausprung</source>
        <translation>Différence de niveau</translation>
    </message>
    <message>
        <source>Belastung</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Design-Lasten</source>
        <translation>Charges de dimensionnement</translation>
    </message>
    <message>
        <source>Ständige Lasten</source>
        <translation>Charges permanentes</translation>
    </message>
    <message>
        <source>Nutzlasten</source>
        <translation>Charges utiles</translation>
    </message>
    <message>
        <source>Keine Design-Lasten</source>
        <translation>Aucune charge de dimensionnement</translation>
    </message>
    <message>
        <source>Keine ständige Last</source>
        <translation>Aucune charge permanente</translation>
    </message>
    <message>
        <source>Keine Nutzlasten</source>
        <translation>Aucune charge utile</translation>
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
        <translation>Les distances entre les %1 sont ignorées</translation>
    </message>
    <message>
        <source>Für %1 und %2 wirkt die Nutzlast der ständigen Last entgegen: für %1 ist sie nicht angesetzt, für %2 überwiegt sie, und die ständige Last ist dort günstig wirkend mit %3 angesetzt.</source>
        <translation>Pour %1 et %2, la charge utile agit à l&apos;encontre de la charge permanente&#xa0;: pour %1, elle n&apos;est pas prise en compte&#xa0;; pour %2, elle l&apos;emporte, et la charge permanente y est prise en compte comme favorable avec %3.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und ist daher nicht angesetzt.</source>
        <translation>Pour %1, la charge utile agit à l&apos;encontre de la charge permanente et n&apos;est donc pas prise en compte.</translation>
    </message>
    <message>
        <source>Für %1 wirkt die Nutzlast der ständigen Last entgegen und überwiegt; die ständige Last ist dort günstig wirkend mit %2 angesetzt.</source>
        <translation>Pour %1, la charge utile agit à l&apos;encontre de la charge permanente et l&apos;emporte&#xa0;; la charge permanente y est prise en compte comme favorable avec %2.</translation>
    </message>
    <message>
        <source>mit %1 und voller Nutzlast: %2</source>
        <translation>avec %1 et la charge utile entière&#xa0;: %2</translation>
    </message>
    <message>
        <source>mit %1 ohne Nutzlast: %2</source>
        <translation>avec %1 sans charge utile&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Elements</name>
    <message>
        <source>Projekt</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Produkt</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Bemessung</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Schnittkraftverläufe</source>
        <translation>Diagrammes des efforts internes</translation>
    </message>
    <message>
        <source>Moment</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Querkraft</source>
        <translation>Effort tranchant</translation>
    </message>
    <message>
        <source>Korbanordnung</source>
        <translation>Disposition des cages</translation>
    </message>
    <message>
        <source>Geometrie und Belastung</source>
        <translation>Géométrie et charges</translation>
    </message>
</context>
<context>
    <name>zeb::printing::LShapedReport</name>
    <message>
        <source>Ansicht</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Vue en plan</translation>
    </message>
</context>
<context>
    <name>zeb::printing::ListOfConnectors</name>
    <message>
        <source>Schematische Darstellung</source>
        <translation>Représentation schématique</translation>
    </message>
    <message>
        <source>Nr.</source>
        <comment>Ravelo-Nummer im Grundriss</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Stückliste</source>
        <translation>Nomenclature</translation>
    </message>
    <message>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Stk.</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Verlegeliste</source>
        <translation>Liste de pose</translation>
    </message>
    <message>
        <source>Lagerung</source>
        <translation>Appui</translation>
    </message>
    <message>
        <source>Ergebnisse</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>eingespannt</source>
        <comment>Art der Lagerung</comment>
        <translation>encastré</translation>
    </message>
    <message>
        <source>gelenkig</source>
        <comment>Art der Lagerung</comment>
        <translation>articulé</translation>
    </message>
    <message>
        <source>Einwirkendes Biegemoment</source>
        <translation>Moment de flexion agissant</translation>
    </message>
    <message>
        <source>Biegewiderstand</source>
        <translation>Résistance à la flexion</translation>
    </message>
    <message>
        <source>Einwirkende Querkraft</source>
        <translation>Effort tranchant agissant</translation>
    </message>
    <message>
        <source>Querkraftwiderstand</source>
        <translation>Résistance à l&apos;effort tranchant</translation>
    </message>
    <message>
        <source>Auslastung</source>
        <translation>Taux d&apos;utilisation</translation>
    </message>
    <message>
        <source>Biegebewehrung in der Platte außen</source>
        <translation>Armature de flexion extérieure de la dalle</translation>
    </message>
    <message>
        <source>Biegebewehrung innen</source>
        <translation>Armature de flexion intérieure</translation>
    </message>
    <message>
        <source>Abschnitte mit Thermischen Dämmelementen (%1)</source>
        <comment>1: Abkürzung Thermische Dämmelemente</comment>
        <translation>Tronçons avec éléments d&apos;isolation thermique (%1)</translation>
    </message>
    <message>
        <source>In den folgenden Bereichen konnte kein %1 gefunden werden: </source>
        <translation>Aucun %1 n&apos;a pu être trouvé pour les zones suivantes&#xa0;: </translation>
    </message>
    <message>
        <source>Ecke %1</source>
        <comment>1: die beiden Ränder, z. B. Rand 4/Rand 3</comment>
        <translation>Angle %1</translation>
    </message>
    <message>
        <source>Ecke</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Hinweise zu den Ergebnissen</source>
        <translation>Remarques sur les résultats</translation>
    </message>
</context>
<context>
    <name>zeb::printing::Marginals</name>
    <message>
        <source>(Entwicklerversion)</source>
        <translation>(version de développement)</translation>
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
        <translation>%1 à partir de %2</translation>
    </message>
    <message>
        <source>Dieser Bericht ist unvollständig: Er ist länger als %1 Seiten.</source>
        <translation>Ce rapport est incomplet&#xa0;: il dépasse %1 pages.</translation>
    </message>
    <message>
        <source>Nicht gedruckt: %1.</source>
        <translation>Non imprimé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>zeb::settings::MainWindow</name>
    <message>
        <source>Österreich</source>
        <translation>Autriche</translation>
    </message>
</context>
</TS>
