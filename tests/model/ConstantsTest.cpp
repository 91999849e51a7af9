/*
 * Pins the fixed values and lookup functions for connector geometry, distances, reinforcement,
 * plates and safety factors. Most lookups are called as static functions of their group, while the
 * variants meant for QML are reached through the one shared Constants object. The last tests check
 * how that object presents its groups as Qt properties. Nothing here writes to it, so the tests
 * can run in any order.
 */
#include "model/Constants.h"
#include "model/constants/Insulation.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QVariantList>

#include <stdexcept>

namespace zeb::interface {
namespace {

using constants::ConnectorGeometry;

const Constants& constantsObject()
{
    return *Constants::instance();
}

// Computes the expected row for rib elements: centres 100 apart and symmetric about zero. Three
// ribs start at -50 * 2 = -100 and give -100, 0, 100; zero ribs give an empty row.
std::vector<int> ribElementRow(int numRibs)
{
    std::vector<int> row;
    for (int i = 0; i < numRibs; ++i)
        row.push_back(-50 * (numRibs - 1) + 100 * i);
    return row;
}

TEST(Constants, standardRibCentres)
{
    // The index is the number of ribs. Both 0 and 11 ribs give an empty list, so a count above the
    // largest known one raises no error here, unlike in the distance functions below.
    const std::vector<std::vector<int>> expected{
        {},
        {0},
        {-300, 300},
        {-300, 0, 300},
        {-400, -100, 100, 400},
        {-400, -200, 0, 200, 400},
        {-400, -200, -100, 100, 200, 400},
        {-400, -300, -100, 0, 100, 300, 400},
        {-400, -300, -200, -100, 100, 200, 300, 400},
        {-400, -300, -200, -100, 0, 100, 200, 300, 400},
        {-450, -350, -250, -150, -50, 50, 150, 250, 350, 450},
        {},
    };
    for (unsigned ribs = 0; ribs < expected.size(); ++ribs)
        EXPECT_EQ(ConnectorGeometry::centerRibDistances(ribs, false), expected[ribs]) << ribs << " ribs";
}

TEST(Constants, ribElementCentres)
{
    EXPECT_EQ(ConnectorGeometry::centerRibDistances(1, true), std::vector<int>{0});
    EXPECT_EQ(ConnectorGeometry::centerRibDistances(2, true), (std::vector<int>{-50, 50}));
    EXPECT_EQ(ConnectorGeometry::centerRibDistances(3, true), (std::vector<int>{-100, 0, 100}));
    for (int ribs = 0; ribs <= 10; ++ribs)
        EXPECT_EQ(ConnectorGeometry::centerRibDistances(ribs, true), ribElementRow(ribs)) << ribs << " ribs";
    EXPECT_TRUE(ConnectorGeometry::centerRibDistances(11, true).empty());
    EXPECT_TRUE(ConnectorGeometry::centerRibDistances(1000, true).empty());
}

// The plain lookup works in millimetres: an outer centre of -400 becomes -0.4 metres. The variant
// for QML wraps the same integers in a QVariantList.
TEST(Constants, ribCentresInMetresAndForQml)
{
    const std::vector<double> metres = ConnectorGeometry::centerRibDistancesSI(4, false);
    ASSERT_EQ(metres.size(), 4u);
    EXPECT_DOUBLE_EQ(metres[0], -0.4);
    EXPECT_DOUBLE_EQ(metres[1], -0.1);
    EXPECT_DOUBLE_EQ(metres[3], 0.4);
    EXPECT_EQ(constantsObject().connectorGeometry.getCenterRibDistances(2, true), QVariant(QVariantList{-50, 50}));
}

// The values agree with half the element width, minus the outermost rib centre, minus half the
// profile width of 30. Two standard ribs give 500 - 300 - 15 = 185, and ten give 500 - 450 - 15 =
// 35. For rib elements, 100 wide, it is 50 - 15 = 35 whatever the count. Zero ribs count like one.
TEST(Constants, profileEdgeToBoundaryDistance)
{
    const std::pair<unsigned, int> standard[] = {{0, 485}, {1, 485}, {2, 185}, {3, 185}, {4, 85},
                                                 {5, 85},  {8, 85},  {9, 85},  {10, 35}};
    for (const auto& [ribs, distance] : standard)
        EXPECT_EQ(ConnectorGeometry::profileEdgeToBoundaryDistance(ribs, false), distance) << ribs << " ribs";
    for (unsigned ribs = 0; ribs <= 10; ++ribs)
        EXPECT_EQ(ConnectorGeometry::profileEdgeToBoundaryDistance(ribs, true), 35) << ribs << " ribs";
    EXPECT_EQ(constantsObject().connectorGeometry.getProfileEdgeToBoundaryDistance(3, false), 185);
}

TEST(Constants, moreThanTenRibsIsALogicError)
{
    for (bool ribType : {false, true}) {
        try {
            ConnectorGeometry::profileEdgeToBoundaryDistance(11, ribType);
            // Reached when the call returns normally, which would otherwise let the test pass
            // without checking anything.
            ADD_FAILURE() << "no exception";
        } catch (const std::logic_error& error) {
            // The message is compared word for word, so any edit to its text has to be made here
            // as well.
            EXPECT_STREQ(error.what(), "Number of ribs large than 10 unknown.");
        }
        EXPECT_THROW(constants::ConnectorDistance::maxDistance(11, ribType, 200), std::logic_error);
        EXPECT_THROW(constants::ConnectorDistance::maxDistance(1000, ribType, 200), std::logic_error);
    }
}

// The results equal five times the third argument plus the span between the outermost rib centres.
// Four standard ribs at 200 give 1000 + 800 = 1800, two rib elements give 1000 + 100 = 1100, and
// ten ribs at 160 give 800 + 900 = 1700. Without ribs the span is zero.
TEST(Constants, maxDistance)
{
    using constants::ConnectorDistance;
    EXPECT_EQ(ConnectorDistance::maxDistance(4, false, 200), 1800);
    EXPECT_EQ(ConnectorDistance::maxDistance(1, false, 250), 1250);
    EXPECT_EQ(ConnectorDistance::maxDistance(2, true, 200), 1100);
    EXPECT_EQ(ConnectorDistance::maxDistance(10, false, 160), 1700);
    EXPECT_EQ(ConnectorDistance::maxDistance(0, true, 200), 1000);
    EXPECT_EQ(constantsObject().connectorDistance.getMaxDistance(4, false, 200), 1800);
}

TEST(Constants, fixedValues)
{
    const Constants& all = constantsObject();
    EXPECT_EQ(all.fireProtection.delta(), 0);
    EXPECT_EQ(all.fireProtectionRibType.delta(), 30);
    EXPECT_EQ(all.fireProtectionKonsole.delta(), 30);
    // The three groups share one type and differ in their delta, 0 or 30, but not in the sheet
    // thickness. The loop would not compile if their types differed.
    for (const auto* fire : {&all.fireProtection, &all.fireProtectionRibType, &all.fireProtectionKonsole})
        EXPECT_EQ(fire->sheetThickness(), 15);
    EXPECT_EQ(all.profileGeometry.height(), 25);
    EXPECT_EQ(all.profileGeometry.width(), 30);
    EXPECT_EQ(all.profileGeometry.radius(), 5);
    EXPECT_EQ(all.connectorGeometry.standardTypeWidth(), 1000);
    EXPECT_EQ(all.connectorGeometry.ribTypeWidth(), 100);
    EXPECT_EQ(all.connectorGeometry.profileEdgeToReinforcementDistance(), 5);
    EXPECT_EQ(all.connectorDistance.profileEdgeToConstructionBoundary(), 50);
    EXPECT_EQ(all.reinforcement.maxAnchorForceN(), 37540);
    EXPECT_EQ(all.reinforcement.minConcreteCover(), 30);
    EXPECT_EQ(all.reinforcement.diamStirrup(), 10);
    EXPECT_EQ(all.reinforcement.getMinConcreteToRibDistance(true), 35);
    EXPECT_EQ(all.reinforcement.getMinConcreteToRibDistance(false), 25);
    EXPECT_EQ(all.plate.expansionJointDistance(), 12000);
    EXPECT_EQ(all.plate.expansionJointDistanceCorner(), 6000);
    EXPECT_DOUBLE_EQ(all.safetyFactor.gammaDeadLoad(), 1.35);
    EXPECT_DOUBLE_EQ(all.safetyFactor.gammaDeadLoadFavourable(), 0.80);
    EXPECT_DOUBLE_EQ(all.safetyFactor.gammaLiveLoad(), 1.5);
    EXPECT_DOUBLE_EQ(all.safetyFactor.gammaSteel(), 1.15);
    // Insulation is created directly, as it is not among the property groups of Constants listed
    // in the next test.
    EXPECT_EQ(constants::Insulation().lenth(), 1000);
}

TEST(Constants, groupsInDeclarationOrderAndReadOnly)
{
    const QMetaObject* meta = Constants::instance()->metaObject();
    const char* names[] = {"fireProtection", "fireProtectionRibType", "fireProtectionKonsole",
                           "profileGeometry", "connectorGeometry", "connectorDistance",
                           "reinforcement", "plate", "ribHeights", "safetyFactor"};
    // The offset skips the properties inherited from QObject. A wrong count ends the test here,
    // before the loop reads past the last property.
    ASSERT_EQ(meta->propertyCount() - meta->propertyOffset(), static_cast<int>(std::size(names)));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const QMetaProperty property = meta->property(meta->propertyOffset() + static_cast<int>(i));
        EXPECT_STREQ(property.name(), names[i]);
        EXPECT_TRUE(property.isConstant());
        EXPECT_FALSE(property.isWritable()) << names[i];
    }
    // Reads the group by name through the meta-object, as QML does. The 30 tells it apart from
    // fireProtection, whose delta is 0.
    const auto fire = meta->property(meta->indexOfProperty("fireProtectionRibType"))
                          .read(Constants::instance())
                          .value<constants::FireProtection>();
    EXPECT_EQ(fire.delta(), 30);
}

TEST(Constants, oneProcessWideObject)
{
    EXPECT_EQ(Constants::instance(), Constants::instance());
    // Without a parent, no other QObject deletes the shared object along with its children.
    EXPECT_EQ(Constants::instance()->parent(), nullptr);
}

} // namespace
} // namespace zeb::interface
