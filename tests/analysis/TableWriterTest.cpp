// The reaction table writer: padding, separators, rows in several calls and
// the refusal of a row that does not fit.

#include "analysis/TableWriter.h"

#include "ErrorText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zeb::fem {
namespace {

using quarix::test::runtimeErrorOf;

// Three columns of unequal width, so a cell padded to its neighbour's width would show in the
// first one.
constexpr std::array<int, 3> reactionWidths{20, 16, 16};

// The text has to fit its width: the difference is unsigned and would wrap round to a huge count
// for a longer one. "X" at width 20 becomes X and 19 spaces.
std::string padded(const std::string& text, std::size_t width)
{
    return text + std::string(width - text.size(), ' ');
}

TEST(TableWriter, HeaderPadsTheTitlesToTheirColumns)
{
    std::ostringstream out;
    TableWriter table(out, reactionWidths, "");
    table.header({"X", "V", "M"});
    EXPECT_EQ(out.str(), padded("X", 20) + padded("V", 16) + padded("M", 16) + "\n");
}

TEST(TableWriter, RowPadsEveryValue)
{
    std::ostringstream out;
    TableWriter table(out, reactionWidths, "");
    table.row(0.5, -12, 3.25);
    EXPECT_EQ(out.str(), padded("0.5", 20) + padded("-12", 16) + padded("3.25", 16) + "\n");
}

TEST(TableWriter, RowInTwoCallsEqualsOneCall)
{
    std::ostringstream whole;
    TableWriter(whole, reactionWidths, "").row(1.5, 2.0, -3.0);
    std::ostringstream parts;
    TableWriter split(parts, reactionWidths, "");
    // The writer remembers its column between calls: 1.5 fills the first, the second call goes on
    // at the second, and the line break comes only with the third value.
    split.row(1.5);
    EXPECT_EQ(parts.str(), padded("1.5", 20)) << "no line break before the last column";
    split.row(2.0, -3.0);
    EXPECT_EQ(parts.str(), whole.str());
}

TEST(TableWriter, ValuesBeyondTheRowAreRefusedBeforeAnyIsWritten)
{
    std::ostringstream out;
    TableWriter table(out, reactionWidths, "");
    table.row(1.0, 2.0);
    const std::string before = out.str();
    // One of three columns is still free, so two values are refused together. The 3.0 must not
    // slip into the free cell, and the refused call must leave the column count alone, or the row
    // below could not be finished.
    EXPECT_EQ(runtimeErrorOf([&] { table.row(3.0, 4.0); }), "Too many arguments to function call");
    EXPECT_EQ(out.str(), before);
    table.row(3.0);
    EXPECT_EQ(out.str(), padded("1", 20) + padded("2", 16) + padded("3", 16) + "\n");
}

TEST(TableWriter, SeparatorFollowsEveryCell)
{
    std::ostringstream out;
    TableWriter table(out, {4, 4, 4}, ";");
    table.header({"X", "V", "M"});
    table.row(1.0, 2.0, 3.0);
    EXPECT_EQ(out.str(), "X   ;V   ;M   ;\n1   ;2   ;3   ;\n");
}

TEST(TableWriter, LongerTextIsWrittenInFull)
{
    std::ostringstream out;
    // 123.5 has five characters for a column of four: it is neither cut nor padded, and the cells
    // after it move one place to the right.
    TableWriter(out, {4, 2, 2}, "|").row(123.5, 1.0, 2.0);
    EXPECT_EQ(out.str(), "123.5|1 |2 |\n");
}

} // namespace
} // namespace zeb::fem
