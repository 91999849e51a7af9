#include "app/QmlRegistration.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Registers the program's QML types before the tests' engines exist.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QString log;
        zeb::app::registerQmlTypes(log);
        zeb::app::registerQmlSingletons(log);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(quarix, Setup)

#include "QmlTestMain.moc"
