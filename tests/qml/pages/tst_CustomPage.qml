import QtQuick 2.12
import QtTest 1.2
import "qrc:/pages"
import "qrc:/components/layout"
import QuarixTest 1.0
import "../components/Find.js" as Find

Item {
    id: root

    width: 1000
    height: 600

    // Columns as the pages have them: the page hands their widths over
    // either as it is created or once it is complete; a hidden column has
    // the width 0.
    Component {
        id: pageComponent

        CustomPage {
            id: page

            property var widths: []
            property bool widthsOnCompletion: false

            width: 1000
            height: 600
            columnWidths: widthsOnCompletion ? [] : widths
            content: pageContent
            Component.onCompleted: {
                if (widthsOnCompletion)
                    columnWidths = widths
            }

            PageContent {
                id: pageContent

                Row {
                    spacing: 20
                    Repeater {
                        model: page.widths
                        Rectangle { width: modelData; height: 100; color: "lightgrey"; visible: modelData > 0 }
                    }
                }
            }
        }
    }

    TestCase {
        name: "CustomPage"
        when: windowShown

        function createPage(widths, onCompletion) {
            var page = createTemporaryObject(pageComponent, root, { widths: widths, widthsOnCompletion: onCompletion })
            verify(page, "the page made")
            return page
        }

        function button(page, name) {
            return Find.item(page, function(child) { return child.objectName === name })
        }

        function clickAndSettle(page, name, expected) {
            var b = button(page, name)
            verify(b.visible, name + " visible before its click")
            mouseClick(b)
            tryCompare(page.content, "contentX", expected, 5000)
        }

        function test_contentWidthFollowsTheColumns_data() {
            return [
                { tag: "as created", widths: [550, 600, 600], onCompletion: false, contentWidth: 1790 },
                { tag: "on completion", widths: [550, 600, 600], onCompletion: true, contentWidth: 1790 },
                { tag: "hidden column", widths: [550, 0, 600], onCompletion: true, contentWidth: 1170 },
                { tag: "one column", widths: [1000], onCompletion: true, contentWidth: 1000 },
                { tag: "no column", widths: [], onCompletion: true, contentWidth: 0 }
            ]
        }

        function test_contentWidthFollowsTheColumns(data) {
            var page = createPage(data.widths, data.onCompletion)
            compare(page.content.contentWidth, data.contentWidth)
            compare(page.content.contentWidth, page.content.contentItem.childrenRect.width)
            page.columnWidths = [300, 300]
            compare(page.content.contentWidth, 620)
        }

        // Each tab goes to the start of a column, the right one no further
        // than the last column's right edge at the view's right edge.
        function test_columnNavigation_data() {
            return [
                { tag: "three columns", widths: [550, 600, 600], stops: [570, 830] },
                { tag: "hidden middle column", widths: [550, 0, 600], stops: [210] },
                { tag: "wide columns", widths: [1200, 1200], stops: [1220, 1460] }
            ]
        }

        function test_columnNavigation(data) {
            var page = createPage(data.widths, true)
            verify(!button(page, "backButton").visible, "no back button")
            for (var i = 0; i < data.stops.length; ++i) {
                clickAndSettle(page, "nextButton", data.stops[i])
                verify(button(page, "backButton").visible, "the back button shows")
            }
            verify(!button(page, "nextButton").visible, "no next button")
            compare(page.content.contentX + page.content.width, page.content.contentWidth)
            for (i = data.stops.length - 2; i >= -1; --i)
                clickAndSettle(page, "backButton", i >= 0 ? data.stops[i] : 0)
            verify(!button(page, "backButton").visible, "no back button")
            verify(button(page, "nextButton").visible, "the next button shows")
        }

        // A page no wider than its window shows no tab.
        function test_noTabsWithoutMoreToShow_data() {
            return [{ tag: "one column as wide as the view", widths: [960] }, { tag: "narrow", widths: [400, 400] }]
        }

        function test_noTabsWithoutMoreToShow(data) {
            var page = createPage(data.widths, true)
            verify(!button(page, "nextButton").visible, "no next button")
            verify(!button(page, "backButton").visible, "no back button")
        }

        function test_defaultRefreshViewLogs() {
            var page = createPage([], false)
            ConsoleLog.clear()
            page.refreshView()
            compare(ConsoleLog.lines, ["Empty 'refreshView'!"])
        }
    }
}
