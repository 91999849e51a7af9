#ifndef QUARIX_APP_STARTANALYTICS_H
#define QUARIX_APP_STARTANALYTICS_H

#include <QString>

namespace zeb::app {

// Configures and enables the one analytics client for this edition, queues
// the start-up messages (page view "MainWindow", the user agent event and
// the custom variables 1 "Application", 2 "Version" and 3 "System") and
// lets sending start. Leaves the client's user agent in log.
void startAnalytics(QString& log);

} // namespace zeb::app

#endif
