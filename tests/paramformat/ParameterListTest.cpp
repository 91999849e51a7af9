/*
 * Checks how a ParameterList is read from and written to text of the form { 1 2 }, flat and
 * nested. The helpers readList and writeList go through string streams, and errorOf turns a thrown
 * std::runtime_error into its message so that tables of cases can compare it. Other tests cover
 * the limits on the number of elements, also when the list is read through a Properties binder,
 * and the round trip of doubles and quoted texts.
 */
#include "paramformat/ParameterList.h"

#include "CerrCapture.h"
#include "paramformat/Properties.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::ParameterString;
using mrbase::io::cmdl::toParameterStringLists;

namespace {

// Returns the list only if the read succeeds; tests that look at a list after a failure read into
// a list of their own.
template <typename T>
ParameterList<T> readList(const std::string& text)
{
    ParameterList<T> list;
    std::istringstream in(text);
    list.read(in);
    return list;
}

template <typename T>
std::string writeList(const ParameterList<T>& list)
{
    std::ostringstream out;
    list.write(out);
    return out.str();
}

// Catches std::runtime_error only, so another kind of exception reaches the framework and fails
// the test. A read that succeeds gives "no error", which matches none of the expected messages.
std::string errorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

// The message is compared as a whole, so the expected text has to follow the thrown one letter by
// letter, including the type name.
std::string mismatch(const std::string& type)
{
    return "mrbase::io::cmdl::ParameterList::read: Possible type mismatch. Expexcted type '" + type + "'.";
}

struct GoodCase
{
    const char* text;
    std::vector<double> values;
};

TEST(ParameterList, ReadsWellFormedLists)
{
    // Numbers need no blank next to the braces, and blanks or line ends may come before the begin
    // symbol. Comment lines between two elements are skipped.
    const GoodCase cases[] = {
        {"{}", {}},
        {"{ }", {}},
        {"{\n\n}", {}},
        {"{1 2}", {1, 2}},
        {" \n { 1 2 }", {1, 2}},
        {"{ -1.5e3\n2}", {-1500, 2}},
        {"{ 1\n# note\n  # more\n 2 }", {1, 2}},
    };
    for (const GoodCase& c : cases) {
        EXPECT_EQ(readList<double>(c.text).values, c.values) << c.text;
    }
}

TEST(ParameterList, ReadStopsAfterTheEndSymbol)
{
    ParameterList<int> list;
    std::istringstream in("{ 1 }rest");
    list.read(in);
    std::string rest;
    in >> rest;
    // The read consumes the end symbol and nothing after it, so a caller can go on reading from
    // the same stream.
    EXPECT_EQ(rest, "rest");
}

TEST(ParameterList, ReadReplacesTheElements)
{
    ParameterList<int> list({7, 8, 9});
    std::istringstream in("{ 1 }");
    list.read(in);
    EXPECT_EQ(list.values, std::vector<int>{1});
}

struct ErrorCase
{
    const char* name;
    std::function<void()> read;
    std::string message;
};

TEST(ParameterList, MalformedListsThrowTheirMessage)
{
    const std::string noBegin = "Expect the begin symbol here";
    // An inner list is read like an outer one, so its message comes through unchanged. That is why
    // a bare 2 among inner lists, or an input ending where the next one should begin, is reported
    // as a missing begin symbol. In "{ a b}" the last token is "b}", so the list is still open
    // when the input ends.
    const ErrorCase cases[] = {
        {"bare number", [] { readList<double>("5"); }, noBegin},
        {"empty input", [] { readList<double>(""); }, noBegin},
        {"end symbol first", [] { readList<double>("}"); }, noBegin},
        {"comment before the end symbol", [] { readList<double>("{ 1 # note\n}"); }, mismatch("double")},
        {"truth value 2", [] { readList<bool>("{ 1 2 }"); }, mismatch("bool")},
        {"int given a fraction", [] { readList<int>("{ 1.5 }"); }, mismatch("int")},
        {"unsigned given a word", [] { readList<unsigned int>("{ 3 x }"); }, mismatch("unsigned int")},
        {"number with letters", [] { readList<int>("{ 1 12abc }"); }, mismatch("int")},
        {"decimal comma", [] { readList<double>("{ 1,5 }"); }, mismatch("double")},
        {"hexadecimal number", [] { readList<int>("{ 0x10 }"); }, mismatch("int")},
        {"two numbers without a blank", [] { readList<double>("{ 1-2 }"); }, mismatch("double")},
        {"negative unsigned", [] { readList<unsigned int>("{ -1 }"); }, mismatch("unsigned int")},
        {"truth value with letters", [] { readList<bool>("{ 1x }"); }, mismatch("bool")},
        {"input ends inside a list", [] { readList<double>("{ 1 2"); }, mismatch("double")},
        {"bare number as inner list", [] { readList<ParameterList<int>>("{ { 1 } 2 }"); }, noBegin},
        {"input ends after an inner list", [] { readList<ParameterList<int>>("{ { 1 }"); }, noBegin},
        {"inner list malformed", [] { readList<ParameterList<int>>("{ { 1 x } }"); }, mismatch("int")},
        {"tokens up to the end of input", [] { readList<std::string>("{ a b}"); }, mismatch("std::string")},
        {"quoted text not closed",
         [] { readList<ParameterString>("{ \"a\" \"b }"); },
         mismatch("mrbase::io::cmdl::ParameterString")},
    };
    // Some readers also write to the error stream while failing; this test compares only the
    // exceptions.
    CerrCapture warnings;
    for (const ErrorCase& c : cases) {
        EXPECT_EQ(errorOf(c.read), c.message) << c.name;
    }
}

TEST(ParameterList, ElementsBeforeAFailureStay)
{
    ParameterList<int> list;
    std::istringstream in("{ 4 1.5 }");
    EXPECT_THROW(list.read(in), std::runtime_error);
    // A direct read stores elements as it goes, so the 4 read before the bad 1.5 is still there. A
    // caller that needs its old list has to read into a copy.
    EXPECT_EQ(list.values, (std::vector<int>{4}));
}

// Builds a list of count ones, for example "{ 1 1 }" for 2 and "{ }" for 0.
std::string numbers(std::size_t count)
{
    std::string text = "{";
    for (std::size_t i = 0; i < count; ++i) {
        text += " 1";
    }
    return text + " }";
}

TEST(ParameterList, TakesAtMostTenThousandElements)
{
    EXPECT_EQ(readList<int>(numbers(10000)).values.size(), 10000u);

    ParameterList<int> list;
    std::istringstream in(numbers(10001));
    EXPECT_EQ(errorOf([&] { list.read(in); }), "Reached limit of tokens for ParameterList");
    // The element beyond the limit is stored before the exception is thrown, hence 10001 and not
    // 10000.
    EXPECT_EQ(list.values.size(), 10001u);
}

TEST(ParameterList, LimitHoldsForEveryInnerList)
{
    // An empty inner list comes first, so this shows that the limit also applies to an inner list
    // after the first.
    EXPECT_EQ(errorOf([] { readList<ParameterList<int>>("{ { } " + numbers(10001) + " }"); }),
              "Reached limit of tokens for ParameterList");

    // Now the inner lists are empty and the outer list alone goes over the limit.
    std::string outer = "{";
    for (int i = 0; i < 10001; ++i) {
        outer += "{}";
    }
    EXPECT_EQ(errorOf([&] { readList<ParameterList<int>>(outer + "}"); }),
              "Reached limit of tokens for ParameterList");
}

// A reader bounds its list where it binds it: the outer list and, handed
// to each as it is read, every inner list.
TEST(ParameterList, ABoundListTakesNoMoreThanItsBounds)
{
    const std::string tooMany = "Reached limit of tokens for ParameterList";
    ParameterList<ParameterList<int>> lists;
    // The first bound is for the outer list and the second for its inner lists: at most 2 lists of
    // at most 3 numbers.
    lists.bound(2, 3);
    std::istringstream atBounds("{ { 1 2 3 } { 4 5 6 } }");
    lists.read(atBounds);
    EXPECT_EQ(lists.values.size(), 2u);

    // Three inner lists break the outer bound; four numbers break the inner one, in the first list
    // or in a later one. The elements left from the read before do not count, because a read
    // replaces them.
    for (const char* text : {"{ { } { } { } }", "{ { 1 2 3 4 } }", "{ { } { 1 2 3 4 } }"}) {
        std::istringstream over(text);
        EXPECT_EQ(errorOf([&] { lists.read(over); }), tooMany) << text;
    }
    EXPECT_EQ(lists.maxElements(), 2u) << "a read keeps the bounds";
    EXPECT_EQ(lists.maxInnerElements(), 3u);

    ParameterList<int> flat;
    flat.bound(2);
    std::istringstream three("{ 1 2 3 }");
    EXPECT_EQ(errorOf([&] { flat.read(three); }), tooMany);
}

// The binder reads into a copy of the bound list, which keeps its bounds.
TEST(ParameterList, ABoundListKeepsItsBoundsThroughTheBinder)
{
    ParameterList<ParameterList<double>> lists;
    lists.bound(1, 2);
    mrbase::io::cmdl::Properties keys;
    keys.add("lists", &lists);
    std::istringstream over("lists { { 1 2 3 } }\n");
    CerrCapture warnings;
    // The exception of the list passes through the binder with its message unchanged.
    EXPECT_EQ(errorOf([&] { keys.parse(over); }), "Reached limit of tokens for ParameterList");

    // A new binder has no key marked as read, so isRead below speaks of the second parse alone.
    // The list is the same one, still carrying its bounds after the failed parse.
    mrbase::io::cmdl::Properties again;
    again.add("lists", &lists);
    std::istringstream atBounds("lists { { 1 2 } }\n");
    again.parse(atBounds);
    ASSERT_TRUE(again.isRead("lists"));
    EXPECT_EQ(lists.values.size(), 1u);
    EXPECT_EQ(lists.maxElements(), 1u);
    EXPECT_EQ(lists.maxInnerElements(), 2u);
}

TEST(ParameterList, TextListsNeedABlankBeforeTheEndSymbol)
{
    EXPECT_EQ(readList<std::string>("{ a b }").values, (std::vector<std::string>{"a", "b"}));
    // A plain token runs up to the next blank, so the brace becomes part of "a}" and only the
    // second brace ends the list.
    EXPECT_EQ(readList<std::string>("{ a} }").values, (std::vector<std::string>{"a}"}));
}

TEST(ParameterList, QuotedTextsKeepBlanksAndHashes)
{
    // The quotes mark where a text ends, so two of them may follow each other without a blank, a
    // hash inside starts no comment, and "" is an empty text.
    const auto list = readList<ParameterString>("{ \"a b\"\"# c\" \"\" }");
    EXPECT_EQ(list.values, (std::vector<ParameterString>{ParameterString("a b"), ParameterString("# c"),
                                                         ParameterString()}));
}

TEST(ParameterList, QuotedTextWithoutOpeningQuoteIsAMismatch)
{
    CerrCapture warnings;
    // The string reader reports the missing quote on the error stream and fails the input; the
    // list then turns the failed input into its mismatch exception.
    EXPECT_EQ(errorOf([] { readList<ParameterString>("{ \"a\" b \"c\" }"); }),
              mismatch("mrbase::io::cmdl::ParameterString"));
    EXPECT_EQ(warnings.text(), "ParameterString::read error: Expect the begin symbol for string here\n");
}

TEST(ParameterList, WritesOneBlankAfterTheBeginSymbolAndEveryElement)
{
    // The blank after the begin symbol and after an element lets a list of plain tokens be read
    // back, since its end symbol then stands alone.
    EXPECT_EQ(writeList(ParameterList<double>()), "{ }");
    EXPECT_EQ(writeList(ParameterList<int>({1, 2})), "{ 1 2 }");
    EXPECT_EQ(writeList(ParameterList<ParameterList<int>>(std::vector<std::vector<int>>{{1, 2}, {}})),
              "{ { 1 2 } { } }");
    EXPECT_EQ(writeList(ParameterList<double>({0.5, 25, 1e7, 1.0 / 3.0})), "{ 0.5 25 1e+07 0.3333333333333333 }");
    EXPECT_EQ(writeList(ParameterList<bool>({true, false})), "{ 1 0 }");
    EXPECT_EQ(writeList(toParameterStringLists({{"a b", ""}, {}})), "{ { \"a b\" \"\" } { } }");
}

TEST(ParameterList, DoublesAreWrittenWithTheDigitsTheyNeedAndReadBackExactly)
{
    // The expected texts fit general notation with six significant digits, and more only where the
    // value would not read back. So 1e6 becomes "1e+06", while 1234567 needs seven digits and
    // stays plain. The sum 0.1 + 0.2 differs from 0.3 and takes 17 digits to show it.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{1234567.0, "1234567"}, {2512.345, "2512.345"}, {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"}, {-2.5e-7, "-2.5e-07"}, {1e6, "1e+06"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94066e-324"}, {400000.0, "400000"}};
    for (const auto& c : cases) {
        const auto text = writeList(ParameterList<double>({c.value}));
        EXPECT_EQ(text, std::string("{ ") + c.text + " }");
        // Compared for exact equality, without a tolerance, as the digits are chosen to restore
        // the same double.
        EXPECT_EQ(readList<double>(text).values, std::vector<double>{c.value}) << text;
    }
}

TEST(ParameterList, NestedConstructorKeepsOrderAndShape)
{
    const ParameterList<ParameterList<bool>> lists(std::vector<std::vector<bool>>{{true}, {}, {false, true}});
    // Stops the test before the indexing below if the number of lists is wrong.
    ASSERT_EQ(lists.values.size(), 3u);
    EXPECT_EQ(lists.values[0].values, std::vector<bool>{true});
    EXPECT_TRUE(lists.values[1].values.empty());
    EXPECT_EQ(lists.values[2].values, (std::vector<bool>{false, true}));
}

TEST(ParameterList, WrittenNestedListsReadBack)
{
    // The empty row in the middle shows that a row without elements is neither dropped nor joined
    // to its neighbour.
    const std::vector<std::vector<double>> table{{0.25, -3}, {}, {1e-9}};
    const auto text = writeList(ParameterList<ParameterList<double>>(table));
    const auto list = readList<ParameterList<double>>(text);
    ASSERT_EQ(list.values.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(list.values[i].values, table[i]);
    }
}

TEST(ParameterList, ToParameterStringListsKeepsEveryText)
{
    // Blank, hash and backslash come through unchanged, and an empty text remains an element of
    // its list.
    const auto lists = toParameterStringLists({{"D 16", "#1 \\ x"}, {""}});
    ASSERT_EQ(lists.values.size(), 2u);
    EXPECT_EQ(lists.values[0].values,
              (std::vector<ParameterString>{ParameterString("D 16"), ParameterString("#1 \\ x")}));
    EXPECT_EQ(lists.values[1].values, std::vector<ParameterString>{ParameterString()});
}

} // namespace
