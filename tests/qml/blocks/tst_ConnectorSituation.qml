import QtQuick 2.12
import QtTest 1.2
import QtQuick.Window 2.12
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "qrc:/components/design"
import "../components/Find.js" as Find
import QuarixTest 1.0

// The situation block on the loggia's objects: its drawings, the label
// offsets over shared corners, reset and the editor buttons.
TestCase {
    id: root

    name: "ConnectorSituation"
    when: windowShown
    visible: true
    width: 900
    height: 1100

    ConnectorSettings {
        id: testSettings

        height: 200
        profileDist: 150
        profileDistAlt: 130
        thickness: 80
    }

    RectangularGeometry {
        id: testGeometry

        balconyType: BalconyType.LOGGIA
        thicknessIn: 200
        thicknessPlate: 200
        connType: "PP"
        suppWidth: 250
    }

    Rectangle {
        id: sheet

        width: 880
        height: 1100
        color: "white"
    }

    Component {
        id: intervalsComponent

        ConnectorIntervals {
            active: true
            defaultRibHeight: 150
        }
    }

    Component {
        id: blockComponent

        ConnectorSituation {
            width: 860
            geometry: testGeometry
            connectorSettings: testSettings
            popupParent: sheet
            buttonSequence: [0, 1, 0]
            buttonLabels: ["Reset", "Rand 1/3", "Rand 2"]
            boundarySequence: [1, 0]
            boundaryLabels: ["Rand 1/3", "Rand 2"]
            axisLabels: ["y", "x"]
        }
    }

    // The loggia: the back wall 0 of 3000 mm between the side walls 1 and 3
    // of 1500 mm, which end in the corners they share with it.
    function loggia() {
        var lists = []
        var layouts = [[[300, "CORNER"], [1000, "MV"], [1000, "MV"], [400, "FREE"], [300, "CORNER"]],
                       [[1000, "MV"], [200, "FREE"], [300, "CORNER"]], [], [[1000, "MV"], [200, "FREE"], [300, "CORNER"]]]
        for (var b = 0; b < 4; ++b) {
            var layout = layouts[b]
            var ci = createTemporaryObject(intervalsComponent, root, {
                boundaryID: b, boundaryLength: layout.reduce(function(s, iv) { return s + iv[0] }, 0) })
            ci.initialise(layout.map(function(iv) { return iv[0] }), layout.map(function(iv) { return iv[1] }),
                          layout.map(function() { return false }), layout.map(function(iv) { return 150 }))
            lists.push(ci)
        }
        return lists
    }

    function block() {
        return createTemporaryObject(blockComponent, sheet, { connectorIntervals: loggia() })
    }

    function test_labelOffsetsCountASharedCornerOnce() {
        var item = block()
        compare(item.labelOffset(0), 0)
        compare(item.labelOffset(1), 4)
        compare(item.labelOffset(3), 6)
        compare(item.entries.count, 2)
        compare(item.entries.get(0).offset, 4)
        compare(item.entries.get(0).scale, 0.5)
        compare(item.entries.get(1).axis, "x")
    }

    function test_inconsistentSequencesThrow() {
        var item = block()
        // The update that the intervals of a block just made ask for runs
        // first, on consistent lists.
        wait(0)
        // Each update asserts the lists first.
        ExpectedMessages.critical("ConnectorSituation: boundary lists")
        ExpectedMessages.critical("ConnectorSituation: boundary lists")
        item.boundaryLabels = ["Rand 1/3"]
        try {
            item.update()
            fail("no error")
        } catch (error) {
            compare(error.message, "ConnectorSituation: sequence- and label-length mismatch")
        }
        item.boundarySequence = [0, 1, 2, 3, 0]
        try {
            item.update()
            fail("no error")
        } catch (error) {
            compare(error.message, "ConnectorSituation: sequence length larger than connector intervals")
        }
    }

    function test_buttonsOpenTheEditor() {
        var item = block()
        var numbers = Find.item(item.buttons, function(c) { return c.text === "Rand 1/3" && c.clicked !== undefined })
        mouseClick(numbers)
        tryVerify(function() { return item.editor.opened }, 5000, "the editor of boundaries 1 and 3 opened")
        compare(item.editor.boundaryID, 1)
        compare(item.editor.axisName, "y")
        compare(item.editor.boundaryLabel, "Rand 1/3")
        compare(item.editor.firstLabel, 4)
        compare(item.editor.boundaryLength, 1500)
        compare(item.editor.workingCopy.count, 3)
        waitForRendering(item.editor.contentItem)
        var saved = false
        root.Window.window.contentItem.grabToImage(function(result) {
            saved = result.saveToFile("ConnectorSituationEditor.png")
        })
        tryVerify(function() { return saved }, 5000, "ConnectorSituationEditor.png saved")
        item.editor.cancel()
        tryVerify(function() { return !item.editor.visible }, 5000, "the editor closed")
        mouseClick(Find.item(item.buttons, function(c) { return c.text === "Rand 2" && c.clicked !== undefined }))
        tryVerify(function() { return item.editor.opened }, 5000, "the editor of boundary 2 opened")
        compare(item.editor.boundaryID, 0)
        compare(item.editor.axisName, "x")
        compare(item.editor.firstLabel, 0)
        compare(item.editor.workingCopy.totalLength(), 3000)
        item.editor.cancel()
        tryVerify(function() { return !item.editor.visible }, 5000, "the editor closed")
    }

    function test_distributionWrittenBackIsDrawn() {
        var item = block()
        var changed = createTemporaryObject(spyComponent, root, { target: item, signalName: "dataChanged" })
        item.openEditor(0)
        tryVerify(function() { return item.editor.opened }, 5000, "the editor of the first boundary opened")
        var copy = item.editor.workingCopy
        copy.distribute(testSettings, 3, 1, 400, "V", -1, -1, -1)
        item.editor.changed()
        item.editor.finish()
        tryVerify(function() { return !item.editor.visible }, 5000, "the editor closed")
        var back = item.connectorIntervals[0]
        compare(back.totalLength(), 3000)
        verify(back.count >= 5, "the first boundary's intervals distributed back")
        compare(changed.count, 1)
        compare(item.entries.count, 2)
        tryVerify(function() {
            return item.drawings.itemAt(0).drawnLabels.some(function(label) { return label.text === String(back.count) })
        }, 5000, "the last interval's number drawn")
    }

    function test_resetLaysOutEveryBoundary() {
        var item = block()
        var lists = item.connectorIntervals
        lists[1].initialise([1500], ["FREE"], [false], [0])
        mouseClick(Find.item(item.buttons, function(c) { return c.text === "Reset" && c.clicked !== undefined }))
        verify(lists[1].numConnectors() > 0, "the reset arranged boundary 2")
        verify(lists[0].numConnectors() > 0, "the reset arranged boundaries 1 and 3")
        compare(lists[1].totalLength(), 1500)
    }

    function test_screenshot() {
        block()
        waitForRendering(sheet)
        var saved = false
        sheet.grabToImage(function(result) { saved = result.saveToFile("ConnectorSituation.png") })
        tryVerify(function() { return saved }, 5000, "ConnectorSituation.png saved")
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
