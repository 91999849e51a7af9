#ifndef QUARIX_APP_STARTENVIRONMENT_H
#define QUARIX_APP_STARTENVIRONMENT_H

namespace zeb::app {

// The programs that this one starts for the user (the PDF viewer and the
// browser that Qt.openUrlExternally starts through the system's launcher)
// get the environment and the handling of SIGXFSZ that this program was
// started with: not the switches that it sets for itself (the caches it
// turns off in its environment, the signal it ignores), which would turn
// them off in the user's viewer and browser too. Every child of the process
// goes back to them between its fork and its exec.
class StartEnvironment
{
public:
    // Keeps the environment and the handling of SIGXFSZ as they are now, for
    // every child made from now on. Called once, first in main, before the
    // program changes either.
    static void keep();
};

} // namespace zeb::app

#endif
