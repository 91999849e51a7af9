#include "design/CalculationLog.h"

#include "paramformat/NullStream.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

using namespace zeb::interface;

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
        CalculationLog log(false, path);
        EXPECT_EQ(&log.stream(), &mrbase::debug::nullStream);
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(CalculationLog, WritesTheDebugFileAnew)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("calc.log");
    std::ofstream(path.toStdString()) << "an earlier calculation\n";
    {
        CalculationLog log(true, path);
        calcLine(log.stream()) << "# Analyse load case\n";
    }
    EXPECT_EQ(contents(path), "{CalcFEM} # Analyse load case\n");
}

TEST(CalculationLog, FallsBackToTheStandardOutput)
{
    QTemporaryDir folder;
    EXPECT_EQ(&CalculationLog(true, QString()).stream(), &std::cout);
    EXPECT_EQ(&CalculationLog(true, folder.filePath("missing/calc.log")).stream(), &std::cout);
}
