/*
 * Supplies the program's fixed identity values, such as name, version, locale and resource paths,
 * as functions that build their result on each call. Two reach further: the update address comes
 * from the settings object, and the user agent is put together from other functions here and the
 * customer's name.
 */
#include "settings/Identity.h"

#include "settings/AppSettings.h"

namespace zeb::app {

QString appName() { return QStringLiteral("QUARIX"); }

QVersionNumber appVersionNumber() { return QVersionNumber(3, 0, 0); }

bool releaseVersion() { return true; }

QString organizationName() { return QStringLiteral("MORVANE"); }

QString trackingSiteId() { return QStringLiteral("4"); }

QVersionNumber fileFormatVersion() { return QVersionNumber(1, 2, 3); }

// Its name is "de_CH"; Language starts with this locale and falls back to it for languages it does
// not list.
QLocale defaultLocale() { return QLocale(QLocale::German, QLocale::AnyScript, QLocale::Switzerland); }

QString windowIconFile() { return QStringLiteral("images/qx.ico"); }

QStringList fontFileNames()
{
    return {QStringLiteral("Rubik-Regular.ttf"), QStringLiteral("Rubik-Medium.ttf"),
            QStringLiteral("Rubik-Bold.ttf"), QStringLiteral("Rubik-MediumItalic.ttf"),
            QStringLiteral("Rubik-BoldItalic.ttf")};
}

QString translationsDirectory() { return QStringLiteral(":/translations_qx"); }

QString logoPath() { return QStringLiteral("qrc:///images/LogoWithTextQX.svg"); }

QString brandColor() { return QStringLiteral("#db2f36"); }

QString appUpdateURL() { return AppSettings::instance()->appUpdateURL(); }

QString appPlatform() { return QStringLiteral("Windows"); }

// The update service expects exactly this form: no slash before the version
// and no closing parenthesis.
QString updaterUserAgent()
{
    // With version 3.0.0 and the customer "Beispiel" this gives "QUARIX3.0.0(Qt; Beispiel QUARIX".
    return appName() + appVersionNumber().toString() + QStringLiteral("(Qt; ") + customerName() + " " + appName();
}

} // namespace zeb::app
