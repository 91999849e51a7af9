/*
 * Checks the container that keeps the design results of the connectors by boundary and interval.
 * The fixture sizes two boundaries, and design feeds one interval through setResult, which rounds
 * the rib factor up to a rib number, stores the values and writes a trace to a log. The tests read
 * the lists back as variant lists and compare the log word for word. They also fix which calls
 * throw, which only warn, and which changes discard the user's choices or the list of failed
 * intervals.
 */
#include "design/ConnectorResultsContainer.h"

#include "model/ConnectorSettings.h"

#include "MessageCapture.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <stdexcept>

using zeb::interface::ConnectorResultsContainer;
using zeb::interface::ConnectorSettings;

namespace {

// The getters return a QVariant; an invalid one comes out as an empty list, just like a boundary
// without values.
QVariantList list(const QVariant& value)
{
    return value.toList();
}

// A container of two boundaries, sized as the results component sizes it
// before a calculation: the first with three intervals, the second with one.
class Results : public testing::Test
{
protected:
    void SetUp() override
    {
        // The boundaries must exist before their lists can be set. Both lists are then given the
        // same length because setResult needs the interval in the rib numbers and in the
        // capacities.
        results.setNumBoundaries(2);
        results.setRibNumbers(0, QVariantList{0, 0, 0});
        results.setCapacities(0, QVariantList{0, 0, 0});
        results.setRibNumbers(1, QVariantList{0});
        results.setCapacities(1, QVariantList{0});
    }

    // An interval with the given length and rib factor and otherwise fixed values.
    double design(unsigned b, unsigned i, double length, double ribFactor)
    {
        // The fixed values differ from one another, so a value stored in the wrong list is
        // noticed. The log is shared and grows from call to call.
        return results.setResult(b, i, length, ribFactor, 9000.0, 30000.0, -12000.0, 45000.0, 2.5, 3.5, &settings,
            log);
    }

    void chooseOnBoundary(unsigned b)
    {
        // Sets three entries whatever the number of intervals, so boundary 1 gets more choices
        // than it has intervals.
        results.setTypes(b, QVariantList{"A", "B", "C"});
        results.setBent(b, QVariantList{"G", "E", "G"});
        results.setSelectedRibNumbers(b, QVariantList{1, 0, 2});
    }

    ConnectorResultsContainer results;
    ConnectorSettings settings;
    std::ostringstream log;
};

} // namespace

TEST(ConnectorResultsContainer, NewContainerHoldsNoBoundaries)
{
    ConnectorResultsContainer results;
    EXPECT_EQ(results.numBoundaries(), 0);
    EXPECT_FALSE(results.isRVF());
    EXPECT_FALSE(results.hasResults());
    // Without boundaries there is nothing that could disagree, so the check passes although there
    // are no results.
    EXPECT_TRUE(results.checkResults());
    EXPECT_FALSE(results.hasFailed());
}

TEST_F(Results, ResultIsStoredAtItsInterval)
{
    // The factor 2.5 is rounded up to 3 ribs, used to 2.5 / 3 = 0.833. At the length 0.5 the
    // stored rib number is doubled to 6, as the log's "half" part shows, while the capacity stays
    // that of 3 ribs.
    EXPECT_DOUBLE_EQ(design(0, 1, 0.5, 2.5), 2.5 / 3);
    EXPECT_EQ(list(results.getRibNumbers(0)), (QVariantList{0, 6, 0}));
    EXPECT_EQ(list(results.getCapacities(0)), (QVariantList{0.0, 2.5 / 3, 0.0}));
    EXPECT_EQ(list(results.getMaxMomentsPerRib(0)), (QVariantList{0.0, 9000.0, 0.0}));
    EXPECT_EQ(list(results.getMaxForcesPerRib(0)), (QVariantList{0.0, 30000.0, 0.0}));
    EXPECT_EQ(list(results.getMoments(0)), (QVariantList{0.0, -12000.0, 0.0}));
    EXPECT_EQ(list(results.getForces(0)), (QVariantList{0.0, 45000.0, 0.0}));
    EXPECT_EQ(list(results.getReinforcement(0)), (QVariantList{0.0, 2.5, 0.0}));
    EXPECT_EQ(list(results.getReinforcementInside(0)), (QVariantList{0.0, 3.5, 0.0}));
    EXPECT_EQ(list(results.getFailed(0)), QVariantList());
    // The other boundary must stay untouched.
    EXPECT_EQ(list(results.getRibNumbers(1)), QVariantList{0});
    EXPECT_TRUE(results.checkResults());
    EXPECT_EQ(log.str(), "factor=2.5, nr=3, capacity=0.833333, size=2, half: ribNumbers=6, capacities=0.833333");
}

TEST_F(Results, FailedIntervalsAreListedInTheirOrderAndKeepTheirValues)
{
    design(0, 2, 1.0, 10.5);
    // Drops the first call's trace so that the next comparison sees the second call alone.
    log.str("");
    // Here 3.1 rounds up to 4 ribs, but the interval fails and 3 ribs are stored, so the returned
    // capacity is 3.1 / 3 = 1.033, above 1. The log still shows the trial with 4 ribs and 0.775.
    EXPECT_DOUBLE_EQ(design(0, 0, 0.3, 3.1), 3.1 / 3);
    EXPECT_EQ(log.str(), "factor=3.1, nr=4, capacity=0.775, size=2failed[0]=2 0 ");
    design(1, 0, 1.0, 1.2);

    // The list follows the order in which the intervals failed, 2 before 0, and is not sorted.
    // Interval 2 keeps 11 ribs and a capacity of 0.955, so a capacity below 1 does not mean that
    // an interval passed.
    EXPECT_EQ(list(results.getFailed(0)), (QVariantList{2, 0}));
    EXPECT_EQ(list(results.getRibNumbers(0)), (QVariantList{3, 0, 11}));
    EXPECT_EQ(list(results.getCapacities(0)), (QVariantList{3.1 / 3, 0.0, 10.5 / 11}));
    EXPECT_TRUE(results.hasFailed());
    EXPECT_TRUE(results.hasFailed(0));
    EXPECT_FALSE(results.hasFailed(1));

    // Only the failure marks go; the boundaries and the stored numbers remain.
    results.clearFailed();
    EXPECT_FALSE(results.hasFailed());
    EXPECT_EQ(results.numBoundaries(), 2);
    EXPECT_EQ(list(results.getRibNumbers(0)), (QVariantList{3, 0, 11}));
}

TEST_F(Results, NewResultDiscardsTheChoicesOfItsBoundaryEvenWhenItFails)
{
    chooseOnBoundary(0);
    chooseOnBoundary(1);
    // Rib factor 11 makes the interval fail. The choices of boundary 0 are discarded all the same,
    // since they belonged to the previous result, and those of boundary 1 are kept.
    design(0, 1, 1.0, 11.0);
    EXPECT_EQ(list(results.getTypes(0)), QVariantList());
    EXPECT_EQ(list(results.getBent(0)), QVariantList());
    EXPECT_EQ(list(results.getSelectedRibNumbers(0)), QVariantList());
    EXPECT_EQ(list(results.getTypes(1)), (QVariantList{"A", "B", "C"}));
    EXPECT_EQ(list(results.getSelectedRibNumbers(1)), (QVariantList{1, 0, 2}));
}

// An interval without load has the rib factor 0 and per-rib values of 0/0.
TEST_F(Results, UnloadedIntervalStoresZeros)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With the factor 0 the rib number is 0 as well, and the capacity must come out as 0 instead
    // of 0/0. The NaN values per rib are stored as 0, so none shows up in the debug text.
    const double capacity = results.setResult(0, 0, 0.5, 0.0, nan, nan, 0.0, 0.0, 0.0, 0.0, &settings, log);
    EXPECT_EQ(capacity, 0.0);
    EXPECT_EQ(list(results.getRibNumbers(0)).at(0), 0);
    EXPECT_EQ(list(results.getMaxMomentsPerRib(0)).at(0), 0.0);
    EXPECT_EQ(list(results.getMaxForcesPerRib(0)).at(0), 0.0);
    EXPECT_EQ(log.str(), "factor=0, nr=0, capacity=0, size=2, half: ribNumbers=0, capacities=0");
    EXPECT_EQ(results.debug().indexOf("nan"), -1) << results.debug().toStdString();
}

// An invalid call is refused before anything is logged or stored.
TEST_F(Results, RefusedResultChangesNothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    chooseOnBoundary(0);
    // The snapshot is taken after choices were made, so a refused call that discarded them would
    // be noticed.
    const QString before = results.debug();
    // Boundary 2 and interval 3 are the first indices past the end. Bad indices throw
    // out_of_range; negative, infinite or null arguments throw invalid_argument.
    EXPECT_THROW(design(2, 0, 1.0, 1.0), std::out_of_range);
    EXPECT_THROW(design(0, 3, 1.0, 1.0), std::out_of_range);
    EXPECT_THROW(design(0, 0, 1.0, -1.0), std::invalid_argument);
    EXPECT_THROW(design(0, 0, -1.0, 1.0), std::invalid_argument);
    EXPECT_THROW(results.setResult(0, 0, 1.0, 1.0, 1.0, 1.0, inf, 1.0, 1.0, 1.0, &settings, log),
        std::invalid_argument);
    EXPECT_THROW(results.setResult(0, 0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, nullptr, log),
        std::invalid_argument);
    EXPECT_EQ(results.debug(), before);
    EXPECT_EQ(log.str(), "");
}

// The interval must exist in both the rib numbers and the capacities.
TEST_F(Results, IntervalBeyondTheCapacitiesIsOutOfRange)
{
    // Boundary 1 now has two rib numbers but one capacity. Interval 1 is refused, interval 0 still
    // works.
    results.setRibNumbers(1, QVariantList{0, 0});
    EXPECT_THROW(design(1, 1, 1.0, 1.0), std::out_of_range);
    EXPECT_NO_THROW(design(1, 0, 1.0, 1.0));
}

TEST_F(Results, RibNumbersSizeTheNumberListsWhichKeepTheirValues)
{
    design(0, 0, 1.0, 1.0);
    // Going from three to four rib numbers resizes lists such as the moments too: old values stay
    // and new entries are 0. The capacities keep three entries, so checkResults fails until they
    // are set to four.
    results.setRibNumbers(0, QVariantList{2, 2, 2, 2});
    EXPECT_EQ(list(results.getMoments(0)), (QVariantList{-12000.0, 0.0, 0.0, 0.0}));
    EXPECT_EQ(list(results.getCapacities(0)).size(), 3) << "the capacities are set on their own";
    EXPECT_FALSE(results.checkResults());
    results.setCapacities(0, QVariantList{0.5, 0.5, 0.5, 0.5});
    EXPECT_TRUE(results.checkResults());

    // Shrinking to one interval keeps the first value.
    results.resizeIntervals(0, 1);
    EXPECT_EQ(list(results.getReinforcementInside(0)), QVariantList{3.5});
    EXPECT_FALSE(results.checkResults());
    EXPECT_THROW(results.resizeIntervals(2, 1), std::out_of_range);
}

TEST_F(Results, CheckResultsExaminesEveryBoundary)
{
    results.setNumBoundaries(3);
    // Only the last boundary is inconsistent, three rib numbers against two capacities, so a check
    // that stopped after the first boundaries would miss it.
    results.setRibNumbers(2, QVariantList{1, 2, 3});
    results.setCapacities(2, QVariantList{1, 2});
    EXPECT_FALSE(results.checkResults());
    EXPECT_TRUE(results.hasResults());
}

TEST_F(Results, CapacitiesFromQmlAreStoredFinite)
{
    // NaN becomes 0, and the list may be longer than the boundary's rib numbers.
    results.setCapacities(1, QVariantList{std::numeric_limits<double>::quiet_NaN(), 0.75});
    EXPECT_EQ(list(results.getCapacities(1)), (QVariantList{0.0, 0.75}));
}

TEST_F(Results, WritingTheBoundaryCountKeepsTheNumbersAndDropsTheChoices)
{
    design(0, 0, 1.0, 10.5);
    chooseOnBoundary(0);
    QSignalSpy changed(&results, &ConnectorResultsContainer::numBoundariesChanged);
    // Writing the same count sends no signal but still has an effect: the failed intervals and the
    // choices are dropped, while rib numbers and capacities stay.
    results.setNumBoundaries(2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(results.hasFailed());
    EXPECT_EQ(list(results.getTypes(0)), QVariantList());
    EXPECT_EQ(list(results.getBent(0)), QVariantList());
    EXPECT_EQ(list(results.getSelectedRibNumbers(0)), QVariantList());
    EXPECT_EQ(list(results.getRibNumbers(0)), (QVariantList{11, 0, 0}));
    EXPECT_EQ(list(results.getCapacities(0)), (QVariantList{10.5 / 11, 0.0, 0.0}));

    // Going down to 1 and up to 3 are two changes, and the second signal carries 3. Boundary 0
    // survives both, boundary 1 loses its lists, and empty lists pass the check.
    results.setNumBoundaries(1);
    results.setNumBoundaries(3);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toInt(), 3);
    EXPECT_EQ(list(results.getRibNumbers(0)), (QVariantList{11, 0, 0}));
    EXPECT_EQ(list(results.getRibNumbers(1)), QVariantList()) << "a dropped boundary comes back empty";
    EXPECT_TRUE(results.checkResults());

    // A negative count is treated as 0.
    results.setNumBoundaries(-1);
    EXPECT_EQ(results.numBoundaries(), 0);
}

TEST(ConnectorResultsContainer, RVFFlagSignalsOnlyAChange)
{
    ConnectorResultsContainer results;
    QSignalSpy changed(&results, &ConnectorResultsContainer::isRVFChanged);
    // The flag is false from the start, so this call is silent, as is the repeated true.
    results.setIsRVF(false);
    results.setIsRVF(true);
    results.setIsRVF(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
}

// Without a QML engine the error goes to the warning output.
TEST_F(Results, QmlCallsOutsideTheBoundariesChangeNothing)
{
    chooseOnBoundary(0);
    const QString before = results.debug();
    quarix::test::MessageCapture warnings;
    // Unlike setResult, these calls do not throw for a boundary that does not exist. Getters
    // return an empty value, setters do nothing, and the six calls leave six messages with the
    // subscript error.
    EXPECT_EQ(list(results.getRibNumbers(2)), QVariantList());
    results.setRibNumbers(2, QVariantList{1});
    results.setCapacities(5, QVariantList{1.0});
    results.setTypes(2, QVariantList{"A"});
    EXPECT_FALSE(results.hasFailed(2));
    results.clear(2);

    EXPECT_EQ(warnings.messages().size(), 6);
    EXPECT_EQ(warnings.messages().filter("invalid vector subscript").size(), 6) << warnings.messages().join('\n').toStdString();
    EXPECT_EQ(results.debug(), before);
}

TEST_F(Results, ClearEmptiesTheFailedListOfOneBoundary)
{
    design(0, 0, 1.0, 11.0);
    design(1, 0, 1.0, 11.0);
    {
        // The capture lives in its own block so that it covers this one call, whose deprecation
        // message is expected.
        const quarix::test::MessageCapture debugOutput;
        results.clear(0);
        EXPECT_EQ(debugOutput.messages(), QStringList{"ConnectorResultsContainer::clear will get deprecated"});
    }
    EXPECT_FALSE(results.hasFailed(0));
    EXPECT_TRUE(results.hasFailed(1));
}
