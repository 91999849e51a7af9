#include "app/QmlRegistration.h"

#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQuickTest>

// Registers the program's QML types before the tests' engines exist. The
// settings the tests read and write live in Qt's test folders, never the user's.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QString log;
        zeb::app::registerQmlTypes(log);
        zeb::app::registerQmlSingletons(log);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quarix, Setup)

#include "QmlTestMain.moc"
