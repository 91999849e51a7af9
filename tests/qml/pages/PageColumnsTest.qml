import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "../components/Find.js" as Find
import ".."

// Every page as the main window creates it, at the window sizes users have:
// the content is as wide as its columns, the edge tabs reach every column,
// and a click into a column that a tab scrolled into view works there and
// leaves the view where it is.
Item {
    id: root

    UserTestCase {
        id: test

        name: "PageColumns"
        when: windowShown

        readonly property var sizes: [{ tag: "1024 x 700", width: 1024, height: 700 },
                                      { tag: "1200 x 800", width: 1200, height: 800 },
                                      { tag: "1600 x 1000", width: 1600, height: 1000 }]
        readonly property var modelPages: [{ tag: "Rechteckbalkon", index: 1 }, { tag: "Loggia", index: 2 },
                                           { tag: "Außeneckbalkon", index: 3 }, { tag: "Inneneckbalkon", index: 4 },
                                           { tag: "Schnittkrafteingabe", index: 5 },
                                           { tag: "Schnittkrafteingabe 3D", index: 6 }, { tag: "Attika", index: 7 }]
        property var window: null

        function stack() {
            return named(window.contentItem, "pageStack")
        }

        // The page shown at index of the stack; the stack's Repeater takes none.
        function pageAt(index) {
            var loaders = []
            for (var i = 0; i < stack().children.length; ++i) {
                if (stack().children[i].item !== undefined)
                    loaders.push(stack().children[i])
            }
            return loaders[index].item
        }

        function show(index, size) {
            window.width = size.width
            window.height = size.height
            stack().currentIndex = index
            var page = pageAt(index)
            tryCompare(page, "width", size.width)
            waitForFrame(page, 500)
            return page
        }

        function button(page, name) {
            return named(page, name)
        }

        // Until the view has stood still for a while; a view still moving
        // after five seconds fails the test instead of holding up the run.
        function settle(page) {
            var content = page.content
            var still = 0
            for (var rounds = 0; still < 4; ++rounds) {
                verify(rounds < 100, "the view stands still within 5 s")
                var before = content.contentX
                wait(50)
                still = content.contentX === before && !content.moving ? still + 1 : 0
            }
        }

        function nextTab(page) {
            var next = button(page, "nextButton")
            verify(next.visible, "the right tab shows")
            mouseClick(next)
            settle(page)
        }

        function backTab(page) {
            var back = button(page, "backButton")
            verify(back.visible, "the left tab shows")
            mouseClick(back)
            settle(page)
        }

        function toLastColumn(page) {
            for (var clicks = 0; button(page, "nextButton").visible; ++clicks) {
                verify(clicks < 10, "the right tab ends")
                nextTab(page)
            }
        }

        function inView(page, item) {
            var left = item.mapToItem(page.content.contentItem, 0, 0).x
            var x = page.content.contentX
            return left >= x - 0.5 && left + item.width <= x + page.content.width + 0.5
        }

        // The flickable of item's column, which scrolls it up and down.
        function columnOf(page, item) {
            var up = item
            while (up.parent.parent !== page.content.contentItem)
                up = up.parent
            return up.contentItem
        }

        // From the last column leftwards until item shows whole, then down
        // its column until item shows there too.
        function bringIntoView(page, item) {
            toLastColumn(page)
            for (var clicks = 0; !inView(page, item); ++clicks) {
                verify(clicks < 10, item + " comes into view")
                backTab(page)
            }
            var column = columnOf(page, item)
            var bottom = item.mapToItem(column.contentItem, 0, item.height).y
            if (bottom > column.contentY + column.height)
                column.contentY = bottom + 20 - column.height
        }

        function initTestCase() {
            var language = Catalogue.languageOfTheRun()
            if (language !== "")
                verify(Catalogue.install(language), language)
            AppSettings.set("AppSettings", "updateURL", "http://127.0.0.1:9/")
            var component = Qt.createComponent("qrc:/MainWindow.qml")
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            window.visible = true
            verify(waitForRendering(window.contentItem), "the window drawn")
        }

        function cleanupTestCase() {
            window.destroy()
            Catalogue.remove()
        }

        // Runs first, while only the start page has shown: the others are as
        // large as the stack, their columns stand where they will show, so
        // that their first frame moves nothing under the mouse, and their
        // content is as wide as the columns already.
        function test_0_pagesAreLaidOutBeforeTheyShow() {
            for (var index = 1; index <= 8; ++index) {
                var page = pageAt(index)
                verify(!page.visible, "page " + index + " not shown yet")
                compare(page.width, stack().width, "page " + index)
                compare(page.height, stack().height, "page " + index)
                var row = page.content.contentItem.children[0]
                var x = 0
                for (var i = 0; i < page.columnWidths.length; ++i) {
                    if (page.columnWidths[i] === 0)
                        continue
                    compare(row.children[i].x, x, "page " + index + " column " + i)
                    x += page.columnWidths[i] + row.spacing
                }
                compare(page.content.contentWidth, x - row.spacing, "page " + index)
            }
        }

        function pagesAndSizes() {
            var rows = []
            var pages = [{ tag: "Start", index: 0 }].concat(modelPages).concat([{ tag: "Einstellungen", index: 8 }])
            for (var p = 0; p < pages.length; ++p) {
                for (var s = 0; s < sizes.length; ++s)
                    rows.push({ tag: pages[p].tag + " " + sizes[s].tag, index: pages[p].index, size: sizes[s] })
            }
            return rows
        }

        function test_contentIsAsWideAsItsColumns_data() {
            return pagesAndSizes()
        }

        // The Row lays the columns out; the content must end where it does,
        // and the right tab must bring that end to the view's right edge.
        function test_contentIsAsWideAsItsColumns(row) {
            var page = show(row.index, row.size)
            var content = page.content
            compare(content.contentWidth, content.contentItem.childrenRect.width)
            content.contentX = 0
            settle(page)
            verify(!button(page, "backButton").visible, "no back button")
            toLastColumn(page)
            compare(content.contentX, Math.max(content.contentWidth - content.width, 0))
            mouseClick(content, content.width / 2, content.height - 5)
            settle(page)
            compare(content.contentX, Math.max(content.contentWidth - content.width, 0))
            content.contentX = 0
            settle(page)
        }

        // A failed design hides the sketches and the layout of a rectangular
        // balcony: the content ends with the results, and the right tab there.
        function test_hiddenColumnsTakeNoRoom() {
            var page = show(1, sizes[1])
            var content = page.content
            var full = content.contentWidth
            page.calculationFailed = true
            // The Row lays the columns out anew before the next frame.
            tryVerify(function() { return content.contentWidth === content.contentItem.childrenRect.width },
                      5000, content.contentWidth + " for " + content.contentItem.childrenRect.width)
            verify(content.contentWidth < full - 1000, content.contentWidth + " of " + full)
            toLastColumn(page)
            compare(content.contentX, content.contentWidth - content.width)
            page.calculationFailed = false
            compare(content.contentWidth, full)
            content.contentX = 0
            settle(page)
        }

        function test_startAndSettingsPagesHaveNothingToTheirRight_data() {
            return [{ tag: "Start", index: 0 }, { tag: "Einstellungen", index: 8 }]
        }

        function test_startAndSettingsPagesHaveNothingToTheirRight(row) {
            for (var s = 0; s < sizes.length; ++s) {
                var page = show(row.index, sizes[s])
                verify(!button(page, "nextButton").visible, sizes[s].tag)
                compare(page.content.contentX, 0)
            }
        }

        // The list lays its rows out once it is next drawn.
        function firstChoosableRibs(list) {
            var found = null
            tryVerify(function() {
                for (var index = 0; index < list.rows.count && !found; ++index) {
                    var rowItem = named(list.table.contentItem, "row" + index)
                    var ribs = rowItem ? named(rowItem, "ribs") : null
                    if (ribs && ribs.parent.visible && ribs.model.length > 1)
                        found = ribs
                }
                return found !== null
            }, 5000, "a row with a rib choice")
            return found
        }

        // Chooses another entry of box that its open list shows whole, as
        // a user would; returns its index.
        function chooseAnother(box) {
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the choice's list opened")
            var list = box.popup.contentItem
            // The open list takes its place with its first frame.
            waitForRendering(list, 1000)
            var chosen = -1
            tryVerify(function() {
                for (var index = 0; index < box.count && chosen < 0; ++index) {
                    var entry = list.itemAtIndex(index)
                    var top = entry ? entry.mapToItem(window.contentItem, 0, 0).y : -1
                    if (index !== box.currentIndex && top >= 0 && top + entry.height <= window.height)
                        chosen = index
                }
                return chosen >= 0
            }, 5000, "an entry in view")
            mouseClick(list.itemAtIndex(chosen))
            tryVerify(function() { return !box.popup.visible }, 5000, "the choice's list closed")
            return chosen
        }

        function sizesOfUse() {
            var rows = []
            for (var p = 0; p < 4; ++p) {
                for (var s = 0; s < 2; ++s) {
                    rows.push({ tag: modelPages[p].tag + " " + sizes[s].tag, index: modelPages[p].index,
                                size: sizes[s] })
                }
            }
            return rows
        }

        function test_connectorListIsUsableWhereTheTabsLeaveIt_data() {
            return sizesOfUse()
        }

        // The rib count of a calculated balcony, chosen with the mouse in the
        // column the tabs scrolled to.
        function test_connectorListIsUsableWhereTheTabsLeaveIt(row) {
            var page = show(row.index, row.size)
            page.calculate()
            verify(page.computed, "the page is calculated")
            var ribs = firstChoosableRibs(page.connectorList)
            bringIntoView(page, ribs)
            var x = page.content.contentX
            verify(x > 0, "the input lies right of the window's edge")
            var designation = named(ribs.parent.parent.parent.parent, "designation")
            var before = designation.text
            var chosen = chooseAnother(ribs)
            settle(page)
            compare(page.content.contentX, x)
            compare(ribs.currentIndex, chosen)
            verify(designation.text !== before, designation.text)
            // A keyboard choice in the box the mouse gave the focus to.
            var step = chosen + 1 < ribs.count ? 1 : -1
            keyClick(step > 0 ? Qt.Key_Down : Qt.Key_Up)
            settle(page)
            compare(page.content.contentX, x)
            compare(ribs.currentIndex, chosen + step)
            page.content.contentX = 0
            settle(page)
        }

        function test_sectionForceResultsAreUsableWhereTheTabsLeaveThem_data() {
            var rows = []
            for (var p = 4; p < 6; ++p) {
                for (var s = 0; s < 2; ++s) {
                    rows.push({ tag: modelPages[p].tag + " " + sizes[s].tag, index: modelPages[p].index,
                                size: sizes[s] })
                }
            }
            return rows
        }

        // Loads for which each case finds several connectors.
        function load(page) {
            var data = page.kragData || page.konsoleData
            data.useDesignLoads = true
            if (page.kragData) {
                data.setDesignLoad(0, 25.2)
                data.setDesignLoad(1, 18.9)
            } else {
                data.height = 2500
                data.setDesignMoment(2, 10)
            }
        }

        function test_sectionForceResultsAreUsableWhereTheTabsLeaveThem(row) {
            var page = show(row.index, row.size)
            load(page)
            page.calculate()
            verify(page.computed, "the page is calculated")
            var results = Find.item(page.content.contentItem, function(child) {
                return child.exportConnector !== undefined })
            var box = Find.comboBox(results)
            verify(box.count > 1, "connectors to choose from")
            bringIntoView(page, box)
            var x = page.content.contentX
            verify(x > 0, "the input lies right of the window's edge")
            var chosen = chooseAnother(box)
            settle(page)
            compare(page.content.contentX, x)
            compare(box.currentIndex, chosen)
            compare((page.kragData || page.konsoleData).selected, chosen)
            page.content.contentX = 0
            settle(page)
        }

        function test_parapetSketchIsEditableWhereTheTabsLeaveIt_data() {
            return [sizes[0], sizes[1]]
        }

        function test_parapetSketchIsEditableWhereTheTabsLeaveIt(size) {
            var page = show(7, size)
            var input = page.viewBlock.attikaInput
            tryVerify(function() { return input.visible }, 5000, "the parapet's value on the drawing shows")
            bringIntoView(page, input)
            var x = page.content.contentX
            verify(x > 0, "the input lies right of the window's edge")
            mouseClick(input)
            tryVerify(function() { return input.poppedUp }, 5000, "the parapet's field popped up on the drawing")
            var wanted = page.attikaData.attikaThickness + 20
            keySequence("Ctrl+A")
            var typed = String(wanted)
            for (var i = 0; i < typed.length; ++i)
                keyClick(typed.charAt(i))
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !input.poppedUp }, 5000, "the parapet's field on the drawing closed")
            settle(page)
            compare(page.content.contentX, x)
            compare(page.attikaData.attikaThickness, wanted)
            page.content.contentX = 0
            settle(page)
        }
        function test_sidewaysWheelScrollsWithinTheColumns_data() {
            return [{ tag: "Rechteckbalkon", index: 1 }, { tag: "Schnittkrafteingabe", index: 5 }]
        }

        // A sideways wheel or touchpad over a column moves the page, never
        // past its last column.
        function test_sidewaysWheelScrollsWithinTheColumns(row) {
            var page = show(row.index, sizes[1])
            var content = page.content
            content.contentX = 0
            settle(page)
            mouseWheel(content, content.width / 2, content.height / 2, -120, 0)
            tryVerify(function() { return content.contentX > 0 }, 5000, "scrolled right")
            for (var turns = 0; turns < 60; ++turns)
                mouseWheel(content, content.width / 2, content.height / 2, -120, 0)
            settle(page)
            compare(content.contentX, content.contentWidth - content.width)
            mouseWheel(content, content.width / 2, content.height / 2, 120, 0)
            settle(page)
            verify(content.contentX < content.contentWidth - content.width, "the content scrolled short of its end")
            content.contentX = 0
            settle(page)
        }

        function test_tabFocusBringsItsColumnIntoView_data() {
            return [{ tag: "Rechteckbalkon", index: 1 }, { tag: "Außeneckbalkon", index: 3 }]
        }

        function inContent(page, item) {
            for (var up = item; up; up = up.parent) {
                if (up === page.content.contentItem)
                    return true
            }
            return false
        }

        // Tab from the first field onwards: every field it reaches shows,
        // also the connector list's choices beyond the window's right edge.
        function test_tabFocusBringsItsColumnIntoView(row) {
            var page = show(row.index, sizes[0])
            page.calculate()
            verify(page.computed, "the page is calculated")
            var content = page.content
            content.contentX = 0
            settle(page)
            var first = Find.textInput(content.contentItem)
            mouseClick(first)
            tryVerify(function() { return first.activeFocus }, 5000, "the first field holds the keyboard focus")
            var reached = 0
            for (var tabs = 0; tabs < 400 && reached === 0; ++tabs) {
                keyClick(Qt.Key_Tab)
                settle(page)
                var item = window.activeFocusItem
                if (!item || !inContent(page, item))
                    continue
                var left = item.mapToItem(content.contentItem, 0, 0).x
                verify(left + item.width > content.contentX && left < content.contentX + content.width,
                       "field " + tabs + " at " + left + " shows")
                if (left >= content.width)
                    reached = left
            }
            verify(reached > 0, "Tab reached a column beyond the window")
            content.contentX = 0
            settle(page)
        }

        function test_inputColumnLeavesTheViewOnceSlidPast_data() {
            var rows = []
            for (var p = 0; p < modelPages.length; ++p) {
                rows.push({ tag: modelPages[p].tag + " " + sizes[0].tag, index: modelPages[p].index, size: sizes[0] })
                // A large window shows a single connector's page whole.
                if (p < 4)
                    rows.push({ tag: modelPages[p].tag + " " + sizes[2].tag, index: modelPages[p].index,
                                size: sizes[2] })
            }
            return rows
        }

        // The shown items below item, each with its left and right edge in the content.
        function shownItems(page, item, found) {
            for (var i = 0; i < item.children.length; ++i) {
                var child = item.children[i]
                if (!child.visible || child.opacity === 0)
                    continue
                if (child.width > 0 && child.height > 0) {
                    var left = child.mapToItem(page.content.contentItem, 0, 0).x
                    found.push({ item: child, left: left, right: left + child.width })
                }
                shownItems(page, child, found)
            }
            return found
        }

        // Slid to the last column, nothing of the input column, the first,
        // lies within the view: no unit or label of it shows at the
        // window's left edge.
        function test_inputColumnLeavesTheViewOnceSlidPast(row) {
            var page = show(row.index, row.size)
            var content = page.content
            content.contentX = 0
            settle(page)
            // A balcony's results show once calculated; a single connector's
            // page without loads would answer with a message.
            if (row.index <= 4)
                page.calculate()
            toLastColumn(page)
            var first = content.contentItem.children[0].children[0]
            verify(content.contentX >= first.width, "slid past the input column: " + content.contentX)
            var items = shownItems(page, first, [])
            verify(items.length > 20, "the input column's items: " + items.length)
            items.forEach(function(entry) {
                verify(entry.right <= content.contentX + 0.5,
                       entry.item + " " + (entry.item.text || entry.item.objectName) + " reaches from "
                       + entry.left + " to " + entry.right + ", the view begins at " + content.contentX)
            })
            content.contentX = 0
            settle(page)
        }
    }
}
