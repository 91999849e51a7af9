#ifndef QUARIX_SETTINGS_IDENTITY_H
#define QUARIX_SETTINGS_IDENTITY_H

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVersionNumber>

// Build constants of this edition. Each call returns a fresh value.
namespace zeb::app {

QString appName();
QVersionNumber appVersionNumber();
bool releaseVersion();
QString organizationName();
QString trackingSiteId();
QVersionNumber fileFormatVersion();
QLocale defaultLocale();
QString windowIconFile();
QStringList fontFileNames();
QString translationsDirectory();
QString logoPath();
QString brandColor();
QString appPlatform();
QString updaterUserAgent();

// Edition data: the maker's and the edition firm's addresses and names.
QString appDomain();
QString makerWebSite();
QString makerStreet();
QString makerPostcodeTown();
// Translated in the context "zeb".
QString makerCountry();
QString makerMail();
// The endpoint of analytics and update check: the settings entry
// "AppSettings/updateURL" when it holds an http(s) address, else the
// edition's address.
QString appUpdateURL();
QString editionUpdateURL();
// Base of the page addresses in analytics messages, ending in "/".
QString analyticsPageBase();
// Company text that opens the debug controls, unless the settings entry
// "AppSettings/debugAccessCode" replaces it. Never write it to a log.
QString editionDebugAccessCode();
QString appCopyright();
QString customerCompany();
QString customerName();
QString customerStreet();
QString customerPostcode();
QString customerTown();
QString customerPhone();
QString customerWebSite();
QString customerCountry();

} // namespace zeb::app

#endif
