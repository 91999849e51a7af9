/*
 * Checks that createCacheLocation makes the cache folder with its parents, leaves the files of an
 * existing one alone and returns false where the folder cannot be made. The fixture points the
 * platform's cache home at a temporary folder before each test and sets the variable again
 * afterwards, so the tests work on a folder that starts out empty.
 */
#include "app/ApplicationSetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The program's names under a cache home of the test's own, which the
// platform reads from XDG_CACHE_HOME.
class CacheHome : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_previous = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_home.path().toUtf8());
        QCoreApplication::setOrganizationName(QStringLiteral("MORVANE"));
        QCoreApplication::setApplicationName(QStringLiteral("QUARIX"));
    }

    void TearDown() override { qputenv("XDG_CACHE_HOME", m_previous); }

    QString cacheFolder() const { return m_home.filePath(QStringLiteral("MORVANE/QUARIX")); }

    QTemporaryDir m_home;
    QByteArray m_previous;
};

TEST_F(CacheHome, MissingCacheFolderIsCreatedWithItsParents)
{
    // The premise of the test: if Qt named another folder, the checks on cacheFolder() would say
    // nothing about the function.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::CacheLocation), cacheFolder());
    ASSERT_FALSE(QDir(cacheFolder()).exists());

    EXPECT_TRUE(zeb::app::createCacheLocation());

    EXPECT_TRUE(QDir(cacheFolder()).exists());
}

TEST_F(CacheHome, ExistingCacheFolderKeepsItsFiles)
{
    ASSERT_TRUE(QDir().mkpath(cacheFolder()));
    QFile defaults(cacheFolder() + "/.sfejmjuobd");
    ASSERT_TRUE(defaults.open(QIODevice::WriteOnly));
    defaults.close();

    EXPECT_TRUE(zeb::app::createCacheLocation());

    EXPECT_TRUE(defaults.exists());
}

TEST_F(CacheHome, UnwritableCacheHomeIsReportedAsMissing)
{
    // A plain file in the place of the parent folder stops its creation even for a superuser, whom
    // missing write permission would not stop.
    QFile blocker(m_home.filePath(QStringLiteral("MORVANE")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_FALSE(zeb::app::createCacheLocation());

    EXPECT_FALSE(QDir(cacheFolder()).exists());
}

} // namespace
