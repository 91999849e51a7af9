#include "app/ApplicationSetup.h"
#include "settings/Logger.h"
#include "app/Matomo.h"
#include "app/QmlRegistration.h"
#include "app/ShaderCaches.h"
#include "app/StartAnalytics.h"
#include "app/StartEnvironment.h"
#include "app/StartupSplash.h"
#include "app/Translator.h"

#include <QApplication>
#include <QDebug>
#include <QQmlApplicationEngine>

#include <clocale>
#include <csignal>

namespace {

// The engine ends, with the windows and objects of its QML, before the
// caller's translator, splash screen and application object.
int runMainWindow(zeb::app::StartupSplash& splash)
{
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:///main.qml")));
    splash.finish(QApplication::activeWindow());
    return QApplication::exec();
}

// Without a catalogue the program shows the log in a bare window, reports
// the failure to the analytics endpoint and ends with 1.
int runErrorWindow(zeb::app::StartupSplash& splash, zeb::app::Logger& log)
{
    zeb::app::Matomo* matomo = zeb::app::Matomo::instance();
    matomo->sendException(QStringLiteral("Translator"), log.join(QStringLiteral(";")), -12);
    matomo->startSending();
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:///ErrorWindow.qml")));
    splash.finish(QApplication::activeWindow());
    log.add(QStringLiteral("Loading translator failed"));
    QApplication::exec();
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // The programs started for the user get the environment and signals as
    // they are before the switches below.
    zeb::app::StartEnvironment::keep();
    // A write beyond the file-size limit then fails (EFBIG) like one on a
    // full disk, and the save or print that made it says so, instead of the
    // signal ending the program with the user's input.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program's own QML is compiled into it; Qt would still compile the
    // controls' QML at each first start and keep it in a cache folder that a
    // full disk can leave with truncated files, which every later start would
    // load and crash on. No start depends on such a cache.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    zeb::app::turnShaderCachesOff();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // The file dialogs propose the project's file by its name in Qt's own
    // dialog (ShownFileDialog); a desktop's own dialog, which QFileDialog
    // would show where the platform offers one, takes no proposal, and the
    // save dialog then proposed another file or a name cut at its first point.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // Qt takes the environment's C locale on Unix; calculation logs and
    // error texts format numbers with "%f" and must keep the point.
    std::setlocale(LC_NUMERIC, "C");
    zeb::app::setupApplication(&app);

    zeb::app::StartupSplash splash(QApplication::activeWindow());
    splash.show();

    QString startupLog = QStringLiteral("Register QML types: ");
    zeb::app::registerQmlTypes(startupLog);
    qDebug().noquote() << startupLog;
    startupLog = QStringLiteral("Register QML singletons: ");
    zeb::app::registerQmlSingletons(startupLog);
    qDebug().noquote() << startupLog;
    zeb::app::startAnalytics(startupLog);
    qDebug().noquote() << startupLog;

    zeb::app::Logger* log = zeb::app::Logger::instance();
    zeb::app::Translator translator(&app);
    if (translator.ok())
        return runMainWindow(splash);
    return runErrorWindow(splash, *log);
}
