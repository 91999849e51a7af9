// Names and addresses of this edition. All of them are fictional and use
// reserved domains, so nothing here reaches a real host.
#include "settings/Identity.h"

#include <QCoreApplication>

namespace zeb::app {

QString appDomain() { return QStringLiteral("morvane.example"); }

QString makerWebSite() { return QStringLiteral("www.morvane.example"); }

QString makerStreet() { return QStringLiteral("Hafenweg 7"); }

QString makerPostcodeTown() { return QStringLiteral("6020 Innsbruck"); }

QString makerCountry() { return QCoreApplication::translate("zeb", "Österreich"); }

QString makerMail() { return QStringLiteral("info@morvane.example"); }

QString editionUpdateURL() { return QStringLiteral("https://www.morvane.example/apps/quarix.php"); }

QString analyticsPageBase() { return QStringLiteral("https://apps.morvane.example/"); }

// Seven capitals and five blanks.
QString editionDebugAccessCode() { return QStringLiteral("DAVEDAZ     "); }

QString appCopyright() { return QStringLiteral("\u00a9 MORVANE Ingenieursoftware"); }

QString customerCompany() { return QStringLiteral("Beispiel Bauteile AG"); }

QString customerName() { return QStringLiteral("Beispiel"); }

QString customerStreet() { return QStringLiteral("Musterstrasse 12"); }

QString customerPostcode() { return QStringLiteral("8000"); }

QString customerTown() { return QStringLiteral("Zürich"); }

QString customerPhone() { return QStringLiteral("+41 00 000 00 00"); }

QString customerWebSite() { return QStringLiteral("www.beispiel-bauteile.example"); }

QString customerCountry() { return QCoreApplication::translate("zeb", "Schweiz"); }

} // namespace zeb::app
