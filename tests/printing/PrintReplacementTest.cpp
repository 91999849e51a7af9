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
using zeb::interface::StandardPaths;

namespace {

// A report of one page printed over "target" as the user would: its code,
// failure and the cause the page gives of it.
QStringList print(const QString& folder, long fileSizeLimit)
{
    FixtureReport report;
    auto block = std::make_shared<zeb::printing::HtmlBlock>();
    *block << QStringLiteral("<p>Neuer Bericht</p>");
    report.blocks = {block};
    std::unique_ptr<quarix::test::FileSizeLimit> limit;
    if (fileSizeLimit > 0)
        limit = std::make_unique<quarix::test::FileSizeLimit>(fileSizeLimit);
    const int code = report.print(QUrl::fromLocalFile(QDir(folder).filePath("target")));
    limit.reset();
    return {QString::number(code), report.failure(),
            QString::number(StandardPaths::instance()->writeCause(report.writeError()))};
}

QStringList printOver(const QString& folder, const ReplacementCase& replacement)
{
    replacement.arrange(folder);
    return print(folder, replacement.fileSizeLimit);
}

void expectSaid(const QStringList& said, const QString& folder, const ReplacementCase& replacement)
{
    ASSERT_EQ(said.size(), 3) << said.join('\n').toStdString();
    EXPECT_EQ(said[0].toInt(), replacement.printCode);
    EXPECT_EQ(said[1].isEmpty(), replacement.printCode >= 0) << said[1].toStdString();
    EXPECT_TRUE(said[1].contains(replacement.printFailure)) << said[1].toStdString();
    EXPECT_EQ(said[2].toInt(), replacement.cause);
    EXPECT_EQ(quarix::test::replacement::describe(folder).join('\n').toStdString(),
        replacement.afterwards.join('\n').toStdString());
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

    expectSaid(said, folder.path(), replacement);
    chmod(QFile::encodeName(folder.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(Report, PrintReplacement, testing::ValuesIn(quarix::test::replacementCases));

// A folder, a pipe, a socket or a device, made by the test's own user (root
// where the tests run as root), under the target's name: the print is
// refused both for that user and for an ordinary one.
class SpecialFilePrint : public testing::TestWithParam<std::tuple<ReplacementCase, bool>>
{
};

TEST_P(SpecialFilePrint, IsRefusedAndLeavesItAsItWas)
{
    const auto& [replacement, asOrdinaryUser] = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList said;
    const auto printHere = [&] { return print(folder.path(), 0); };
    if (!quarix::test::writeOverSpecialFile(folder.path(), replacement, asOrdinaryUser, printHere, said))
        GTEST_SKIP() << "this process may not make a device";

    expectSaid(said, folder.path(), replacement);
}

INSTANTIATE_TEST_SUITE_P(Report, SpecialFilePrint,
    testing::Combine(testing::ValuesIn(quarix::test::specialFileCases), testing::Bool()),
    quarix::test::specialFileTestName);

} // namespace
