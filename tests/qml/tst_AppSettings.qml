import QtQuick 2.12
import QtTest 1.2
import MORVANE.Qml 1.0

TestCase {
    id: root

    name: "AppSettings"

    Component {
        id: stiffnessComponent
        StiffnessSettings {}
    }

    Component {
        id: userComponent
        UserSettings {}
    }

    Component {
        id: boundComponent
        Item {
            property bool views: AppSettings.report.views
            property string language: AppSettings.language.name
        }
    }

    function test_createdSettingsStartWithDefaultsAndStandAlone() {
        var stiffness = createTemporaryObject(stiffnessComponent, root)
        compare(stiffness.spring, 250000)
        compare(stiffness.rotation, 10000)
        compare(stiffness.column, 400000)
        verify(stiffness !== AppSettings.stiffness, "a new stiffness object")
        stiffness.spring = 1
        compare(AppSettings.stiffness.spring, 250000)
        var user = createTemporaryObject(userComponent, root)
        compare(user.id, "")
        verify(user !== AppSettings.user, "a new user object")
    }

    function test_bindingsFollowTheSubObjects() {
        var item = createTemporaryObject(boundComponent, root)
        var views = AppSettings.report.views
        compare(item.views, views)
        AppSettings.report.views = !views
        compare(item.views, !views)
        AppSettings.report.views = views
        var language = AppSettings.language.name
        AppSettings.language.name = "en_gb"
        compare(item.language, "en_us")
        AppSettings.language.name = language
    }

    function test_subObjectsOutliveGarbageCollection() {
        var report = AppSettings.report
        report = null
        gc()
        wait(0)
        verify(AppSettings.report !== null, "the report settings exist")
        compare(typeof AppSettings.report.debugFile, "string")
    }

    function test_genericAccessAndIdentity() {
        compare(AppSettings.get("AppSettings", "database", "intern"), "intern")
        compare(AppSettings.appVersion(), "3.0.0")
        compare(AppSettings.appName(), "QUARIX")
        verify(!AppSettings.isDebugAccessCode(""), "an empty code is no debug access code")
    }
}
