/*
 * Builds the translated remark texts of an object once and assembles from them the remark list for
 * a balcony. The constructor runs the sentences through tr() and fills in the product words, using
 * the small helpers at the top for the German case that a sentence needs; values known only later
 * stay as placeholders. resultRemarks() joins the stored texts, and expansionJointRemark() picks
 * and fills the joint text from the plate constants. The texts are const, so the translator has to
 * be installed before the object is built.
 */
#include "model/TextModules.h"

#include "model/BalconyType.h"
#include "model/ConnectorName.h"
#include "model/Constants.h"
#include "sections/Units.h"

namespace zeb::interface {
namespace {

// The form without an ending. It serves as the first part of the compound "%1-Rippen", which takes
// no case ending there.
QString singular()
{
    return ConnectorName::raveloWord(false, std::string());
}

// The form that follows "des", as in "Anordnung des %1", requested with the ending "s".
QString genitive()
{
    return ConnectorName::raveloWord(false, "s");
}

// One form serves the nominative, genitive and accusative ("Die %1", "der erforderlichen %1", "auf
// die %1"), because a German plural noun can differ only in the dative.
QString plural()
{
    return ConnectorName::raveloWord(true, std::string());
}

// The form after "bei" and "zu den", which take the dative; it is requested with the additional
// ending "n".
QString pluralDative()
{
    return ConnectorName::raveloWord(true, "n");
}

// A distance in millimetres as whole metres with the unit: "6 m".
QString wholeMetres(int millimetres)
{
    // toSI turns millimetres into metres, and zero decimals round the result: 6000 gives "6", but
    // 6400 also gives "6" and 7600 gives "8". Only distances of whole metres are shown exactly.
    const BaseUnit& length = Units::instance()->length;
    // The unit name comes from the same unit object as the factor, so number and name stay in
    // step.
    return withUnit(QString::number(millimetres * length.toSI, 'f', 0), length.siName);
}

} // namespace

// arg() replaces the lowest placeholder number left, wherever it stands in the sentence. In
// averageConcreteCover the genitive therefore fills %1, although %3 comes first, and %2 and %3
// remain for the caller. Where two words are filled in, as in maximalDistanceRV, plural() takes %1
// and genitive() %2, which leaves %3 and %4. A translation may reorder placeholders but must keep
// their numbers, and a new product word needs a number below those left for callers.
TextModules::TextModules(QObject* parent)
    : QObject(parent)
    , usedSafetyFactors(tr("Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (%1) sowie für die "
                           "vertikalen Randlasten (%2) den Wert %L5 oder, wo sie entlasten, den Wert %L7 und für die "
                           "Verkehrslast (%3) und die Randmomente (%4) den Wert %L6."))
    , designSituations(tr("Jeder Abschnitt ist für die betragsgrößten Schnittkräfte aller Bemessungssituationen "
                          "bemessen: die ständigen Lasten mit %1 oder, wo sie entlasten, mit %2, die Verkehrslast und "
                          "die Randmomente je mit %3 oder nicht vorhanden."))
    , reactionEnds(tr("Die Linien zeigen an jedem Punkt den größten und den kleinsten Wert über alle "
                      "Bemessungssituationen: ausgezogen den betragsgrößeren, gestrichelt den anderen."))
    , averageConcreteCover(tr("In Bezug auf die maßgebende Querschnittshöhe von %3 beträgt die Betondeckung bei "
                              "mittiger Anordnung des %1 mindestens %2.",
        "1: Ravelos, 2: eine Formel, 3: eine Höhe")
                               .arg(genitive()))
    , averageConcreteCoverKonsole(tr("Die seitliche Betondeckung beträgt %1.", "1: eine Formel "))
    , forcesIncludeSafetyFactors(
          tr("Schnittkräfte enthalten die Teilsicherheitsbeiwerte laut %1.", "1=Norm").arg(defaultNormName()))
    , forcesWithoutSafetyFactors(
          tr("Alle Schnittkräfte ohne Teilsicherheitsbeiwerte laut %1.", "1=Norm").arg(defaultNormName()))
    , recommendedElevationRemark(tr("Die empfohlene Überhöhung gleicht nur die Verformung des %1 aus. Der Nachweis "
                                    "der Gesamtverformung der Platte ist von der Tragwerksplanung zu führen.")
                                     .arg(genitive()))
    , designForUltimateLimitState(
          tr("Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit.").arg(plural()))
    , deformationChecksByEngineer(tr("Die Nachweise der Verformung der Platte und der angrenzenden "
                                     "Stahlbetonbauteile sind von der Tragwerksplanung zu führen."))
    , expansionJointDistance(tr("Der empfohlene maximale Abstand der Dehnfugen beträgt %1. Auf Anfrage kann der "
                                "Abstand der Dehnfugen für jeden Anwendungsfall individuell abgestimmt werden."))
    , expansionJointDistanceCorner(
          tr("Der empfohlene maximale Abstand der Dehnfugen vom Eckpunkt beträgt %1. Weitere Dehnfugen empfehlen wir "
             "in einem Abstand von max. %2. Auf Anfrage kann der Abstand der Dehnfugen für jeden Anwendungsfall "
             "individuell abgestimmt werden.",
              "1=Abstand Dehnfuge vom Eckpunkt, 2=Abstand Dehnfugen allgemein"))
    // "Ausführung" and "länger" carry decomposed umlauts (letter + U+0308);
    // the catalogues hold the same bytes.
    , fireProtectedConnectorsAreLonger(tr("Die %1 in der Ausfu\xcc\x88hrung %2 sind aufgrund der seitlichen "
                                          "Brandschutzplatten um %3\xc2\xa0mm la\xcc\x88nger.")
                                           .arg(plural()))
    , symbolicRibsShown(tr("Die dargestellten U-Profile zeigen die Ausrichtung des %1 an, entsprechen aber nicht dem "
                           "Ergebnis der Bemessung.")
                            .arg(genitive()))
    , boundaryGapKonsole(tr("Die %1 müssen in einem Abstand von %2\xc2\xa0mm zum oberen und unteren Rand der Konsole "
                            "eingebaut werden.")
                             .arg(plural()))
    , maximalDistanceRV(tr("Der maximale Achsabstand der %1 beträgt %3. Der maximale Abstand von der Mitte des %2 "
                           "zum freien Rand beträgt %4.",
        "1=Zezudero, 2=Ravelos")
                            .arg(plural(), genitive()))
    , maximalDistanceRVignoreDist(
          tr("Der maximale Achsabstand der %1 beträgt auf Basis ihrer Auslastung %2.", "1=Zezudero, 2=Wert Auslastung")
              .arg(plural()))
    , defaultNorm(ConnectorName::mainNorms())
    , possibleCollision(tr("Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten."))
    , rvaRibHeight(tr("Die Standardausführung des %1 ist nur für eine Rippenhöhe von %2 verfügbar.", "1=Ravelos")
                       .arg(connectorTypeH() + QLatin1Char('-') + genitive()))
    , maximalDistanceKragIgnoreDist(
          tr("Es können bei überwiegender Querkraftbelastung Verformungen quer zu den %1 auftreten und zu "
             "ungleichmäßiger Belastung der einzelnen Rippen führen. Um dies zu verhindern sollte ihr maximaler "
             "Achsabstand %3 und der Abstand von der Mitte des %2 zum freien Rand %4 betragen. Bei größeren "
             "Abständen muss die Verformung der Platte in Querrichtung konstruktiv verhindert werden.",
              "1=Zezuderon ,2=Ravelos, 3=Achsabstand, 4=Randabstand")
              .arg(pluralDative())
              .arg(genitive()))
    , maximalDistanceKragNotFulfilled(
          tr("Falls die maximalen Abstände nicht eingehalten werden, können bei überwiegender Querkraftbelastung "
             "Verformungen der Platte quer zu den %1 auftreten und zu ungleichmäßiger Belastung der einzelnen "
             "Rippen führen. In diesem Fall muss die Verformung der Platte konstruktiv verhindert werden.",
              "1=Zezuderon")
              .arg(pluralDative()))
    , referToKrag(tr("Die Bemessung der erforderlichen %1 erfolgt für den Grenzzustand der Tragfähigkeit. Die "
                     "resultierende Verformung aus der Verdrehung des %2 kann mit dem Modul %3 berechnet werden. Die "
                     "Nachweise der Gesamtverformung der Platte und der angrenzenden Stahlbetonteile ist von der "
                     "Tragwerksplanung zu führen.",
        "1=Zezudero, 2=Raveloes, 3=Modul VX4N")
                      .arg(plural())
                      .arg(genitive()))
    , limitDistanceOfReinforcement1(
          tr("Der maximale lichte Abstand zwischen der Anschlussbewehrung und der angeschweißten Bewehrung der "
             "%1-Rippen ist lt. ÖNORM EN 1992-1-1 Pkt. 8.7.2 (3) zu begrenzen.",
              "1=Ravelo")
              .arg(singular()))
    , limitDistanceOfReinforcement2(
          tr("Darauf ist besonders bei %1 mit geringer Rippenanzahl zu achten.", "1=Zezuderon").arg(pluralDative()))
    , referToEngineer(tr("Das statische Gesamtkonzept muss vom Benutzer auf Plausibilität geprüft werden! Die "
                         "Berechnungsergebnisse beziehen sich lediglich auf die %1.",
        "1=Artikel (die) 2=Zezudero")
                          .arg(plural()))
    , polishRibTypeRemark(tr("[polish_ribtype_remark]",
          "Translate into Polish only. Under the national technical approval, single-rib elements are marked RWA "
          "or RWM, while RVA and RVM designate one-metre elements: single-rib elements are therefore ordered as RWM "
          "instead of RVM, or RWA instead of RVA, with the rest of the designation unchanged."))
{
}

TextModules* TextModules::instance()
{
    // A local static is initialised once, even when several threads make the first call together.
    // If that call comes before a translator is installed, the German source texts stay for the
    // rest of the process.
    static TextModules* const texts = new TextModules();
    return texts;
}

QString TextModules::labelled(const QString& label)
{
    // The label is inserted after the translation, so one catalogue entry covers all labels, and
    // the label itself must already be translated. tr() runs on each call here, so the colon
    // follows a later change of language, which the stored texts do not.
    return tr("%1:", "1: eine Bezeichnung, gefolgt von ihrem Doppelpunkt").arg(label);
}

QString TextModules::withColon(const QString& label) const
{
    return labelled(label);
}

// Returns five paragraphs, or six with the Polish remark. That remark comes second and moves the
// later ones down by one, so a paragraph's position does not identify it.
QStringList TextModules::resultRemarks(int balconyType) const
{
    QStringList paragraphs{defaultNorm};
    // tr() returns its source text when the catalogue has no translation, so an unchanged key
    // means that there is nothing to print. The literal must match the one in the constructor
    // exactly; otherwise the bare key would appear among the remarks.
    if (polishRibTypeRemark != QStringLiteral("[polish_ribtype_remark]"))
        paragraphs << polishRibTypeRemark;
    // + binds more tightly than <<, so the texts joined with blanks form one paragraph, and each
    // << starts a new one. The leading blank is part of the paragraph's text.
    paragraphs << QLatin1Char(' ') + designForUltimateLimitState + QLatin1Char(' ') + deformationChecksByEngineer
               << expansionJointRemark(balconyType)
               << limitDistanceOfReinforcement1 + QLatin1Char(' ') + limitDistanceOfReinforcement2
               << referToEngineer;
    return paragraphs;
}

// A balcony with a corner gets the distance from the corner and the one
// between joints; a loggia the shorter one alone, any other the longer one.
QString TextModules::expansionJointRemark(int balconyType) const
{
    const constants::Plate& plate = Constants::instance()->plate;
    const QString corner = wholeMetres(plate.expansionJointDistanceCorner());
    const QString general = wholeMetres(plate.expansionJointDistance());
    // The type arrives as a plain int, so a value outside the enumeration is possible; it falls to
    // the default branch and gets the general distance without an error.
    switch (balconyType) {
    case BalconyType::INNERCORNER:
    case BalconyType::LSHAPE:
        // The call with two arguments fills %1 and %2 in one step, so their order matters: corner
        // distance first. arg() returns a new string, and the stored text keeps its placeholders
        // for the next call.
        return expansionJointDistanceCorner.arg(corner, general);
    case BalconyType::LOGGIA:
        // The corner distance is used here in the text that names no corner, because a loggia gets
        // the shorter spacing.
        return expansionJointDistance.arg(corner);
    default:
        return expansionJointDistance.arg(general);
    }
}

} // namespace zeb::interface
