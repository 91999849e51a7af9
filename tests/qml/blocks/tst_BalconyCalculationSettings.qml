import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/blocks"
import "../components/Find.js" as Find
import ".."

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
        id: parametersComponent
        CalculationParameters {}
    }
    Component {
        id: spyComponent
        SignalSpy { signalName: "dataChanged" }
    }

    UserTestCase {
        name: "BalconyCalculationSettings"
        when: windowShown

        property var parameters
        property var block
        property var spy

        function init() {
            parameters = createTemporaryObject(parametersComponent, root)
            block = createTemporaryObject(blockComponent, root, { calculationParameters: parameters })
            parameters.springStiffness = 120000
            parameters.rotationStiffness = 7000
            parameters.columnStiffness = 90000
            parameters.useDefaultStiffnesses = true
            spy = createTemporaryObject(spyComponent, root, { target: block })
        }

        function shown(name) {
            return Number.fromLocaleString(Qt.locale(), Find.spinBox(named(block, name)).contentItem.text)
        }

        function untick() {
            var box = Find.checkBox(named(block, "useDefaultStiffnesses"))
            mouseClick(box)
            verify(!parameters.useDefaultStiffnesses, "the own stiffnesses chosen")
        }

        function test_tickedDefaultsShowTheSettingsDisabled() {
            compare(block.title, "Berechnung")
            compare(shown("springStiffness"), AppSettings.stiffness.spring)
            compare(shown("rotationStiffness"), AppSettings.stiffness.rotation)
            compare(shown("columnStiffness"), AppSettings.stiffness.column)
            verify(!named(block, "springStiffness").enabled, "the spring stiffness disabled")
            verify(!named(block, "columnStiffness").enabled, "the column stiffness disabled")
        }

        function test_untickingShowsTheOwnValues() {
            untick()
            compare(shown("springStiffness"), 120000)
            compare(shown("rotationStiffness"), 7000)
            compare(shown("columnStiffness"), 90000)
            verify(named(block, "columnStiffness").enabled, "the column stiffness enabled")
            verify(spy.count >= 1, "the block told of the change")
        }

        function test_columnStiffnessEditEmitsDataChanged() {
            untick()
            spy.clear()
            typeInto(named(block, "columnStiffness"), "50000")
            compare(parameters.columnStiffness, 50000)
            compare(shown("columnStiffness"), 50000)
            compare(spy.count, 1)
            compare(parameters.springStiffness, 120000)
        }

        function test_theLinkResetsAndTicks() {
            untick()
            typeInto(named(block, "springStiffness"), "130000")
            spy.clear()
            var link = named(block, "resetStiffnesses")
            mouseClick(link, 10, link.height / 2)
            verify(parameters.useDefaultStiffnesses, "the default stiffnesses chosen again")
            compare(parameters.springStiffness, AppSettings.stiffness.spring)
            compare(parameters.columnStiffness, AppSettings.stiffness.column)
            compare(shown("springStiffness"), AppSettings.stiffness.spring)
            verify(!named(block, "springStiffness").enabled, "the spring stiffness disabled again")
            verify(spy.count >= 1, "the block told of the change")
        }

        function test_screenshot() {
            untick()
            var saved = false
            verify(root.grabToImage(function (result) { saved = result.saveToFile("BalconyCalculationSettings.png") }),
                   "the grab started")
            tryVerify(function () { return saved }, 5000, "BalconyCalculationSettings.png saved")
        }
    }
}
