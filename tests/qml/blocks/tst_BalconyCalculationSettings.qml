import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/blocks"
import "../components/Find.js" as Find

// The block "Berechnung" driven as a user drives it: the default stiffnesses
// ticked, own values typed in, and the link that resets them.
Item {
    id: root

    width: 600
    height: 260

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: blockComponent
        BalconyCalculationSettings { x: 10; y: 10 }
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "dataChanged" }
    }

    TestCase {
        name: "BalconyCalculationSettings"
        when: windowShown

        property var parameters
        property var block
        property var spy

        function init() {
            block = createTemporaryObject(blockComponent, root)
            parameters = block.calculationParameters
            parameters.springStiffness = 120000
            parameters.rotationStiffness = 7000
            parameters.columnStiffness = 90000
            parameters.useDefaultStiffnesses = true
            spy = createTemporaryObject(spyComponent, root, { target: block })
        }

        function named(name) {
            return Find.item(block, function (child) { return child.objectName === name })
        }

        function shown(name) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(named(name)).contentItem.text)
        }

        function type(name, text) {
            var input = Find.spinBox(named(name)).contentItem
            mouseClick(input, input.width - 5, input.height / 2)
            keySequence(StandardKey.SelectAll)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
        }

        function untick() {
            var box = Find.checkBox(named("useDefaultStiffnesses"))
            mouseClick(box)
            verify(!parameters.useDefaultStiffnesses)
        }

        function test_tickedDefaultsShowTheSettingsDisabled() {
            compare(block.title, "Berechnung")
            compare(shown("springStiffness"), AppSettings.stiffness.spring)
            compare(shown("rotationStiffness"), AppSettings.stiffness.rotation)
            compare(shown("columnStiffness"), AppSettings.stiffness.column)
            verify(!named("springStiffness").enabled)
            verify(!named("columnStiffness").enabled)
        }

        function test_untickingShowsTheOwnValues() {
            untick()
            compare(shown("springStiffness"), 120000)
            compare(shown("rotationStiffness"), 7000)
            compare(shown("columnStiffness"), 90000)
            verify(named("columnStiffness").enabled)
            verify(spy.count >= 1)
        }

        function test_columnStiffnessEditEmitsDataChanged() {
            untick()
            spy.clear()
            type("columnStiffness", "50000")
            compare(parameters.columnStiffness, 50000)
            compare(shown("columnStiffness"), 50000)
            compare(spy.count, 1)
            compare(parameters.springStiffness, 120000)
        }

        function test_theLinkResetsAndTicks() {
            untick()
            type("springStiffness", "130000")
            spy.clear()
            var link = named("resetStiffnesses")
            mouseClick(link, 10, link.height / 2)
            verify(parameters.useDefaultStiffnesses)
            compare(parameters.springStiffness, AppSettings.stiffness.spring)
            compare(parameters.columnStiffness, AppSettings.stiffness.column)
            compare(shown("springStiffness"), AppSettings.stiffness.spring)
            verify(!named("springStiffness").enabled)
            verify(spy.count >= 1)
        }

        function test_screenshot() {
            untick()
            var saved = false
            verify(root.grabToImage(function (result) { saved = result.saveToFile("BalconyCalculationSettings.png") }))
            tryVerify(function () { return saved }, 5000)
        }
    }
}
