import QtQuick 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/blocks"
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// The general data block driven as a user drives it: typing the name,
// choosing grades and the insulation, clicking fire protection; and a loaded
// material finding its table rows again.
Item {
    id: root

    width: 520
    height: 300

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    Component {
        id: projectComponent
        Project {}
    }

    Component {
        id: materialComponent
        Material {}
    }

    Component {
        id: settingsComponent
        ConnectorSettings {}
    }

    Component {
        id: blockComponent
        GeneralDataInput {
            width: 510
        }
    }

    UserTestCase {
        name: "GeneralDataInput"
        when: windowShown

        property var project
        property var material
        property var settings
        property var block
        // The block's signals in the order they come.
        property var log

        function init() {
            ConsoleLog.clear()
            project = createTemporaryObject(projectComponent, root)
            material = createTemporaryObject(materialComponent, root)
            settings = createTemporaryObject(settingsComponent, root)
            block = createTemporaryObject(blockComponent, root,
                                          { project: project, material: material, connectorSettings: settings })
            verify(block !== null, "the block made")
            var signals = []
            ;["dataChanged", "refreshConnectors"].forEach(function(name) {
                block[name].connect(function() { signals.push(name) })
            })
            log = signals
        }

        // Every QML warning (a failed binding, a script error) fails the test.
        function cleanup() {
            compare(ConsoleLog.lines.filter(function(line) { return /^(qrc|file):/.test(line) }), [])
        }

        // The labelled line whose name column reads name.
        function line(name) {
            var found = Find.item(block, function(child) { return child.name === name })
            verify(found !== null, name)
            return found
        }

        // The text field that shows placeholder while empty.
        function field(placeholder) {
            var found = Find.item(block, function(child) {
                return child.placeholderText === placeholder && child.acceptableInput !== undefined
            })
            verify(found !== null, placeholder)
            return found
        }

        function consoleHas(text) {
            return ConsoleLog.lines.some(function(line) { return line.indexOf(text) >= 0 })
        }

        function test_startsWithTheFirstRowsAndEighty() {
            compare(line("Betongüte").value, "C20/25")
            compare(line("Stahlgüte").value, "B 500")
            compare(material.eModulConcrete, 30000)
            compare(material.yieldStressSteel, 435)
            compare(settings.thickness, 80)
            compare(block.insulationThicknessChoice.value, "80")
        }

        function test_choosingAConcreteGradeWritesItsWholeRow() {
            chooseWithKeys(Find.comboBox(line("Betongüte")), 2)
            compare(line("Betongüte").value, "C30/37")
            compare(material.concreteType, "C30/37")
            compare(material.eModulConcrete, 33000)
            compare(material.yieldStressConcrete, 20.0)
            compare(material.avgTensileStrengthConcrete, 2.9)
            compare(log, ["dataChanged"])
        }

        function test_aLoadedStrengthSelectsItsRowByTheWholeNumber_data() {
            return [
                { tag: "16.67 as in the table", loaded: 16.67 },
                { tag: "16.1: the same whole number", loaded: 16.1 }
            ]
        }

        function test_aLoadedStrengthSelectsItsRowByTheWholeNumber(data) {
            material.yieldStressConcrete = data.loaded
            compare(line("Betongüte").value, "C25/30")
            compare(material.concreteType, "C25/30")
            compare(material.eModulConcrete, 31000)
            compare(material.yieldStressConcrete, 16.67)
        }

        function test_aLoadedModulusSelectsItsRow() {
            material.eModulConcrete = 34000
            compare(line("Betongüte").value, "C35/45")
            compare(material.yieldStressConcrete, 23.33)
        }

        function test_anUnknownModulusRaisesAnErrorAndKeepsTheSelection() {
            chooseWithKeys(Find.comboBox(line("Betongüte")), 1)
            ignoreWarning("qrc:/blocks/GeneralDataInput.qml:86: Error: Failed to initialise concrete emodul")
            material.eModulConcrete = 32000
            compare(line("Betongüte").value, "C25/30")
            ConsoleLog.clear()
        }

        // The first row is written again also when it was selected already:
        // the box and the material never disagree.
        function test_anUnknownStrengthFallsBackToTheFirstRow_data() {
            return [
                { tag: "concrete from another row", concreteSteps: 2, property: "yieldStressConcrete", loaded: 12.5,
                  message: "Failed to initialise concrete yield stress.", line: "Betongüte", shown: "C20/25",
                  stored: 13.33 },
                { tag: "concrete on the first row", concreteSteps: 0, property: "yieldStressConcrete", loaded: 12.5,
                  message: "Failed to initialise concrete yield stress.", line: "Betongüte", shown: "C20/25",
                  stored: 13.33 },
                { tag: "steel", concreteSteps: 0, property: "yieldStressSteel", loaded: 400,
                  message: "Failed to initialise steel yield stress.", line: "Stahlgüte", shown: "B 500", stored: 435 }
            ]
        }

        function test_anUnknownStrengthFallsBackToTheFirstRow(data) {
            if (data.concreteSteps > 0)
                chooseWithKeys(Find.comboBox(line("Betongüte")), data.concreteSteps)
            material[data.property] = data.loaded
            verify(consoleHas(data.message + " Reset it to zero"), "the console tells of the value reset to zero")
            compare(line(data.line).value, data.shown)
            compare(material[data.property], data.stored)
        }

        function test_aDoubleQuoteCannotBeTyped_data() {
            return [
                { tag: "name", placeholder: "Projektname", property: "name" },
                { tag: "remark", placeholder: "Anmerkungen", property: "remark" }
            ]
        }

        function test_aDoubleQuoteCannotBeTyped(data) {
            var input = field(data.placeholder)
            typeText(input, 'Haus "A"')
            compare(input.text, "Haus A")
            compare(project[data.property], "Haus A")
            keySequence(StandardKey.SelectAll)
            keyClick(Qt.Key_Delete)
            compare(project[data.property], "")
        }

        function test_aProjectLoadedLaterIsShown() {
            project.name = "Wohnanlage Süd"
            compare(field("Projektname").text, "Wohnanlage Süd")
        }

        function test_choosingTheInsulationWritesItOnce() {
            chooseWithKeys(Find.comboBox(line("Dämmstoffdicke")), 1)
            compare(settings.thickness, 120)
            compare(log, ["refreshConnectors", "dataChanged"])
        }

        // A stored thickness that is no entry stays stored and selects none;
        // the connector layout follows either.
        function test_aStoredThicknessIsFollowed_data() {
            return [
                { tag: "100: no entry", thickness: 100, index: -1 },
                { tag: "120", thickness: 120, index: 1 }
            ]
        }

        function test_aStoredThicknessIsFollowed(data) {
            settings.thickness = data.thickness
            compare(block.insulationThicknessChoice.currentIndex, data.index)
            compare(settings.thickness, data.thickness)
            compare(log, ["refreshConnectors", "dataChanged"])
        }

        // The block's own first entry is written when it is completed; a
        // stored entry is kept.
        function test_aThicknessGivenAtTheStartIsKept_data() {
            return [
                { tag: "none yet: 80", given: 0, shown: "80", stored: 80 },
                { tag: "120", given: 120, shown: "120", stored: 120 },
                { tag: "100: no entry, 80", given: 100, shown: "80", stored: 80 }
            ]
        }

        function test_aThicknessGivenAtTheStartIsKept(data) {
            var given = createTemporaryObject(settingsComponent, root, { thickness: data.given })
            var other = createTemporaryObject(blockComponent, root,
                                              { project: project, material: material, connectorSettings: given })
            compare(other.insulationThicknessChoice.value, data.shown)
            compare(given.thickness, data.stored)
        }

        function test_fireProtectionIsClickedOnAndOff() {
            var box = Find.checkBox(block)
            mouseClick(box)
            verify(settings.fireProtection, "fire protection switched on")
            compare(log, ["refreshConnectors", "dataChanged"])
            mouseClick(box)
            verify(!settings.fireProtection, "fire protection switched off")
            settings.fireProtection = true
            verify(box.checked, "the check box follows the settings")
        }

        function test_screenshot() {
            project.name = "Wohnanlage Süd"
            project.remark = "Balkone Nordseite"
            var saved = false
            root.grabToImage(function(result) { saved = result.saveToFile("GeneralDataInput.png") })
            tryVerify(function() { return saved }, 5000, "GeneralDataInput.png saved")
        }
    }
}
