#include "model/ConnectorIntervalsContainer.h"
#include "model/SupportReactions.h"

#include "projectfile/sections/SectionStreams.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

using zeb::interface::ConnectorIntervalsContainer;
using zeb::interface::SupportReactions;

namespace {

QVariantList list(const QVariant& value)
{
    return value.toList();
}

QStringList g_warnings;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_warnings.append(message);
}

} // namespace

TEST(ConnectorIntervalsContainer, SettersFillOneBoundaryAndResizingKeepsTheOthers)
{
    ConnectorIntervalsContainer intervals;
    intervals.setNumBoundaries(2);
    intervals.setLengths(1, QVariantList{1000, 500});
    EXPECT_EQ(list(intervals.getLengths(1)), (QVariantList{1000.0, 500.0}));
    EXPECT_EQ(list(intervals.getLengths(0)), QVariantList());

    intervals.setNumBoundaries(1);
    EXPECT_EQ(intervals.numBoundaries(), 1);
    intervals.setNumBoundaries(2);
    EXPECT_EQ(list(intervals.getLengths(1)), QVariantList()) << "a dropped boundary comes back empty";
}

TEST(ConnectorIntervalsContainer, EachSetterReplacesOnlyItsOwnList)
{
    ConnectorIntervalsContainer intervals;
    intervals.setNumBoundaries(1);
    intervals.setLengths(0, QVariantList{1000, 500});
    intervals.setTypes(0, QVariantList{"MV", "FREE"});
    intervals.setAlts(0, QVariantList{false, true});
    intervals.setRibHeights(0, QVariantList{160, 180});

    intervals.setLengths(0, QVariantList{250});
    EXPECT_EQ(list(intervals.getLengths(0)), QVariantList{250.0});
    EXPECT_EQ(list(intervals.getTypes(0)), (QVariantList{"MV", "FREE"}));
    EXPECT_EQ(list(intervals.getAlts(0)), (QVariantList{false, true}));
    EXPECT_EQ(list(intervals.getRibHeights(0)), (QVariantList{160.0, 180.0}));
}

// Without a QML engine the error goes to the warning output.
TEST(ConnectorIntervalsContainer, RejectedIndicesAndTokensChangeNothing)
{
    ConnectorIntervalsContainer intervals;
    intervals.setNumBoundaries(2);
    intervals.setTypes(0, QVariantList{"V"});

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    const QVariant past = intervals.getLengths(2);
    intervals.setRibHeights(2, QVariantList{160});
    intervals.setTypes(0, QVariantList{"MV", "XX"});
    intervals.setTypes(5, QVariantList{"XX"});
    qInstallMessageHandler(previous);

    EXPECT_EQ(list(past), QVariantList());
    EXPECT_EQ(g_warnings, QStringList({"invalid vector subscript", "invalid vector subscript",
                              "Unknown connector type", "Unknown connector type"}));
    EXPECT_EQ(intervals.numBoundaries(), 2);
    EXPECT_EQ(list(intervals.getRibHeights(1)), QVariantList());
    EXPECT_EQ(list(intervals.getTypes(0)), QVariantList{"V"});
}

struct IntervalsFile
{
    const char* name;
    // The boundaries the page's container holds, and those the file holds.
    int pageCount;
    int fileCount;
    int countRead;
};

class IntervalsOfAnotherCount : public testing::TestWithParam<IntervalsFile>
{
};

// Every boundary of the page held intervals before the file was read; a
// boundary that the file lacks is empty, to be laid out anew.
TEST_P(IntervalsOfAnotherCount, KeepThePageCountAndEmptyWhatTheFileLacks)
{
    const IntervalsFile& read = GetParam();
    ConnectorIntervalsContainer file;
    file.setNumBoundaries(read.fileCount);
    for (int b = 0; b < read.fileCount; ++b) {
        file.setLengths(b, QVariantList{1000, 500 + b});
        file.setTypes(b, QVariantList{"MV", "V"});
        file.setAlts(b, QVariantList{false, true});
        file.setRibHeights(b, QVariantList{160, 180});
    }
    ConnectorIntervalsContainer page;
    page.setNumBoundaries(read.pageCount);
    for (int b = 0; b < read.pageCount; ++b) {
        page.setLengths(b, QVariantList{250});
        page.setTypes(b, QVariantList{"FREE"});
        page.setAlts(b, QVariantList{true});
        page.setRibHeights(b, QVariantList{200});
    }

    ASSERT_TRUE(readFrom(page, sectionOf(file)));

    ConnectorIntervalsContainer::Lists<double> lengths(read.countRead);
    ConnectorIntervalsContainer::Lists<zeb::interface::BoundaryType> types(read.countRead);
    ConnectorIntervalsContainer::Lists<bool> alts(read.countRead);
    ConnectorIntervalsContainer::Lists<double> ribHeights(read.countRead);
    for (int b = 0; b < read.fileCount; ++b) {
        lengths[b] = {1000.0, 500.0 + b};
        types[b] = {zeb::interface::BoundaryType::MV, zeb::interface::BoundaryType::V};
        alts[b] = {false, true};
        ribHeights[b] = {160.0, 180.0};
    }
    EXPECT_EQ(page.numBoundaries(), read.countRead);
    EXPECT_EQ(page.lengths(), lengths);
    EXPECT_EQ(page.types(), types);
    EXPECT_EQ(page.alts(), alts);
    EXPECT_EQ(page.ribHeights(), ribHeights);
}

INSTANTIATE_TEST_SUITE_P(Files, IntervalsOfAnotherCount,
    testing::Values(IntervalsFile{"twoBoundariesOnAPageOfThree", 3, 2, 3},
        IntervalsFile{"theSameCount", 2, 2, 2}, IntervalsFile{"intoAnEmptyContainer", 0, 2, 2},
        IntervalsFile{"moreBoundariesThanThePage", 1, 2, 2}),
    [](const testing::TestParamInfo<IntervalsFile>& info) { return info.param.name; });

TEST(SupportReactions, ASetterGrowsOnlyTheListItSets)
{
    SupportReactions reactions;
    reactions.setQ(3, QVariantList{1.5, 2.5});
    EXPECT_EQ(reactions.forces().size(), 4u);
    EXPECT_TRUE(reactions.forces()[0].empty());
    EXPECT_EQ(reactions.numBoundaries(), 0) << "the count is read from the positions";
    EXPECT_EQ(list(reactions.getQ(3)), (QVariantList{1.5, 2.5}));

    reactions.setX(1, QVariantList{0.0, 0.5});
    EXPECT_EQ(reactions.numBoundaries(), 2);
    EXPECT_EQ(reactions.moments().size(), 0u);
}

// The reaction plots repaint on listsChanged: every new list tells of
// itself, the same list again does not.
TEST(SupportReactions, ANewListTellsOfItself)
{
    SupportReactions reactions;
    reactions.setNumBoundaries(2);
    QSignalSpy changed(&reactions, &SupportReactions::listsChanged);
    reactions.setQ(1, QVariantList{1.5, 2.5});
    reactions.setQ(1, QVariantList{1.5, 2.5});
    EXPECT_EQ(changed.count(), 1);
    reactions.setBoundary(0, {0.0, 1.0}, {3.0, 4.0}, {-1.0, -2.0}, {1.0, 2.0}, {1.0, -3.0});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(list(reactions.getM(0)), (QVariantList{-1.0, -2.0}));
    EXPECT_EQ(list(reactions.getOtherM(0)), (QVariantList{1.0, -3.0}));
    EXPECT_THROW(reactions.setBoundary(2, {}, {}, {}, {}, {}), std::out_of_range);
    EXPECT_EQ(changed.count(), 2);
}

TEST(SupportReactions, ResizingSetsAllThreeListsAndPastTheEndReadsEmpty)
{
    SupportReactions reactions;
    reactions.setNumBoundaries(2);
    reactions.setM(1, QVariantList{-3.0});
    EXPECT_EQ(reactions.positions().size(), 2u);
    EXPECT_EQ(reactions.forces().size(), 2u);
    EXPECT_EQ(list(reactions.getM(1)), QVariantList{-3.0});
    EXPECT_EQ(list(reactions.getM(2)), QVariantList());
    EXPECT_EQ(list(reactions.getX(7)), QVariantList());
}
