#ifndef QUARIX_APP_IDENTITY_H
#define QUARIX_APP_IDENTITY_H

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
QString appUpdateURL();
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
