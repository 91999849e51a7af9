import QtQuick 2.12
import QtTest 1.2
import "qrc:/pages"
import "qrc:/components"
import QuarixTest 1.0
import "../components/Find.js" as Find

Item {
    id: root

    width: 1000
    height: 600

    CustomPage {
        id: page

        width: 1000
        height: 600
        columnWidths: [550, 600, 600]
        content: pageContent

        PageContent {
            id: pageContent
            Row {
                spacing: 20
                Repeater {
                    model: page.columnWidths
                    Rectangle { width: modelData; height: 100; color: "lightgrey" }
                }
            }
        }
    }

    TestCase {
        name: "CustomPage"
        when: windowShown

        function button(name) {
            return Find.item(page, function(child) { return child.objectName === name })
        }

        function clickAndSettle(name, expected) {
            var b = button(name)
            verify(b.visible, name + " visible before its click")
            mouseClick(b)
            tryCompare(pageContent, "contentX", expected, 5000)
        }

        function test_columnNavigation() {
            compare(pageContent.contentWidth, 1790)
            verify(!button("backButton").visible)
            clickAndSettle("nextButton", 550)
            verify(button("backButton").visible)
            clickAndSettle("nextButton", 810)
            verify(!button("nextButton").visible)
            clickAndSettle("backButton", 570)
            clickAndSettle("backButton", 0)
            verify(!button("backButton").visible)
            verify(button("nextButton").visible)
        }

        function test_defaultRefreshViewLogs() {
            ConsoleLog.clear()
            page.refreshView()
            compare(ConsoleLog.lines, ["Empty 'refreshView'!"])
        }
    }
}
