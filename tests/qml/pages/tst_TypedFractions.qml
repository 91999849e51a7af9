import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/pages"
import "../components/Find.js" as Find
import ".."

// A number typed into a box of a real page that the box rounds, to its
// decimals or its step, is taken with a note naming the value used, in every
// kind of box: the whole-number lines, the decimal lines, the section-force
// pages' loads, the gaps of the interval editor and the dimensions on the
// drawings. A number that needs no rounding gets no note.
Item {
    id: root

    width: 3500
    height: 2600

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    UserTestCase {
        name: "TypedFractions"
        when: windowShown

        // The note shows for a few seconds only: on a busy machine drawing
        // the page anew after the value was taken can take that long, so
        // the test sees it show, not whether it still shows.
        SignalSpy {
            id: noticeShown

            signalName: "visibleChanged"
        }

        function page(file) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var created = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(created, "the page made")
            waitForRendering(created)
            return created
        }

        // path: the names of properties, or a function of the page.
        function at(item, path) {
            if (typeof path === "function")
                return path(item)
            return path.split(".").reduce(function(parent, name) { return parent[name] }, item)
        }

        // The gap box of the first interval of the cantilever's front edge,
        // made a gap in the interval editor as a user does.
        function gapLine(item) {
            mouseClick(Find.item(item.situation.buttons, function(c) { return c.text === "Rand 4" && c.clicked !== undefined }))
            var editor = item.situation.editor
            tryVerify(function() { return editor.opened }, 5000, "the situation's interval editor opened")
            var row = null
            tryVerify(function() {
                row = named(editor.intervalList.contentItem, "interval0")
                return row !== null
            }, 5000, "the editor's first row made")
            var support = named(row, "support")
            for (var i = 0; i < support.model.count; ++i) {
                if (support.model.get(i).type === "FREE")
                    choose(support, i)
            }
            var gap = named(row, "gap")
            tryVerify(function() { return gap.visible }, 5000, "the gap's line shows")
            return gap
        }

        // Opens the dimension's field on the drawing, types over its text
        // and presses Return. Gives the text the drawing shows then.
        function typeOnDrawing(text, typed) {
            waitUntilPlaced(text)
            mouseClick(text)
            tryVerify(function() { return text.poppedUp }, 5000, "the value's field popped up on the drawing")
            var field = Find.textInput(root.Overlay.overlay)
            tryVerify(function() { return field.activeFocus }, 5000,
                      "the field on the drawing holds the keyboard focus")
            field.selectAll()
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !text.poppedUp }, 5000, text.notice.text)
            return Find.item(text, function(c) { return c.prefix !== undefined && c.text !== undefined }).text
        }

        // box: the line's path on the page ("gap" for the interval editor);
        // drawing: the path of a dimension on a drawing instead; stored: the
        // page's data that the box writes (else the line's value is held);
        // note: "" for none.
        function test_roundedEntriesAreNoted_data() {
            var wholeNumbers = "Zulässig sind ganze Zahlen. Übernommen wurde "
            return [
                { tag: "a length rounds up", file: "Rectangular", box: "geometryBlock.lengthChoice", typed: "2500,5",
                  shown: "2501", stored: "geometry.length1", held: 2501, note: wholeNumbers + "2501." },
                { tag: "a length rounds down", file: "Rectangular", box: "geometryBlock.lengthChoice", typed: "2500.4",
                  shown: "2500", stored: "geometry.length1", held: 2500, note: wholeNumbers + "2500." },
                { tag: "a whole length with a decimal", file: "Rectangular", box: "geometryBlock.lengthChoice",
                  typed: "2500.0", shown: "2500", stored: "geometry.length1", held: 2500, note: "" },
                { tag: "a slab thickness to its step", file: "Krag", box: "geometryBlock.thickPlateChoice", typed: "175",
                  shown: "180", stored: "kragData.plateThickness", held: 180,
                  note: "Zulässig sind Vielfache von 10. Übernommen wurde 180." },
                { tag: "a live load to two decimals", file: "Rectangular", box: "loadBlock.liveLoadChoice",
                  typed: "0.125", shown: "0.13", stored: "loads.liveLoad", held: 0.13,
                  note: "Zulässig sind Vielfache von 0.01. Übernommen wurde 0.13." },
                { tag: "a live load of two decimals", file: "Rectangular", box: "loadBlock.liveLoadChoice",
                  typed: "1,15", shown: "1.15", stored: "loads.liveLoad", held: 1.15, note: "" },
                { tag: "a gap in the interval editor", file: "Rectangular", box: "gap", typed: "170,5", shown: "171",
                  held: 171, note: wholeNumbers + "171." },
                { tag: "a length on the plan", file: "Rectangular", drawing: "topView.lengthInput", typed: "2500,5",
                  shown: "2501", stored: "geometry.length1", held: 2501, note: wholeNumbers + "2501." },
                { tag: "a thickness on the side view", file: "Rectangular", drawing: "sideView.thickInInput",
                  typed: "175", shown: "180", stored: "geometry.thicknessIn", held: 180,
                  note: "Zulässig sind Vielfache von 10. Übernommen wurde 180." },
                { tag: "a section-force page's width rounds", file: "Krag", box: "geometryBlock.widthChoice",
                  typed: "1234.6", shown: "1235", stored: "kragData.width", held: 1235, note: wholeNumbers + "1235." },
                { tag: "a section-force page's load", file: "Krag",
                  box: function(item) { return item.loadBlock.loadBox("dead", "force", 0) }, typed: "12.3456",
                  shown: "12.35", held: 12.35, note: "Zulässig sind Vielfache von 0.01. Übernommen wurde 12.35." }
            ]
        }

        function test_roundedEntriesAreNoted(data) {
            var item = page(data.file)
            var notice
            if (data.drawing !== undefined) {
                var text = at(item, data.drawing)
                noticeShown.target = text.notice
                noticeShown.clear()
                compare(typeOnDrawing(text, data.typed), data.shown)
                compare(text.value, data.held)
                notice = text.notice
            } else {
                var line = data.box === "gap" ? gapLine(item) : at(item, data.box)
                noticeShown.target = Find.spinBox(line).notice
                noticeShown.clear()
                compare(typeInto(line, data.typed), data.shown)
                compare(data.stored !== undefined ? at(item, data.stored) : line.value, data.held)
                notice = Find.spinBox(line).notice
            }
            if (data.drawing !== undefined)
                compare(at(item, data.stored), data.held)
            if (data.note === "") {
                compare(noticeShown.count, 0, notice.text)
            } else {
                tryVerify(function() { return noticeShown.count > 0 }, 5000, "the box's notice shows")
                compare(notice.text, data.note)
            }
        }
    }
}
