#ifndef QUARIX_MODEL_TEXTMODULES_H
#define QUARIX_MODEL_TEXTMODULES_H

#include <QObject>
#include <QString>
#include <QStringList>

namespace zeb::interface {

// The remark paragraphs that result pages and reports print under their
// tables, translated when the object is built. The product words are filled
// in then; the placeholders that remain keep their numbers, and callers fill
// them with further argument substitutions (the lowest number first).
class TextModules : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString usedSafetyFactors MEMBER usedSafetyFactors CONSTANT)
    Q_PROPERTY(QString designSituations MEMBER designSituations CONSTANT)
    Q_PROPERTY(QString reactionEnds MEMBER reactionEnds CONSTANT)
    Q_PROPERTY(QString averageConcreteCover MEMBER averageConcreteCover CONSTANT)
    Q_PROPERTY(QString averageConcreteCoverKonsole MEMBER averageConcreteCoverKonsole CONSTANT)
    Q_PROPERTY(QString recommendedElevationRemark MEMBER recommendedElevationRemark CONSTANT)
    Q_PROPERTY(QString expansionJointDistance MEMBER expansionJointDistance CONSTANT)
    Q_PROPERTY(QString expansionJointDistanceCorner MEMBER expansionJointDistanceCorner CONSTANT)
    Q_PROPERTY(QString fireProtectedConnectorsAreLonger MEMBER fireProtectedConnectorsAreLonger CONSTANT)
    Q_PROPERTY(QString symbolicRibsShown MEMBER symbolicRibsShown CONSTANT)
    Q_PROPERTY(QString boundaryGapKonsole MEMBER boundaryGapKonsole CONSTANT)
    Q_PROPERTY(QString maximalDistanceRV MEMBER maximalDistanceRV CONSTANT)
    Q_PROPERTY(QString maximalDistanceRVignoreDist MEMBER maximalDistanceRVignoreDist CONSTANT)
    Q_PROPERTY(QString defaultNorm MEMBER defaultNorm CONSTANT)
    Q_PROPERTY(QString possibleCollision MEMBER possibleCollision CONSTANT)
    Q_PROPERTY(QString rvaRibHeight MEMBER rvaRibHeight CONSTANT)
    Q_PROPERTY(QString maximalDistanceKragIgnoreDist MEMBER maximalDistanceKragIgnoreDist CONSTANT)
    Q_PROPERTY(QString maximalDistanceKragNotFulfilled MEMBER maximalDistanceKragNotFulfilled CONSTANT)
    Q_PROPERTY(QString referToKrag MEMBER referToKrag CONSTANT)
    Q_PROPERTY(QString limitDistanceOfReinforcement1 MEMBER limitDistanceOfReinforcement1 CONSTANT)
    Q_PROPERTY(QString limitDistanceOfReinforcement2 MEMBER limitDistanceOfReinforcement2 CONSTANT)
    Q_PROPERTY(QString referToEngineer MEMBER referToEngineer CONSTANT)
    Q_PROPERTY(QString polishRibTypeRemark MEMBER polishRibTypeRemark CONSTANT)

public:
    explicit TextModules(QObject* parent = nullptr);

    // The process-wide texts, built on the first call in the language
    // installed then; never deleted, so they outlive every QML engine. The
    // reports build texts of their own, in the catalogue installed when they
    // print.
    static TextModules* instance();

    // The remarks under a balcony's connector results, on the page and on
    // paper alike, one paragraph each: the norms, the Polish remark where the
    // catalogue translates its key, the design basis, the expansion joints
    // for the BalconyType value, the reinforcement's distance and the user's
    // responsibility.
    Q_INVOKABLE QStringList resultRemarks(int balconyType) const;

    // A label and the colon that follows it as the installed language sets
    // it: "Seite:" in German, "Page\u00a0:" in French. Every colon the
    // program appends to a translated label comes from here.
    static QString labelled(const QString& label);
    // The same for QML, where a static function cannot be called.
    Q_INVOKABLE QString withColon(const QString& label) const;

    // %1-%4: formula symbols of floor build-up, boundary load, live load and
    // boundary moment; %L5, %L6: dead-load and live-load factors.
    const QString usedSafetyFactors;
    // %1, %2: the factors of the permanent loads, %3: that of the variable
    // loads, each with two decimals.
    const QString designSituations;
    // Under the support reactions' diagrams: the two lines of each.
    const QString reactionEnds;
    // %2: the cover, %3: the governing height.
    const QString averageConcreteCover;
    // %1: the cover.
    const QString averageConcreteCoverKonsole;
    const QString forcesIncludeSafetyFactors;
    const QString forcesWithoutSafetyFactors;
    const QString recommendedElevationRemark;
    const QString designForUltimateLimitState;
    const QString deformationChecksByEngineer;
    // %1: the joint distance.
    const QString expansionJointDistance;
    // %1: distance from the corner, %2: general distance.
    const QString expansionJointDistanceCorner;
    // %2: the fire-resistance class, %3: the added length.
    const QString fireProtectedConnectorsAreLonger;
    const QString symbolicRibsShown;
    // %2: the gap in millimetres.
    const QString boundaryGapKonsole;
    // %3: maximal axis distance, %4: half of it.
    const QString maximalDistanceRV;
    // %2: maximal axis distance.
    const QString maximalDistanceRVignoreDist;
    const QString defaultNorm;
    const QString possibleCollision;
    // %2: the rib height.
    const QString rvaRibHeight;
    // %3: maximal axis distance, %4: maximal edge distance.
    const QString maximalDistanceKragIgnoreDist;
    const QString maximalDistanceKragNotFulfilled;
    // %3: the name of the line-load page.
    const QString referToKrag;
    const QString limitDistanceOfReinforcement1;
    const QString limitDistanceOfReinforcement2;
    const QString referToEngineer;
    // Stays "[polish_ribtype_remark]" unless a Polish translation replaces it.
    const QString polishRibTypeRemark;

    // The names under which the reports know two of the texts.
    const QString& loadsWithSafetyFactors = forcesIncludeSafetyFactors;
    const QString& loadsWithoutSafetyFactors = forcesWithoutSafetyFactors;

private:
    QString expansionJointRemark(int balconyType) const;
};

} // namespace zeb::interface

#endif
