import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../components"
import "../settings"

// What every page of the main window offers the menu bar: its short key,
// which tool-bar buttons it wants, and its columns, which scroll sideways
// one at a time with the two navigation buttons.
Page {
    id: root

    property string basename
    property bool withLanguagesButton: false
    property bool withTextFileIO: false
    property bool withCalculate: false
    property bool withReport: false
    property bool withSaveDefaults: false
    property PageContent content: null
    property var columnWidths: []
    property alias errorMessage: errorMessage

    readonly property int spacing_: DesignSettings.page.columns.spacing
    readonly property int margin_: DesignSettings.page.columns.margin
    readonly property real scroll_: content ? content.contentX : 0
    readonly property real total_: sum_(columnWidths)

    signal back()
    signal next()

    function refreshView() {
        console.log("Empty 'refreshView'!")
    }

    function sum_(widths) {
        var total = 0
        for (var i = 0; i < widths.length; ++i)
            total += widths[i]
        return total
    }

    function updateContentWidth_() {
        if (content && columnWidths.length > 0)
            content.contentWidth = total_ + spacing_ * (columnWidths.length - 1)
    }

    function backPosition_() {
        var start = 0
        for (var i = 0; i < columnWidths.length; ++i) {
            if (start + columnWidths[i] + spacing_ >= scroll_)
                break
            start += columnWidths[i] + spacing_
        }
        return start
    }

    function nextPosition_() {
        var reached = 0
        for (var i = 0; i < columnWidths.length; ++i) {
            reached += columnWidths[i]
            if (reached > scroll_)
                break
        }
        var inner = width - 2 * margin_ - spacing_
        return total_ - reached >= inner ? reached : total_ - inner
    }

    onColumnWidthsChanged: updateContentWidth_()
    onContentChanged: updateContentWidth_()
    onBack: if (content) content.contentX = backPosition_()
    onNext: if (content) content.contentX = nextPosition_()

    ErrorMessage {
        id: errorMessage
    }

    PageNavigationButton {
        objectName: "backButton"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: DesignSettings.page.navButton.width
        height: DesignSettings.page.navButton.height
        normalColor: DesignSettings.page.navButton.color
        hoverColor: DesignSettings.page.navButton.hoverColor
        source: "/images/Previous.svg"
        visible: root.scroll_ > 0
        z: 1
        onClicked: root.back()
    }

    PageNavigationButton {
        objectName: "nextButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: DesignSettings.page.navButton.width
        height: DesignSettings.page.navButton.height
        normalColor: DesignSettings.page.navButton.color
        hoverColor: DesignSettings.page.navButton.hoverColor
        source: "/images/Next.svg"
        visible: root.scroll_ < root.total_ - root.width + 2 * root.margin_ + root.spacing_
        z: 1
        onClicked: root.next()
    }
}
