/*
 * Puts three folders to shaderCacheProblem: one not yet there, one under a file size limit and one
 * without write permission. An empty string means that the caches have room.
 */
#include "app/ShaderCaches.h"

#include "FileSystemLimits.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zeb::app::shaderCacheProblem;

TEST(ShaderCaches, FolderWithRoomTakesThemAndKeepsNothingOfTheTrial)
{
    QTemporaryDir home;
    const QString folder = home.filePath("cache/fresh");
    EXPECT_EQ(shaderCacheProblem(folder), QString());
    // Hidden entries are listed too, so a trial file left behind under a dotted name would show.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST(ShaderCaches, FileSizeLimitBelowTheirRoomIsAProblem)
{
    QTemporaryDir home;
    const quarix::test::FileSizeLimit limit(8192);
    EXPECT_EQ(shaderCacheProblem(home.path()), QString("files may not grow beyond 8192 bytes"));
}

TEST(ShaderCaches, FolderWithoutWritePermissionIsAProblem)
{
    QTemporaryDir home;
    const QString folder = quarix::test::unwritableFolder(home.path());
    if (folder.isEmpty())
        GTEST_SKIP() << "this process can write everywhere";
    EXPECT_NE(shaderCacheProblem(folder), QString());
}

} // namespace
