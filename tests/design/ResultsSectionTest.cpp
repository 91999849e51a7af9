#include "design/ConnectorResultsContainer.h"

#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/SupportReactions.h"

#include "GoldenFile.h"
#include "ProjectTrees.h"
#include "CerrCapture.h"
#include "sections/ReadFailureRecord.h"
#include "sections/SectionStreams.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using zeb::interface::ConnectorIntervalsContainer;
using zeb::interface::ConnectorResultsContainer;
using zeb::interface::ConnectorSettings;
using zeb::interface::ReadFailure;
using zeb::interface::ReadFailureRecord;
using zeb::interface::SupportReactions;

namespace {

const std::string goldenDir = quarix::test::sourceTree() + "/tests/design/golden";

using OtherEnds = ConnectorResultsContainer::OtherEnds;

// Two boundaries: the first with a failed full element, a half element and an
// unloaded one, each with the user's choices and the other ends of its
// moment and force over the design situations; the second without
// intervals. The RVF variant gets other rib factors and other ends, as the
// calculation gives them.
void fill(ConnectorResultsContainer& results, double factorScale, const std::vector<OtherEnds>& otherEnds)
{
    const ConnectorSettings settings;
    std::ostringstream log;
    results.setNumBoundaries(2);
    results.setRibNumbers(0, QVariantList{0, 0, 0});
    results.setCapacities(0, QVariantList{0, 0, 0});
    results.setResult(0, 0, 1.0, 10.5 * factorScale, 8750.5, 31250.25, 91880.0, -67500.0, 4.25, 3.125, &settings, log);
    results.setResult(0, 1, 0.5, 2.5 * factorScale, 1.0 / 3.0, 1.5e6, -1234.5, 1e-7, 0.0, 0.5, &settings, log);
    results.setResult(0, 2, 0.3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, &settings, log);
    for (unsigned i = 0; i < otherEnds.size(); ++i)
        results.setOtherEnds(0, i, otherEnds[i]);
    results.setTypes(0, QVariantList{"RV M 120", "RV F", "X"});
    results.setBent(0, QVariantList{"G", "E", "X"});
    results.setSelectedRibNumbers(0, QVariantList{0, 2, -1});
}

// Each other end has a smaller magnitude than its design value and differs
// from it, from its partner (moment and force) and from the other variant's,
// and so does each situation code and hogging flag: a writer that drops or
// swaps any of them changes the text. The half element's moment does not hog
// in every situation of the default connector, though its design moment
// hogs.
const std::vector<OtherEnds> otherEnds{{-45210.25, 3, 12500.5, 5, false}, {250.75, 1, -3.5e-8, 6, false}};
const std::vector<OtherEnds> otherEndsRVF{{-40105.5, 2, 25001.0, 7, false}, {-125.25, 4, -7.25e-8, 0, true}};

std::string whole(const ConnectorResultsContainer& results, const ConnectorResultsContainer& resultsRVF)
{
    return sectionOf(results) + sectionOf(resultsRVF);
}

class ResultsSection : public testing::Test
{
protected:
    void SetUp() override
    {
        rvf.setIsRVF(true);
        fill(results, 1.0, otherEnds);
        fill(rvf, 0.5, otherEndsRVF);
    }

    ConnectorResultsContainer results;
    ConnectorResultsContainer rvf;
};

// The whole-number and text lists of the container as QML reads them.
QVariantList exactContents(const ConnectorResultsContainer& results)
{
    QVariantList all{results.numBoundaries()};
    for (int b = 0; b < results.numBoundaries(); ++b) {
        all << results.getRibNumbers(b) << results.getFailed(b) << results.getTypes(b) << results.getBent(b)
            << results.getSelectedRibNumbers(b);
    }
    return all;
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.rfind(start, 0) == 0;
}

} // namespace

// German title without a translator; the default title line ends in a blank.
TEST_F(ResultsSection, BothVariantsGolden)
{
    quarix::test::expectGolden(goldenDir + "/resultsSections.txt", whole(results, rvf));
    EXPECT_EQ(results.debug().toStdString(), sectionOf(results));
}

// Both sections stand in one project text among the others and each reads its own keys.
TEST_F(ResultsSection, BothVariantsRoundTripFromOneProjectText)
{
    ConnectorIntervalsContainer intervals;
    intervals.setNumBoundaries(2);
    SupportReactions reactions;
    reactions.setNumBoundaries(2);
    const std::string text = sectionOf(intervals) + sectionOf(reactions) + whole(results, rvf);

    ConnectorResultsContainer readBack;
    ConnectorResultsContainer readBackRVF;
    readBackRVF.setIsRVF(true);
    ASSERT_TRUE(readFrom(readBack, text));
    ASSERT_TRUE(readFrom(readBackRVF, text));
    EXPECT_EQ(exactContents(readBack), exactContents(results));
    EXPECT_EQ(exactContents(readBackRVF), exactContents(rvf));
    EXPECT_NE(exactContents(readBack), exactContents(readBackRVF));
    EXPECT_TRUE(readBack.hasResults() && readBack.checkResults());
    EXPECT_EQ(whole(readBack, readBackRVF), whole(results, rvf));
}

TEST(ResultsSectionEmpty, ContainerWithoutBoundariesRoundTrips)
{
    ConnectorResultsContainer empty;
    const std::string text = sectionOf(empty);
    EXPECT_TRUE(startsWith(text, "#  \n# Ergebnisse \n#  \nbent ")) << text;
    EXPECT_NE(text.find(keyLine("numBoundaries", "0")), std::string::npos);
    EXPECT_NE(text.find(keyLine("connTypes", "{ }")), std::string::npos);

    ConnectorResultsContainer readBack;
    ASSERT_TRUE(readFrom(readBack, text));
    EXPECT_EQ(readBack.numBoundaries(), 0);
}

namespace {

struct TextCase
{
    QVariantList written;
    std::string token;
    QVariantList read;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << c.token;
}

class TypeTexts : public testing::TestWithParam<TextCase>
{
};

} // namespace

// Blanks and "_" both come back as blanks; an empty text is lost.
TEST_P(TypeTexts, StandAsTokens)
{
    ConnectorResultsContainer results;
    results.setNumBoundaries(1);
    results.setTypes(0, GetParam().written);
    results.setBent(0, GetParam().written);
    const std::string text = sectionOf(results);
    EXPECT_NE(text.find(keyLine("connTypes", GetParam().token)), std::string::npos) << text;

    ConnectorResultsContainer readBack;
    ASSERT_TRUE(readFrom(readBack, text));
    EXPECT_EQ(readBack.getTypes(0).toList(), GetParam().read);
    EXPECT_EQ(readBack.getBent(0).toList(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypeTexts,
    testing::Values(TextCase{{"RV M 120"}, "{ { RV_M_120 } }", {"RV M 120"}},
        TextCase{{"RV_F"}, "{ { RV_F } }", {"RV F"}},
        TextCase{{"A", "", "B"}, "{ { A  B } }", {"A", "B"}},
        TextCase{{QString::fromUtf8("Gebogen ä")}, "{ { Gebogen_ä } }", {QString::fromUtf8("Gebogen ä")}}));

namespace {

// One boundary with one interval, every key present: the reinforcement
// inside and the other ends where asked for.
std::string oneInterval(const std::string& suffix, bool withInside, bool withOtherEnds = true)
{
    std::string text = "bent" + suffix + " { { G } }\n"
        + "capacities" + suffix + " { { 0.5 } }\n"
        + "connTypes" + suffix + " { { A } }\n"
        + "failed" + suffix + " { { } }\n"
        + "forces" + suffix + " { { 100 } }\n"
        + "maxForcesPerRib" + suffix + " { { 200 } }\n"
        + "maxMomentsPerRib" + suffix + " { { 300 } }\n"
        + "moments" + suffix + " { { 400 } }\n"
        + "numBoundaries" + suffix + " 1\n"
        + "reinforcement" + suffix + " { { 5 } }\n"
        + "ribNumbers" + suffix + " { { 2 } }\n"
        + "selectedRibNumbers" + suffix + " { { 1 } }\n";
    if (withInside)
        text += "reinforcementInside" + suffix + " { { 7 } }\n";
    if (withOtherEnds) {
        text += "otherMoments" + suffix + " { { -50 } }\n" + "otherForces" + suffix + " { { -60 } }\n"
            + "otherMomentSituations" + suffix + " { { 3 } }\n" + "otherForceSituations" + suffix + " { { 6 } }\n"
            + "hogging" + suffix + " { { 0 } }\n";
    }
    return text;
}

// Gives boundary b of results one failed full element and a chosen type.
void failOneInterval(ConnectorResultsContainer& results, unsigned b)
{
    const ConnectorSettings settings;
    std::ostringstream log;
    results.setRibNumbers(b, QVariantList{0});
    results.setCapacities(b, QVariantList{0});
    results.setResult(b, 0, 1.0, 11.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, &settings, log);
    results.setTypes(b, QVariantList{"B"});
}

} // namespace

TEST(ResultsSectionVersions, OldFilesTakeTheReinforcementOutsideForInside)
{
    for (const auto& version : {QVersionNumber(1, 0, 0), QVersionNumber(1, 0, 9), QVersionNumber(1, 1)}) {
        ConnectorResultsContainer results;
        ASSERT_TRUE(readFrom(results, oneInterval("", true), version)) << version.toString().toStdString();
        EXPECT_EQ(results.getReinforcementInside(0).toList(), QVariantList{5.0});
        ASSERT_TRUE(readFrom(results, oneInterval("", false), version));
    }
    ConnectorResultsContainer results;
    ASSERT_TRUE(readFrom(results, oneInterval("", true), QVersionNumber(1, 1, 0)));
    EXPECT_EQ(results.getReinforcementInside(0).toList(), QVariantList{7.0});
}

TEST(ResultsSectionVersions, CurrentFileNeedsTheReinforcementInsideOfEachSection)
{
    const std::string text = oneInterval("", true) + oneInterval("F", false);
    ConnectorResultsContainer results;
    ConnectorResultsContainer rvf;
    rvf.setIsRVF(true);
    const CerrCapture errors;
    EXPECT_TRUE(readFrom(results, text));
    EXPECT_FALSE(readFrom(rvf, text));
    EXPECT_EQ(errors.text(), "Failure to read: \n(WW) Could not find these values: \nreinforcementInsideF\n");
    EXPECT_EQ(rvf.numBoundaries(), 0);
    EXPECT_TRUE(readFrom(rvf, text, QVersionNumber(1, 0, 0)));
}

TEST(ResultsSectionVersions, TheOtherEndsAreReadAsTheFileHoldsThem)
{
    ConnectorResultsContainer results;
    ASSERT_TRUE(readFrom(results, oneInterval("", true)));
    EXPECT_EQ(results.getOtherMoments(0).toList(), QVariantList{-50.0});
    EXPECT_EQ(results.getOtherForces(0).toList(), QVariantList{-60.0});
    EXPECT_EQ(results.getOtherMomentSituations(0).toList(), QVariantList{3});
    EXPECT_EQ(results.getOtherForceSituations(0).toList(), QVariantList{6});
    EXPECT_EQ(results.getHogging(0).toList(), QVariantList{false});
}

// A file before version 1.2.3 was designed for one situation: each other end
// is the design value itself, and a moment that is not positive hogs.
TEST(ResultsSectionVersions, OlderFilesHaveOneSituation)
{
    for (const char* moment : {"400", "-400", "0"}) {
        std::string text = oneInterval("", true, false);
        text.replace(text.find("{ { 400 } }"), 11, std::string("{ { ") + moment + " } }");
        ConnectorResultsContainer results;
        ASSERT_TRUE(readFrom(results, text, QVersionNumber(1, 2, 2))) << moment;
        EXPECT_EQ(results.getOtherMoments(0).toList(), QVariantList{std::stod(moment)});
        EXPECT_EQ(results.getOtherForces(0).toList(), QVariantList{100.0});
        EXPECT_EQ(results.getOtherMomentSituations(0).toList(), QVariantList{0});
        EXPECT_EQ(results.getOtherForceSituations(0).toList(), QVariantList{0});
        EXPECT_EQ(results.getHogging(0).toList(), QVariantList{std::stod(moment) <= 0.0}) << moment;
    }
}

// An earlier file of a page that has gained boundaries since: the page's
// count stays.
TEST(ResultsSectionRead, AFileOfFewerBoundariesThanThePageKeepsThePageCount)
{
    ConnectorResultsContainer results;
    results.setNumBoundaries(3);
    ASSERT_TRUE(readFrom(results, oneInterval("", true)));
    EXPECT_EQ(results.numBoundaries(), 3);
    EXPECT_EQ(results.getRibNumbers(0).toList(), QVariantList{2});
    EXPECT_EQ(results.getRibNumbers(2).toList(), QVariantList());
    EXPECT_EQ(results.getTypes(2).toList(), QVariantList());
}

// The count may exceed the lists: the numbers of the boundaries beyond stay,
// their choices and failed lists are emptied by the new count.
TEST(ResultsSectionRead, FewerBoundariesThanTheCountKeepTheRest)
{
    ConnectorResultsContainer results;
    results.setNumBoundaries(3);
    failOneInterval(results, 2);

    std::string text = oneInterval("", true);
    text.replace(text.find("numBoundaries 1"), 15, "numBoundaries 3");
    ASSERT_TRUE(readFrom(results, text));
    EXPECT_EQ(results.numBoundaries(), 3);
    EXPECT_EQ(results.getRibNumbers(0).toList(), QVariantList{2});
    EXPECT_EQ(results.getRibNumbers(1).toList(), QVariantList());
    EXPECT_EQ(results.getRibNumbers(2).toList(), QVariantList{11});
    EXPECT_EQ(results.getTypes(2).toList(), QVariantList());
    EXPECT_FALSE(results.hasFailed(2));
}

// A result is written with the digits that read back to it: a file reopened
// holds its calculation to the last bit. Six digits, which files before
// version 1.2.2 held, wrote the utilisation just below 0.28055 as 0.28055,
// which reads back above it; such a file says that it rounded its numbers.
TEST(ResultsSectionRead, NumbersComeBackToTheLastBit)
{
    const double belowBoundary = 0.28054999999999997;
    std::string text = oneInterval("", true);
    text.replace(text.find("{ { 0.5 } }"), 11, "{ { 0.28054999999999997 } }");
    ConnectorResultsContainer results;
    ASSERT_TRUE(readFrom(results, text));
    ConnectorResultsContainer readBack;
    ASSERT_TRUE(readFrom(readBack, sectionOf(results)));
    const auto capacity = [&readBack] { return readBack.getCapacities(0).toList().value(0).toDouble(); };
    EXPECT_EQ(capacity(), belowBoundary);
    EXPECT_FALSE(readBack.roundedInFile());

    text.replace(text.find("{ { 0.28054999999999997 } }"), 27, "{ { 0.28055 } }");
    ASSERT_TRUE(readFrom(readBack, text, QVersionNumber(1, 2, 1)));
    EXPECT_TRUE(readBack.roundedInFile());
    EXPECT_GT(capacity(), belowBoundary);
}

// Files of earlier versions wrote the per-rib values of unloaded intervals as
// not-a-number; they read as 0.
TEST(ResultsSectionRead, NonFiniteTokensReadAsZero)
{
    std::string text = oneInterval("", true);
    text.replace(text.find("{ { 200 } }"), 11, "{ { -nan(ind) } }");
    text.replace(text.find("{ { 300 } }"), 11, "{ { nan } }");
    text.replace(text.find("{ { 0.5 } }"), 11, "{ { -inf } }");
    ConnectorResultsContainer results;
    ASSERT_TRUE(readFrom(results, text));
    EXPECT_EQ(results.getMaxForcesPerRib(0).toList(), QVariantList{0.0});
    EXPECT_EQ(results.getMaxMomentsPerRib(0).toList(), QVariantList{0.0});
    EXPECT_EQ(results.getCapacities(0).toList(), QVariantList{0.0});
}

// A result's number, finite or not, takes at most 64 characters: one over
// the bound is refused with its key as soon as it is passed.
TEST(ResultsSectionRead, ANumberOverItsBoundIsRefused)
{
    for (const std::size_t length : {std::size_t(64), std::size_t(65)}) {
        SCOPED_TRACE(length);
        std::string text = oneInterval("", true);
        text.replace(text.find("{ { 0.5 } }"), 11, "{ { 0." + std::string(length - 3, '0') + "5 } }");
        ConnectorResultsContainer results;
        const ReadFailureRecord record;
        const CerrCapture errors;
        EXPECT_EQ(readFrom(results, text), length == 64);
        if (length == 64) {
            EXPECT_DOUBLE_EQ(results.getCapacities(0).toList().value(0).toDouble(), 5e-62);
        } else {
            EXPECT_EQ(record.first().kind, ReadFailure::Kind::UnreadableKey);
            EXPECT_EQ(record.first().key, "capacities");
        }
    }
}

namespace {

struct BrokenCase
{
    std::string name;
    std::string from;
    std::string to;
    std::string error; // start of the error output
};

void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenSection : public testing::TestWithParam<BrokenCase>
{
};

const char* const refused = "Failure to read: \n";

// A list of more boundaries than the page's container holds is refused as
// it is read.
std::string overTheBound(const std::string& key)
{
    return "(WW) The value of '" + key
        + "' cannot be read\nConnectorResultsContainer parsing exception 'Reached limit of tokens for ParameterList'";
}

// The lists of the other ends and the hogging flags, as oneInterval writes
// them, each with one boundary too many and with none.
std::vector<BrokenCase> otherEndsOfOtherBoundaryCounts()
{
    const std::pair<const char*, const char*> lists[] = {{"otherMoments", "{ { -50 } }"},
        {"otherForces", "{ { -60 } }"}, {"otherMomentSituations", "{ { 3 } }"},
        {"otherForceSituations", "{ { 6 } }"}, {"hogging", "{ { 0 } }"}};
    std::vector<BrokenCase> cases;
    for (const auto& [key, value] : lists) {
        const std::string line = std::string(key) + " " + value;
        const std::string oneMore = std::string(key) + " " + std::string(value).insert(std::strlen(value) - 1, "{ } ");
        cases.push_back({std::string(key) + "OfOneBoundaryMore", line, oneMore, overTheBound(key)});
        cases.push_back({std::string(key) + "OfNoBoundary", line, std::string(key) + " { }", refused});
    }
    return cases;
}

} // namespace

TEST_P(BrokenSection, FailsAndChangesNothing)
{
    const BrokenCase& c = GetParam();
    std::string text = oneInterval("", true);
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, c.from.size(), c.to);

    ConnectorResultsContainer results;
    results.setNumBoundaries(1);
    failOneInterval(results, 0);
    const QString before = results.debug();

    const CerrCapture errors;
    EXPECT_FALSE(readFrom(results, text));
    EXPECT_EQ(errors.text().rfind(c.error, 0), 0u) << errors.text();
    EXPECT_EQ(results.debug(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenSection,
    testing::Values(BrokenCase{"missingKey", "moments { { 400 } }\n", "", refused},
        BrokenCase{"missingCount", "numBoundaries 1\n", "", refused},
        BrokenCase{"unreadableNumber", "{ { 100 } }", "{ { 1OO } }",
            "(WW) The value of 'forces' cannot be read\nConnectorResultsContainer parsing exception '"},
        BrokenCase{"unreadableCount", "numBoundaries 1", "numBoundaries x",
            "(WW) The value of 'numBoundaries' cannot be read\nConnectorResultsContainer parsing exception '"},
        BrokenCase{"unclosedList", "{ { 2 } }", "{ { 2 }",
            "(WW) The value of 'ribNumbers' cannot be read\nConnectorResultsContainer parsing exception '"},
        BrokenCase{"negativeCount", "numBoundaries 1", "numBoundaries -1", refused},
        BrokenCase{"hugeCount", "numBoundaries 1", "numBoundaries 2000000000", refused},
        BrokenCase{"moreListsThanCount", "numBoundaries 1", "numBoundaries 0", refused},
        BrokenCase{"countAboveThePageCount", "numBoundaries 1", "numBoundaries 2", refused},
        BrokenCase{"listOfMoreBoundariesThanThePage", "{ { 400 } }", "{ { 400 } { } }", overTheBound("moments")},
        BrokenCase{"choicesOfOtherBoundaryCount", "{ { 1 } }", "{ }", refused},
        BrokenCase{"numbersOfOtherIntervalCount", "{ { 0.5 } }", "{ { 0.5 0.5 } }", refused},
        BrokenCase{"insideOfOtherIntervalCount", "{ { 7 } }", "{ { } }", refused},
        BrokenCase{"failedIntervalBeyondTheIntervals", "failed { { } }", "failed { { 1 } }", refused},
        BrokenCase{"negativeFailedInterval", "failed { { } }", "failed { { -1 } }", refused},
        BrokenCase{"missingOtherEnds", "hogging { { 0 } }\n", "", refused},
        BrokenCase{"otherEndsOfOtherIntervalCount", "{ { -50 } }", "{ { -50 -50 } }", refused},
        BrokenCase{"noSuchSituation", "{ { 6 } }", "{ { 8 } }", refused},
        BrokenCase{"negativeSituation", "{ { 3 } }", "{ { -1 } }", refused}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(OtherEnds, BrokenSection, testing::ValuesIn(otherEndsOfOtherBoundaryCounts()),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// The lists of the choices may be shorter than the intervals (an empty type
// text is lost), and failed lists hold indices of intervals, not one entry
// per interval.
TEST(ResultsSectionRead, ChoicesAndFailedNeedNotMatchTheIntervals)
{
    std::string text = oneInterval("", true);
    text.replace(text.find("connTypes { { A } }"), 19, "connTypes { { } }");
    ConnectorResultsContainer results;
    ASSERT_TRUE(readFrom(results, text));
    EXPECT_EQ(results.getFailed(0).toList(), QVariantList());
    EXPECT_EQ(results.getTypes(0).toList(), QVariantList());
    EXPECT_TRUE(results.checkResults());
}

namespace {

// Translates the title only in the container's own context.
class TitleTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "zeb::interface::ConnectorResultsContainer" && QByteArray(sourceText) == "Ergebnisse")
            return QStringLiteral("Results");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(ResultsSectionTitle, IsTranslatedInTheContainersContext)
{
    static int argc = 1;
    static char name[] = "design_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        static QCoreApplication application(argc, argv);
    }
    TitleTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    ConnectorResultsContainer rvf;
    rvf.setIsRVF(true);
    const std::string text = sectionOf(rvf);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(startsWith(text, "#  \n# Results F\n#  \nbentF ")) << text;
}
