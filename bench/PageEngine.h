#ifndef QUARIX_BENCH_PAGEENGINE_H
#define QUARIX_BENCH_PAGEENGINE_H

#include "app/ApplicationSetup.h"
#include "app/QmlRegistration.h"
#include "settings/Identity.h"

#include <QApplication>
#include <QQmlEngine>
#include <QStandardPaths>

namespace quarix::bench {

// The pages log every step; the benchmark's table stays readable without it.
inline void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

// The engine the benchmark's pages are made in, set up as the program sets up
// its own, under the program name given the first time. The application and
// the engine live until the process ends: tearing them down at exit races the
// canvases' render threads.
inline QQmlEngine& pageEngine(const char* programName)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(programName), nullptr};
    static QQmlEngine* instance = nullptr;
    if (!instance) {
        new QApplication(argc, argv);
        qInstallMessageHandler(dropMessages);
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(zeb::app::organizationName());
        QCoreApplication::setOrganizationDomain(zeb::app::appDomain());
        zeb::app::createCacheLocation();
        QString log;
        zeb::app::registerQmlTypes(log);
        zeb::app::registerQmlSingletons(log);
        instance = new QQmlEngine();
    }
    return *instance;
}

} // namespace quarix::bench

#endif
