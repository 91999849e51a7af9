/*
 * Checks the binder that reads "key value" entries from a stream into registered variables. A test
 * adds pointers to its variables and then calls parse, which gives the character that ended the
 * section, or read, which also reports missing keys and tells whether the set is complete. Two
 * tables drive most of the checks: one of inputs that are accepted, the other of values that make
 * the binder throw and leave their variable untouched. Warnings go to the error stream and the
 * list of missing keys to the report stream.
 */
#include "paramformat/Properties.h"

#include "CerrCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::ParameterString;
using mrbase::io::cmdl::Properties;

namespace {

// A test name from a case's description: letters and digits, words joined by "_".
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info)
{
    // The framework accepts only letters, digits and underscores in these names and needs them to
    // be unique. "two entries on one line" becomes "two_entries_on_one_line", so two descriptions
    // must not differ in punctuation alone.
    std::string name = info.param.name;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative values, which a plain char
        // can have.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// In a and b, -1 stands for a key that is not read, so no case may use -1 as a value in its text.
struct GrammarCase
{
    const char* name;
    const char* text;
    int a;
    int b;
    bool complete;
    const char* warnings;
};

// Lets the framework print a case by its description instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const GrammarCase& c)
{
    return os << c.name;
}

// An unknown key takes the rest of its line with it: in "x 9 a 7" the 7 does not reach a. The key
// "a#b" is unknown in the same way, and the missing warning shows that "a 7" after it was skipped.
// A digit, parenthesis or sign where a key should begin ends the section, so b stays unread even
// though it follows on that line.
const GrammarCase grammarCases[] = {
    {"two entries on one line", "a 1 b 2", 1, 2, true, ""},
    {"value on the next line", "a\n1\nb\n\n   2\n", 1, 2, true, ""},
    {"comment after a value", "a 1 # b 5\nb 2\n", 1, 2, true, ""},
    {"comment lines before the first key", "# \n# Titel\n\n   # \na 1\nb 2\n", 1, 2, true, ""},
    {"comment lines between keys", "a 1\n# b 5\n  #\nb 2\n", 1, 2, true, ""},
    {"unknown key skips its line", "x 9 a 7\nb 2\n", -1, 2, false, ""},
    {"unknown key at the end of the input", "a 1 b 2\nx", 1, 2, true, ""},
    {"entries after a value on its line", "a 1 b 2 # c", 1, 2, true, ""},
    {"hash inside a key is part of it", "a#b 5 a 7\na 1 b 2", 1, 2, true, ""},
    {"digit ends the section", "a 1\n5 b 2\n", 1, -1, false, ""},
    {"opening parenthesis ends the section", "a 1\n(b 2\n", 1, -1, false, ""},
    {"plus sign ends the section", "a 1\n+b 2\n", 1, -1, false, ""},
    {"minus sign ends the section", "a 1\n-b 2\n", 1, -1, false, ""},
    {"key met twice keeps the later value", "a 1 b 2\na 3\n", 3, 2, true,
     "(WW) The variable 'a' has already been read and will be overwritten\n"},
    {"empty input", "", -1, -1, false, ""},
    {"only comments", "# a 1\n# b 2", -1, -1, false, ""},
};

class Grammar : public testing::TestWithParam<GrammarCase>
{
};

TEST_P(Grammar, SetsTheVariablesOfTheKeysFound)
{
    const GrammarCase& c = GetParam();
    int a = -1;
    int b = -1;
    Properties properties;
    properties.add("a", &a);
    properties.add("b", &b);
    std::istringstream in(c.text);
    std::ostringstream report;
    CerrCapture warnings;

    EXPECT_EQ(properties.read(in, report), c.complete);
    // The report lists missing keys only, so it has to be empty exactly when the read is complete.
    EXPECT_EQ(report.str().empty(), c.complete);
    EXPECT_EQ(a, c.a);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(properties.isRead("a"), c.a != -1);
    EXPECT_EQ(properties.isRead("b"), c.b != -1);
    EXPECT_EQ(warnings.text(), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Properties, Grammar, testing::ValuesIn(grammarCases), caseName<GrammarCase>);

TEST(Properties, ParseReturnsTheStopCharacterAndLeavesItInTheStream)
{
    for (const char stop : {'0', '9', '(', '+', '-'}) {
        int a = 0;
        Properties properties;
        properties.add("a", &a);
        // The blanks before the stop character are skipped, but the character itself stays for
        // whoever reads the next section.
        std::istringstream in(std::string("a 1\n  ") + stop + "rest");
        EXPECT_EQ(properties.parse(in), stop);
        EXPECT_EQ(in.peek(), stop);
        EXPECT_EQ(a, 1);
    }
}

TEST(Properties, ParseAtTheEndOfTheInputLeavesTheStreamFailed)
{
    int a = 0;
    Properties properties;
    properties.add("a", &a);
    // Only a comment follows the last value, so the search for another key meets the end of the
    // input and fails the stream. A second parse on that stream gives the end of file value again.
    std::istringstream in("a 1\n# end\n");
    EXPECT_EQ(properties.parse(in), std::char_traits<char>::eof());
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(properties.parse(in), std::char_traits<char>::eof());
}

TEST(Properties, KeyWithHashCanBeRegistered)
{
    int value = 0;
    Properties properties;
    // A hash starts a comment only where a key could begin; further inside a word it belongs to
    // the key.
    properties.add("k#1", &value);
    std::istringstream in("k#1 5\n");
    std::ostringstream report;
    EXPECT_TRUE(properties.read(in, report));
    EXPECT_EQ(value, 5);
}

TEST(Properties, MissingKeysAreReportedInByteOrder)
{
    int alpha = 0;
    int alphaUpper = 0;
    int beta = 0;
    int gamma = 0;
    int zeta = 0;
    Properties properties;
    properties.add("beta", &beta);
    properties.add("alpha", &alpha);
    properties.add("gamma", &gamma);
    properties.add("Zeta", &zeta);
    properties.add("Alpha", &alphaUpper);
    std::istringstream in("alpha 1\ngamma 2\n");
    std::ostringstream report;

    EXPECT_FALSE(properties.read(in, report));
    // Capital letters have smaller byte values than small ones, so Alpha and Zeta come before
    // beta, whatever the order of registration.
    EXPECT_EQ(report.str(), "(WW) Could not find these values: \nAlpha\nZeta\nbeta\n");
}

TEST(Properties, BinderWithoutKeysReadsTheWholeInput)
{
    Properties properties;
    std::istringstream in("a 1\nb 2\n");
    std::ostringstream report;
    // With nothing registered nothing can be missing, so the read is complete although both keys
    // are unknown and their lines are skipped.
    EXPECT_TRUE(properties.read(in, report));
    EXPECT_TRUE(in.eof());
    EXPECT_EQ(report.str(), "");
    EXPECT_FALSE(properties.isRead("a"));
}

TEST(Properties, SecondRegistrationKeepsTheFirstTypeAndWarnsOnce)
{
    int first = -1;
    double second = -1.0;
    Properties properties;
    CerrCapture warnings;
    properties.add("a", &first);
    // The second variable is not bound at all: the warning is the only effect, and the entry below
    // sets the int alone.
    properties.add("a", &second);
    EXPECT_EQ(warnings.text(), "(WW) Properties parser called multiple times for a\n");

    std::istringstream in("a 2\n");
    std::ostringstream report;
    EXPECT_TRUE(properties.read(in, report));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, -1.0);
}

TEST(Properties, SecondReadThroughOneBinderReportsKeysAsReadAlready)
{
    int a = 0;
    int b = 0;
    Properties properties;
    properties.add("a", &a);
    properties.add("b", &b);
    std::ostringstream report;
    std::istringstream first("a 1 b 2");
    ASSERT_TRUE(properties.read(first, report));

    CerrCapture warnings;
    std::istringstream second("a 3");
    // The binder remembers the keys of earlier reads. The second input has no b, yet the read
    // counts as complete because b was found in the first.
    EXPECT_TRUE(properties.read(second, report));
    EXPECT_EQ(a, 3);
    EXPECT_EQ(warnings.text(), "(WW) The variable 'a' has already been read and will be overwritten\n");
    EXPECT_EQ(report.str(), "");
}

// Every scalar kind bound at once, so one table can name the failing key.
struct Scalars
{
    // A failed number extraction may store 0 in its target. The starting values are therefore
    // neither 0 nor false nor empty, so that a spoiled variable shows.
    int i = -1;
    unsigned int u = 7;
    long long ll = -1;
    bool flag = true;
    double d = -1.0;
    std::string s = "old";
    ParameterString ps{"old"};
    ParameterList<double> list{std::vector<double>{9.0}};

    // The binder receives the addresses of these members and writes through them later, so the
    // object has to outlive the reads and stay where it is.
    void bind(Properties& properties)
    {
        properties.add("i", &i);
        properties.add("u", &u);
        properties.add("ll", &ll);
        properties.add("flag", &flag);
        properties.add("d", &d);
        properties.add("s", &s);
        properties.add("ps", &ps);
        properties.add("list", &list);
    }

    bool operator==(const Scalars& o) const
    {
        // Lists are compared by their elements, so a difference in their bounds would not count.
        return i == o.i && u == o.u && ll == o.ll && flag == o.flag && d == o.d && s == o.s
               && ps == o.ps && list.values == o.list.values;
    }
};

// The key names the variable that must not be marked as read, and the message is the whole text of
// the exception.
struct ReadErrorCase
{
    const char* name;
    const char* text;
    const char* key;
    const char* message;
};

std::ostream& operator<<(std::ostream& os, const ReadErrorCase& c)
{
    return os << c.name;
}

const char* const readFailure = "Failed to read object from stream";

// A value has to be followed by something the grammar allows: "i 12 3" fails on the same line,
// while a digit on a new line merely ends the section in the table above. A value may stand on the
// line after its key, but a comment between the two makes an int unreadable. Lists that fail
// inside bring their own message instead of the general one.
const ReadErrorCase errorCases[] = {
    {"letters for an int", "i x\n", "i", readFailure},
    {"letters for a double", "d abc\n", "d", readFailure},
    {"truth value 2", "flag 2\n", "flag", readFailure},
    {"truth value as a word", "flag true\n", "flag", readFailure},
    {"int out of range", "i 99999999999\n", "i", readFailure},
    {"long long out of range", "ll 99999999999999999999\n", "ll", readFailure},
    {"value missing at the end", "i", "i", readFailure},
    {"token missing at the end", "s   \n", "s", readFailure},
    {"comment between key and value", "i # one\n 1\n", "i", readFailure},
    {"quoted text not closed", "ps \"open\n", "ps", readFailure},
    {"list without begin symbol", "list 5\n", "list", "Expect the begin symbol here"},
    {"list element of the wrong type", "list { 1 x }\n", "list",
     "mrbase::io::cmdl::ParameterList::read: Possible type mismatch. Expexcted type 'double'."},
    {"int with letters", "i 12abc\n", "i", readFailure},
    {"int with a fraction", "i 12.5\n", "i", readFailure},
    {"hexadecimal int", "i 0x10\n", "i", readFailure},
    {"double with a decimal comma", "d 1,5\n", "d", readFailure},
    {"double with letters", "d 2.5mm\n", "d", readFailure},
    {"negative unsigned", "u -1\n", "u", readFailure},
    {"truth value with letters", "flag 1x\n", "flag", readFailure},
    {"two words for one token", "s P W\n", "s", readFailure},
    {"number after a value", "i 12 3\n", "i", readFailure},
    {"text after a quoted text", "ps \"a\"b\n", "ps", readFailure},
    {"text after a list", "list { 1 }x\n", "list", readFailure},
    {"bare word for a quoted text", "ps word\n", "ps", readFailure},
};

class ReadError : public testing::TestWithParam<ReadErrorCase>
{
};

TEST_P(ReadError, ThrowsAndLeavesTheVariableAsItWas)
{
    const ReadErrorCase& c = GetParam();
    Scalars values;
    Properties properties;
    values.bind(properties);
    std::istringstream in(c.text);
    std::ostringstream report;
    CerrCapture warnings;

    try {
        properties.read(in, report);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    // Comparing with a fresh object covers the other variables too. For "list { 1 }x" the list
    // itself is well formed, yet the variable keeps its 9, so the value is stored only once the
    // text after it has been accepted.
    EXPECT_TRUE(values == Scalars());
    EXPECT_FALSE(properties.isRead(c.key));
    // The exception leaves read before missing keys are reported.
    EXPECT_EQ(report.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Properties, ReadError, testing::ValuesIn(errorCases), caseName<ReadErrorCase>);

TEST(Properties, KeysReadBeforeAFailureKeepTheirValues)
{
    Scalars values;
    Properties properties;
    values.bind(properties);
    // The entries are stored one after another with no way back: i and s have their new values
    // when d fails, and u, which comes later, is not reached.
    std::istringstream in("i 4\ns word\nd x\nu 3\n");
    std::ostringstream report;

    EXPECT_THROW(properties.read(in, report), std::runtime_error);
    EXPECT_EQ(values.i, 4);
    EXPECT_EQ(values.s, "word");
    EXPECT_TRUE(properties.isRead("i"));
    EXPECT_FALSE(properties.isRead("d"));
    EXPECT_EQ(values.u, 7u);
}

TEST(Properties, AnUnreadableValueIsNamedByItsKey)
{
    Scalars values;
    Properties properties;
    values.bind(properties);
    std::istringstream in("i 4\nd 1,5\n");
    std::ostringstream report;
    CerrCapture warnings;

    EXPECT_THROW(properties.read(in, report), std::runtime_error);
    // The exception carries only a general message, so this warning is what tells the user which
    // entry to correct.
    EXPECT_EQ(warnings.text(), "(WW) The value of 'd' cannot be read\n");
}

TEST(Properties, ListKeyMetTwiceKeepsOnlyTheLaterList)
{
    ParameterList<int> list;
    Properties properties;
    properties.add("list", &list);
    std::istringstream in("list { 1 2 }\nlist { 3 }\n");
    std::ostringstream report;
    CerrCapture warnings;

    EXPECT_TRUE(properties.read(in, report));
    // The second list replaces the first instead of adding to it, so 1 and 2 are gone.
    EXPECT_EQ(list.values, std::vector<int>{3});
}

} // namespace
