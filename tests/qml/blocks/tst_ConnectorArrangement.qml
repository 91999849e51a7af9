import QtQuick 2.12
import QtTest 1.2
import QtQuick.Window 2.12
import MORVANE.Backend 1.0
import QuarixTest 1.0
import "qrc:/blocks"
import "qrc:/components/design"
import "qrc:/settings"
import "../components/Find.js" as Find
import ".."

// The arrangement editor of one boundary, driven through its buttons and rows.
UserTestCase {
    id: root

    name: "ConnectorArrangement"
    when: windowShown
    visible: true
    width: 900
    height: 800

    ConnectorSettings {
        id: testSettings

        height: 200
        profileDist: 150
        profileDistAlt: 130
        thickness: 80
    }

    RectangularGeometry {
        id: testGeometry

        thicknessIn: 200
        thicknessPlate: 200
        connType: "PP"
        suppWidth: 250
    }

    Component {
        id: boundaryComponent

        ConnectorIntervals {
            boundaryLength: 2000
            active: true
            defaultRibHeight: 150
        }
    }

    Component {
        id: editorComponent

        ConnectorArrangement {
            width: 650
            height: 700
            boundaryLength: 2000
            geometry: testGeometry
            connectorSettings: testSettings
        }
    }

    function boundary() {
        var ci = createTemporaryObject(boundaryComponent, root)
        ci.initialise([1000, 1000], ["MV", "MV"], [false, false], [150, 150])
        return ci
    }

    function editorOn(ci) {
        var editor = createTemporaryObject(editorComponent, root, { connectorIntervals: ci })
        editor.open()
        tryVerify(function() { return editor.opened }, 5000, "the arrangement editor opened")
        return editor
    }

    function button(parent, text) {
        return Find.item(parent, function(c) { return c.text === text && c.clicked !== undefined })
    }

    function row(editor, index) {
        var found = null
        tryVerify(function() {
            found = Find.item(editor.intervalList.contentItem, function(c) { return c.objectName === "interval" + index })
            return found !== null
        }, 5000, "the row of interval " + index + " made")
        return found
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName })
    }

    function test_lengthsMustAddUp() {
        var ci = boundary()
        var editor = editorOn(ci)
        var dataChanged = spy(editor, "dataChanged")
        mouseClick(named(row(editor, 1), "remove"))
        compare(editor.workingCopy.count, 1)
        verify(editor.modified, "the editor's copy modified")
        ExpectedMessages.critical("lengths do not match")
        ConsoleLog.clear()
        mouseClick(button(editor.contentItem, "Fertig"))
        compare(ConsoleLog.lines, ["lengths do not match"])
        verify(editor.opened, "the editor still open")
        // The editor says why it stays open: the sum of the intervals and the edge.
        var refusal = named(editor.contentItem, "refusal")
        verify(refusal.visible, "the refusal shows")
        verify(/\b1000\b.*\b2000\b/.test(refusal.text), refusal.text)
        compare(ci.count, 2)
        mouseClick(button(editor.contentItem, "Abbruch"))
        tryVerify(function() { return !editor.visible }, 5000, "the arrangement editor closed")
        compare(editor.workingCopy.count, 2, "the copy is the boundary again")
        compare(ci.count, 2)
        compare(dataChanged.count, 0)
    }

    function test_finishedEditWritesBack() {
        var ci = boundary()
        var editor = editorOn(ci)
        var dataChanged = spy(editor, "dataChanged")
        mouseClick(named(row(editor, 1), "remove"))
        mouseClick(named(row(editor, 0), "insert"))
        compare(editor.workingCopy.count, 2)
        mouseClick(button(editor.contentItem, "Fertig"))
        tryVerify(function() { return !editor.visible }, 5000, "the arrangement editor closed")
        compare(ci.count, 2)
        compare(ci.totalLength(), 2000)
        compare(dataChanged.count, 1)
        // Opened and closed without a change: the plots only.
        editor.open()
        tryVerify(function() { return editor.opened }, 5000, "the arrangement editor opened")
        mouseClick(button(editor.contentItem, "Fertig"))
        tryVerify(function() { return !editor.visible }, 5000, "the arrangement editor closed")
        compare(dataChanged.count, 1)
    }

    // A plate meeting a plate at its own level has no support width: the
    // editor offers the fixed support whatever width is stored.
    function test_aHiddenSupportWidthOffersTheFixedSupport() {
        var ci = boundary()
        testGeometry.suppWidth = Limits.supportWidth.min - 10
        var editor = editorOn(ci)
        var support = named(row(editor, 0), "support")
        mouseClick(support)
        tryVerify(function() { return support.popup.opened }, 5000, "the support's list opened")
        verify(support.popup.contentItem.itemAtIndex(0).enabled, "the fixed support enabled without a level step")
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return !support.popup.visible }, 5000, "the support's list closed")
        testGeometry.suppWidth = 250
    }

    // At a level step the support width shows and bounds the supports.
    function test_supportChoices() {
        var ci = boundary()
        testGeometry.connUpDown = 1
        testGeometry.suppWidth = Limits.supportWidth.min - 10
        var editor = editorOn(ci)
        var support = named(row(editor, 0), "support")
        mouseClick(support)
        tryVerify(function() { return support.popup.opened }, 5000, "the support's list opened")
        verify(!support.popup.contentItem.itemAtIndex(0).enabled, "no fixed support on a narrow support")
        mouseClick(support.popup.contentItem.itemAtIndex(1))
        tryVerify(function() { return !support.popup.visible }, 5000, "the support's list closed")
        compare(editor.workingCopy.typeOf(0), "V")
        compare(editor.workingCopy.get(0).ribHeight, 110)
        verify(editor.workingCopy.get(0).alt, "the first interval an alternative")
        testGeometry.suppWidth = 250
        mouseClick(support)
        tryVerify(function() { return support.popup.opened }, 5000, "the support's list opened")
        verify(support.popup.contentItem.itemAtIndex(0).enabled, "the fixed support enabled on a wide support")
        mouseClick(support.popup.contentItem.itemAtIndex(0))
        tryVerify(function() { return !support.popup.visible }, 5000, "the support's list closed")
        compare(editor.workingCopy.typeOf(0), "MV")
        compare(editor.workingCopy.get(0).ribHeight, 150)
        // A rib height set by hand stays when the support changes.
        var ribs = named(row(editor, 1), "ribHeight")
        mouseClick(ribs)
        tryVerify(function() { return ribs.popup.opened }, 5000, "the rib height's list opened")
        mouseClick(ribs.popup.contentItem.itemAtIndex(2))
        tryVerify(function() { return !ribs.popup.visible }, 5000, "the rib height's list closed")
        compare(editor.workingCopy.get(1).ribHeight, 130)
        var support1 = named(row(editor, 1), "support")
        mouseClick(support1)
        tryVerify(function() { return support1.popup.opened }, 5000, "the second row's support list opened")
        mouseClick(support1.popup.contentItem.itemAtIndex(1))
        tryVerify(function() { return !support1.popup.visible }, 5000, "the second row's support list closed")
        compare(editor.workingCopy.typeOf(1), "V")
        compare(editor.workingCopy.get(1).ribHeight, 130)
        testGeometry.connUpDown = 0
    }

    function test_toolBar() {
        var ci = boundary()
        var editor = editorOn(ci)
        mouseClick(button(editor.contentItem, "Alle löschen"))
        compare(editor.workingCopy.count, 0)
        verify(named(editor.intervalList.headerItem, "firstConnector").visible, "the first connector's heading shows")
        mouseClick(button(editor.contentItem, "Zurücksetzen"))
        verify(editor.workingCopy.count > 0, "intervals in the editor's copy")
        compare(editor.workingCopy.totalLength(), 2000)
        mouseClick(button(editor.contentItem, "Verteilen"))
        tryVerify(function() { return editor.distribution.opened }, 5000, "the distribution dialog opened")
        compare(editor.distribution.intervalLength, 2000)
    }

    function test_screenshotWithThePopup() {
        var ci = boundary()
        var editor = editorOn(ci)
        mouseClick(named(row(editor, 1), "distribute"))
        tryVerify(function() { return editor.distribution.opened }, 5000, "the distribution dialog opened")
        waitForRendering(editor.contentItem)
        var saved = false
        root.Window.window.contentItem.grabToImage(function(result) { saved = result.saveToFile("ConnectorArrangement.png") })
        tryVerify(function() { return saved }, 5000, "ConnectorArrangement.png saved")
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }
}
