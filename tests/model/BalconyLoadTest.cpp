/*
 * Tests how BalconyLoad keeps a line load and a moment per boundary, masks them by a list of
 * loaded flags, and decides when to signal a change. The fixture starts from four boundaries with
 * the first flag false, so a test can compare a masked boundary with open ones. Writes go through
 * the setters, and a QSignalSpy has to exist before the write it is meant to count.
 */
#include "model/BalconyLoad.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using zeb::interface::BalconyLoad;

namespace {

// A rectangular page's loads: four boundaries, the first one not loaded.
class FourBoundaries : public testing::Test
{
protected:
    void SetUp() override
    {
        // The count goes first because changing it also resizes the flags; the list set next then
        // replaces the result whole.
        load.setNumBoundaries(4);
        load.setLoadedBoundary(QVariantList{false, true, true, true});
    }

    BalconyLoad load;
};

} // namespace

TEST(BalconyLoad, StartsEmpty)
{
    const BalconyLoad load;
    EXPECT_EQ(load.numBoundaries(), 0);
    EXPECT_EQ(load.deadWeight(), 0.0);
    EXPECT_EQ(load.coverWeight(), 0.0);
    EXPECT_EQ(load.liveLoad(), 0.0);
    EXPECT_EQ(load.loadedBoundary().toList(), QVariantList());
}

TEST_F(FourBoundaries, LoadsCountOnlyOnLoadedBoundaries)
{
    load.setBoundaryLoad(0, 5.0);
    load.setBoundaryMoment(0, 2.0);
    EXPECT_EQ(load.getBoundaryLoad(0), 0.0);
    EXPECT_EQ(load.getBoundaryMoment(0), 0.0);
    // Boundary 1 is loaded but was never written, so this zero is its stored value, while the
    // zeros above come from the flag of boundary 0.
    EXPECT_EQ(load.getBoundaryLoad(1), 0.0);

    load.setLoadedBoundary(QVariantList{true, true, true, true});
    EXPECT_EQ(load.getBoundaryLoad(0), 5.0) << "the load was stored although the boundary was not loaded";
    EXPECT_EQ(load.getBoundaryMoment(0), 2.0);
}

TEST_F(FourBoundaries, OneSignalPerRealChangeOfALineLoadOrMoment)
{
    QSignalSpy changes(&load, &BalconyLoad::boundaryLoadChanged);
    load.setBoundaryLoad(2, 5.0);
    load.setBoundaryLoad(2, 5.0);
    // Load and moment share one signal but are compared separately: 5.0 is new as a moment
    // although the load already holds it, so four writes give two emissions.
    load.setBoundaryMoment(2, 5.0);
    load.setBoundaryMoment(2, 5.0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(load.getBoundaryLoad(2), 5.0);
}

TEST_F(FourBoundaries, LoadedFlagsAreReplacedWholeOnlyWhenTheyDiffer)
{
    QSignalSpy changes(&load, &BalconyLoad::loadedBoundaryChanged);
    load.setLoadedBoundary(QVariantList{false, true, true, true});
    EXPECT_EQ(changes.count(), 0);

    load.setLoadedBoundary(QVariantList{true, true});
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(load.loadedBoundary().toList(), (QVariantList{true, true}));
    EXPECT_EQ(load.numBoundaries(), 4) << "the flags' length is not tied to the boundary count";
    EXPECT_EQ(load.getBoundaryLoad(3), 0.0) << "a boundary beyond the flags counts as not loaded";
}

TEST_F(FourBoundaries, ResizingKeepsTheEntriesBelowTheNewCount)
{
    load.setBoundaryLoad(1, 3.0);
    // Cutting to two leaves the flags false, true; growing to six appends four false ones, so
    // boundaries 2 and 3 do not get their old true back.
    load.setNumBoundaries(2);
    load.setNumBoundaries(6);
    EXPECT_EQ(load.numBoundaries(), 6);
    EXPECT_EQ(load.loadedBoundary().toList(), (QVariantList{false, true, false, false, false, false}));
    EXPECT_EQ(load.getBoundaryLoad(1), 3.0);
    load.setNumBoundaries(-1);
    EXPECT_EQ(load.numBoundaries(), 0);
}

TEST_F(FourBoundaries, IndicesOutsideTheBoundariesReadZeroAndChangeNothing)
{
    QSignalSpy changes(&load, &BalconyLoad::boundaryLoadChanged);
    load.setBoundaryLoad(4, 1.0);
    load.setBoundaryMoment(-1, 1.0);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(load.getBoundaryLoad(4), 0.0);
    EXPECT_EQ(load.getBoundaryMoment(-1), 0.0);
    EXPECT_EQ(load.numBoundaries(), 4);
}

TEST(BalconyLoad, InvokableWritesAreSilentWhilePropertyWritesSignal)
{
    BalconyLoad load;
    QSignalSpy covers(&load, &BalconyLoad::coverWeightChanged);
    QSignalSpy lives(&load, &BalconyLoad::liveLoadChanged);

    load.setCoverWeight(1.5);
    load.setLiveLoad(4.0);
    EXPECT_EQ(load.getCoverWeight(), 1.5);
    EXPECT_EQ(load.getLiveLoad(), 4.0);
    EXPECT_EQ(covers.count() + lives.count(), 0);

    // setProperty returns false for a name that is not a declared property, so these asserts also
    // catch a misspelt name.
    ASSERT_TRUE(load.setProperty("coverWeight", 2.0));
    ASSERT_TRUE(load.setProperty("coverWeight", 2.0));
    ASSERT_TRUE(load.setProperty("liveLoad", 3.0));
    ASSERT_EQ(covers.count(), 1);
    EXPECT_EQ(covers.at(0).at(0).toDouble(), 2.0);
    ASSERT_EQ(lives.count(), 1);
    EXPECT_EQ(lives.at(0).at(0).toDouble(), 3.0);
}
