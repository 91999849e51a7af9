/*
 * Checks the length bounds on parameter values at two levels. The parameterized suite sends text
 * through Properties::read: a table row builds a value of a given length and binds a fresh
 * variable, and the test compares what that variable shows before and after the read. The plain
 * tests call readToken directly and look at the token, the fail state and the stream position it
 * leaves behind.
 */
#include "paramformat/Token.h"

#include "CerrCapture.h"
#include "paramformat/ParameterList.h"
#include "paramformat/ParameterString.h"
#include "paramformat/Properties.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::ParameterString;
using mrbase::io::cmdl::Properties;
using mrbase::io::cmdl::detail_::maxNumberLength;
using mrbase::io::cmdl::detail_::maxWordLength;
using mrbase::io::cmdl::detail_::readToken;

namespace {

// A value of one kind at its bound and one character over it, through the
// binder as a section reads it: the first is taken, the second refused with
// its key, the variable left as it was.
struct BoundCase
{
    const char* name;
    // The value's text with n characters where the bound counts them.
    std::function<std::string(std::size_t n)> value;
    std::size_t bound;
    // Binds the variable to key "v" and gives what it holds as a text.
    std::function<std::function<std::string()>(Properties&)> bind;
};

void PrintTo(const BoundCase& c, std::ostream* os)
{
    *os << c.name;
}

// The variable is owned by the returned reader, while the Properties gets a bare pointer to it, so
// the reader must be kept alive until read has returned. make_shared<T>() value-initializes, so a
// number starts at 0 and has a defined text before the read.
template <typename T>
std::function<std::function<std::string()>(Properties&)> binding(std::function<std::string(const T&)> shown,
    std::function<void(T&)> set_up = {})
{
    return [shown, set_up](Properties& keys) {
        auto variable = std::make_shared<T>();
        if (set_up)
            set_up(*variable);
        keys.add("v", variable.get());
        return [variable, shown] { return shown(*variable); };
    };
}

// Leading zeros give the wanted length while the number stays 7, so a long text never overflows
// the type: digits(4) is "0007". n must be at least 1, because n - 1 is unsigned.
std::string digits(std::size_t n)
{
    return std::string(n - 1, '0') + "7";
}

// The length n leaves out the quotes, and in the list rows it counts the second element alone,
// since the bound holds per element and not for the whole list. Where a row sets its own bound,
// the number in its set-up must equal the one in its bound column.
const BoundCase boundCases[] = {
    {"double", digits, maxNumberLength, binding<double>([](const double& d) { return std::to_string(d); })},
    {"int", digits, maxNumberLength, binding<int>([](const int& i) { return std::to_string(i); })},
    {"unsigned", digits, maxNumberLength, binding<unsigned>([](const unsigned& u) { return std::to_string(u); })},
    {"bare word", [](std::size_t n) { return std::string(n, 'w'); }, maxWordLength,
        binding<std::string>([](const std::string& s) { return s; })},
    {"quoted name", [](std::size_t n) { return '"' + std::string(n, 'n') + '"'; },
        ParameterString::defaultMaxLength, binding<ParameterString>([](const ParameterString& s) { return s.text; })},
    {"quoted text of a bound", [](std::size_t n) { return '"' + std::string(n, 't') + '"'; }, 5000,
        binding<ParameterString>([](const ParameterString& s) { return s.text; },
            [](ParameterString& s) { s.bound(5000); })},
    {"quoted name in a list", [](std::size_t n) { return "{ \"a\" \"" + std::string(n, 'n') + "\" }"; },
        ParameterString::defaultMaxLength,
        binding<ParameterList<ParameterString>>(
            [](const ParameterList<ParameterString>& l) { return l.values.empty() ? "" : l.values.back().text; })},
    {"number in a list", [](std::size_t n) { return "{ 1 " + digits(n) + " }"; }, maxNumberLength,
        binding<ParameterList<double>>(
            [](const ParameterList<double>& l) { return l.values.empty() ? "" : std::to_string(l.values.back()); })},
};

class ValueBound : public testing::TestWithParam<BoundCase>
{
};

TEST_P(ValueBound, TakesItsBoundAndRefusesOneMoreWithTheKey)
{
    const BoundCase& c = GetParam();
    for (const std::size_t n : {c.bound, c.bound + 1}) {
        SCOPED_TRACE(n);
        Properties keys;
        const auto held = c.bind(keys);
        const std::string before = held();
        std::istringstream in("v " + c.value(n) + "\n");
        std::ostringstream report;
        const CerrCapture errors;
        if (n == c.bound) {
            EXPECT_TRUE(keys.read(in, report)) << errors.text();
            EXPECT_NE(held(), before);
        } else {
            EXPECT_THROW(keys.read(in, report), std::runtime_error);
            EXPECT_EQ(keys.unreadableKey(), "v");
            // For a list this also rules out a half-filled result: had the first element been
            // kept, the reader would show it instead of the empty text.
            EXPECT_EQ(held(), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Token, ValueBound, testing::ValuesIn(boundCases),
    [](const testing::TestParamInfo<BoundCase>& info) {
        std::string name = info.param.name;
        for (char& c : name) {
            // GoogleTest accepts letters, digits and underscores in the name of a parameterized
            // case, so the blanks of the table names are replaced.
            if (c == ' ')
                c = '_';
        }
        return name;
    });

// A token over its bound is left as soon as its first character over the
// bound is seen: a damaged value of megabytes costs no more than its bound.
TEST(Token, ReadingStopsRightAfterTheBound)
{
    std::istringstream in("  " + std::string(10000000, '9') + " next");
    std::string token;
    readToken(in, maxNumberLength, true, token);
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(token.size(), maxNumberLength);
    // tellg() gives -1 while the fail bit is set, so the state is cleared before the position is
    // asked for.
    in.clear();
    EXPECT_EQ(in.tellg(), std::streampos(2 + maxNumberLength));
}

TEST(Token, EndsAtWhitespaceTheEndOfTheInputOrWhereAskedTheEndOfAList)
{
    const struct
    {
        const char* text;
        // Whether a closing brace ends the token. With false it is an ordinary character, as in
        // "D}".
        bool atListEnd;
        const char* token;
        bool fails;
    } rows[] = {
        {" 12 34", true, "12", false},
        {"12}", true, "12", false},
        {"D}", false, "D}", false},
        {"\n\tword", false, "word", false},
        {"   ", false, "", true},
        {"} 1", true, "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::istringstream in(row.text);
        // The old content shows that the token is emptied even when nothing can be read.
        std::string token = "old";
        readToken(in, maxWordLength, row.atListEnd, token);
        EXPECT_EQ(token, row.token);
        EXPECT_EQ(in.fail(), row.fails);
    }
}

} // namespace
