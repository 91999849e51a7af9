#include "design/CalculationLog.h"

#include "MessageCapture.h"

#include "paramformat/NullStream.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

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

TEST(CalculationLog, FallsBackToTheStandardOutput)
{
    QTemporaryDir folder;
    EXPECT_EQ(&CalculationLog(true, QString(), "Balcony").stream(), &std::cout);
    EXPECT_EQ(&CalculationLog(true, folder.filePath("missing/calc.log"), "Balcony").stream(), &std::cout);
}
