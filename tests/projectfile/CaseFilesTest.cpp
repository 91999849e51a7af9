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
        this->material.writeSection(text);
        this->settings.writeSection(text);
        this->data.writeSection(text);
        return text.str();
    }

    std::string plainFile() const
    {
        std::ifstream file(url.toLocalFile().toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    void replaceFile(const std::string& text) const
    {
        std::ofstream(url.toLocalFile().toStdString(), std::ios::binary) << text;
    }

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
    ASSERT_TRUE(saved.io.saveKrag(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    KragFilePage loaded;
    loaded.url = saved.url;
    ASSERT_TRUE(
        loaded.io.loadKrag(loaded.url, true, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_EQ(loaded.project.name(), "Haus C");
    EXPECT_EQ(loaded.data.selected(), 2);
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
    ASSERT_TRUE(saved.io.saveKrag(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));

    KragFilePage loaded;
    loaded.url = saved.url;
    loaded.data.setSelected(5);
    ASSERT_TRUE(
        loaded.io.loadKrag(loaded.url, false, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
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
    ASSERT_TRUE(saved.io.saveKrag(saved.url, &saved.project, &saved.material, &saved.settings, &saved.data));
    std::string text = saved.plainFile();
    const std::string::size_type data = text.find("connectorData");
    ASSERT_NE(data, std::string::npos);
    text.replace(text.find("{ {", data), 3, "{ { 0.5 } {");
    saved.replaceFile(text);

    KragFilePage loaded;
    loaded.url = saved.url;
    computeKrag(loaded);
    loaded.project.setName("Haus D");
    const std::string before = loaded.sections();
    EXPECT_FALSE(
        loaded.io.loadKrag(loaded.url, true, &loaded.project, &loaded.material, &loaded.settings, &loaded.data));
    EXPECT_EQ(loaded.sections(), before);
    EXPECT_EQ(loaded.model.count(), int(loaded.data.records().size()));
}
