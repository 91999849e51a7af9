/*
 * Checks the conversion between BoundaryType values and their tokens, first through the two string
 * functions and then through the stream operators. One table supplies value, number and token for
 * both directions, and a shared helper demands the same exception text for each kind of bad input.
 * The stream tests add what a failure must leave alone: the output written so far and the variable
 * being read into.
 */
#include "model/BoundaryType.h"

#include "paramformat/Token.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace zeb::interface {
namespace {

struct TokenRow
{
    BoundaryType type;
    int value;
    const char* token;
};

const TokenRow tokenTable[] = {
    {BoundaryType::MV, 0, "MV"},
    {BoundaryType::V, 1, "V"},
    {BoundaryType::FREE, 2, "FREE"},
    {BoundaryType::BLOCKED, 3, "BLOCKED"},
    {BoundaryType::CORNER, 4, "CORNER"},
};

void expectUnknownType(const std::function<void()>& call)
{
    try {
        call();
        // Reached only if the call returns normally, so a missing exception is reported and not
        // passed over.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown connector type");
    }
}

TEST(BoundaryType, tokensBothWays)
{
    for (const TokenRow& row : tokenTable) {
        SCOPED_TRACE(row.token);
        EXPECT_EQ(static_cast<int>(row.type), row.value);
        EXPECT_EQ(boundaryTypeFromString(row.token), row.type);
        EXPECT_EQ(boundaryTypeToString(row.type), row.token);
    }
}

TEST(BoundaryType, invalidTokensRaiseUnknownType)
{
    // Near misses of real tokens: other case, blanks or a newline attached, a wrong last letter at
    // the right length as in CORNEX, and a token with a letter too many as in BLOCKEDX.
    for (const char* token : {"mv", "Mv", " MV", "MV ", "", "MX", "CORNEX", "BLOCKEDX", "ABCDEFGH", "v", "FREE\n"}) {
        SCOPED_TRACE(token);
        expectUnknownType([&] { boundaryTypeFromString(token); });
    }
}

TEST(BoundaryType, invalidValueRaisesUnknownType)
{
    expectUnknownType([] { boundaryTypeToString(static_cast<BoundaryType>(5)); });
    expectUnknownType([] { boundaryTypeToString(static_cast<BoundaryType>(-1)); });
}

TEST(BoundaryType, writesTokenWithoutBlanks)
{
    std::ostringstream out;
    out << BoundaryType::BLOCKED;
    EXPECT_EQ(out.str(), "BLOCKED");
}

TEST(BoundaryType, writingAnInvalidValueWritesNothing)
{
    std::ostringstream out;
    out << "x";
    expectUnknownType([&] { out << static_cast<BoundaryType>(9); });
    EXPECT_EQ(out.str(), "x");
}

TEST(BoundaryType, readsBlankDelimitedWords)
{
    std::istringstream in("  MV FREE\nCORNER");
    // V differs from the three expected results, so a read that left its target untouched would
    // show.
    BoundaryType first = BoundaryType::V;
    BoundaryType second = BoundaryType::V;
    BoundaryType third = BoundaryType::V;
    in >> first >> second >> third;
    EXPECT_EQ(first, BoundaryType::MV);
    EXPECT_EQ(second, BoundaryType::FREE);
    EXPECT_EQ(third, BoundaryType::CORNER);
}

TEST(BoundaryType, readingAtEndOfInputFailsAndKeepsTheValue)
{
    std::istringstream in("MV ");
    BoundaryType value = BoundaryType::V;
    in >> value;
    EXPECT_EQ(value, BoundaryType::MV);
    // The blank after MV is skipped and then no word is left, which counts as an unknown token and
    // not as a silent stream failure.
    expectUnknownType([&] { in >> value; });
    EXPECT_EQ(value, BoundaryType::MV);
}

// A word longer than any token is left as soon as it passes the bound, so a
// damaged one costs no more than the bound.
TEST(BoundaryType, readingAWordOverItsBoundStopsThere)
{
    std::istringstream in(std::string(1000000, 'M') + " V");
    BoundaryType value = BoundaryType::CORNER;
    expectUnknownType([&] { in >> value; });
    EXPECT_EQ(value, BoundaryType::CORNER);
    // tellg returns -1 on a failed stream, so the state is cleared before the position is read.
    in.clear();
    EXPECT_EQ(in.tellg(), std::streampos(mrbase::io::cmdl::detail_::maxWordLength));
}

TEST(BoundaryType, readingAWrongWordKeepsTheValue)
{
    std::istringstream in("mv");
    BoundaryType value = BoundaryType::CORNER;
    expectUnknownType([&] { in >> value; });
    EXPECT_EQ(value, BoundaryType::CORNER);
}

} // namespace
} // namespace zeb::interface
