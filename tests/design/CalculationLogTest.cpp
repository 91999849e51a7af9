#include "design/CalculationLog.h"

#include "MessageCapture.h"

#include "paramformat/NullStream.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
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

TEST(CalculationLog, WritesTheDebugFileAnew)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    std::ofstream(path.toStdString()) << "an earlier calculation\n";
    MessageCapture messages;
    {
        CalculationLog log(true, path, "Krag");
        calcLine(log.stream()) << "# Analyse load case\n";
    }
    EXPECT_EQ(contents(path), "{CalcFEM} # Analyse load case\n");
    EXPECT_EQ(messages.messages(), QStringList{"# Logging debug information for Krag to " + path});
}

TEST(CalculationLog, FallsBackToTheStandardOutput)
{
    QTemporaryDir folder;
    EXPECT_EQ(&CalculationLog(true, QString(), "Balcony").stream(), &std::cout);
    EXPECT_EQ(&CalculationLog(true, folder.filePath("missing/calc.log"), "Balcony").stream(), &std::cout);
}
