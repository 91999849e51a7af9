#include "FileSystemLimits.h"
#include "OrdinaryUser.h"
#include "ReplacementCases.h"
#include "app/settings/StandardPaths.h"
#include "projectfile/PageObjects.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using quarix::test::ReplacementCase;
using zeb::interface::RectangularGeometry;
using zeb::interface::StandardPaths;
using zeb::interface::TextFileIO;

namespace {

// A project saved over "target" as the user would: its result, the save's
// error text and what the page is then told against the file.
QStringList saveOver(const QString& folder, const ReplacementCase& replacement)
{
    replacement.arrange(folder);
    const QUrl url = QUrl::fromLocalFile(QDir(folder).filePath("target"));
    BalconyPage<RectangularGeometry> page("cantilever");
    TextFileIO io;
    std::unique_ptr<quarix::test::FileSizeLimit> limit;
    if (replacement.fileSizeLimit > 0)
        limit = std::make_unique<quarix::test::FileSizeLimit>(replacement.fileSizeLimit);
    const bool saved = page.save(io, url);
    limit.reset();
    return {saved ? "saved" : "refused", io.err(), StandardPaths::writeProblem(url)};
}

class SaveReplacement : public testing::TestWithParam<ReplacementCase>
{
};

TEST_P(SaveReplacement, KeepsWhatTheUserProtectedAndFollowsNoPlantedLink)
{
    const ReplacementCase& replacement = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    const QStringList said
        = quarix::test::runAsOrdinaryUser(folder.path(), [&] { return saveOver(folder.path(), replacement); });

    ASSERT_EQ(said.size(), 3) << said.join('\n').toStdString();
    EXPECT_EQ(said[0].toStdString(), replacement.saved ? "saved" : "refused");
    if (replacement.saved) {
        EXPECT_EQ(said[1], "");
    } else {
        const QString failed = "failed to write '" + folder.filePath("target") + "': ";
        EXPECT_TRUE(said[1].startsWith(failed)) << said[1].toStdString();
        EXPECT_TRUE(said[1].contains(replacement.saveError)) << said[1].toStdString();
    }
    EXPECT_EQ(said[2].isEmpty(), QString(replacement.problem).isEmpty()) << said[2].toStdString();
    EXPECT_TRUE(said[2].contains(replacement.problem)) << said[2].toStdString();
    EXPECT_EQ(quarix::test::replacement::describe(folder.path()).join('\n').toStdString(),
        replacement.afterwards.join('\n').toStdString());
    chmod(QFile::encodeName(folder.path()).constData(), 0700);
}

INSTANTIATE_TEST_SUITE_P(TextFileIO, SaveReplacement, testing::ValuesIn(quarix::test::replacementCases));

} // namespace
