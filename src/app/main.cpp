#include "app/ApplicationSetup.h"
#include "app/Logger.h"
#include "app/QmlRegistration.h"
#include "app/StartupSplash.h"

#include <QApplication>
#include <QDebug>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    zeb::app::setupApplication(&app);

    zeb::app::StartupSplash splash(QApplication::activeWindow());
    splash.show();

    QString startupLog = QStringLiteral("Register QML types: ");
    zeb::app::registerQmlTypes(startupLog);
    qDebug().noquote() << startupLog;
    startupLog = QStringLiteral("Register QML singletons: ");
    zeb::app::registerQmlSingletons(startupLog);
    qDebug().noquote() << startupLog;

    zeb::app::Logger::instance();

    int exitCode = 0;
    {
        QQmlApplicationEngine engine;
        engine.load(QUrl(QStringLiteral("qrc:///main.qml")));
        splash.finish(QApplication::activeWindow());
        exitCode = QApplication::exec();
    }
    return exitCode;
}
