#ifndef QUARIX_APP_APPLICATIONSETUP_H
#define QUARIX_APP_APPLICATIONSETUP_H

#include <QFont>

class QApplication;

namespace zeb::app {

// Icon, names, version, organisation, the bundled fonts and the default font.
void setupApplication(QApplication* app);

// Creates the platform's cache folder when it is missing: the pages keep
// their default inputs and the report preview there. Returns whether it
// exists; the system's cause of a failure goes to the debug output, and the
// pages make the folder again when they need it, to tell the user why.
bool createCacheLocation();

// The default font's family at its point size times factor, truncated toward zero.
QFont scaledApplicationFont(double factor);

} // namespace zeb::app

#endif
