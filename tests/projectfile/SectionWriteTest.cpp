/*
 * Pins down the exact text that the data objects of a project file write as their sections. Each
 * test builds objects, changes them through their setters, and compares the string from sectionOf
 * with a stored golden file, with lines laid out by keyLine, or with the object's own debug text.
 * The last test also takes a section back in through readFrom. CalculationParameters draws on the
 * application settings as well, so its expected values depend on the store this test program sets
 * up.
 */
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"

#include "GoldenFile.h"
#include "ProjectTrees.h"
#include "sections/SectionStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using namespace zeb::interface;

namespace {

const std::string goldenDir = quarix::test::sourceTree() + "/tests/projectfile/golden";

} // namespace

// German titles, as written without a translator; keys in byte order.
TEST(SectionWrite, DefaultObjectsGolden)
{
    // The order of these calls is the order of the sections in the golden file, so moving one
    // fails the comparison even if no section changed.
    const std::string text = sectionOf(Project()) + sectionOf(CalculationParameters())
        + sectionOf(RectangularGeometry()) + sectionOf(Material())
        + sectionOf(BalconyLoad()) + sectionOf(ConnectorSettings()) + sectionOf(ConnectorIntervalsContainer())
        + sectionOf(SupportReactions());
    quarix::test::expectGolden(goldenDir + "/defaultSections.txt", text);
}

// Both shapes write five comment lines and the same 22 keys; only the shape's
// title and the lengths of the column lists differ.
TEST(SectionWrite, ShapeTitleStandsAboveTheGeometryTitle)
{
    const std::string rectangle = sectionOf(RectangularGeometry());
    const std::string lShape = sectionOf(LShapedGeometry());
    const std::string rectangleTitle = "# \n# Rechteckiger Balkon\n# \n# Geometrie\n# \n";
    const std::string lShapeTitle = "# \n# Außeneckbalkon\n# \n# Geometrie\n# \n";
    // The title's length is used below to cut off the keys, so a wrong title has to end the test
    // here.
    ASSERT_EQ(rectangle.substr(0, rectangleTitle.size()), rectangleTitle);
    ASSERT_EQ(lShape.substr(0, lShapeTitle.size()), lShapeTitle);

    std::string rectangleKeys = rectangle.substr(rectangleTitle.size());
    const std::string lShapeKeys = lShape.substr(lShapeTitle.size());
    EXPECT_EQ(std::count(lShapeKeys.begin(), lShapeKeys.end(), '\n'), 22);
    // Each pair holds a line as the rectangle writes it, with four entries, and as the L shape
    // does, with six. Swapping them in leaves every other line to be compared as it stands.
    for (const auto& [four, six] : {std::pair<std::string, std::string>{keyLine("boundaryColumns", "{ { } { } { } { } }"),
                                        keyLine("boundaryColumns", "{ { } { } { } { } { } { } }")},
             {keyLine("cornerColumns", "{ 0 0 0 0 }"), keyLine("cornerColumns", "{ 0 0 0 0 0 0 }")}}) {
        const auto at = rectangleKeys.find(four);
        // Must stop the test, because replace throws when given npos as its position.
        ASSERT_NE(at, std::string::npos) << four;
        rectangleKeys.replace(at, four.size(), six);
    }
    EXPECT_EQ(rectangleKeys, lShapeKeys);
}

TEST(SectionWrite, DebugTextsAreTheSections)
{
    ConnectorSettings settings;
    settings.setType("DUR");
    ConnectorIntervalsContainer intervals;
    intervals.setNumBoundaries(1);
    intervals.setTypes(0, QVariantList{"CORNER", "MV"});
    EXPECT_EQ(settings.debug().toStdString(), sectionOf(settings));
    EXPECT_EQ(intervals.debug().toStdString(), sectionOf(intervals));
    // The outer braces hold the boundaries, the inner ones the types of one boundary.
    EXPECT_NE(intervals.debug().indexOf("{ { CORNER MV } }"), -1) << intervals.debug().toStdString();
}

// A double stands as the shortest text that reads back to it, so a save
// keeps every digit and writes no more than it needs.
TEST(SectionWrite, DoublesKeepEveryDigit)
{
    CalculationParameters parameters;
    // With the flag left on, the settings' stiffnesses would be written in place of the three set
    // below.
    parameters.setUseDefaultStiffnesses(false);
    parameters.setSpringStiffness(1234567.891);
    parameters.setRotationStiffness(1.0 / 3.0);
    // The sum is not the double nearest to 0.3, so it takes 17 digits, while a third reads back
    // from 16.
    parameters.setColumnStiffness(0.1 + 0.2);
    EXPECT_EQ(sectionOf(parameters), "# \n# Berechnungs-Parameter\n# \n"
            + keyLine("columnStiffness", "0.30000000000000004") + keyLine("rotationStiffness", "0.3333333333333333")
            + keyLine("springStiffness", "1234567.891") + keyLine("useDefaultStiffnesses", "0"));
}

// The stiffnesses written are those a calculation would use.
TEST(SectionWrite, StiffnessesAreTheSettingsWhileTheDefaultFlagIsSet)
{
    CalculationParameters parameters;
    parameters.setSpringStiffness(1.0);
    EXPECT_NE(sectionOf(parameters).find(keyLine("springStiffness", "250000")), std::string::npos);
}

TEST(SectionWrite, LineBreaksAndQuotesInTextsCannotBreakTheFile)
{
    Project project;
    project.setType("loggia");
    // Double quotes become single ones, and CR and LF turn into one space each, so the \r\n leaves
    // two spaces before Block.
    project.setName("Haus \"Berger\"\r\nBlock B");
    project.setRemark("erste Zeile\nzweite Zeile");
    const std::string text = sectionOf(project);
    EXPECT_NE(text.find(keyLine("projectName", "\"Haus 'Berger'  Block B\"")), std::string::npos) << text;
    EXPECT_NE(text.find(keyLine("projectRemark", "\"erste Zeile zweite Zeile\"")), std::string::npos) << text;

    Project reread;
    reread.setType("loggia");
    EXPECT_TRUE(readFrom(reread, text)) << "the keys after the texts are read as keys";
    // Reading does not restore the original characters: the replaced text is what the project
    // keeps.
    EXPECT_EQ(reread.name(), QString("Haus 'Berger'  Block B"));
    EXPECT_EQ(reread.remark(), QString("erste Zeile zweite Zeile"));
}
