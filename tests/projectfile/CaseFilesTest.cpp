/*
 * Saves a computed case into a temporary folder, loads it into a second page and compares the two.
 * The comparison uses the text that project, material, settings and case data write, so it does
 * not depend on whether the file was scrambled. Loads that must fail take that text beforehand and
 * expect the same text afterwards. Each case is computed before it is saved, so the file has
 * results to restore or to skip.
 */
#include "projectfile/TextFileIO.h"

#include "cases/CasePage.h"
#include "model/Project.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using namespace zeb::interface;

namespace {

// The objects of a section-force page with a file of its own.
template <typename Case>
struct CaseFilePage : CasePage<Case>
{
    CaseFilePage()
        : url(QUrl::fromLocalFile(folder.filePath("case.qxt")))
    {
        project.setName("Haus C");
    }

    // Every section of the page as the file holds them.
    std::string sections()
    {
        std::ostringstream text;
        project.writeSection(text);
        // These members need this-> because their base class depends on the template parameter.
        this->material.writeSection(text);
        this->settings.writeSection(text);
        this->data.writeSection(text);
        return text.str();
    }

    // Returns the bytes as they are stored, so keys can be found in them only if the file was
    // saved without scrambling. A file that cannot be opened gives an empty string.
    std::string plainFile() const
    {
        std::ifstream file(url.toLocalFile().toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    void replaceFile(const std::string& text) const
    {
        // The stream is a temporary: it truncates the old file and is closed at the end of this
        // statement, so a load that follows sees the whole new text.
        std::ofstream(url.toLocalFile().toStdString(), std::ios::binary) << text;
    }

    // Must stay declared before url: members are initialised in this order, and the constructor
    // builds url from the folder's path.
    QTemporaryDir folder;
    QUrl url;
    Project project;
    TextFileIO io;
};

using KragFilePage = CaseFilePage<KragData>;

void computeKrag(KragFilePage& page)
{
    page.data.setPlateThickness(160);
    page.data.setUseDesignLoads(true);
    page.data.setLoad(KragData::Design, 0, 25.2);
    page.data.setLoad(KragData::Design, 1, 18.9);
    // Row 2 is selected below, so the analysis has to give more than 2. The function returns void
    // because the ASSERT macros need that.
    ASSERT_GT(page.data.analyse(), 2);
    page.data.setComputed(true);
    page.data.setSelected(2);
}

} // namespace

// Saved scrambled and loaded in plain mode: the second attempt reads it.
TEST(CaseFiles, KragRoundTripInTheOtherMode)
{
    KragFilePage saved;
    computeKrag(saved);
    saved.io.setScramble(true);
    ASSERT_TRUE(saved.io.saveCase(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    KragFilePage loaded;
    // The loading page has a folder of its own but reads from the saved page's, which is deleted
    // together with that page. So saved has to outlive the load.
    loaded.url = saved.url;
    ASSERT_TRUE(
        loaded.io.loadCase(loaded.url, true, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_EQ(loaded.project.name(), "Haus C");
    EXPECT_EQ(loaded.data.selected(), 2);
    // Stops the test on unequal counts, since the loop uses one row number for both lists.
    ASSERT_EQ(loaded.model.count(), saved.model.count());
    for (int row = 0; row < loaded.model.count(); ++row) {
        EXPECT_EQ(loaded.model.connector(row).info(Connector::PREFIX), saved.model.connector(row).info(Connector::PREFIX));
        EXPECT_EQ(loaded.model.connector(row).ribs(), saved.model.connector(row).ribs());
    }
    EXPECT_EQ(loaded.sections(), saved.sections());
}

TEST(CaseFiles, KragWithoutResults)
{
    KragFilePage saved;
    computeKrag(saved);
    ASSERT_TRUE(saved.io.saveCase(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    KragFilePage loaded;
    loaded.url = saved.url;
    // The file holds selection 2. Starting from 5 shows whether a load without results leaves the
    // selection alone, while inputs such as the load of 18.9 still come from the file.
    loaded.data.setSelected(5);
    ASSERT_TRUE(
        loaded.io.loadCase(loaded.url, false, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_EQ(loaded.model.count(), 0);
    EXPECT_EQ(loaded.data.selected(), 5);
    EXPECT_FALSE(loaded.data.computed());
    EXPECT_EQ(loaded.data.load(KragData::Design, 1), 18.9);
}

// A short entry of the connector data fails the whole load: the page keeps
// what it showed.
TEST(CaseFiles, KragWithAShortConnectorEntryLeavesThePage)
{
    KragFilePage saved;
    computeKrag(saved);
    ASSERT_TRUE(saved.io.saveCase(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));
    std::string text = saved.plainFile();
    const std::string::size_type data = text.find("connectorData");
    ASSERT_NE(data, std::string::npos);
    // Puts an entry with a single value before the first record: "{ { a b" becomes "{ { 0.5 } { a
    // b". The search starts at the key, so lists of earlier sections stay as they are, and the
    // records behind the new entry remain intact.
    text.replace(text.find("{ {", data), 3, "{ { 0.5 } {");
    saved.replaceFile(text);

    KragFilePage loaded;
    loaded.url = saved.url;
    computeKrag(loaded);
    // The file says "Haus C", so a project taken over before the connector data fails would show
    // in the compared text.
    loaded.project.setName("Haus D");
    const std::string before = loaded.sections();
    EXPECT_FALSE(
        loaded.io.loadCase(loaded.url, true, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_EQ(loaded.sections(), before);
    // The text does not come from the page's model, so this checks separately that the list still
    // matches the records.
    EXPECT_EQ(loaded.model.count(), int(loaded.data.records().size()));
}

namespace {

using KonsoleFilePage = CaseFilePage<KonsoleData>;

// Every one of the 35 configurations fits a bracket of 10 m.
void computeKonsole(KonsoleFilePage& page)
{
    page.data.setHeight(10000);
    page.data.setUseDesignLoads(true);
    page.data.setForce(KonsoleData::Design, 1, 1.0);
    page.data.setMoment(KonsoleData::Design, 2, 2.0);
    // The analysis returns 1 although the list gets 35 rows, so its result is no row count here.
    // The next line checks the rows, which makes 11 a valid selection.
    ASSERT_EQ(page.data.analyse(), 1);
    ASSERT_EQ(page.model.count(), 35);
    page.data.setComputed(true);
    page.data.setSelected(11);
}

} // namespace

TEST(CaseFiles, KonsoleRoundTrip)
{
    KonsoleFilePage saved;
    computeKonsole(saved);
    saved.io.setScramble(true);
    ASSERT_TRUE(saved.io.saveCase(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    KonsoleFilePage loaded;
    loaded.url = saved.url;
    // Both sides work scrambled here, whereas the line-load round trip mixes the modes.
    loaded.io.setScramble(true);
    ASSERT_TRUE(loaded.io.loadCase(
        loaded.url, true, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_EQ(loaded.model.count(), 35);
    EXPECT_EQ(loaded.data.selected(), 11);
    EXPECT_EQ(loaded.sections(), saved.sections());
}

// The sections of another case are no bracket: nothing of the page changes.
TEST(CaseFiles, KonsoleRefusesALineLoadFile)
{
    KragFilePage lineLoad;
    computeKrag(lineLoad);
    ASSERT_TRUE(lineLoad.io.saveCase(
        lineLoad.url, &lineLoad.project, &lineLoad.material, &lineLoad.settings, &lineLoad.data));

    KonsoleFilePage page;
    computeKonsole(page);
    page.project.setName("Konsole 1");
    const std::string before = page.sections();
    EXPECT_FALSE(page.io.loadCase(lineLoad.url, true, &page.project, &page.material, &page.settings, &page.data));
    // The detail tells why, as on the balcony pages: a line-load record
    // holds two flags, a bracket record one.
    EXPECT_TRUE(page.io.log().startsWith("Read '" + lineLoad.url.toLocalFile() + "' (plain)\n"));
    const QString err = page.io.err();
    EXPECT_TRUE(err.contains("(WW) The value of 'connectorStatus' cannot be read\n")) << err.toStdString();
    EXPECT_TRUE(page.io.err().contains("Konsole data failed to read: \nError reading case data\n"));
    EXPECT_EQ(page.sections(), before);
    EXPECT_EQ(page.model.count(), 35);
}

TEST(CaseFiles, AttikaRoundTrip)
{
    CaseFilePage<AttikaData> saved;
    saved.data.setPlateThickness(200);
    saved.data.setAttikaThickness(160);
    saved.data.setConnectorType("Y_US");
    saved.data.setUseDesignLoads(true);
    saved.data.setLoad(AttikaData::Design, AttikaData::Mz, 3.0);
    // The exact result is pinned, so a change in the calculation fails this test as well, before
    // any file is written.
    ASSERT_EQ(saved.data.analyse(), 4955);
    saved.data.setComputed(true);
    ASSERT_TRUE(saved.io.saveCase(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    CaseFilePage<AttikaData> loaded;
    loaded.url = saved.url;
    ASSERT_TRUE(
        loaded.io.loadCase(loaded.url, true, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_TRUE(loaded.data.computed());
    EXPECT_EQ(loaded.data.connectorType(), "Y_US");
    ASSERT_EQ(loaded.model.count(), 1);
    EXPECT_EQ(loaded.model.connector(0).extraData(Connector::REINFORCEMENT_AREA), 3.14);
    EXPECT_EQ(loaded.sections(), saved.sections());
}

// The page's case has no connector list, so it refuses the file: the fresh
// copies refuse it too, before the page's project, material or settings
// take anything from it.
TEST(CaseFiles, KragLoadIntoACaseWithoutAListChangesNothing)
{
    KragFilePage saved;
    saved.project.setName("from the file");
    saved.material.setConcreteType("C30/37");
    saved.settings.setHeight(200);
    computeKrag(saved);
    ASSERT_TRUE(saved.io.saveCase(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    KragFilePage page;
    page.url = saved.url;
    page.project.setName("on the page");
    // The list is removed before the text is taken, so both texts describe a page without one and
    // differ only if the load changed something.
    page.data.setModel(nullptr);
    const std::string before = page.sections();
    EXPECT_FALSE(page.io.loadCase(page.url, true, &page.project, &page.material, &page.settings, &page.data));
    EXPECT_EQ(page.project.name(), "on the page");
    EXPECT_EQ(page.sections(), before);
}
