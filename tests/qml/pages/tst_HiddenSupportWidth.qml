import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import "qrc:/js/string.js" as StringLib
import ".."

// A plate meeting a plate at its own level has no support width: the page
// hides the box, and a width typed before, at a level step or a wall, or
// stored in a file, decides nothing. The Loggia, on the main window's page,
// offers, arranges and calculates then what a fresh page with the same shown
// inputs does.
Item {
    id: root

    UserTestCase {
        name: "HiddenSupportWidth"
        when: windowShown

        readonly property int homeLocation: 8
        property var window: null

        function initTestCase() {
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
            tryVerify(function() {
                return StandardPaths.exists(StandardPaths.CacheLocation, StringLib.scramble("loggia"))
            }, 10000, "the loggia's cached form written")
            wait(200)
        }

        function cleanupTestCase() {
            window.destroy()
        }

        function page() {
            var stack = named(window.contentItem, "pageStack")
            for (var k = 0; k < stack.children.length; ++k) {
                var item = stack.children[k].item
                if (item && item.basename === "loggia") {
                    stack.currentIndex = k
                    named(window.contentItem, "menuBar").menuDrawer.currentIndex = k
                    waitForFrame(item, 500)
                    return item
                }
            }
            return null
        }

        // The loggia made anew, as "Zurücksetzen" makes it, hinged.
        function freshHingedPage() {
            var p = page()
            named(window.contentItem, "menuBar").reloadCurrentPage()
            tryVerify(function() { return page() !== null && page() !== p }, 5000, "the loggia made anew")
            p = page()
            choose(Find.comboBox(p.connectionBlock.supportChoice), 1)
            verify(p.connectorSettings.simplySupported, "the slab hinged")
            return p
        }

        function contentNamed(item, objectName) {
            for (var i = 0; i < item.contentData.length; ++i) {
                if (item.contentData[i].objectName === objectName)
                    return item.contentData[i]
            }
            return null
        }

        function rowOf(model, key) {
            for (var i = 0; i < model.count; ++i) {
                if (model.get(i).key === key)
                    return i
            }
            return -1
        }

        // The rib heights the standard rib height's choice offers: its
        // entries enabled as its delegates enable them.
        function offeredRibHeights(p) {
            var model = Find.comboBox(p.connectionBlock.profileDistChoice).model
            var offered = []
            for (var i = 0; i < model.count; ++i) {
                if (p.connectionBlock.ribFit.fits(model.get(i).ribHeight))
                    offered.push(model.get(i).ribHeight)
            }
            return offered
        }

        // What the page offers, then what it does with the highest rib
        // height it offers: the supports of the interval editor, the types
        // and rows it calculates.
        function outcome(p) {
            var offered = offeredRibHeights(p)
            var told = { offered: offered, fixedOffered: p.situation.editor.fixedOffered() }
            var box = Find.comboBox(p.connectionBlock.profileDistChoice)
            // A block that just hid a box places its others with the next frame.
            waitForFrame(box)
            choose(box, p.connectionBlock.ribIndex(offered[offered.length - 1]))
            p.calculate()
            told.computed = p.computed
            told.error = p.errorMessage.message
            p.errorMessage.close()
            told.rows = JSON.stringify(p.printedResults())
            return told
        }

        // Chooses the entry of key in line's box, placed anew once a box
        // above it showed or hid.
        function chooseKey(line, key) {
            var box = Find.comboBox(line)
            waitForFrame(box)
            reveal(line)
            choose(box, rowOf(line.model, key))
        }

        function connect(p, key) {
            chooseKey(p.connectionBlock.connectionChoice, key)
        }

        function step(p, key) {
            chooseKey(p.connectionBlock.levelChangeChoice, key)
        }

        // The width box shows at a step or a wall and is placed with the next frame.
        function typeWidth(p, width) {
            waitForFrame(p.connectionBlock.supportWidthChoice)
            typeInto(p.connectionBlock.supportWidthChoice, String(width))
            tryCompare(p.geometry, "suppWidth", width, 5000, "the width typed")
        }

        function test_aWidthTypedBeforeDecidesNothingOnceHidden_data() {
            return [
                { tag: "Sockelbreite 180 at a step up, the step back to none", used: function(p) {
                    step(p, 1)
                    typeWidth(p, 180)
                    step(p, 0)
                } },
                { tag: "Wandstärke 300 at a wall, back to plate to plate", used: function(p) {
                    connect(p, "PW")
                    typeWidth(p, 300)
                    connect(p, "PP")
                } }
            ]
        }

        function test_aWidthTypedBeforeDecidesNothingOnceHidden(data) {
            var p = freshHingedPage()
            data.used(p)
            verify(!p.connectionBlock.supportWidthChoice.visible, "the support width hidden")
            var used = outcome(p)
            var fresh = outcome(freshHingedPage())
            compare(fresh.offered, [110, 130, 150], "a fresh hinged loggia of 200 mm offers")
            compare(used.offered, fresh.offered, "the rib heights offered")
            verify(fresh.fixedOffered, "a fresh page's interval editor offers the clamped support")
            compare(used.fixedOffered, fresh.fixedOffered, "the interval editor's clamped support")
            verify(fresh.computed, fresh.error)
            compare(used.computed, fresh.computed, used.error)
            compare(used.rows, fresh.rows, "the rows calculated")
        }

        // A hinged file of no level step with a width below the shear types'
        // (200 mm) opens as the page would have written it: its rib height
        // 150 kept, nothing said, the width stored as it was.
        function test_aFilesHiddenWidthOpensSilently() {
            var p = freshHingedPage()
            choose(Find.comboBox(p.connectionBlock.profileDistChoice), p.connectionBlock.ribIndex(150))
            var url = StandardPaths.fileUrl(homeLocation, "hidden-width" + p.fileExtension)
            p.textFileIO.scramble = false
            verify(p.writeTextFile(url), "the page wrote its file")
            var text = TestFiles.read(url)
            verify(/^simplySupported +1$/m.test(text), "a hinged slab written")
            verify(/^connectionUpDown +0$/m.test(text), "no level step written")
            verify(/^profileDist +150$/m.test(text), "the rib height written")
            verify(TestFiles.write(url, text.replace(/^(supportWidth +)(.*)$/m, "$1" + "180")), "the file written")
            var message = contentNamed(p, "adjustmentsMessage")
            p.acceptLoad(url)
            wait(100)
            var told = message.visible ? message.informativeText : ""
            message.close()
            compare(told, "", "the load's message")
            compare(p.connectorSettings.profileDist, 150)
            compare(p.geometry.suppWidth, 180)
            verify(!p.unsaved, "nothing changed")
            verify(p.writeTextFile(url), "the page wrote the file again")
            verify(/^supportWidth +180$/m.test(TestFiles.read(url)), "the width written unchanged")
            TestFiles.remove(url)
        }
    }
}
