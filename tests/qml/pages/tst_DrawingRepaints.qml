import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/pages"
import "../components/Find.js" as Find
import ".."

// Every drawing of the pages repaints when the data it draws change: an edit
// of each kind of data a drawing block shows, through the page's own inputs
// where a user makes it and on the data object where a calculation, a file
// or an editor of its own does, is followed by a paint of the block's canvas.
// Each page is made once; the edits follow each other on it.
Item {
    id: root

    width: 3500
    height: 2600

    property var pages: ({})

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    Component {
        id: paintSpy

        SignalSpy {
            signalName: "paint"
        }
    }

    UserTestCase {
        id: testCase

        name: "DrawingRepaints"
        when: windowShown

        function page(file) {
            if (!root.pages[file]) {
                var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
                compare(component.status, Component.Ready, component.errorString())
                root.pages[file] = component.createObject(root, { width: root.width, height: root.height })
                verify(root.pages[file], "the page made")
            }
            return root.pages[file]
        }

        // The window holds every pane whole: nothing scrolls, and no frame
        // would come that a wait after scrolling waits for.
        function reveal(item) {
        }

        // Waits until the canvas has painted what was asked of it before.
        function settle(spy) {
            var count = -1
            while (count !== spy.count) {
                count = spy.count
                wait(50)
            }
        }

        function typed(line, text) {
            return function() { typeInto(line, text) }
        }

        function chosen(line, index) {
            return function() { choose(Find.comboBox(line) || line, index) }
        }

        function clicked(box) {
            return function() { mouseClick(Find.checkBox(box) || box) }
        }

        function balconyRows(file, drawing) {
            return [
                { tag: file + " side view: slab thickness", file: file, canvas: function(p) { return p.sideView.plot },
                  edit: function(p) { return typed(p.connectionBlock.thickInChoice, "240") } },
                { tag: file + " side view: floor build-up", file: file, canvas: function(p) { return p.sideView.plot },
                  edit: function(p) { return typed(p.loadBlock.coverWeightChoice, "2.5") } },
                { tag: file + " side view: insulation", file: file, canvas: function(p) { return p.sideView.plot },
                  edit: function(p) { return chosen(p.generalBlock.insulationThicknessChoice, 1) } },
                { tag: file + " side view: connectors set forward", file: file,
                  canvas: function(p) { return p.sideView.plot },
                  edit: function(p) { return clicked(p.connectionBlock.exposureChoice) } },
                { tag: file + " plan: length", file: file, canvas: function(p) { return p.topView.plot },
                  edit: function(p) { return typed(p.geometryBlock[drawing.length], "2400") } },
                { tag: file + " plan: boundary load", file: file, canvas: function(p) { return p.topView.plot },
                  edit: function(p) { return typed(p.loadBlock.boundaryLoadChoice1, "4") } },
                { tag: file + " plan: connectors set forward", file: file, canvas: function(p) { return p.topView.plot },
                  edit: function(p) { return clicked(p.connectionBlock.exposureChoice) } },
                { tag: file + " plan: an interval", file: file, canvas: function(p) { return p.topView.plot },
                  edit: function(p) { return function() { p.connectorIntervalList[0].setProperty(0, "type", "V") } } },
                { tag: file + " plan: a boundary column", file: file, canvas: function(p) { return p.topView.plot },
                  edit: function(p) { return function() { p.geometry.setBoundaryColumns(drawing.columnBoundary, [0.5]) } } },
                { tag: file + " situation: an interval", file: file,
                  canvas: function(p) { return p.situation.drawings.itemAt(0) },
                  edit: function(p) { return function() { p.connectorIntervalList[0].setProperty(0, "type", "MV") } } },
                { tag: file + " situation: slab thickness", file: file,
                  canvas: function(p) { return p.situation.drawings.itemAt(0) },
                  edit: function(p) { return typed(p.connectionBlock.thickInChoice, "220") } },
                { tag: file + " reactions: length", file: file,
                  canvas: function(p) { return p.reactionsView.exporter.forces.bottom },
                  edit: function(p) { return typed(p.geometryBlock[drawing.length], "2600") } },
                { tag: file + " reactions: support reactions", file: file,
                  canvas: function(p) { return p.reactionsView.exporter.moments.bottom },
                  edit: function(p) { return function() { p.supportReactions.setM(0, [1.5]) } } },
                { tag: file + " reactions: results", file: file,
                  canvas: function(p) { return p.reactionsView.exporter.forces.bottom },
                  edit: function(p) {
                      return function() { p.connectorResultList[0].setType(0, "DP") } } },
                { tag: file + " plan and reactions: calculated", file: file,
                  canvas: function(p) { return [p.topView.plot, p.reactionsView.exporter.forces.bottom] },
                  edit: function(p) { return function() { calculated(p) } } },
                { tag: file + " reactions: ribs chosen in the connector list", file: file,
                  canvas: function(p) { return p.reactionsView.exporter.moments.bottom },
                  edit: function(p) { return function() { chooseRibs(p, 0) } } }
            ]
        }

        function calculated(p) {
            p.calculate()
            verify(p.computed, "the page is calculated")
            if (p.errorMessage.visible)
                p.errorMessage.close()
        }

        // Another rib number for the first connector of the boundary in the
        // page's connector list.
        function chooseRibs(p, boundary) {
            var list = p.connectorList
            var row = null
            for (var i = 0; i < list.rows.count && row === null; ++i) {
                if (list.rows.get(i).bdry === boundary && !list.isEmpty(boundary, list.rows.get(i).pos))
                    row = named(list.table.contentItem, "row" + i)
            }
            verify(row !== null, "the row found")
            var ribs = named(row, "ribs")
            choose(ribs, ribs.currentIndex > 0 ? 0 : 1)
        }

        function test_balconyDrawings_data() {
            // The L-shaped slab has a plan block of its own; its other drawings are those of every page.
            var lShapedPlan = balconyRows("OuterCorner", { length: "length2Choice", columnBoundary: 3 })
                .filter(function(row) { return row.tag.indexOf("OuterCorner plan:") === 0 })
            return balconyRows("Rectangular", { length: "lengthChoice", columnBoundary: 2 }).concat(lShapedPlan)
        }

        function test_balconyDrawings(data) {
            repaints(page(data.file), data)
        }

        function test_caseDrawings_data() {
            return [
                { tag: "Krag: slab thickness", file: "Krag", canvas: function(p) { return p.viewBlock.plot },
                  edit: function(p) { return typed(p.geometryBlock.thickPlateChoice, "240") } },
                { tag: "Krag: insulation", file: "Krag", canvas: function(p) { return p.viewBlock.plot },
                  edit: function(p) { return chosen(p.generalBlock.insulationThicknessChoice, 1) } },
                { tag: "Konsole: width", file: "Konsole", canvas: function(p) { return p.viewBlock.plot },
                  edit: function(p) { return typed(p.geometryBlock.widthChoice, "400") } },
                { tag: "Konsole: insulation", file: "Konsole", canvas: function(p) { return p.viewBlock.plot },
                  edit: function(p) { return chosen(p.generalBlock.insulationThicknessChoice, 1) } },
                { tag: "Attika: parapet thickness", file: "Attika", canvas: function(p) { return p.viewBlock.plot },
                  edit: function(p) { return typed(p.connectionBlock.attikaChoice, "240") } },
                { tag: "Attika: insulation", file: "Attika", canvas: function(p) { return p.viewBlock.plot },
                  edit: function(p) { return chosen(p.generalBlock.insulationThicknessChoice, 1) } }
            ]
        }

        function test_caseDrawings(data) {
            repaints(page(data.file), data)
        }

        function repaints(p, data) {
            var canvases = [].concat(data.canvas(p))
            var spies = canvases.map(function(canvas) {
                verify(canvas, data.tag)
                return createTemporaryObject(paintSpy, root, { target: canvas })
            })
            spies.forEach(settle)
            spies.forEach(function(spy) { spy.clear() })
            data.edit(p)()
            spies.forEach(function(spy, k) {
                tryVerify(function() { return spy.count > 0 }, 5000, data.tag + ": canvas " + k + " repaints")
            })
        }

        function cleanupTestCase() {
            for (var file in root.pages)
                root.pages[file].destroy()
        }
    }
}
