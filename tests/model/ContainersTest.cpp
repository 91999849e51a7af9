/*
 * Exercises two stores that keep lists per boundary, connector intervals and support reactions:
 * what their setters fill, how resizing treats the lists, and what they do with an index or token
 * they refuse. The read tests fill a file object and a page object with different values, turn the
 * file object into section text with sectionOf and load that text into the page object with
 * readFrom. One table of boundary counts drives both parameterized suites, so intervals and
 * reactions are held to the same rule. Warnings are gathered in a global list, which has to be
 * cleared before a handler is installed.
 */
#include "model/ConnectorIntervalsContainer.h"
#include "model/SupportReactions.h"

#include "sections/SectionStreams.h"

#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using zeb::interface::ConnectorIntervalsContainer;
using zeb::interface::SupportReactions;

namespace {

// Unpacks a getter's result for comparison. A variant that holds no list converts to an empty one,
// so an expected empty list doesn't tell these two cases apart.
QVariantList list(const QVariant& value)
{
    return value.toList();
}

// Global because a Qt message handler is a plain function pointer and can't capture a local list.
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

    // Shrinking to 1 drops index 1 together with its lengths; growing back to 2 has to create a
    // fresh entry, so 1000 and 500 must not reappear.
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

    // Lengths shrink to one entry while the other three lists keep two. The setters don't bring
    // the lists of a boundary to a common size, so a caller that changes the number of intervals
    // has to set all four.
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
    // The handler applies to the whole process. The previous one is put back before the
    // expectations run, so that only these four calls are recorded.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    // Two boundaries make 0 and 1 valid, so 2 is the first index past the end, for this getter and
    // for the setter below.
    const QVariant past = intervals.getLengths(2);
    intervals.setRibHeights(2, QVariantList{160});
    // The first token is valid and the second is not. The list is refused as a whole: boundary 0
    // still reads V afterwards, not MV.
    intervals.setTypes(0, QVariantList{"MV", "XX"});
    // Index and token are both wrong here, and the message expected is the one about the token, so
    // the tokens are checked before the index.
    intervals.setTypes(5, QVariantList{"XX"});
    qInstallMessageHandler(previous);

    EXPECT_EQ(list(past), QVariantList());
    EXPECT_EQ(g_warnings, QStringList({"invalid vector subscript", "invalid vector subscript",
                              "Unknown connector type", "Unknown connector type"}));
    EXPECT_EQ(intervals.numBoundaries(), 2);
    // The heights sent to index 2 must not end up in the last valid boundary either.
    EXPECT_EQ(list(intervals.getRibHeights(1)), QVariantList());
    EXPECT_EQ(list(intervals.getTypes(0)), QVariantList{"V"});
}

namespace {

// A file of fileCount boundaries read into a page's container of
// pageCount, every boundary of which held values before.
struct BoundariesRead
{
    const char* name;
    int pageCount;
    int fileCount;
    // Boundaries expected after the read: the page's own count, or the file's if the page had
    // none. A page of 3 stays at 3 with a file of 2; a page of 0 becomes 2.
    int countRead;
};

const std::vector<BoundariesRead> boundariesRead{
    {"twoBoundariesOnAPageOfThree", 3, 2, 3}, {"theSameCount", 2, 2, 2}, {"intoAnEmptyContainer", 0, 2, 2}};

// GoogleTest finds this through argument-dependent lookup and prints the case name instead of the
// bytes of the struct.
void PrintTo(const BoundariesRead& read, std::ostream* os)
{
    *os << read.name;
}

// The result becomes part of the test's name, so names in the table must be unique and made of
// letters, digits and underscores.
std::string nameOf(const testing::TestParamInfo<BoundariesRead>& info)
{
    return info.param.name;
}

// The intervals of a file of count boundaries.
void fileIntervals(ConnectorIntervalsContainer& file, int count)
{
    // The count has to come first, because the interval setters refuse an index at or past it.
    file.setNumBoundaries(count);
    for (int b = 0; b < count; ++b) {
        // The second length depends on the boundary, 500 for 0 and 501 for 1, so boundaries read
        // in the wrong order would show.
        file.setLengths(b, QVariantList{1000, 500 + b});
        file.setTypes(b, QVariantList{"MV", "V"});
        file.setAlts(b, QVariantList{false, true});
        file.setRibHeights(b, QVariantList{160, 180});
    }
}

// The intervals of a page of count boundaries, each with values of its own.
void pageIntervals(ConnectorIntervalsContainer& page, int count)
{
    page.setNumBoundaries(count);
    for (int b = 0; b < count; ++b) {
        // One entry per list against the file's two, so page values left behind can't pass for
        // file values.
        page.setLengths(b, QVariantList{250});
        page.setTypes(b, QVariantList{"FREE"});
        page.setAlts(b, QVariantList{true});
        page.setRibHeights(b, QVariantList{200});
    }
}

// Sets no count beforehand: each setter grows its own list up to index b, and setX thereby raises
// the count, which is taken from the positions.
void fileReactions(SupportReactions& file, int count)
{
    for (int b = 0; b < count; ++b) {
        file.setX(b, QVariantList{0.0, 0.5 + b});
        file.setQ(b, QVariantList{10.0, 20.0});
        file.setM(b, QVariantList{-1.0, -2.0});
    }
}

void pageReactions(SupportReactions& page, int count)
{
    page.setNumBoundaries(count);
    for (int b = 0; b < count; ++b) {
        // 9.0 occurs in none of the file's lists, so a page value that survives the read is
        // recognizable.
        page.setX(b, QVariantList{9.0});
        page.setQ(b, QVariantList{9.0});
        page.setM(b, QVariantList{9.0});
    }
}

} // namespace

class IntervalsOfAnotherCount : public testing::TestWithParam<BoundariesRead>
{
};

// A boundary that the file lacks is empty, to be laid out anew.
TEST_P(IntervalsOfAnotherCount, KeepThePageCountAndEmptyWhatTheFileLacks)
{
    const BoundariesRead& read = GetParam();
    ConnectorIntervalsContainer file;
    fileIntervals(file, read.fileCount);
    ConnectorIntervalsContainer page;
    pageIntervals(page, read.pageCount);

    ASSERT_TRUE(readFrom(page, sectionOf(file)));

    // Sized for countRead but filled only up to fileCount. With a page of 3 and a file of 2, index
    // 2 stays an empty list, so the page's old 250 there must be gone.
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

INSTANTIATE_TEST_SUITE_P(Files, IntervalsOfAnotherCount, testing::ValuesIn(boundariesRead), nameOf);

class ReactionsOfAnotherCount : public testing::TestWithParam<BoundariesRead>
{
};

// A boundary that the file lacks has no reactions until the page calculates.
TEST_P(ReactionsOfAnotherCount, KeepThePageCountAndEmptyWhatTheFileLacks)
{
    const BoundariesRead& read = GetParam();
    SupportReactions file;
    fileReactions(file, read.fileCount);
    SupportReactions page;
    pageReactions(page, read.pageCount);

    ASSERT_TRUE(readFrom(page, sectionOf(file)));

    // The same scheme as for the intervals: boundary 1 is expected at positions 0.0 and 1.5, and a
    // boundary beyond the file's count stays empty in all three lists.
    SupportReactions::Lists positions(read.countRead);
    SupportReactions::Lists forces(read.countRead);
    SupportReactions::Lists moments(read.countRead);
    for (int b = 0; b < read.fileCount; ++b) {
        positions[b] = {0.0, 0.5 + b};
        forces[b] = {10.0, 20.0};
        moments[b] = {-1.0, -2.0};
    }
    EXPECT_EQ(page.numBoundaries(), read.countRead);
    EXPECT_EQ(page.positions(), positions);
    EXPECT_EQ(page.forces(), forces);
    EXPECT_EQ(page.moments(), moments);
}

INSTANTIATE_TEST_SUITE_P(Files, ReactionsOfAnotherCount, testing::ValuesIn(boundariesRead), nameOf);

// No page ever lost a boundary: intervals and reactions of more boundaries
// than the page holds would support the slab along a boundary that the page
// shows without connectors. Such a file is refused, the page's lists stay.
TEST(ContainersRead, AFileOfMoreBoundariesThanThePageIsRefused)
{
    ConnectorIntervalsContainer intervalsFile;
    fileIntervals(intervalsFile, 2);
    ConnectorIntervalsContainer intervals;
    pageIntervals(intervals, 1);
    // The section text stands in for the object's state, so one comparison after the refused read
    // covers every list that is written to it.
    const std::string intervalsBefore = sectionOf(intervals);
    SupportReactions reactionsFile;
    fileReactions(reactionsFile, 2);
    SupportReactions reactions;
    pageReactions(reactions, 1);
    const std::string reactionsBefore = sectionOf(reactions);

    EXPECT_FALSE(readFrom(intervals, sectionOf(intervalsFile)));
    EXPECT_FALSE(readFrom(reactions, sectionOf(reactionsFile)));

    EXPECT_EQ(sectionOf(intervals), intervalsBefore);
    EXPECT_EQ(sectionOf(reactions), reactionsBefore);
}

TEST(SupportReactions, ASetterGrowsOnlyTheListItSets)
{
    SupportReactions reactions;
    reactions.setQ(3, QVariantList{1.5, 2.5});
    // Index 3 needs four entries, so 0 to 2 are created empty.
    EXPECT_EQ(reactions.forces().size(), 4u);
    EXPECT_TRUE(reactions.forces()[0].empty());
    EXPECT_EQ(reactions.numBoundaries(), 0) << "the count is read from the positions";
    EXPECT_EQ(list(reactions.getQ(3)), (QVariantList{1.5, 2.5}));

    // The positions now have two entries and the forces still four: the lists may differ in length
    // when they are set one by one.
    reactions.setX(1, QVariantList{0.0, 0.5});
    EXPECT_EQ(reactions.numBoundaries(), 2);
    EXPECT_EQ(reactions.moments().size(), 0u);
}

// The reaction plots repaint on listsChanged: every new list tells of
// itself, the same list again does not.
TEST(SupportReactions, ANewListTellsOfItself)
{
    SupportReactions reactions;
    // Resized before the spy is attached, so a signal from the resize can't enter the count.
    reactions.setNumBoundaries(2);
    QSignalSpy changed(&reactions, &SupportReactions::listsChanged);
    reactions.setQ(1, QVariantList{1.5, 2.5});
    reactions.setQ(1, QVariantList{1.5, 2.5});
    EXPECT_EQ(changed.count(), 1);
    // Replaces five lists of the boundary with a single signal. The third list is read back by
    // getM, the last by getOtherM.
    reactions.setBoundary(0, {0.0, 1.0}, {3.0, 4.0}, {-1.0, -2.0}, {1.0, 2.0}, {1.0, -3.0});
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(list(reactions.getM(0)), (QVariantList{-1.0, -2.0}));
    EXPECT_EQ(list(reactions.getOtherM(0)), (QVariantList{1.0, -3.0}));
    // Unlike setQ, which grows its list, setBoundary needs an index below the count. With two
    // boundaries, 2 throws and no signal goes out.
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
