/*
 * Gives the Matomo client its identity and address first, queues the start-up messages next and
 * calls startSending() last, so no message is queued here before the client is configured.
 */
#include "app/StartAnalytics.h"

#include "settings/AppSettings.h"
#include "settings/Identity.h"
#include "app/Matomo.h"

namespace zeb::app {
namespace {

// The release interval is 90 times the development one (5400000 / 60000).
constexpr int releaseInterval = 5400000;
constexpr int developmentInterval = 60000;

} // namespace

void startAnalytics(QString& log)
{
    Matomo* matomo = Matomo::instance();
    matomo->setEnabled(true);
    matomo->setDebug(false);
    matomo->setAppName(appName());
    matomo->setAppVersion(appVersionNumber().toString());
    matomo->setTrackingURL(appUpdateURL());
    matomo->setTrackingID(trackingSiteId());
    // The settings hand out their user object as owned by C++.
    matomo->setClientID(AppSettings::instance()->user()->id());
    matomo->setSendInterval(releaseVersion() ? releaseInterval : developmentInterval);

    const QString agent = matomo->userAgent();
    matomo->sendPageView(QStringLiteral("MainWindow"));
    matomo->sendEvent(QStringLiteral("System"), QStringLiteral("UserAgent"), agent);
    matomo->sendCustomVariable(1, QStringLiteral("Application"), appName());
    matomo->sendCustomVariable(2, QStringLiteral("Version"), appVersionNumber().toString());
    matomo->sendCustomVariable(3, QStringLiteral("System"), Matomo::systemName());
    matomo->startSending();
    // Overwrites the caller's text: main passes the string it used for the registration lines and
    // prints the agent from it afterwards.
    log = agent;
}

} // namespace zeb::app
