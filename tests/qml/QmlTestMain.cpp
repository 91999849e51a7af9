#include "BuildTreeFolders.h"
#include "Catalogue.h"
#include "ConsoleLog.h"
#include "ExpectedMessages.h"
#include "FailingTextFileIO.h"
#include "ManifestServer.h"
#include "ProjectTrees.h"
#include "QmlCache.h"
#include "ResultsFiller.h"
#include "TestFiles.h"
#include "TestReport.h"
#include "UrlLog.h"
#include "WarningCheck.h"
#include "WidgetDialogs.h"
#include "app/ApplicationSetup.h"
#include "settings/Identity.h"
#include "app/QmlRegistration.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QStandardPaths>
#include <QtQuickTest>

#include <atomic>
#include <iostream>
#include <string>

// Registers the program's QML types before the tests' engines exist. The
// settings the tests read and write live in Qt's test folders, never the user's.
class Setup : public QObject
{
    Q_OBJECT

public:
    explicit Setup(quarix::test::WarningCheck& check) : m_check(check) {}

private:
    quarix::test::WarningCheck& m_check;

    // A view makes some delegates asynchronously, a few at a time while the
    // window is idle (those of its cache buffer); on a busy machine one may
    // still be half-made when the test file ends, and the engine, which goes
    // right after, reports it. The file's end first lets go the objects its
    // last test function destroyed, whose deletion can start a view's
    // delegate, then finishes every such object.
    static void finishIncubation(QQmlEngine* engine)
    {
        QQmlIncubationController* controller = engine->incubationController();
        if (!controller)
            return;
        std::atomic<bool> untilNoneIsLeft{true};
        controller->incubateWhile(&untilNoneIsLeft);
    }

    static void registerConsoleLog()
    {
        qmlRegisterSingletonType<quarix::test::ConsoleLog>("QuarixTest", 1, 0, "ConsoleLog",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* log = quarix::test::ConsoleLog::instance();
                log->attach();
                QQmlEngine::setObjectOwnership(log, QQmlEngine::CppOwnership);
                return log;
            });
    }

public slots:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Qt's own dialogs keep their state under the organisation, as in the program.
        QCoreApplication::setOrganizationName(zeb::app::organizationName());
        QCoreApplication::setOrganizationDomain(zeb::app::appDomain());
        // The pages keep their defaults and previews there, as in the program.
        zeb::app::createCacheLocation();
        QString log;
        zeb::app::registerQmlTypes(log);
        zeb::app::registerQmlSingletons(log);
        registerConsoleLog();
        qmlRegisterType<quarix::test::ResultsFiller>("QuarixTest", 1, 0, "ResultsFiller");
        qmlRegisterType<quarix::test::TestReport>("QuarixTest", 1, 0, "TestReport");
        qmlRegisterType<quarix::test::FailingTextFileIO>("QuarixTest", 1, 0, "FailingTextFileIO");
        qmlRegisterSingletonType<quarix::test::TestFiles>("QuarixTest", 1, 0, "TestFiles",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* files = quarix::test::TestFiles::instance();
                QQmlEngine::setObjectOwnership(files, QQmlEngine::CppOwnership);
                return files;
            });
        qmlRegisterSingletonType<quarix::test::ManifestServer>("QuarixTest", 1, 0, "ManifestServer",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* server = quarix::test::ManifestServer::instance();
                QQmlEngine::setObjectOwnership(server, QQmlEngine::CppOwnership);
                return server;
            });
        qmlRegisterSingletonType<quarix::test::WidgetDialogs>("QuarixTest", 1, 0, "WidgetDialogs",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* dialogs = quarix::test::WidgetDialogs::instance();
                QQmlEngine::setObjectOwnership(dialogs, QQmlEngine::CppOwnership);
                return dialogs;
            });
        qmlRegisterSingletonType<quarix::test::QmlCache>("QuarixTest", 1, 0, "QmlCache",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* cache = quarix::test::QmlCache::instance();
                QQmlEngine::setObjectOwnership(cache, QQmlEngine::CppOwnership);
                return cache;
            });
        qmlRegisterSingletonType<quarix::test::Catalogue>("QuarixTest", 1, 0, "Catalogue",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* catalogue = quarix::test::Catalogue::instance();
                QQmlEngine::setObjectOwnership(catalogue, QQmlEngine::CppOwnership);
                return catalogue;
            });
        qmlRegisterSingletonType<quarix::test::ExpectedMessages>("QuarixTest", 1, 0, "ExpectedMessages",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* expected = quarix::test::ExpectedMessages::instance();
                QQmlEngine::setObjectOwnership(expected, QQmlEngine::CppOwnership);
                return expected;
            });
        qmlRegisterSingletonType<quarix::test::UrlLog>("QuarixTest", 1, 0, "UrlLog",
            [](QQmlEngine*, QJSEngine*) -> QObject* {
                auto* log = quarix::test::UrlLog::instance();
                QQmlEngine::setObjectOwnership(log, QQmlEngine::CppOwnership);
                return log;
            });
    }

    // A test file ends with Qt.quit(), its engine's quit signal.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        m_check.takeFront(engine);
        QObject::connect(engine, &QQmlEngine::quit, engine, [this, engine] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            finishIncubation(engine);
            QQmlIncubationController* controller = engine->incubationController();
            m_check.fileEnded(controller ? controller->incubatingObjectCount() : 0);
        });
    }

    // The last file has ended; the test log ends next.
    void cleanupTestCase() { m_check.giveFront(); }
};

// Runs no test with folders outside the build tree (BuildTreeFolders.h): Qt's
// test mode puts the settings below the home, whatever else the environment
// names. Fails on a warning or critical message that no test expects
// (WarningCheck.h).
int main(int argc, char** argv)
{
    const std::string buildTree = quarix::test::buildTree();
    const std::string stray = quarix::test::strayFolderVariable(buildTree);
    if (!stray.empty()) {
        std::cerr << quarix::test::strayFolderMessage(stray, buildTree);
        return 1;
    }
    QTEST_SET_MAIN_SOURCE_PATH
    const std::string testFolder = quarix::test::sourceTree() + "/tests/qml";
    quarix::test::WarningCheck check(argc, argv,
        QString::fromStdString(quarix::test::sourceTree()) + QStringLiteral("/docs/design-notes.md"));
    Setup setup(check);
    return check.verdict(quick_test_main_with_setup(check.argc(), check.argv(), "quarix", testFolder.c_str(), &setup));
}

#include "QmlTestMain.moc"
