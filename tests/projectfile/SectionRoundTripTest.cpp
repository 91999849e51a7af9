/*
 * Round-trip tests for the sections of a project file. The fixture fills one object per section
 * and joins their written sections into a single text. Apart from the L-shaped case, which writes
 * its own section, the tests read that shared text into a fresh object and compare the values with
 * the source or with literals. Many also attach a signal log before reading, so both the set of
 * change signals and their order are part of what is pinned. Changing a reader's order of setters
 * can therefore fail a test even when the values arrive intact.
 */
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"

#include "sections/SectionStreams.h"
#include "projectfile/SignalLog.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace zeb::interface;

namespace {

// One object of every section, each holding values other than its defaults,
// written into one text as a project file holds them.
class SectionRoundTrip : public testing::Test
{
protected:
    // GoogleTest builds a new fixture and calls this before each test, so a test may alter these
    // objects without affecting another.
    void SetUp() override
    {
        project.setType("cantilever");
        // The name holds a non-ASCII letter, so the comparison in the Project test also covers its
        // encoding on the way out and back.
        project.setName(QString::fromUtf8("Wohnanlage Süd"));
        project.setRemark("Achse B-C");
        project.setTypeName("Kragbalkon");
        project.setComputed(true);

        parameters.setUseDefaultStiffnesses(false);
        parameters.setSpringStiffness(300000.0);
        parameters.setRotationStiffness(12500.0);
        parameters.setColumnStiffness(450000.0);

        // Type 1 is what the RectangularGeometry test expects back as BalconyType::LOGGIA.
        fillGeometry(geometry, 1);

        material.setConcreteType("C30/37");
        material.setEModulConcrete(33000.0);
        material.setYieldStressConcrete(20.0);
        material.setAvgTensileStrengthConcrete(2.9);
        material.setSteelType("B 550");
        material.setYieldStressSteel(478.0);

        load.setNumBoundaries(4);
        load.setLoadedBoundary(QVariantList{true, true, true, true});
        load.setDeadWeight(2500.0);
        load.writeCoverWeight(1.5);
        load.writeLiveLoad(4.0);
        // Only boundaries 1 and 3 get a load and only boundary 2 a moment. The untouched ones
        // count as 0, which is why the Loads test looks for "{ 0 5 0 2.5 }".
        load.setBoundaryLoad(1, 5.0);
        load.setBoundaryLoad(3, 2.5);
        load.setBoundaryMoment(2, -1.25);

        settings.setOutside(true);
        settings.setFireProtection(true);
        settings.setSimplySupported(true);
        settings.setCustomEPSHeight(true);
        settings.setHeight(220);
        settings.setThickness(120);
        settings.setProfileDist(160);
        settings.setProfileDistAlt(180);
        settings.setType("DUS");

        intervals.setNumBoundaries(2);
        // Only boundary 0 of the two is filled, with three entries in each list. Boundary 1 stays
        // as setNumBoundaries left it, so comparing the whole containers also covers an unfilled
        // boundary.
        intervals.setLengths(0, QVariantList{1000, 500, 250});
        intervals.setTypes(0, QVariantList{"MV", "V", "CORNER"});
        intervals.setAlts(0, QVariantList{false, true, false});
        intervals.setRibHeights(0, QVariantList{160, 180, 160});

        reactions.setNumBoundaries(2);
        // Here boundary 1 is filled and boundary 0 is left alone, so values that slipped to the
        // wrong boundary would show up in the comparison.
        reactions.setX(1, QVariantList{0.0, 0.5, 1.0});
        reactions.setQ(1, QVariantList{12.5, 13.0, 12.5});
        reactions.setM(1, QVariantList{-20.0, -21.5, -20.0});

        // The text is a snapshot, so it has to be built after all setters; a later change to an
        // object does not reach it. Since it holds all eight sections, every reader must pick out
        // its own among the others.
        text = sectionOf(project) + sectionOf(parameters) + sectionOf(geometry) + sectionOf(material) + sectionOf(load)
            + sectionOf(settings) + sectionOf(intervals) + sectionOf(reactions);
    }

    // Every stored value of the geometry section differs from its default.
    static void fillGeometry(BalconyGeometry& shape, int balconyType)
    {
        shape.setBalconyType(balconyType);
        shape.setThicknessOut(180);
        shape.setThicknessIn(200);
        shape.setThicknessPlate(220);
        shape.setLength1(4000);
        shape.setLength2(2500);
        shape.setWidth1(1800);
        shape.setWidth2(1200);
        shape.setExtLeft(300);
        shape.setExtRight(350);
        shape.setExtTop(400);
        shape.setExtBottom(450);
        shape.setWithExtLeft(true);
        shape.setWithExtRight(true);
        shape.setWithExtTop(true);
        shape.setWithExtBottom(true);
        shape.setConnType("PW");
        shape.setConnUpDown(-1);
        shape.setLevelChange(40);
        shape.setSuppWidth(240);
        // Both vectors are sized from the shape's own boundary count. The unchecked indexes 1 and
        // 2 below mean that the shape must have at least three boundaries.
        const auto count = static_cast<std::size_t>(shape.numBoundaries());
        std::vector<bool> corners(count, false);
        corners[1] = true;
        std::vector<std::vector<double>> columns(count);
        columns[2] = {0.25, 0.5};
        shape.replaceCornerColumns(corners);
        shape.replaceBoundaryColumns(columns);
    }

    // The geometry's properties that its section stores and its reader
    // applies; the balcony type stays the reading page's own.
    static void expectSameStoredGeometry(const BalconyGeometry& read, const BalconyGeometry& written)
    {
        // These properties are left out of the comparison. Any other property added to
        // BalconyGeometry is compared automatically, so one that is not stored must be listed
        // here.
        const QStringList derived = {"boundaryMap", "possibleCornerColumns", "possibleBoundaryColumns", "balconyType"};
        const QMetaObject* type = &BalconyGeometry::staticMetaObject;
        // Starting at propertyOffset() skips what QObject declares, such as objectName. The base
        // class's meta-object is used, so properties declared by a derived shape are not visited.
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            if (!derived.contains(property.name())) {
                EXPECT_EQ(property.read(&read), property.read(&written)) << property.name();
            }
        }
    }

    Project project;
    CalculationParameters parameters;
    RectangularGeometry geometry;
    Material material;
    BalconyLoad load;
    ConnectorSettings settings;
    ConnectorIntervalsContainer intervals;
    SupportReactions reactions;
    // The joined sections of all eight objects above, which most tests read from.
    std::string text;
};

} // namespace

TEST_F(SectionRoundTrip, Project)
{
    Project fresh;
    fresh.setType("cantilever");
    // Attached after setType(), so a signal from that call cannot appear in the expected list.
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    EXPECT_EQ(fresh.name(), project.name());
    EXPECT_EQ(fresh.remark(), project.remark());
    EXPECT_TRUE(fresh.computed());
    EXPECT_EQ(fresh.typeName(), QString()) << "the type name is written only";
    EXPECT_EQ(emitted.names, QStringList({"nameChanged", "remarkChanged", "computedChanged"}));
}

TEST_F(SectionRoundTrip, CalculationParameters)
{
    CalculationParameters fresh;
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    EXPECT_FALSE(fresh.useDefaultStiffnesses());
    EXPECT_EQ(fresh.springStiffness(), 300000.0);
    EXPECT_EQ(fresh.rotationStiffness(), 12500.0);
    EXPECT_EQ(fresh.columnStiffness(), 450000.0);
    // The order counts: the flag's signal comes after the three stiffnesses, although SetUp sets
    // the flag first.
    EXPECT_EQ(emitted.names, QStringList({"springStiffnessChanged", "rotationStiffnessChanged",
                                 "columnStiffnessChanged", "useDefaultStiffnessesChanged"}));
}

TEST_F(SectionRoundTrip, RectangularGeometry)
{
    RectangularGeometry fresh;
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    expectSameStoredGeometry(fresh, geometry);
    // The fresh object was given no type and reading leaves it UNKNOWN, while the type from the
    // text is available through balconyTypeInFile().
    EXPECT_EQ(fresh.balconyType(), BalconyType::UNKNOWN);
    EXPECT_EQ(fresh.balconyTypeInFile(), BalconyType::LOGGIA);
    EXPECT_EQ(fresh.cornerColumns(), geometry.cornerColumns());
    EXPECT_EQ(fresh.boundaryColumns(), geometry.boundaryColumns());
    // balconyTypeChanged leads the list even though balconyType() itself stays UNKNOWN. The four
    // withExt flags are signalled before the four ext lengths, the reverse of the order in
    // fillGeometry.
    EXPECT_EQ(emitted.names,
        QStringList({"balconyTypeChanged", "thicknessOutChanged", "thicknessInChanged", "thicknessPlateChanged",
            "length1Changed", "length2Changed", "width1Changed", "width2Changed", "withExtLeftChanged",
            "withExtRightChanged", "withExtTopChanged", "withExtBottomChanged", "extLeftChanged", "extRightChanged",
            "extTopChanged", "extBottomChanged", "cornerColumnsChanged", "boundaryColumnsChanged", "connTypeChanged",
            "connUpDownChanged", "levelChangeChanged", "suppWidthChanged"}));
}

// The page's own balcony type stays whatever the file names; the file's
// is kept aside for the page to tell.
TEST_F(SectionRoundTrip, LShapedGeometry)
{
    LShapedGeometry written;
    fillGeometry(written, BalconyType::RECTANGULAR);
    LShapedGeometry fresh;
    fresh.setBalconyType(BalconyType::LSHAPE);
    // Created after setBalconyType(), so the count covers only what reading emits. qOverload is
    // needed to choose the int version of the signal.
    QSignalSpy types(&fresh, qOverload<int>(&BalconyGeometry::balconyTypeChanged));
    ASSERT_TRUE(readFrom(fresh, sectionOf(written)));
    expectSameStoredGeometry(fresh, written);
    EXPECT_EQ(fresh.cornerColumns(), written.cornerColumns());
    EXPECT_EQ(fresh.boundaryColumns(), written.boundaryColumns());
    EXPECT_EQ(fresh.balconyType(), BalconyType::LSHAPE);
    EXPECT_EQ(fresh.balconyTypeInFile(), BalconyType::RECTANGULAR);
    // The signal is emitted once although the type did not change, and it carries the object's own
    // LSHAPE, not the RECTANGULAR from the text. The assertion also guards the at(0) access that
    // follows.
    ASSERT_EQ(types.count(), 1);
    EXPECT_EQ(types.at(0).at(0).toInt(), BalconyType::LSHAPE);
}

TEST_F(SectionRoundTrip, Material)
{
    Material fresh;
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    // Compares the debug() output of both objects, so a field is covered here only as far as that
    // output includes it.
    EXPECT_EQ(fresh.debug(), material.debug());
    EXPECT_EQ(emitted.names, QStringList({"concreteTypeChanged", "eModulConcreteChanged", "yieldStressConcreteChanged",
                                 "avgTensileStrengthConcreteChanged", "steelTypeChanged", "yieldStressSteelChanged"}));
}

TEST_F(SectionRoundTrip, Loads)
{
    EXPECT_NE(text.find(keyLine("boundaryLoad", "{ 0 5 0 2.5 }")), std::string::npos);
    BalconyLoad fresh;
    // The boundary count and loaded flags are set to match the source before reading, and before
    // the log is attached so that their signals stay out of it. The intervals test below, by
    // contrast, takes its count from the text.
    fresh.setNumBoundaries(4);
    fresh.setLoadedBoundary(QVariantList{true, true, true, true});
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    EXPECT_EQ(fresh.deadWeight(), 2500.0);
    EXPECT_EQ(fresh.coverWeight(), 1.5);
    EXPECT_EQ(fresh.liveLoad(), 4.0);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(fresh.getBoundaryLoad(b), load.getBoundaryLoad(b)) << "boundary " << b;
        EXPECT_EQ(fresh.getBoundaryMoment(b), load.getBoundaryMoment(b)) << "boundary " << b;
    }
    // boundaryLoadChanged is expected once, although both loads and a moment were restored; no
    // separate signal for moments is in the list.
    EXPECT_EQ(emitted.names,
        QStringList({"deadWeightChanged", "coverWeightChanged", "liveLoadChanged", "boundaryLoadChanged"}));
}

TEST_F(SectionRoundTrip, ConnectorSettings)
{
    ConnectorSettings fresh;
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    EXPECT_EQ(fresh.debug(), settings.debug());
    // Nine signals, one for each setting made in SetUp and in the same order.
    EXPECT_EQ(emitted.names,
        QStringList({"outsideChanged", "fireProtectionChanged", "simplySupportedChanged", "customEPSHeightChanged",
            "heightChanged", "thicknessChanged", "profileDistChanged", "profileDistAltChanged", "typeChanged"}));
}

TEST_F(SectionRoundTrip, ConnectorIntervals)
{
    ConnectorIntervalsContainer fresh;
    ASSERT_TRUE(readFrom(fresh, text));
    EXPECT_EQ(fresh.numBoundaries(), 2) << "the count is the file's";
    EXPECT_EQ(fresh.lengths(), intervals.lengths());
    EXPECT_EQ(fresh.types(), intervals.types());
    EXPECT_EQ(fresh.alts(), intervals.alts());
    EXPECT_EQ(fresh.ribHeights(), intervals.ribHeights());
}

TEST_F(SectionRoundTrip, SupportReactions)
{
    SupportReactions fresh;
    SignalLog emitted(&fresh);
    ASSERT_TRUE(readFrom(fresh, text));
    EXPECT_EQ(fresh.positions(), reactions.positions());
    EXPECT_EQ(fresh.forces(), reactions.forces());
    EXPECT_EQ(fresh.moments(), reactions.moments());
    // Positions, forces and moments arrive together under a single listsChanged, so a reader that
    // announced each list separately would fail here.
    EXPECT_EQ(emitted.names, QStringList({"listsChanged"}));
}
