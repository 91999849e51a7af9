#include "design/CalculationLog.h"

#include "MessageCapture.h"

#include "paramformat/NullStream.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using namespace zeb::interface;
using quarix::test::MessageCapture;

namespace {

std::string contents(const QString& path)
{
    std::ifstream file(path.toStdString());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

TEST(CalculationLog, DiscardsEverythingWithoutDebugging)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    {
        CalculationLog log(false, path, "Balcony");
        EXPECT_EQ(&log.stream(), &mrbase::debug::nullStream);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(CalculationLog, MakesTheDebugFileAndReplacesItAtTheNextCalculation)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    MessageCapture messages;
    for (const char* line : {"# First load case\n", "# Second load case\n"}) {
        CalculationLog log(true, path, "Krag");
        calcLine(log.stream()) << line;
    }
    EXPECT_EQ(contents(path), "# QUARIX calculation log\n{CalcFEM} # Second load case\n");
    const QString logging = "# Logging debug information for Krag to " + path;
    EXPECT_EQ(messages.messages(), QStringList({logging, logging}));
}

namespace {

// What may stand where the settings name the debug file, none of which a
// calculation log made. Each is made at path in folder.
struct ForeignFile
{
    const char* name;
    void (*make)(const QString& path, const QString& folder);
};

void PrintTo(const ForeignFile& foreign, std::ostream* out) { *out << foreign.name; }

const ForeignFile foreignFiles[] = {
    {"Document", [](const QString& path, const QString&) { std::ofstream(path.toStdString()) << "thesis\n"; }},
    {"EmptyFile", [](const QString& path, const QString&) { std::ofstream(path.toStdString()).flush(); }},
    // The log itself would follow a link to wherever it points.
    {"LinkToAnEarlierLog",
     [](const QString& path, const QString& folder) {
         const QString earlier = folder + "/earlier.log";
         CalculationLog(true, earlier, "Balcony");
         QFile::link(earlier, path);
     }},
    {"Folder", [](const QString& path, const QString&) { QDir().mkpath(path); }},
};

class CalculationLogOver : public ::testing::TestWithParam<ForeignFile>
{
};

// Every entry of the folder, with the bytes of each file and the target of
// each link.
std::map<QString, std::string> entries(const QString& folder)
{
    std::map<QString, std::string> found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        found[entry.fileName()] = entry.isSymLink() ? "-> " + entry.symLinkTarget().toStdString()
                                                    : entry.isFile() ? contents(entry.filePath()) : "folder";
    return found;
}

} // namespace

TEST_P(CalculationLogOver, LeavesTheFileAsItIsAndLogsToTheStandardOutput)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    GetParam().make(path, folder.path());
    const std::map<QString, std::string> before = entries(folder.path());
    MessageCapture messages;
    {
        CalculationLog log(true, path, "Balcony");
        EXPECT_EQ(&log.stream(), &std::cout);
    }
    EXPECT_EQ(entries(folder.path()), before);
    EXPECT_EQ(messages.messages(), QStringList{"# Not logging to " + path + ": it is no calculation log and stays as it is;"
                                               " the log of Balcony goes to the standard output"});
}

INSTANTIATE_TEST_SUITE_P(Table, CalculationLogOver, ::testing::ValuesIn(foreignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Somebody plants a link to a file of the user's where the debug file is to
// be and removes it again, over and over: whenever the planting falls between
// the log's steps, no log ever writes through the link.
TEST(CalculationLog, NeverWritesThroughALinkPlantedWhileItOpens)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    const QString thesis = folder.filePath("thesis.txt");
    std::ofstream(thesis.toStdString()) << "thesis\n";
    std::atomic<bool> done{false};
    std::thread planter([&] {
        const QByteArray link = QFile::encodeName(path);
        const QByteArray target = QFile::encodeName(thesis);
        while (!done) {
            symlink(target.constData(), link.constData());
            unlink(link.constData());
        }
    });
    const MessageCapture messages;
    for (int i = 0; i < 2000; ++i)
        CalculationLog(true, path, "Balcony");
    done = true;
    planter.join();
    EXPECT_EQ(contents(thesis), "thesis\n");
}

// The log that replaces an earlier one knows the side files that one made,
// and no others: a fresh log and one refused know none.
TEST(CalculationLog, KnowsTheSideFilesOfTheLogItReplaces)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    const MessageCapture messages;
    {
        CalculationLog first(true, path, "Balcony");
        EXPECT_TRUE(first.replaceableSideFiles().empty());
        first.stream() << "{VUVAVU::analyse} # [D] Side file: " << path.toStdString() << ".vtu\n"
                       << "{VUVAVU::analyse} # [D] Kept " << path.toStdString() << ".clamped.txt: no side file\n";
    }
    EXPECT_EQ(CalculationLog(true, path, "Balcony").replaceableSideFiles(),
        std::vector<std::string>{path.toStdString() + ".vtu"});
    std::ofstream(path.toStdString()) << "{VUVAVU::analyse} # [D] Side file: " << path.toStdString() << ".vtu\n";
    EXPECT_TRUE(CalculationLog(true, path, "Balcony").replaceableSideFiles().empty());
}

TEST(CalculationLog, FallsBackToTheStandardOutput)
{
    QTemporaryDir folder;
    EXPECT_EQ(&CalculationLog(true, QString(), "Balcony").stream(), &std::cout);
    EXPECT_EQ(&CalculationLog(true, folder.filePath("missing/calc.log"), "Balcony").stream(), &std::cout);
}
