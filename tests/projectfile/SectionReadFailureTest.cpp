/*
 * Feeds section texts with missing, unreadable, misshapen or out-of-range values to the readers of
 * the data objects, next to texts that must be accepted. A refusal is judged by the return value
 * and, depending on the test, by the text on the standard error stream, the first recorded
 * failure, the object's values and the signals it sent. The captures and logs have to exist before
 * the read, and a signal log starts after the object is prepared, so that only the read's own
 * signals count. The later tests take the section that a valid object writes and swap the value of
 * one key.
 */
#include "model/BalconyLoad.h"
#include "model/BalconyType.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"

#include "settings/AppSettings.h"
#include "settings/Stiffness.h"
#include "CerrCapture.h"
#include "sections/ReadFailureRecord.h"
#include "sections/SectionStreams.h"
#include "sections/SectionText.h"
#include "projectfile/SignalLog.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace zeb::interface;

namespace {

// Holds the keys of the section except rvType, so the message about missing values names that one
// alone.
const std::string connectorSettingsWithoutType = "customEPSHeight 1\n"
                                                 "fireProtection 1\n"
                                                 "outside 1\n"
                                                 "profileDist 160\n"
                                                 "profileDistAlt 180\n"
                                                 "rvHeight 220\n"
                                                 "rvThickness 120\n"
                                                 "simplySupported 1\n";

} // namespace

// The read fails as a whole, yet the numbers and flags it found stay in the object. Only the type
// keeps its "notset", and no signal tells of the values that did change.
TEST(SectionRead, MissingKeyKeepsTheValuesReadButNotTheTexts)
{
    ConnectorSettings settings;
    SignalLog emitted(&settings);
    // Collects what goes to the standard error stream from here on, so it has to be made before
    // the read whose message is checked.
    const CerrCapture errors;
    EXPECT_FALSE(readFrom(settings, connectorSettingsWithoutType));
    EXPECT_EQ(errors.text(), "Connector settings to read: \n(WW) Could not find these values: \nrvType\n");
    EXPECT_TRUE(settings.outside());
    EXPECT_TRUE(settings.fireProtection());
    EXPECT_TRUE(settings.simplySupported());
    EXPECT_TRUE(settings.customEPSHeight());
    EXPECT_EQ(settings.height(), 220);
    EXPECT_EQ(settings.thickness(), 120);
    EXPECT_EQ(settings.profileDist(), 160);
    EXPECT_EQ(settings.profileDistAlt(), 180);
    EXPECT_EQ(settings.type(), QString("notset"));
    EXPECT_EQ(emitted.names, QStringList());
}

// Every reader names its class in the exception line and keeps the object as it was.
TEST(SectionRead, UnreadableValueChangesNothing)
{
    // The bad rvHeight stands behind seven readable lines, so the test also shows that values read
    // before the failure are not kept. This differs from a missing key, where they are.
    ConnectorSettings settings;
    SignalLog emitted(&settings);
    const CerrCapture errors;
    EXPECT_FALSE(readFrom(settings, "customEPSHeight 1\n"
                                    "fireProtection 1\n"
                                    "outside 1\n"
                                    "profileDist 160\n"
                                    "profileDistAlt 180\n"
                                    "rvThickness 120\n"
                                    "rvType \"DUR\"\n"
                                    "rvHeight abc\n"
                                    "simplySupported 1\n"));
    // rfind with position 0 matches only at the very start, so this is a test for a prefix. What
    // follows the quote is the exception's own text, which the test leaves open.
    EXPECT_EQ(errors.text().rfind("(WW) The value of 'rvHeight' cannot be read\n"
                                  "ConnectorSettings parsing exception '",
                  0),
        0u)
        << errors.text();
    // Compares with a fresh object through debug(), which covers several values in one check.
    EXPECT_EQ(settings.debug(), ConnectorSettings().debug());
    EXPECT_EQ(emitted.names, QStringList());
}

TEST(SectionRead, UnknownBoundaryTypeTokenChangesNothing)
{
    ConnectorIntervalsContainer intervals;
    // The container starts with two boundaries, as the text has, and with a type on the first
    // only. The text would put MV there, so taking over even the valid first boundary would show.
    intervals.setNumBoundaries(2);
    intervals.setTypes(0, QVariantList{"V"});
    const CerrCapture errors;
    // MV is a known token and FREEE is not: one bad token on the second boundary refuses the whole
    // section.
    EXPECT_FALSE(readFrom(intervals, "alts { { 0 } { 0 } }\n"
                                     "lengths { { 1000 } { 500 } }\n"
                                     "ribHeights { { 160 } { 160 } }\n"
                                     "types { { MV } { FREEE } }\n"));
    EXPECT_EQ(errors.text(), "(WW) The value of 'types' cannot be read\n"
                             "ConnectorIntervalsContainer parsing exception 'Unknown connector type'\n\n");
    EXPECT_EQ(intervals.numBoundaries(), 2);
    EXPECT_EQ(intervals.types(), (ConnectorIntervalsContainer::Lists<BoundaryType>{{BoundaryType::V}, {}}));
}

// The program writes the flag of an interval's own rib height as 0 or 1:
// both read as the flag, any other number is refused with the key and
// changes nothing, since it is neither.
TEST(SectionRead, AlternativeFlagsReadOnlyAsZeroOrOne)
{
    ConnectorIntervalsContainer intervals;
    // A successful read first gives the container lengths of its own, so that the refused reads
    // below have something they could overwrite.
    ASSERT_TRUE(readFrom(intervals, "alts { { 0 1 0 } }\n"
                                    "lengths { { 1000 1000 500 } }\n"
                                    "ribHeights { { 160 160 180 } }\n"
                                    "types { { MV V FREE } }\n"));
    EXPECT_EQ(intervals.alts(), (ConnectorIntervalsContainer::Lists<bool>{{false, true, false}}));
    for (const char* flag : {"2", "7", "-1"}) {
        SCOPED_TRACE(flag);
        // Made anew for each flag, so that first() is the failure of this read and not of the one
        // before.
        const ReadFailureRecord record;
        const CerrCapture errors;
        EXPECT_FALSE(readFrom(intervals, std::string("alts { { 0 1 ") + flag + " } }\n"
                                             "lengths { { 500 500 500 } }\n"
                                             "ribHeights { { 150 150 150 } }\n"
                                             "types { { MV MV MV } }\n"));
        EXPECT_EQ(record.first().kind, ReadFailure::Kind::RefusedValue);
        EXPECT_EQ(record.first().key, "alts");
        // The refused text has lengths of 500 throughout. The container is shared by the three
        // turns, so each refusal has to leave 1000, 1000 and 500 in place for the next.
        EXPECT_EQ(intervals.lengths(), (ConnectorIntervalsContainer::Lists<double>{{1000.0, 1000.0, 500.0}}));
    }
}

// One section text whose lists do not fit together, with the message that its refusal adds.
struct ListMismatch
{
    // Becomes part of the test's name, so it has to be unique in the suite and made of letters,
    // digits and underscores only.
    const char* name;
    std::string text;
    // What the standard error stream gets beyond the failure line.
    std::string reason;
};

// Runs the same check for each shape of mismatch in the table below.
class IntervalListMismatch : public testing::TestWithParam<ListMismatch>
{
};

TEST_P(IntervalListMismatch, IsRefused)
{
    ConnectorIntervalsContainer intervals;
    // Three boundaries is a count that none of the texts has, so a container resized by a refused
    // read would be noticed.
    intervals.setNumBoundaries(3);
    const CerrCapture errors;
    EXPECT_FALSE(readFrom(intervals, GetParam().text));
    EXPECT_EQ(errors.text(), "Connetor intervals failed to read: \n" + GetParam().reason);
    EXPECT_EQ(intervals.numBoundaries(), 3);
    // The parentheses matter: this is a list of three empty lists, one for each boundary, not a
    // list holding the value 3.
    EXPECT_EQ(intervals.lengths(), (ConnectorIntervalsContainer::Lists<double>(3)));
}

// The first text has flags for one boundary but lengths for two, the second has two types against
// one length on boundary 1, and the third lacks ribHeights. Only the missing key adds a reason of
// its own to the message. The last argument names the tests after the rows.
INSTANTIATE_TEST_SUITE_P(Shapes, IntervalListMismatch,
    testing::Values(ListMismatch{"boundaries", "alts { { 0 } }\n"
                                               "lengths { { 1000 } { 500 } }\n"
                                               "ribHeights { { 160 } { 160 } }\n"
                                               "types { { MV } { V } }\n",
                     ""},
        ListMismatch{"intervals", "alts { { 0 } { 0 } }\n"
                                  "lengths { { 1000 } { 500 } }\n"
                                  "ribHeights { { 160 } { 160 } }\n"
                                  "types { { MV } { V FREE } }\n",
            ""},
        ListMismatch{"missing",
            "alts { { 0 } }\n"
            "lengths { { 1000 } }\n"
            "types { { MV } }\n",
            "(WW) Could not find these values: \nribHeights\n"}),
    [](const testing::TestParamInfo<ListMismatch>& info) { return info.param.name; });

// A loggia lays connectors along boundaries 0, 1 and 3; its free front edge,
// boundary 2, holds none, and neither does a file the reader takes for it.
// A negative length is of no interval, a length of 0 of no connector (the
// editor leaves free intervals of no length). Each is refused with the key
// of the lengths and its own reason, which the page's sentence names, and
// changes nothing; a container of no page takes intervals on any boundary.
TEST(SectionRead, IntervalsOnlyWhereThePageLaysThemOut)
{
    // Writes a section for four boundaries. An empty front leaves boundary 2 without an interval
    // in all four lists, while "0" gives it one of type MV, 2000 long. The lists always change
    // together, so a refusal comes from the values or the place of an interval, not from lists
    // that do not match. firstLengths and firstTypes need two entries each for the same reason.
    const auto text = [](const std::string& front, const std::string& firstLengths,
                          const std::string& firstTypes = "MV MV") {
        return "alts { { 0 0 } { 0 } { " + front + " } { 0 } }\n"
            + "lengths { { " + firstLengths + " } { 1000 } { " + (front.empty() ? "" : "2000") + " } { 1000 } }\n"
            + "ribHeights { { 150 150 } { 150 } { " + (front.empty() ? "" : "150") + " } { 150 } }\n"
            + "types { { " + firstTypes + " } { V } { " + (front.empty() ? "" : "MV") + " } { V } }\n";
    };
    // Rows that differ in one point only: "0 2000" is refused with the types MV MV, because the
    // first interval is then a connector, but read with FREE MV. Likewise an interval on boundary
    // 2 is refused for a loggia and read for UNKNOWN, the type that stands for no page.
    const struct
    {
        const char* name;
        std::string text;
        int balconyType;
        bool read;
        // The kind of failure expected first; None in the rows that are read.
        ReadFailure::Kind why;
    } rows[] = {
        {"the loggia's own boundaries", text("", "1000 1000"), BalconyType::LOGGIA, true, ReadFailure::Kind::None},
        {"a free interval of no length", text("", "0 2000", "FREE MV"), BalconyType::LOGGIA, true,
            ReadFailure::Kind::None},
        {"a connector of no length", text("", "0 2000"), BalconyType::LOGGIA, false, ReadFailure::Kind::NoLength},
        {"the free front edge", text("0", "1000 1000"), BalconyType::LOGGIA, false, ReadFailure::Kind::FreeBoundary},
        {"the front edge of no page", text("0", "1000 1000"), BalconyType::UNKNOWN, true, ReadFailure::Kind::None},
        {"a negative length", text("", "-500 2500"), BalconyType::LOGGIA, false, ReadFailure::Kind::NoLength},
        {"a negative length on no page", text("", "-500 2500"), BalconyType::UNKNOWN, false,
            ReadFailure::Kind::NoLength},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ConnectorIntervalsContainer intervals;
        intervals.setNumBoundaries(4);
        const ReadFailureRecord record;
        const CerrCapture errors;
        std::istringstream stream(row.text);
        // Calls readSection itself because the balcony type has to go along with the text and the
        // version.
        EXPECT_EQ(intervals.readSection(stream, currentVersion, row.balconyType), row.read);
        if (row.read) {
            EXPECT_EQ(record.first().kind, ReadFailure::Kind::None);
            // Boundary 1 has the single length 1000 in every text of the table, so this one check
            // fits all rows that are read.
            EXPECT_EQ(intervals.lengths()[1], std::vector<double>{1000.0});
        } else {
            EXPECT_EQ(record.first().kind, row.why);
            EXPECT_EQ(record.first().key, "lengths");
            // Still the four empty lists that setNumBoundaries(4) left.
            EXPECT_EQ(intervals.lengths(), (ConnectorIntervalsContainer::Lists<double>(4)));
        }
    }
}

TEST(SectionRead, ReactionListsOfUnequalCountAreRefused)
{
    SupportReactions reactions;
    const CerrCapture errors;
    // The force lists cover three boundaries and the moments and positions four, which are the
    // numbers in the message. No boundary is taken over, not even the three that have all their
    // values.
    EXPECT_FALSE(readFrom(reactions, "reactM { { 1 } { 2 } { 3 } { 4 } }\n"
                                     "reactMOther { { 1 } { 2 } { 3 } { 4 } }\n"
                                     "reactV { { 1 } { 2 } { 3 } }\n"
                                     "reactVOther { { 1 } { 2 } { 3 } }\n"
                                     "reactX { { 0 } { 0 } { 0 } { 0 } }\n"));
    EXPECT_EQ(errors.text(), "Mismatch in reaction container sizes: 3, 4, 4\n");
    EXPECT_EQ(reactions.numBoundaries(), 0);
    EXPECT_TRUE(reactions.forces().empty());
}

TEST(SectionRead, ReactionListsOfUnequalLengthOnABoundaryAreRefused)
{
    SupportReactions reactions;
    const CerrCapture errors;
    // All lists agree on one boundary, so the count of boundaries passes. The mismatch lies inside
    // it, two moments and two positions against one force, and gives another message than the test
    // above.
    EXPECT_FALSE(readFrom(reactions, "reactM { { 1 2 } }\n"
                                     "reactMOther { { 1 2 } }\n"
                                     "reactV { { 1 } }\n"
                                     "reactVOther { { 1 } }\n"
                                     "reactX { { 0 0.5 } }\n"));
    EXPECT_EQ(errors.text(), "Support reactions failure to read: \n");
    EXPECT_EQ(reactions.numBoundaries(), 0);
}

// Each point's other end belongs to it: lists of another shape are refused.
// A file before version 1.2.3 holds none, and each point's range is its value.
TEST(SectionRead, ReactionsOtherEndsFollowTheirPoints)
{
    // The four lists of values share no number, so a list stored in the place of another would be
    // noticed.
    const std::string text = "reactM { { 1 2 } }\n"
                             "reactMOther { { 3 4 } }\n"
                             "reactV { { 5 6 } }\n"
                             "reactVOther { { 7 8 } }\n"
                             "reactX { { 0 0.5 } }\n";
    SupportReactions reactions;
    ASSERT_TRUE(readFrom(reactions, text));
    EXPECT_EQ(reactions.otherMoments(), (SupportReactions::Lists{{3.0, 4.0}}));
    EXPECT_EQ(reactions.otherForces(), (SupportReactions::Lists{{7.0, 8.0}}));
    for (const char* other : {"reactMOther { { 3 4 } }", "reactVOther { { 7 8 } }"}) {
        std::string shorter = text;
        const std::string key(other);
        // Cuts the key off in front of the first brace and gives it one point instead of two:
        // "reactMOther { { 3 4 } }" becomes "reactMOther { { 3 } }". The other lists keep their
        // two points, so only the shape of this one is wrong.
        shorter.replace(shorter.find(key), key.size(), key.substr(0, key.find('{')) + "{ { 3 } }");
        // A fresh object for each turn, so a boundary count of 0 means that nothing was taken
        // over.
        SupportReactions refused;
        const CerrCapture errors;
        EXPECT_FALSE(readFrom(refused, shorter)) << other;
        EXPECT_EQ(refused.numBoundaries(), 0) << other;
    }
    SupportReactions older;
    // Version 1.2.2 is the last before 1.2.3, and the text has neither of the two keys. The read
    // succeeds, and both ends of a point are equal: moments of 1 and 2 have 1 and 2 as their other
    // ends.
    ASSERT_TRUE(readFrom(older, "reactM { { 1 2 } }\nreactV { { 5 6 } }\nreactX { { 0 0.5 } }\n",
        QVersionNumber(1, 2, 2)));
    EXPECT_EQ(older.otherMoments(), older.moments());
    EXPECT_EQ(older.otherForces(), older.forces());
}

TEST(SectionRead, LineLoadsOfAnotherBoundaryCountAreRefused)
{
    BalconyLoad load;
    load.setNumBoundaries(4);
    load.setLoadedBoundary(QVariantList{true, true, true, true});
    load.setBoundaryLoad(0, 7.0);
    // Made after the setters above, so that the signals they send are not counted as the read's.
    SignalLog emitted(&load);
    const CerrCapture errors;
    // Only boundaryLoad has the wrong count, six against the four boundaries of the object. The
    // weights are readable numbers, yet they are not kept either, which is why deadWeight is
    // checked to be still 0.
    EXPECT_FALSE(readFrom(load, "boundaryLoad { 1 2 3 4 5 6 }\n"
                                "boundaryMoment { 0 0 0 0 }\n"
                                "coverWeight 1.5\n"
                                "deadWeight 2500\n"
                                "liveLoad 4\n"));
    EXPECT_EQ(errors.text(), "Balcony load failed to read: \n");
    EXPECT_EQ(load.getBoundaryLoad(0), 7.0);
    EXPECT_EQ(load.deadWeight(), 0.0);
    EXPECT_EQ(load.coverWeight(), 0.0);
    EXPECT_EQ(emitted.names, QStringList());
}

// The rectangle's four corners and boundaries do not fit the L-shape's six.
TEST(SectionRead, GeometryColumnListsMustFitTheShape)
{
    RectangularGeometry rectangle;
    // A value that a partly completed read would carry over into the L-shape.
    rectangle.setLength1(4000);
    rectangle.replaceCornerColumns({true, false, false, true});
    LShapedGeometry lShape;
    SignalLog emitted(&lShape);
    const CerrCapture errors;
    EXPECT_FALSE(readFrom(lShape, sectionOf(rectangle)));
    EXPECT_EQ(errors.text(), "Balcony Geometry failed to read some values\n");
    EXPECT_EQ(lShape.length1(), LShapedGeometry().length1());
    // An L-shape has six corners, and none of the rectangle's four flags has reached them.
    EXPECT_EQ(lShape.cornerColumns(), std::vector<bool>(6, false));
    EXPECT_EQ(emitted.names, QStringList());
}

TEST(SectionRead, GeometryMissingKeyKeepsTheNumbersButNotTheLists)
{
    RectangularGeometry written;
    written.setWidth1(1800);
    written.replaceCornerColumns({true, true, true, true});
    std::string text = sectionOf(written);
    // Removes everything from connectionType up to the next key, which is exactly one line as long
    // as the writer puts connectionUpDown directly behind it. With another key in between, that
    // one would go missing too and the message below would change.
    text.erase(text.find("connectionType"), text.find("connectionUpDown") - text.find("connectionType"));
    RectangularGeometry geometry;
    const CerrCapture errors;
    EXPECT_FALSE(readFrom(geometry, text));
    EXPECT_EQ(errors.text(),
        "Balcony Geometry failed to read some values\n(WW) Could not find these values: \nconnectionType\n");
    EXPECT_EQ(geometry.width1(), 1800);
    // The text marks all four corners, so four times false shows that the lists were dropped,
    // while width1 above was kept.
    EXPECT_EQ(geometry.cornerColumns(), std::vector<bool>(4, false));
}

TEST(SectionRead, MaterialMissingKey)
{
    Material material;
    const CerrCapture errors;
    // Of the six keys only concreteE is there. The message names the other five, one on a line and
    // in alphabetical order, and the value that was found stays in the object.
    EXPECT_FALSE(readFrom(material, "concreteE 33000\n"));
    EXPECT_EQ(errors.text(), "Material failed to read: \n(WW) Could not find these values: \nconcreteTensileStrength\n"
                             "concreteType\nconcreteYieldStress\nsteelType\nsteelYieldStress\n");
    EXPECT_EQ(material.eModulConcrete(), 33000.0);
}

TEST(SectionRead, ProjectOfAnotherPageTypeStillHandsOverNameAndRemark)
{
    Project project;
    project.setType("cantilever");
    SignalLog emitted(&project);
    const CerrCapture errors;
    // The type is the only thing that does not fit. The read returns false, but name, remark and
    // the computed flag have been handed over and announced by then, while the project keeps its
    // own type.
    EXPECT_FALSE(readFrom(project, "projectComputed 1\n"
                                   "projectName \"Haus\"\n"
                                   "projectRemark \"Nord\"\n"
                                   "projectType \"loggia\"\n"));
    EXPECT_EQ(errors.text(), "The file belongs to the page type 'loggia', not to 'cantilever'\n");
    EXPECT_EQ(project.name(), QString("Haus"));
    EXPECT_EQ(project.remark(), QString("Nord"));
    EXPECT_EQ(project.type(), QString("cantilever"));
    // Checks the order of the signals as well as their names.
    EXPECT_EQ(emitted.names, QStringList({"nameChanged", "remarkChanged", "computedChanged"}));
}

TEST(SectionRead, ProjectWithoutKeysReadsEmptyTexts)
{
    Project project;
    project.setName("alt");
    // For a project a missing key is no failure, unlike for the material: the read succeeds and
    // the old name gives way to an empty one.
    EXPECT_TRUE(readFrom(project, "# nothing here\n"));
    EXPECT_EQ(project.name(), QString());
}

TEST(SectionRead, ProjectWithAnUnreadableValueChangesNothing)
{
    Project project;
    project.setName("alt");
    SignalLog emitted(&project);
    const CerrCapture errors;
    // The readable name comes before the bad flag, so a reader that stored values as it went would
    // have replaced "alt" by "neu".
    EXPECT_FALSE(readFrom(project, "projectName \"neu\"\nprojectComputed x\n"));
    EXPECT_EQ(errors.text().rfind("(WW) The value of 'projectComputed' cannot be read\nProject parsing exception '", 0),
        0u)
        << errors.text();
    EXPECT_EQ(project.name(), QString("alt"));
    EXPECT_FALSE(project.computed());
    EXPECT_EQ(emitted.names, QStringList());
}

// A file version and the flag that a project has after reading "projectComputed 1" from such a
// file.
struct VersionCase
{
    QVersionNumber version;
    bool computed;
};

// GoogleTest uses this overload to print the parameter, so a failed test shows the version.
void PrintTo(const VersionCase& versionCase, std::ostream* os)
{
    *os << versionCase.version.toString().toStdString();
}

// Runs the test below once for each version in the table.
class ProjectVersion : public testing::TestWithParam<VersionCase>
{
};

TEST_P(ProjectVersion, ResultsCountFromVersion120)
{
    Project project;
    // Connected before the read, since the signal is sent during it.
    QSignalSpy computed(&project, &Project::computedChanged);
    EXPECT_TRUE(readFrom(project, "projectComputed 1\nprojectType \"\"\n", GetParam().version));
    EXPECT_EQ(project.computed(), GetParam().computed);
    // The signal comes exactly once for old versions too, where the flag stays false, and it
    // carries the flag as stored and not as written in the file.
    ASSERT_EQ(computed.count(), 1);
    EXPECT_EQ(computed.at(0).at(0).toBool(), GetParam().computed);
}

INSTANTIATE_TEST_SUITE_P(Versions, ProjectVersion,
    testing::Values(VersionCase{QVersionNumber(1, 0, 0), false}, VersionCase{QVersionNumber(1, 1, 0), false},
        VersionCase{QVersionNumber(1, 1), false}, VersionCase{QVersionNumber({1, 1, 0, 1}), true},
        VersionCase{QVersionNumber(1, 2, 0), true}, VersionCase{QVersionNumber(1, 2, 1), true}));

namespace {

class CalculationParametersRead : public testing::Test
{
protected:
    // The stiffnesses of AppSettings are shared by the whole process. Without this, the spring
    // stiffness of 111 that one test sets would reach the tests that run after it.
    void TearDown() override { zeb::AppSettings::instance()->stiffness()->initialize(); }
};

// Three different small numbers, so that exchanged keys or a fall back to the settings' values
// would show.
const std::string ownStiffnesses = "columnStiffness 1\n"
                                   "rotationStiffness 2\n"
                                   "springStiffness 3\n"
                                   "useDefaultStiffnesses 0\n";

} // namespace

TEST_F(CalculationParametersRead, OldFilesReadTheSettingsStiffnesses)
{
    // Sets the spring stiffness in the settings to a value that is neither the object's own 5 nor
    // the file's 3, so the checks can tell where the result came from.
    zeb::AppSettings::instance()->stiffness()->setSpring(111.0);
    CalculationParameters parameters;
    parameters.setUseDefaultStiffnesses(false);
    parameters.setSpringStiffness(5.0);
    SignalLog emitted(&parameters);
    const CerrCapture errors;
    // A file of version 1.0.0 needs no parameters section: the read succeeds without a message and
    // takes the stiffnesses from the settings, replacing the 5 set above.
    EXPECT_TRUE(readFrom(parameters, "projectName \"no parameters here\"\n", QVersionNumber(1, 0, 0)));
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(parameters.springStiffness(), 111.0);
    EXPECT_EQ(parameters.rotationStiffness(), 10000.0);
    // The whole sequence is fixed here, including springStiffnessChanged coming twice, so setting
    // the values in another order makes the test fail.
    EXPECT_EQ(emitted.names, QStringList({"springStiffnessChanged", "springStiffnessChanged",
                                 "rotationStiffnessChanged", "columnStiffnessChanged", "useDefaultStiffnessesChanged"}));

    // Version 1.1.0 still counts as old. The section is in the text this time but is passed over:
    // the spring stiffness stays 111 and does not become 3.
    EXPECT_TRUE(readFrom(parameters, ownStiffnesses, QVersionNumber(1, 1, 0)));
    EXPECT_EQ(parameters.springStiffness(), 111.0);
    EXPECT_EQ(parameters.columnStiffness(), 400000.0);
}

TEST_F(CalculationParametersRead, CurrentFilesNeedTheSection)
{
    CalculationParameters parameters;
    const CerrCapture errors;
    // The same text as in the test above, but read with the current version, where a section that
    // is missing is a failure.
    EXPECT_FALSE(readFrom(parameters, "projectName \"no parameters here\"\n"));
    EXPECT_EQ(errors.text(), "Calculation parameters failed to read: \n");
    // Reads into the object that has just refused a text, which shows that a failed read does not
    // stand in the way of the next.
    EXPECT_TRUE(readFrom(parameters, ownStiffnesses));
    EXPECT_EQ(parameters.springStiffness(), 3.0);
    EXPECT_FALSE(parameters.useDefaultStiffnesses());
}

namespace {

// A rectangle and an outer corner whose every length is in range.
template <typename Geometry>
void setValidLengths(Geometry& geometry)
{
    // With these the geometry can be read back, so a refusal in the tests below is due to the one
    // value they replace.
    geometry.setLength1(4000);
    geometry.setWidth1(1800);
    // Only the L-shape needs the second length and width; a rectangle is read whatever they are,
    // as a test below shows.
    if constexpr (std::is_same_v<Geometry, LShapedGeometry>) {
        geometry.setLength2(2500);
        geometry.setWidth2(1200);
    }
    geometry.setConnType("PP");
}

// The section of a valid geometry with one value replaced by text.
template <typename Geometry>
std::string sectionWith(const std::string& key, const std::string& value)
{
    Geometry geometry;
    setValidLengths(geometry);
    std::string text = sectionOf(geometry);
    // The line feed and the blank around the key keep it from matching inside another key or
    // value, and the 1 steps over the line feed. For a key on the first line find gives npos, and
    // npos + 1 wraps to 0, the start of that line. The key therefore has to be one that the
    // section writes.
    const std::size_t start = text.find("\n" + key + " ") + 1;
    const std::size_t end = text.find('\n', start);
    // Replaces the line without its line feed: with the key "length1" and the value "-200",
    // "length1 4000" becomes "length1 -200".
    return text.replace(start, end - start, key + " " + value);
}

// Reads the altered text into a valid geometry and expects it to stay exactly as it was, shown by
// comparing the whole section before and after, with one message and no signal.
template <typename Geometry>
void expectRefused(const std::string& key, const std::string& value)
{
    SCOPED_TRACE(key + " " + value);
    Geometry geometry;
    setValidLengths(geometry);
    // Only the object that reads gets this overhang, not the one that the text is written from, so
    // that other values carried over would show too.
    geometry.setExtRight(300);
    const std::string before = sectionOf(geometry);
    SignalLog emitted(&geometry);
    const CerrCapture errors;
    EXPECT_FALSE(readFrom(geometry, sectionWith<Geometry>(key, value)));
    EXPECT_EQ(errors.text(), "Balcony Geometry failed to read some values\n");
    EXPECT_EQ(sectionOf(geometry), before);
    EXPECT_EQ(emitted.names, QStringList());
}

// Checks only that the reader accepts the value; the object is a fresh one, without the valid
// lengths set.
template <typename Geometry>
void expectRead(const std::string& key, const std::string& value)
{
    SCOPED_TRACE(key + " " + value);
    Geometry geometry;
    EXPECT_TRUE(readFrom(geometry, sectionWith<Geometry>(key, value)));
}

} // namespace

// A length the shape uses must lie in [1 mm, 100 m], an overhang in
// [0, 100 m]: the sums of the outline stay far inside the int range.
TEST(SectionRead, GeometryRefusesLengthsOutOfRange)
{
    // 0 and 100001 lie one step outside the range of 1 to 100000 mm, and the last two values are
    // the ends of the int range.
    for (const char* value : {"-200", "0", "100001", "2147483647", "-2147483648"}) {
        expectRefused<RectangularGeometry>("length1", value);
        expectRefused<RectangularGeometry>("width1", value);
        expectRefused<LShapedGeometry>("length2", value);
        expectRefused<LShapedGeometry>("width2", value);
    }
    // 0 is missing here because an overhang may be 0; -1 is the first value below its range.
    for (const char* value : {"-1", "100001", "2147483647", "-2147483648"}) {
        expectRefused<RectangularGeometry>("extLeft", value);
        expectRefused<RectangularGeometry>("extTop", value);
        expectRefused<LShapedGeometry>("extBottom", value);
        expectRefused<LShapedGeometry>("extRight", value);
    }
}

TEST(SectionRead, GeometryReadsLengthsAtTheEndsOfTheirRangeAndARectanglesUnusedOnes)
{
    expectRead<RectangularGeometry>("length1", "100000");
    expectRead<RectangularGeometry>("width1", "1");
    expectRead<RectangularGeometry>("extLeft", "0");
    expectRead<LShapedGeometry>("extBottom", "100000");
    // For an L-shape -1 would be out of range. A rectangle does not use its second length and
    // width, so they do not get its file refused.
    expectRead<RectangularGeometry>("length2", "-1");
    expectRead<RectangularGeometry>("width2", "-1");
}

// A boundary column stands on its boundary, at a fraction of its length from
// 0 to 1, both ends included (the program keeps copies of a corner's end
// column there). A fraction beside it is refused with its key, as a value out
// of range, and changes nothing; "nan" is no number the format reads. A
// column at an end is stored as read but stands as its corner's: on the
// rectangular page boundary 1 runs from corner 1, where no column may
// stand, to corner 2, where one may.
TEST(SectionRead, GeometryColumnFractionsLieOnTheirBoundary)
{
    // The column count goes with the possible columns set below. The column at 0.5 always counts.
    // One at 0 stands at corner 1, where none is allowed, so the count stays 1; one at 1 stands at
    // corner 2, which makes it 2. The row with 1.0000001 shows that the upper end has no
    // tolerance.
    const struct
    {
        const char* fraction;
        ReadFailure::Kind refusal;
        int columns;
    } rows[] = {
        {"1.5", ReadFailure::Kind::RefusedValue, 0},
        {"-0.25", ReadFailure::Kind::RefusedValue, 0},
        {"1.0000001", ReadFailure::Kind::RefusedValue, 0},
        {"nan", ReadFailure::Kind::UnreadableKey, 0},
        {"0", ReadFailure::Kind::None, 1},
        {"1", ReadFailure::Kind::None, 2},
        {"0.0", ReadFailure::Kind::None, 1},
        {"1.0", ReadFailure::Kind::None, 2},
    };
    for (const auto& [fraction, refusal, columns] : rows) {
        SCOPED_TRACE(fraction);
        // Puts the fraction on boundary 1 behind a valid column at 0.5, so a refusal has to drop
        // the good column as well.
        const std::string text =
            sectionWith<RectangularGeometry>("boundaryColumns", std::string("{ { } { 0.5 ") + fraction + " } { } { } }");
        RectangularGeometry geometry;
        setValidLengths(geometry);
        // Corners 0 and 1 may hold no column, corners 2 and 3 may. Boundary 1 thus has a forbidden
        // corner at its start and an allowed one at its end.
        geometry.replacePossibleCornerColumns({false, false, true, true});
        geometry.replacePossibleBoundaryColumns({false, true, true, true});
        const std::string before = sectionOf(geometry);
        const ReadFailureRecord record;
        const CerrCapture errors;
        const bool read = readFrom(geometry, text);
        EXPECT_EQ(read, refusal == ReadFailure::Kind::None);
        EXPECT_EQ(record.first().kind, refusal);
        if (read) {
            // The fraction is stored as read, also at the ends; only the count below treats it as
            // the corner's column.
            EXPECT_EQ(geometry.boundaryColumns()[1], (std::vector<double>{0.5, std::stod(fraction)}));
            EXPECT_EQ(geometry.numColumns(), columns);
        } else {
            EXPECT_EQ(record.first().key, "boundaryColumns");
            EXPECT_EQ(sectionOf(geometry), before);
        }
    }
}

// An empty connection type would be written as a bare key that eats the next
// line, and a second word would be lost: the setter refuses both.
TEST(SectionRead, ConnectionTypeIsOneWord)
{
    RectangularGeometry geometry;
    setValidLengths(geometry);
    // Apart from the empty text, these have a blank or line feed in or around the word, or begin
    // with the sign that starts a comment line in the format.
    for (const char* refused : {"", "P W", " PP", "PP\n", "#PP"}) {
        const CerrCapture errors;
        geometry.setConnType(refused);
        EXPECT_EQ(geometry.connType(), QString("PP")) << refused;
    }
    // Another single word is still taken, so the setter does not simply refuse every change.
    geometry.setConnType("PW");
    EXPECT_EQ(geometry.connType(), QString("PW"));
}

namespace {

// The section object writes with the value of key replaced by value.
template <typename Object>
std::string withValue(const Object& object, const std::string& key, const std::string& value)
{
    // Works like sectionWith but starts from the object it is given, so the caller can prepare it
    // first. The search relies on the same wrap of npos to 0 for a key on the first line.
    std::string text = sectionOf(object);
    const std::size_t start = text.find("\n" + key + " ") + 1;
    const std::size_t end = text.find('\n', start);
    return text.replace(start, end - start, key + " " + value);
}

// One key with its bound and two plain functions: one makes a value of a given size, the other
// reads a section holding it. The helpers below share these signatures, so that one table can hold
// rows for different classes.
struct ValueBoundRow
{
    const char* key;
    // Counts the characters of the value without the quotes around it.
    std::size_t bound;
    // The value of n characters where the bound counts them.
    std::string (*value)(std::size_t n);
    // Reads text into a fresh object of the reader; true when it took it.
    bool (*read)(const std::string& key, const std::string& value);
};

// The quotes come on top of n, so the result is n + 2 characters long.
std::string quoted(std::size_t n)
{
    return '"' + std::string(n, 'x') + '"';
}

std::string word(std::size_t n)
{
    return std::string(n, 'P');
}

// Fills up with leading zeros, so the value is 2500 at any size and only the count of characters
// can be the reason for a refusal. For n = 64 that is 60 zeros and four digits. n must be at least
// 4, or the unsigned difference wraps around.
std::string number(std::size_t n)
{
    return std::string(n - 4, '0') + "2500";
}

template <typename Object>
bool readInto(const std::string& key, const std::string& value)
{
    // The object first writes the section at its default values and then reads it back with one
    // value replaced, so its own defaults have to be readable.
    Object object;
    return readFrom(object, withValue(object, key, value));
}

bool readProject(const std::string& key, const std::string& value)
{
    Project project;
    // The text is written from this project and so names the same page type; with another type the
    // read would return false whatever the length of the value.
    project.setType("loggia");
    return readFrom(project, withValue(project, key, value));
}

bool readGeometry(const std::string& key, const std::string& value)
{
    RectangularGeometry geometry;
    // Takes its text from a geometry with valid lengths, so that no other value than the replaced
    // one can be refused.
    return readFrom(geometry, sectionWith<RectangularGeometry>(key, value));
}

} // namespace

// Every text and number a reader takes has a bound: a value at its bound is
// read, one character more is refused with the key as a value of the wrong
// form as soon as the reader passes the bound, as a list over its bound is.
// The user's free texts take what a text field takes, 32,767 characters of
// up to three bytes each; names and types, quoted or bare, 256 bytes; a
// number 64 characters.
TEST(SectionRead, EveryTextAndNumberHasABound)
{
    const ValueBoundRow rows[] = {
        {"projectName", freeTextLength, quoted, readProject},
        {"projectRemark", freeTextLength, quoted, readProject},
        {"concreteType", 256, quoted, readInto<Material>},
        {"rvType", 256, quoted, readInto<ConnectorSettings>},
        {"connectionType", 256, word, readGeometry},
        {"length1", 64, number, readGeometry},
        {"deadWeight", 64, number, readInto<BalconyLoad>},
        {"profileDist", 64, number, readInto<ConnectorSettings>},
    };
    for (const ValueBoundRow& row : rows) {
        // Tries the last size that fits and the first that does not: 64 and 65 characters for
        // length1.
        for (const std::size_t n : {row.bound, row.bound + 1}) {
            SCOPED_TRACE(std::string(row.key) + " of " + std::to_string(n));
            const ReadFailureRecord record;
            const CerrCapture errors;
            // The value function makes the text and the read function puts it through the reader;
            // only the size at the bound may succeed.
            EXPECT_EQ(row.read(row.key, row.value(n)), n == row.bound);
            if (n == row.bound) {
                EXPECT_EQ(record.first().kind, ReadFailure::Kind::None);
            } else {
                // A value that is too long counts as one that cannot be read, not as RefusedValue,
                // the kind for a number that was read but lies out of range.
                EXPECT_EQ(record.first().kind, ReadFailure::Kind::UnreadableKey);
                EXPECT_EQ(record.first().key, row.key);
            }
        }
    }
}
