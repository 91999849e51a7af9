#include "app/ApplicationSetup.h"

#include "app/Identity.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QIcon>
#include <QSet>

namespace zeb::app {
namespace {

QSet<QString> registerFonts()
{
    QSet<QString> families;
    for (const QString& name : fontFileNames()) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + name);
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

    QString line = QStringLiteral("Register font families: ");
    for (const QString& family : registerFonts())
        line += family + " ";
    qDebug().noquote() << line;

    QGuiApplication::setFont(scaledApplicationFont(1.3));
}

QFont scaledApplicationFont(double factor)
{
    const QFont base;
    QFont font(base.family());
    font.setPointSize(static_cast<int>(base.pointSize() * factor));
    return font;
}

} // namespace zeb::app
