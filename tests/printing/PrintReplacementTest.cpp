#include "FileSystemLimits.h"
#include "FixtureReport.h"
#include "OrdinaryUser.h"
#include "ReplacementCases.h"
#include "printing/HtmlBlock.h"

#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

using quarix::test::FixtureReport;
using quarix::test::ReplacementCase;

namespace {

// A report of one page printed over "target" as the user would: its code
// and failure.
QStringList printOver(const QString& folder, const ReplacementCase& replacement)
{
    replacement.arrange(folder);
    FixtureReport report;
    auto block = std::make_shared<zeb::printing::HtmlBlock>();
    *block << QStringLiteral("<p>Neuer Bericht</p>");
    report.blocks = {block};
    std::unique_ptr<quarix::test::FileSizeLimit> limit;
    if (replacement.fileSizeLimit > 0)
        limit = std::make_unique<quarix::test::FileSizeLimit>(replacement.fileSizeLimit);
    const int code = report.print(QUrl::fromLocalFile(QDir(folder).filePath("target")));
    limit.reset();
    return {QString::number(code), report.failure()};
}

class PrintReplacement : public testing::TestWithParam<ReplacementCase>
{
};

TEST_P(PrintReplacement, KeepsWhatTheUserProtectedAndFollowsNoPlantedLink)
{
    const ReplacementCase& replacement = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const QStringList said
        = quarix::test::runAsOrdinaryUser(folder.path(), [&] { return printOver(folder.path(), replacement); });

    ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
    EXPECT_EQ(said[0].toInt(), replacement.printCode);
    EXPECT_EQ(said[1].isEmpty(), replacement.printCode >= 0) << said[1].toStdString();
    EXPECT_TRUE(said[1].contains(replacement.printFailure)) << said[1].toStdString();
    EXPECT_EQ(quarix::test::replacement::describe(folder.path()).join('\n').toStdString(),
        replacement.afterwards.join('\n').toStdString());
    chmod(QFile::encodeName(folder.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Report, PrintReplacement, testing::ValuesIn(quarix::test::replacementCases));

} // namespace
