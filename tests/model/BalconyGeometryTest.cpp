/*
 * Tests the balcony's geometry data through its methods and through the Qt properties that QML
 * uses. Columns are stored in two places, as a flag for each corner and as a list of fractions
 * along each boundary, and two further lists say where columns are possible. The replace methods
 * store whole lists, applyBoundaryColumns splits one list into corner flags and inner fractions,
 * and offeredColumns and numColumns look only at possible places. Many tests start from
 * rectangular(), where corners 2 and 3 and boundaries 1 to 3 are possible.
 */
#include "GeometryFixtures.h"

#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QVariantList>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace zeb::interface {
namespace {

using testing::rectangular;

TEST(BalconyGeometry, newShapeDefaults)
{
    const RectangularGeometry rectangle;
    const LShapedGeometry lShape;
    // Both shapes are read through the base class, so one set of expectations covers the defaults
    // they share.
    for (const BalconyGeometry* geometry : {static_cast<const BalconyGeometry*>(&rectangle),
                                            static_cast<const BalconyGeometry*>(&lShape)}) {
        // Sizes and type start at -1, which tells a size that was not set from a real zero; the
        // extensions and the support values below start at 0.
        for (int value : {geometry->length1(), geometry->length2(), geometry->width1(), geometry->width2(),
                          geometry->thicknessOut(), geometry->thicknessIn(), geometry->thicknessPlate(),
                          geometry->balconyType()})
            EXPECT_EQ(value, -1);
        for (bool flag : {geometry->withExtLeft(), geometry->withExtRight(), geometry->withExtTop(),
                          geometry->withExtBottom()})
            EXPECT_FALSE(flag);
        for (int value : {geometry->extLeft(), geometry->extRight(), geometry->extTop(), geometry->extBottom(),
                          geometry->connUpDown(), geometry->levelChange(), geometry->suppWidth()})
            EXPECT_EQ(value, 0);
        EXPECT_EQ(geometry->connType(), QStringLiteral("unknown"));
        EXPECT_TRUE(geometry->boundaryMap().empty());
        // The column lists start at one cleared entry per corner or boundary.
        const std::size_t n = static_cast<std::size_t>(geometry->numBoundaries());
        // With all places closed, a new shape offers no columns until the possible lists are
        // replaced.
        EXPECT_EQ(geometry->possibleCornerColumns(), std::vector<bool>(n, false));
        EXPECT_EQ(geometry->cornerColumns(), std::vector<bool>(n, false));
        EXPECT_EQ(geometry->possibleBoundaryColumns(), std::vector<bool>(n, false));
        EXPECT_EQ(geometry->boundaryColumns(), std::vector<std::vector<double>>(n));
        EXPECT_EQ(geometry->numColumns(), 0);
    }
    EXPECT_EQ(rectangle.numBoundaries(), 4);
    EXPECT_EQ(lShape.numBoundaries(), 6);
}

TEST(BalconyGeometry, propertiesInTheirOrder)
{
    // The position in this list is tested as well as the name, so a property that is added or
    // moved in the class has to be added or moved here too.
    const char* names[] = {"thicknessOut", "thicknessIn", "thicknessPlate", "balconyType", "length1", "length2",
                           "width1", "width2", "extLeft", "extRight", "extTop", "extBottom", "withExtLeft",
                           "withExtRight", "withExtTop", "withExtBottom", "boundaryMap", "possibleCornerColumns",
                           "cornerColumns", "possibleBoundaryColumns", "boundaryColumns", "connType", "connUpDown",
                           "levelChange", "suppWidth"};
    const QMetaObject& meta = BalconyGeometry::staticMetaObject;
    // The offset skips what is inherited from QObject. The count is asserted first, because the
    // loop relies on one property for each name.
    ASSERT_EQ(meta.propertyCount() - meta.propertyOffset(), static_cast<int>(std::size(names)));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        const QMetaProperty property = meta.property(meta.propertyOffset() + static_cast<int>(i));
        EXPECT_STREQ(property.name(), names[i]);
        EXPECT_TRUE(property.isWritable()) << names[i];
        EXPECT_TRUE(property.hasNotifySignal()) << names[i];
    }
}

struct PlainProperty
{
    const char* name;
    // Must differ from the property's default, or the first write would be no change and send no
    // signal. That is why connUpDown is set to -1 and not to 0.
    QVariant value;
};

// Writes through the meta-object, as QML does: one signal carrying the new
// value for a change, none for the value already stored.
TEST(BalconyGeometry, plainPropertiesSignalOnlyRealChanges)
{
    const PlainProperty properties[] = {
        {"thicknessOut", 240},  {"thicknessIn", 200},   {"thicknessPlate", 220}, {"length1", 3000},
        {"length2", 2000},      {"width1", 1500},       {"width2", 1200},        {"extLeft", 300},
        {"extRight", 400},      {"extTop", 500},        {"extBottom", 600},      {"withExtLeft", true},
        {"withExtRight", true}, {"withExtTop", true},   {"withExtBottom", true}, {"connType", "PW"},
        {"connUpDown", -1},     {"levelChange", 160},   {"suppWidth", 300},
    };
    RectangularGeometry geometry;
    for (const PlainProperty& row : properties) {
        SCOPED_TRACE(row.name);
        // The property is looked up by name, and its own notify signal is watched, so a property
        // wired to the wrong signal fails here.
        const QMetaProperty property = geometry.metaObject()->property(geometry.metaObject()->indexOfProperty(row.name));
        QSignalSpy changed(&geometry, property.notifySignal());
        ASSERT_TRUE(changed.isValid());
        ASSERT_TRUE(property.write(&geometry, row.value));
        ASSERT_EQ(changed.count(), 1);
        // The signal's first argument must be the new value, not only a notice that something
        // changed.
        EXPECT_EQ(changed.at(0).at(0), row.value);
        EXPECT_EQ(property.read(&geometry), row.value);
        // Writing the stored value again still succeeds as a write but must not signal, which
        // keeps QML bindings that write back from running in circles.
        ASSERT_TRUE(property.write(&geometry, row.value));
        EXPECT_EQ(changed.count(), 1);
    }
}

TEST(BalconyGeometry, silentProperties)
{
    RectangularGeometry geometry;
    // The signal has an overload for the enum and one for int, so each needs its own spy and
    // qOverload to pick it.
    QSignalSpy typeAsType(&geometry, qOverload<BalconyType::Type>(&BalconyGeometry::balconyTypeChanged));
    QSignalSpy typeAsInt(&geometry, qOverload<int>(&BalconyGeometry::balconyTypeChanged));
    QSignalSpy map(&geometry, &BalconyGeometry::boundaryMapChanged);
    QSignalSpy possibleCorners(&geometry, &BalconyGeometry::possibleCornerColumnsChanged);
    QSignalSpy corners(&geometry, &BalconyGeometry::cornerColumnsChanged);
    QSignalSpy possibleBoundaries(&geometry, &BalconyGeometry::possibleBoundaryColumnsChanged);
    QSignalSpy columns(&geometry, &BalconyGeometry::boundaryColumnsChanged);

    // Each value differs from the default of a new rectangle, so the silence checked below cannot
    // come from writing what was already there.
    geometry.setProperty("balconyType", BalconyType::LOGGIA);
    geometry.setProperty("boundaryMap", QVariantList{3, 2, 1, 0});
    geometry.setProperty("possibleCornerColumns", QVariantList{false, false, true, true});
    geometry.setProperty("cornerColumns", QVariantList{false, false, true, false});
    geometry.setProperty("possibleBoundaryColumns", QVariantList{false, true, true, true});
    geometry.setProperty("boundaryColumns", QVariantList{QVariantList{}, QVariantList{0.5}, QVariantList{}, QVariantList{}});

    // Reading the values back shows that the writes were stored and not merely ignored.
    EXPECT_EQ(geometry.balconyType(), BalconyType::LOGGIA);
    EXPECT_EQ(geometry.boundaryMap(), (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(geometry.boundaryColumns()[1], std::vector<double>{0.5});
    for (const QSignalSpy* spy : {&typeAsType, &typeAsInt, &map, &possibleCorners, &corners, &possibleBoundaries, &columns})
        EXPECT_EQ(spy->count(), 0);
}

// The column editor and the plan edit the columns through these two: the
// plan repaints on the signals of what changed.
TEST(BalconyGeometry, columnEditsSignalWhatChanged)
{
    auto geometry = rectangular();
    QSignalSpy corners(geometry.get(), &BalconyGeometry::cornerColumnsChanged);
    QSignalSpy columns(geometry.get(), &BalconyGeometry::boundaryColumnsChanged);

    geometry->setBoundaryColumns(2, QVariantList{0.5});
    EXPECT_EQ(columns.count(), 1);
    EXPECT_EQ(corners.count(), 0);
    geometry->setBoundaryColumns(2, QVariantList{0.5});
    EXPECT_EQ(columns.count(), 1) << "the same columns again";
    // Boundary 2 starts at corner 3, so the 0.0 becomes that corner's flag and the inner list
    // stays {0.5}. Only the corner signal may fire.
    geometry->setBoundaryColumns(2, QVariantList{0.5, 0.0});
    EXPECT_EQ(columns.count(), 1) << "only the corner column at its start is new";
    EXPECT_EQ(corners.count(), 1);

    // Corner 3 was set by the 0.0 just before, so this clears it. The result tells that the flag
    // was switched, not that a column now stands there.
    EXPECT_TRUE(geometry->toggleCornerColumn(3));
    EXPECT_EQ(corners.count(), 2);
    // Refused switches return false and send no signal, so the corner count stays at 2.
    EXPECT_FALSE(geometry->toggleCornerColumn(0)) << "no column may stand there";
    EXPECT_FALSE(geometry->toggleCornerColumn(-1));
    EXPECT_EQ(corners.count(), 2);
}

TEST(BalconyGeometry, listPropertiesReadAsQmlLists)
{
    auto geometry = rectangular();
    // The lists differ in length, and two are empty, to show that the conversion to nested QML
    // lists keeps the empty ones in place.
    geometry->replaceBoundaryColumns({{}, {0.25, 0.75}, {}, {0.5}});
    EXPECT_EQ(geometry->property("boundaryMap"), QVariant(QVariantList{3, 2, 1, 0}));
    EXPECT_EQ(geometry->property("possibleCornerColumns"), QVariant(QVariantList{false, false, true, true}));
    EXPECT_EQ(geometry->property("boundaryColumns"),
              QVariant(QVariantList{QVariantList{}, QVariantList{0.25, 0.75}, QVariantList{}, QVariantList{0.5}}));
}

TEST(BalconyGeometry, columnListsOfAnotherLengthAreRejected)
{
    auto geometry = rectangular();
    geometry->replaceCornerColumns({false, false, true, false});
    geometry->replaceBoundaryColumns({{}, {0.5}, {}, {}});
    try {
        geometry->replaceCornerColumns({true, true, true});
        // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW
        // because the message is checked as well.
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "cornerColumns needs 4 entries, got 3");
    }
    // A list that is too long, an empty one and one with a single boundary are all refused: the
    // length must equal the number of boundaries, four here.
    EXPECT_THROW(geometry->replacePossibleCornerColumns({true, true, true, true, true}), std::invalid_argument);
    EXPECT_THROW(geometry->replacePossibleBoundaryColumns({}), std::invalid_argument);
    EXPECT_THROW(geometry->replaceBoundaryColumns({{0.5}}), std::invalid_argument);
    // From a QML write (here without an engine, so only a warning).
    geometry->setProperty("cornerColumns", QVariantList{true});
    geometry->setProperty("boundaryColumns", QVariantList{QVariantList{0.1}});
    geometry->setProperty("possibleBoundaryColumns", QVariant());
    // The refused writes must leave the former lists whole, not cut short or partly overwritten.
    EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(geometry->boundaryColumns(), (std::vector<std::vector<double>>{{}, {0.5}, {}, {}}));
    EXPECT_EQ(geometry->possibleBoundaryColumns(), (std::vector<bool>{false, true, true, true}));
    // Corner 2 and the column at 0.5 on boundary 1 both stand at possible places, so they count as
    // two.
    EXPECT_EQ(geometry->numColumns(), 2);
}

// One call of applyBoundaryColumns: the corner flags before and after, the fractions passed in and
// the ones that must remain on the boundary.
struct ApplyCase
{
    const char* name;
    std::vector<bool> possibleCorners;
    std::vector<bool> cornersBefore;
    std::vector<double> fractions;
    std::vector<bool> cornersAfter;
    std::vector<double> stored;
};

// Boundary 3 of the rectangle runs from corner 0 to corner 3.
TEST(BalconyGeometry, applyBoundaryColumns)
{
    // An end given as 0.0 or 1.0 leaves the list and sets its corner only if a column is possible
    // there; otherwise the flag stays as it was. An end that is missing clears its corner,
    // possible or not. With only corner 0 possible, {0.0, 0.4, 1.0} sets corner 0, leaves corner 3
    // alone and stores {0.4}. One 0.0 is taken out at most, so {0.5, 0.0, 0.0} stores {0.5, 0.0}.
    const ApplyCase cases[] = {
        {"ends set where possible", {true, false, false, false}, {false, false, false, false}, {0.0, 0.4, 1.0},
         {true, false, false, false}, {0.4}},
        {"impossible end keeps its flag", {true, false, false, false}, {false, false, false, true}, {0.0, 0.4, 1.0},
         {true, false, false, true}, {0.4}},
        {"only the last 0.0 is an end", {true, false, false, false}, {false, false, false, false}, {0.5, 0.0, 0.0},
         {true, false, false, false}, {0.5, 0.0}},
        {"missing ends clear corners", {true, false, false, true}, {true, true, true, true}, {0.7, 0.2},
         {false, true, true, false}, {0.7, 0.2}},
        {"empty list clears both ends", {false, false, false, false}, {true, false, false, true}, {},
         {false, false, false, false}, {}},
        {"1.0 before 0.0", {true, false, false, true}, {false, false, false, false}, {1.0, 0.3, 0.0, 0.6},
         {true, false, false, true}, {0.3, 0.6}},
        {"order kept, nothing sorted", {false, false, false, false}, {false, false, false, false}, {0.9, 0.1, 0.5},
         {false, false, false, false}, {0.9, 0.1, 0.5}},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectangularGeometry geometry;
        geometry.replacePossibleCornerColumns(c.possibleCorners);
        // Stored without a look at the possible corners, which is how a case can begin with a flag
        // at an impossible one.
        geometry.replaceCornerColumns(c.cornersBefore);
        // Boundary 3 begins with other columns, so the result shows that the new list replaces
        // them. Boundary 0 must come through unchanged.
        geometry.replaceBoundaryColumns({{0.5}, {}, {}, {0.1, 0.2}});
        geometry.applyBoundaryColumns(3, c.fractions);
        EXPECT_EQ(geometry.cornerColumns(), c.cornersAfter);
        EXPECT_EQ(geometry.boundaryColumns()[3], c.stored);
        EXPECT_EQ(geometry.boundaryColumns()[0], std::vector<double>{0.5});
    }
}

TEST(BalconyGeometry, toggleCornerColumn)
{
    auto geometry = rectangular();
    // Replacing the list accepts a column at corner 0 although none is possible there; only
    // switching is refused.
    geometry->replaceCornerColumns({true, false, false, false});
    EXPECT_FALSE(geometry->toggleCornerColumn(-1));
    EXPECT_FALSE(geometry->toggleCornerColumn(0)); // set, but not possible: stays
    EXPECT_FALSE(geometry->toggleCornerColumn(1));
    // True is returned for setting and, two lines on, for clearing as well.
    EXPECT_TRUE(geometry->toggleCornerColumn(3));
    EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(geometry->toggleCornerColumn(3));
    EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{true, false, false, false}));
    // The impossible corner's column is still reported at its boundaries' ends.
    EXPECT_EQ(geometry->boundaryColumnsWithCorners(0), std::vector<double>{0.0});
    // The direct method throws for an index past the last corner, while the entry point for QML
    // turns the same mistake into false.
    for (int num : {4, 100}) {
        try {
            geometry->switchCornerColumn(num);
            ADD_FAILURE() << "no exception for " << num;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Wrong corner index");
        }
    }
    // Through the QML entry point (no engine here): no exception, no change.
    EXPECT_FALSE(geometry->toggleCornerColumn(4));
    EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{true, false, false, false}));
}

TEST(BalconyGeometry, numColumnsCountsOnlyPossiblePlaces)
{
    auto geometry = rectangular();
    geometry->replaceCornerColumns({false, false, false, true});
    geometry->replaceBoundaryColumns({{}, {0.3, 0.6}, {}, {}});
    // Corner 3 and the two columns on boundary 1 make three.
    EXPECT_EQ(geometry->numColumns(), 3);
    geometry->replaceCornerColumns({true, false, false, true});
    // The added column at corner 0 is stored but not counted, since no column is possible there.
    EXPECT_EQ(geometry->numColumns(), 3);
    geometry->replaceBoundaryColumns({{0.5, 0.6}, {0.3, 0.6}, {0.2}, {}});
    // Boundary 0 is closed, so its two columns do not count; boundary 2 adds one, which gives 1 +
    // 2 + 1 = 4.
    EXPECT_EQ(geometry->numColumns(), 4);
}

// A column at a place that closes (its overhang switched off) stays stored
// but stands nowhere until the place opens again.
TEST(BalconyGeometry, offeredColumnsAreThoseAtOpenPlaces)
{
    auto geometry = rectangular();
    geometry->replaceCornerColumns({true, false, false, true});
    geometry->replaceBoundaryColumns({{0.5}, {0.3, 0.6}, {}, {}});
    // The result is a separate, filtered set. The checks on the stored lists below make sure that
    // asking for it removes nothing.
    BalconyGeometry::Columns offered = geometry->offeredColumns();
    EXPECT_EQ(offered.corners, (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(offered.boundaries, (std::vector<std::vector<double>>{{}, {0.3, 0.6}, {}, {}}));
    EXPECT_EQ(geometry->cornerColumns(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(geometry->boundaryColumns()[0], std::vector<double>{0.5});

    // Opening corner 0 brings its stored column back without setting it again: two corners and two
    // inner columns make four.
    geometry->replacePossibleCornerColumns({true, false, true, true});
    offered = geometry->offeredColumns();
    EXPECT_EQ(offered.corners, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(geometry->numColumns(), 4);
}

// A boundary's column at fraction 0 or 1 stands at the boundary's start or
// end corner: it is that corner's column, offered only where the corner is,
// and one column however often the corner's flag and the boundaries that
// meet there hold it. The rectangle offers corners 2 and 3; boundary 1 runs
// from corner 1 to corner 2, boundary 2 from corner 3 to corner 2.
TEST(BalconyGeometry, offeredColumnsTakeABoundarysEndColumnAsItsCorners)
{
    // In the third row, corner 2 is named three times, by its flag and by the 1.0 of both
    // boundaries, and is still one column; with the 0.5 the count is two. In the fourth row, both
    // 0.0 entries fall on corner 3, while applyBoundaryColumns would take out only one of them.
    const struct
    {
        const char* name;
        std::vector<bool> corners;
        std::vector<std::vector<double>> boundaries;
        std::vector<bool> offeredCorners;
        std::vector<std::vector<double>> offeredBoundaries;
    } rows[] = {
        {"start of boundary 1, a corner not offered", {false, false, false, false}, {{}, {0.0}, {}, {}},
            {false, false, false, false}, {{}, {}, {}, {}}},
        {"end of boundary 1, an offered corner", {false, false, false, false}, {{}, {1.0}, {}, {}},
            {false, false, true, false}, {{}, {}, {}, {}}},
        {"corner 2 set, and both its boundaries' ends", {false, false, true, false}, {{}, {1.0}, {0.5, 1.0}, {}},
            {false, false, true, false}, {{}, {}, {0.5}, {}}},
        {"a second 0.0 kept beside the start corner", {false, false, false, false}, {{}, {}, {0.5, 0.0, 0.0}, {}},
            {false, false, false, true}, {{}, {}, {0.5}, {}}},
        {"a boundary not offered, its corner not offered", {false, false, false, false}, {{0.0, 0.5}, {}, {}, {}},
            {false, false, false, false}, {{}, {}, {}, {}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto geometry = rectangular();
        geometry->replaceCornerColumns(row.corners);
        geometry->replaceBoundaryColumns(row.boundaries);
        const BalconyGeometry::Columns offered = geometry->offeredColumns();
        EXPECT_EQ(offered.corners, row.offeredCorners);
        EXPECT_EQ(offered.boundaries, row.offeredBoundaries);
        // The expected number is taken from the expected lists, so numColumns and offeredColumns
        // have to agree in each row.
        int count = static_cast<int>(std::count(row.offeredCorners.begin(), row.offeredCorners.end(), true));
        for (const std::vector<double>& fractions : row.offeredBoundaries)
            count += static_cast<int>(fractions.size());
        EXPECT_EQ(geometry->numColumns(), count);
        // End columns are turned into corners only in the answer; the stored fractions keep their
        // 0.0 and 1.0.
        EXPECT_EQ(geometry->boundaryColumns(), row.boundaries) << "stored where the file put them";
    }
}

TEST(BalconyGeometry, queriesFromQmlWithAWrongIndexGiveNeutralValues)
{
    auto geometry = rectangular();
    // Boundaries are numbered 0 to 3. A wrong number gives an empty list, not an invalid QVariant,
    // so a QML caller can still read its length.
    EXPECT_EQ(geometry->getBoundaryVertices(4), QVariant(QVariantList()));
    EXPECT_EQ(geometry->getInnerBoundaryVertices(-1), QVariant(QVariantList()));
    EXPECT_EQ(geometry->getBoundaryVerticesView(4), QVariant(QVariantList()));
    EXPECT_EQ(geometry->getBoundaryAxesName(4), QString());
    EXPECT_EQ(geometry->getBoundaryColumns(4), QVariant(QVariantList()));
    // A write to a boundary that does not exist is dropped: all four lists must stay empty, and no
    // fifth may appear.
    geometry->setBoundaryColumns(4, QVariantList{0.5});
    EXPECT_EQ(geometry->boundaryColumns(), std::vector<std::vector<double>>(4));
}

} // namespace
} // namespace zeb::interface
