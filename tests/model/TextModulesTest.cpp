/*
 * Pins the German remark texts and the way they are exposed. allTexts() lists the fields as lines
 * of text, which are compared byte for byte with a reference file read by readFile(). Further
 * tests fill the placeholders that remain, and check the Unicode form of the umlauts, the QML
 * properties, the alternative field names and the shared instance. No translator is installed
 * here, so the source texts themselves are what is compared.
 */
#include "model/TextModules.h"

#include "ProjectTrees.h"

#include <QFile>
#include <QMetaProperty>
#include <QStringList>
#include <gtest/gtest.h>

using zeb::interface::TextModules;

namespace {

// Every text in declaration order, one "name: text" line each.
QString allTexts(const TextModules& t)
{
    // The rows are kept by hand and their order is the order of lines in the reference, so a text
    // takes part in the comparison only once it has a row here and a line there. The pointers
    // refer into t, which must live until the text is built.
    const std::pair<const char*, const QString*> texts[] = {{"usedSafetyFactors", &t.usedSafetyFactors},
        {"averageConcreteCover", &t.averageConcreteCover},
        {"averageConcreteCoverKonsole", &t.averageConcreteCoverKonsole},
        {"forcesIncludeSafetyFactors", &t.forcesIncludeSafetyFactors},
        {"forcesWithoutSafetyFactors", &t.forcesWithoutSafetyFactors},
        {"recommendedElevationRemark", &t.recommendedElevationRemark},
        {"designForUltimateLimitState", &t.designForUltimateLimitState},
        {"deformationChecksByEngineer", &t.deformationChecksByEngineer},
        {"expansionJointDistance", &t.expansionJointDistance},
        {"expansionJointDistanceCorner", &t.expansionJointDistanceCorner},
        {"fireProtectedConnectorsAreLonger", &t.fireProtectedConnectorsAreLonger},
        {"symbolicRibsShown", &t.symbolicRibsShown}, {"boundaryGapKonsole", &t.boundaryGapKonsole},
        {"maximalDistanceRV", &t.maximalDistanceRV}, {"maximalDistanceRVignoreDist", &t.maximalDistanceRVignoreDist},
        {"defaultNorm", &t.defaultNorm}, {"possibleCollision", &t.possibleCollision},
        {"rvaRibHeight", &t.rvaRibHeight}, {"maximalDistanceKragIgnoreDist", &t.maximalDistanceKragIgnoreDist},
        {"maximalDistanceKragNotFulfilled", &t.maximalDistanceKragNotFulfilled}, {"referToKrag", &t.referToKrag},
        {"limitDistanceOfReinforcement1", &t.limitDistanceOfReinforcement1},
        {"limitDistanceOfReinforcement2", &t.limitDistanceOfReinforcement2},
        {"referToEngineer", &t.referToEngineer}, {"polishRibTypeRemark", &t.polishRibTypeRemark}};
    QString text;
    for (const auto& [name, value] : texts)
        text += QString::fromLatin1(name) + QStringLiteral(": ") + *value + QLatin1Char('\n');
    return text;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // Opened without the Text flag, so line ends are not converted and the bytes stay as stored. A
    // file that can't be opened gives an empty array, which the caller has to tell apart from real
    // content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The reference holds the German source texts with the product words filled
// in, byte for byte (decomposed umlauts included).
TEST(TextModules, GermanTextsWithoutTranslatorMatchTheReference)
{
    const QString reference = QString::fromStdString(quarix::test::sourceTree() + "/tests/model/golden/TextModules.txt");
    const QByteArray actual = allTexts(TextModules()).toUtf8();
    const QByteArray expected = readFile(reference);
    // Stops here, so that a reference that could not be read is reported as missing and not as a
    // difference in every line.
    ASSERT_FALSE(expected.isEmpty()) << "missing " << reference.toStdString();
    if (actual != expected) {
        // On a difference the actual text is left beside the reference for a diff, replacing the
        // one from an earlier run.
        QFile fail(reference + QStringLiteral(".fail"));
        if (fail.open(QIODevice::WriteOnly))
            fail.write(actual);
    }
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

TEST(TextModules, FireProtectionRemarkKeepsItsDecomposedUmlauts)
{
    const TextModules texts;
    // The bytes cc 88 are U+0308, the combining diaeresis, placed after a plain u. Written as
    // escapes, they survive an editor that normalises the source. A hex escape runs on over hex
    // digits, which works here only because h and n are none; a letter from a to f would need a
    // split literal.
    EXPECT_TRUE(texts.fireProtectedConnectorsAreLonger.contains(QString::fromUtf8("Ausfu\xcc\x88hrung")));
    EXPECT_TRUE(texts.fireProtectedConnectorsAreLonger.contains(QString::fromUtf8("la\xcc\x88nger")));
    // QString compares code units without normalising, so the precomposed ü does not match the
    // pair of u and diaeresis. This fails once the text is changed to the composed form.
    EXPECT_FALSE(texts.fireProtectedConnectorsAreLonger.contains(QString::fromUtf8("Ausführung")));
}

TEST(TextModules, RemainingPlaceholdersAreFilledLowestFirst)
{
    const TextModules texts;
    // The overload with two arguments fills the two lowest placeholders in one go.
    EXPECT_EQ(texts.maximalDistanceRV.arg("1.20 m", "0.60 m"),
        QString::fromUtf8("Der maximale Achsabstand der Kragplattenanschlüsse beträgt 1.20 m. Der maximale Abstand "
                          "von der Mitte des Kragplattenanschlusses zum freien Rand beträgt 0.60 m."));
    // Each arg() fills the lowest number still left, so the calls follow the numbering and not the
    // reading order. The last value, 0.8, appears as 0.80 before the 1.50 that was passed ahead of
    // it. Renumbering the placeholders in a text would swap values without any error.
    EXPECT_EQ(texts.usedSafetyFactors.arg("a").arg("b").arg("c").arg("d").arg(1.35, 0, 'f', 2).arg(1.5, 0, 'f', 2)
                  .arg(0.8, 0, 'f', 2),
        QString::fromUtf8("Die verwendeten Teilsicherheitsbeiwerte haben für den Fußbodenaufbau (a) sowie für die "
                          "vertikalen Randlasten (b) den Wert 1.35 oder, wo sie entlasten, den Wert 0.80 und für die "
                          "Verkehrslast (c) und die Randmomente (d) den Wert 1.50."));
}

TEST(TextModules, ConstantPropertiesInMemberOrder)
{
    // Not the same set as the rows in allTexts(): designForUltimateLimitState, for example, is a
    // field with a text but no property. QML and the meta-object see only the names listed here.
    const QStringList expected{"usedSafetyFactors", "designSituations", "reactionEnds", "averageConcreteCover", "averageConcreteCoverKonsole",
        "recommendedElevationRemark", "expansionJointDistance", "expansionJointDistanceCorner",
        "fireProtectedConnectorsAreLonger", "symbolicRibsShown", "boundaryGapKonsole", "maximalDistanceRV",
        "maximalDistanceRVignoreDist", "defaultNorm", "possibleCollision", "rvaRibHeight",
        "maximalDistanceKragIgnoreDist", "maximalDistanceKragNotFulfilled", "referToKrag",
        "limitDistanceOfReinforcement1", "limitDistanceOfReinforcement2", "referToEngineer", "polishRibTypeRemark"};
    const TextModules texts;
    const QMetaObject* meta = texts.metaObject();
    QStringList names;
    // Starts behind the properties inherited from QObject, which would otherwise put objectName
    // first.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        EXPECT_TRUE(property.isConstant()) << property.name();
        EXPECT_FALSE(property.isWritable()) << property.name();
        names << QString::fromLatin1(property.name());
    }
    EXPECT_EQ(names, expected);
    EXPECT_EQ(texts.property("rvaRibHeight").toString(), texts.rvaRibHeight);
}

TEST(TextModules, ReportNamesReadTheSameTexts)
{
    const TextModules texts;
    // Addresses are compared, not texts: the second name has to be the same object, and a copy
    // with equal text would fail.
    EXPECT_EQ(&texts.loadsWithSafetyFactors, &texts.forcesIncludeSafetyFactors);
    EXPECT_EQ(&texts.loadsWithoutSafetyFactors, &texts.forcesWithoutSafetyFactors);
}

TEST(TextModules, InstanceIsOneParentlessObject)
{
    TextModules* texts = TextModules::instance();
    // An assertion, because the pointer is dereferenced below.
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts, TextModules::instance());
    EXPECT_EQ(texts->parent(), nullptr);
}
