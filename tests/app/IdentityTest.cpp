/*
 * Pins the program's built-in names, versions and addresses to literal values, and checks how the
 * application font is scaled. The version is written out in several expectations, so a new release
 * has to change them together.
 */
#include "app/ApplicationSetup.h"
#include "settings/Identity.h"
#include "app/StartupSplash.h"

#include <QFont>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

TEST(Identity, UpdaterUserAgentHasNoSlashAndNoClosingParenthesis)
{
    EXPECT_EQ(zeb::app::updaterUserAgent(),
              QString("QUARIX3.0.0(Qt; ") + zeb::app::customerName() + " QUARIX");
}

TEST(Identity, BuildConstants)
{
    EXPECT_EQ(zeb::app::appName(), QString("QUARIX"));
    EXPECT_EQ(zeb::app::appVersionNumber().toString(), QString("3.0.0"));
    EXPECT_EQ(zeb::app::fileFormatVersion().toString(), QString("1.2.3"));
    EXPECT_EQ(zeb::app::organizationName(), QString("MORVANE"));
    EXPECT_EQ(zeb::app::defaultLocale().name(), QString("de_CH"));
    EXPECT_TRUE(zeb::app::editionUpdateURL().startsWith("https://"));
    EXPECT_TRUE(zeb::app::editionUpdateURL().endsWith("/apps/quarix.php"));
    EXPECT_EQ(zeb::app::fontFileNames().first(), QString("Rubik-Regular.ttf"));
    EXPECT_EQ(zeb::app::fontFileNames().size(), 5);
}

TEST(Identity, SplashMessageHasCopyrightAndVersion)
{
    EXPECT_EQ(zeb::app::StartupSplash::message(), zeb::app::appCopyright() + "\nVersion 3.0.0");
}

TEST(ApplicationSetup, ScaledFontTruncatesThePointSize)
{
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    // Must exist before the application font is set, and keeps references to argc and argv, which
    // therefore have to outlive it.
    QGuiApplication app(argc, argv);
    QFont base;
    base.setPointSize(10);
    QGuiApplication::setFont(base);
    // The scale applies to the font set at the time of the call: 10 * 1.3 gives 13.
    const QFont font = zeb::app::scaledApplicationFont(1.3);
    EXPECT_EQ(font.pointSize(), 13);
    base.setPointSize(9);
    QGuiApplication::setFont(base);
    EXPECT_EQ(zeb::app::scaledApplicationFont(1.3).pointSize(), 11); // 11.7 truncated
    EXPECT_FALSE(font.italic());
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(font.family(), base.family());
}

} // namespace
