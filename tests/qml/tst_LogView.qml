import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

TestCase {
    id: root

    name: "LogView"

    function init() {
        Logger.clear()
    }

    function test_followsTheLog() {
        var component = Qt.createComponent("qrc:/components/dialogs/LogView.qml")
        compare(component.status, Component.Ready, component.errorString())
        var view = createTemporaryObject(component, root)
        verify(view !== null, "the log view made")
        compare(view.text, "")
        Logger.add("first")
        Logger.add("second")
        compare(view.text, "<p>first<br/>second</p>")
        compare(view.title, "Log")
        Logger.add("<b>third</b>")
        compare(view.text, "<p>first<br/>second<br/>&lt;b&gt;third&lt;/b&gt;</p>")
    }
}
