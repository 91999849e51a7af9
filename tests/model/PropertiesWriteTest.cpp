/*
 * Pins the text that a set of bound variables is written as, against a reference file and in small
 * cases for key width, padding and stream state. Section holds the variables and binds their
 * addresses under keys, sample() fills them, and written() turns the binder into a string. The
 * same reference file is also read back into a default Section, so writing and reading have to
 * agree on one format.
 */
#include "model/BoundaryType.h"
#include "paramformat/Properties.h"

#include "GoldenFile.h"
#include "ProjectTrees.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::ParameterString;
using mrbase::io::cmdl::Properties;
using mrbase::io::cmdl::toParameterStringLists;
using zeb::interface::BoundaryType;

namespace {

const std::string goldenDir = quarix::test::sourceTree() + "/tests/model/golden";

using quarix::test::readFile;

void expectGolden(const std::string& name, const std::string& text)
{
    // The call has to stay qualified: the bare name would find this function, which takes the same
    // parameters, and recurse without end.
    quarix::test::expectGolden(goldenDir + "/" + name, text);
}

// One variable of every kind a section binds.
struct Section
{
    int count = 0;
    int upper = 0;
    unsigned int big = 0;
    long long timestamp = 0;
    bool flag = false;
    double half = 0;
    double twentyFive = 0;
    double tenMillion = 0;
    double third = 0;
    std::string token;
    ParameterString text;
    ParameterList<double> empty;
    ParameterList<int> ints;
    ParameterList<bool> bools;
    ParameterList<ParameterList<int>> nested;
    ParameterList<ParameterList<double>> doubleLists;
    ParameterList<ParameterList<bool>> boolLists;
    ParameterList<ParameterList<unsigned int>> unsignedLists;
    ParameterList<ParameterList<std::string>> tokenLists;
    ParameterList<ParameterList<ParameterString>> textLists;
    ParameterList<ParameterList<BoundaryType>> types;

    // The binder gets addresses, not values, so it sees whatever the members hold when it writes,
    // and reading fills them in place. The Section therefore has to stay where it is for as long
    // as the binder is used.
    void bind(Properties& p)
    {
        p.add("count", &count);
        p.add("Upper", &upper);
        p.add("bigNumber", &big);
        p.add("timestamp", &timestamp);
        p.add("flag", &flag);
        p.add("half", &half);
        p.add("twentyFive", &twentyFive);
        p.add("tenMillion", &tenMillion);
        p.add("third", &third);
        p.add("connectionType", &token);
        p.add("projectName", &text);
        p.add("emptyList", &empty);
        p.add("ints", &ints);
        p.add("bools", &bools);
        p.add("nested", &nested);
        p.add("doubleLists", &doubleLists);
        p.add("boolLists", &boolLists);
        p.add("unsignedLists", &unsignedLists);
        p.add("tokenLists", &tokenLists);
        p.add("textLists", &textLists);
        p.add("types", &types);
    }
};

Section sample()
{
    Section s;
    s.count = -3;
    s.upper = 7;
    // Above 2147483647, the largest signed 32-bit value, so a detour through int would change it.
    // The timestamp below needs more than 32 bits.
    s.big = 4000000000u;
    s.timestamp = 1700000000123LL;
    s.flag = true;
    s.half = 0.5;
    s.twentyFive = 25;
    // With a stream's default precision of six digits this would come out as 1e+07, and the third
    // below would be cut after six digits; the reference fixes the form of both.
    s.tenMillion = 1e7;
    s.third = 1.0 / 3.0;
    s.token = "Anschluss";
    s.text = ParameterString("Haus # 2 \\ Ost");
    s.ints = ParameterList<int>({1, 2});
    s.bools = ParameterList<bool>({true, false});
    // The second inner list is empty, so the outer list must keep two entries and not drop the one
    // without values.
    s.nested = ParameterList<ParameterList<int>>(std::vector<std::vector<int>>{{1, 2}, {}});
    s.doubleLists = ParameterList<ParameterList<double>>(std::vector<std::vector<double>>{{0.25, -1.5e-8}, {3}});
    s.boolLists = ParameterList<ParameterList<bool>>(std::vector<std::vector<bool>>{{false}, {true, true}});
    s.unsignedLists = ParameterList<ParameterList<unsigned int>>(std::vector<std::vector<unsigned int>>{{0u, 12u}});
    s.tokenLists = ParameterList<ParameterList<std::string>>(std::vector<std::vector<std::string>>{{"D", "DP"}, {"H"}});
    s.textLists = toParameterStringLists({{"a b", ""}, {"#x"}});
    s.types = ParameterList<ParameterList<BoundaryType>>(
        std::vector<std::vector<BoundaryType>>{{BoundaryType::MV, BoundaryType::V}, {BoundaryType::CORNER}});
    return s;
}

// The width counts the key column only. Two blanks follow it, so with the default of 30 a value
// starts in column 33.
std::string written(Properties& properties, std::uint64_t minKeyWidth = 30)
{
    std::ostringstream out;
    properties.write(out, minKeyWidth);
    return out.str();
}

TEST(PropertiesWrite, SectionMatchesTheReference)
{
    Section s = sample();
    Properties properties;
    s.bind(properties);
    expectGolden("section.txt", written(properties));
}

TEST(PropertiesWrite, ReferenceReadsBackToTheSameText)
{
    // Starts from the defaults, not from sample(), so that the values compared below can only come
    // from the file.
    Section s;
    Properties properties;
    s.bind(properties);
    std::istringstream in(readFile(goldenDir + "/section.txt"));
    std::ostringstream report;

    EXPECT_TRUE(properties.read(in, report)) << report.str();
    expectGolden("section.txt", written(properties));
    // Equal text alone would not show that the variables hold the right values, so some of them
    // are compared directly with the sample.
    const Section expected = sample();
    EXPECT_EQ(s.timestamp, expected.timestamp);
    EXPECT_EQ(s.big, expected.big);
    EXPECT_EQ(s.text, expected.text);
    EXPECT_EQ(s.textLists.values.at(0).values, expected.textLists.values.at(0).values);
    EXPECT_EQ(s.bools.values, expected.bools.values);
    EXPECT_EQ(s.types.values.at(0).values, expected.types.values.at(0).values);
}

TEST(PropertiesWrite, ValueStartsInColumn33)
{
    int value = 12;
    Properties properties;
    properties.add("tenLetters", &value);
    // 10 letters, 20 blanks up to the width of 30 and 2 blanks between the columns: the value
    // follows after 32 characters.
    EXPECT_EQ(written(properties), "tenLetters" + std::string(22, ' ') + "12\n");
}

TEST(PropertiesWrite, LongKeyWidensTheWholeSection)
{
    int a = 1;
    int b = 2;
    const std::string longKey(35, 'k');
    Properties properties;
    properties.add("a", &a);
    properties.add(longKey, &b);
    // The longest key sets the width for every row: 35 + 2 = 37 characters come before each value,
    // so the one-letter key gets 36 blanks.
    EXPECT_EQ(written(properties), "a" + std::string(36, ' ') + "1\n" + longKey + "  2\n");
}

TEST(PropertiesWrite, MinimumWidthBelowTheLongestKeyIsIgnored)
{
    int a = 1;
    Properties properties;
    properties.add("abc", &a);
    EXPECT_EQ(written(properties, 0), "abc  1\n");
}

TEST(PropertiesWrite, KeyIsLeftAdjustedAndValueKeepsTheCallersFormat)
{
    int seven = 7;
    Properties properties;
    properties.add("d", &seven);
    std::ostringstream out;
    out.precision(3);
    // Right adjustment would put the blanks before the key if write() took it over. The key has to
    // be left-adjusted regardless, while showpos still applies to the value and gives +7.
    out.setf(std::ios_base::right, std::ios_base::adjustfield);
    out.setf(std::ios_base::showpos);
    const auto flags = out.flags();

    properties.write(out, 30);

    EXPECT_EQ(out.str(), "d" + std::string(31, ' ') + "+7\n");
    // The stream belongs to the caller, so whatever write() sets for the key column must be undone
    // when it returns.
    EXPECT_EQ(out.flags(), flags);
    EXPECT_EQ(out.precision(), 3);
    EXPECT_EQ(out.fill(), ' ');
    EXPECT_EQ(out.width(), 0);
}

TEST(PropertiesWrite, TruthValueIsAlwaysADigit)
{
    bool yes = true;
    Properties properties;
    properties.add("b", &yes);
    std::ostringstream out;
    // With boolalpha a bool would normally print as true; the format wants 1 whatever the caller
    // has set.
    out << std::boolalpha;
    properties.write(out, 0);
    EXPECT_EQ(out.str(), "b  1\n");
}

TEST(PropertiesWrite, BinderWithoutKeysWritesNothing)
{
    Properties properties;
    EXPECT_EQ(written(properties), "");
}

} // namespace
