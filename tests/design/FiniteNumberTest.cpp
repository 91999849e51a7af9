#include "design/FiniteNumber.h"

#include "paramformat/Token.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace zeb::interface {
namespace {

// A result's number, and the "nan" or "inf" of earlier files, is one token
// of at most 64 characters: a longer one fails as soon as it passes the
// bound, so that a damaged one costs no more than the bound.
TEST(FiniteNumber, ATokenOverItsBoundFailsThere)
{
    std::istringstream in(std::string(1000000, '1') + " 2");
    FiniteNumber number{3.0};
    readFiniteNumber(in, number);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(number.value, 3.0);
    in.clear();
    EXPECT_EQ(in.tellg(), std::streampos(mrbase::io::cmdl::detail_::maxNumberLength));
}

TEST(FiniteNumber, ReadsNumbersAndNonFiniteTokensAsZero)
{
    const struct
    {
        const char* text;
        double value;
        bool fails;
    } rows[] = {
        {"12.5", 12.5, false},
        {"-nan(ind)", 0.0, false},
        {"inf}", 0.0, false},
        {"12abc", 3.0, true},
        {"}", 3.0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::istringstream in(row.text);
        FiniteNumber number{3.0};
        readFiniteNumber(in, number);
        EXPECT_EQ(in.fail(), row.fails);
        EXPECT_EQ(number.value, row.value);
    }
}

} // namespace
} // namespace zeb::interface
