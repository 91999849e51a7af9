/*
 * Prepares the application object and offers the cache folder and font steps that this uses.
 * setupApplication sets the names first, since Qt builds the cache path from them, then makes the
 * folder, registers the bundled fonts and enlarges the default font.
 */
#include "app/ApplicationSetup.h"

#include "settings/Identity.h"
#include "settings/StandardPaths.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QIcon>
#include <QSet>
#include <QStandardPaths>

#include <cstring>

namespace zeb::app {
namespace {

QSet<QString> registerFonts()
{
    QSet<QString> families;
    for (const QString& name : fontFileNames()) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + name);
        // A font that failed to load has id -1 and yields no families, so it is merely absent from
        // the set.
        for (const QString& family : QFontDatabase::applicationFontFamilies(id))
            families.insert(family);
    }
    return families;
}

} // namespace

void setupApplication(QApplication* app)
{
    QGuiApplication::setWindowIcon(QIcon(windowIconFile()));
    app->setApplicationName(appName());
    app->setApplicationDisplayName(appName());
    app->setApplicationVersion(appVersionNumber().toString());
    app->setOrganizationName(organizationName());
    app->setOrganizationDomain(appDomain());
    createCacheLocation();

    QString line = QStringLiteral("Register font families: ");
    for (const QString& family : registerFonts())
        line += family + " ";
    qDebug().noquote() << line;

    QGuiApplication::setFont(scaledApplicationFont(1.3));
}

bool createCacheLocation()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return false;
    // The result is 0 or an error number that strerror can put into words.
    const int error = interface::StandardPaths::makeFolder(folder);
    if (error == 0)
        return true;
    qDebug().noquote() << "Could not create the cache folder" << folder << ":" << std::strerror(error);
    return false;
}

QFont scaledApplicationFont(double factor)
{
    const QFont base;
    QFont font(base.family());
    // 9 points times 1.3 is 11.7 and becomes 11; the base is the current default, so scaling again
    // after setFont gives 14.
    font.setPointSize(static_cast<int>(base.pointSize() * factor));
    return font;
}

} // namespace zeb::app
