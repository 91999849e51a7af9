import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import MORVANE.Qml 1.0
import MORVANE.Reports 1.0
import "../components/controls"
import "../components/layout"
import "../components/dialogs"
import "../settings"

// What every page of the main window offers the menu bar: its short key,
// which tool-bar buttons it wants, and its columns, which scroll sideways
// one at a time with the two navigation buttons, freely with a sideways
// wheel or touchpad, and to a column that the Tab key moves the focus into.
Page {
    id: root

    property string basename
    property bool withLanguagesButton: false
    property bool withTextFileIO: false
    property bool withCalculate: false
    property bool withReport: false
    property bool withSaveDefaults: false
    property PageContent content: null
    // The widths of the content's columns, left to right, however and
    // whenever the page sets them; the content is exactly as wide as they are.
    property var columnWidths: []
    property alias errorMessage: errorMessage

    readonly property int spacing_: DesignSettings.page.columns.spacing
    // How far one notch of a sideways wheel moves the page.
    readonly property int wheelStep_: 100
    readonly property real scroll_: content ? content.contentX : 0
    // A hidden column has the width 0: like the Row that lays the columns
    // out, it then takes neither room nor spacing.
    readonly property var starts_: startsOf_(columnWidths)
    readonly property real contentWidth_: starts_.length > 0 ? starts_[starts_.length - 1] - spacing_ : 0
    readonly property real lastScroll_: content ? Math.max(contentWidth_ - content.width, 0) : 0

    signal back()
    signal next()

    function refreshView() {
        console.log("Empty 'refreshView'!")
    }

    // Where each shown column begins, and after them where the next one would.
    function startsOf_(widths) {
        var starts = []
        var start = 0
        for (var i = 0; i < widths.length; ++i) {
            if (widths[i] > 0) {
                starts.push(start)
                start += widths[i] + spacing_
            }
        }
        if (starts.length > 0)
            starts.push(start)
        return starts
    }

    function scrollTo_(x) {
        content.contentX = Math.min(Math.max(x, 0), lastScroll_)
    }

    // A wheel turn or touchpad swipe: true when it went sideways and moved the page.
    function wheelSideways_(wheel) {
        var pixels = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
        var delta = pixels ? wheel.pixelDelta : wheel.angleDelta
        if (!content || Math.abs(delta.x) <= Math.abs(delta.y))
            return false
        content.gliding = false
        scrollTo_(scroll_ - (pixels ? delta.x : delta.x / 120 * wheelStep_))
        content.gliding = true
        return true
    }

    // The start of the last column that begins left of the view.
    function backPosition_() {
        var target = 0
        for (var i = 0; i < starts_.length - 1; ++i) {
            if (starts_[i] < scroll_ - 0.5)
                target = starts_[i]
        }
        return target
    }

    // The start of the first column that begins right of the view's left
    // edge, or as far as the last column's right edge lets the view go.
    function nextPosition_() {
        for (var i = 0; i < starts_.length - 1; ++i) {
            if (starts_[i] > scroll_ + 0.5)
                return starts_[i]
        }
        return lastScroll_
    }

    function columnStartAt_(x) {
        var start = 0
        for (var i = 0; i < starts_.length - 1; ++i) {
            if (starts_[i] <= x)
                start = starts_[i]
        }
        return start
    }

    function holds_(item) {
        for (var up = item; up; up = up.parent) {
            if (up === content.contentItem)
                return true
        }
        return false
    }

    // A field that Tab moves the focus into while it lies wholly outside the
    // view brings its column into view. One that shows at least in part, as
    // every field that a click reaches does, leaves the view where it is.
    function showFocusItem_(item) {
        if (!content || !item || !visible || !holds_(item))
            return
        var left = item.mapToItem(content.contentItem, 0, 0).x
        var right = left + item.width
        if (right > scroll_ && left < scroll_ + content.width)
            return
        var target = columnStartAt_(left)
        if (right > target + content.width)
            target = right - content.width
        scrollTo_(target)
    }

    onBack: if (content) scrollTo_(backPosition_())
    onNext: if (content) scrollTo_(nextPosition_())

    Binding {
        target: root.content
        property: "contentWidth"
        value: root.contentWidth_
    }

    Connections {
        target: root.Window.window

        function onActiveFocusItemChanged() {
            root.showFocusItem_(root.Window.window.activeFocusItem)
        }
    }

    ErrorMessage {
        id: errorMessage
        owner: root
    }

    // The columns' scroll views keep every wheel turn over them; this area
    // takes the sideways ones first and leaves the others to them.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        z: 1
        onWheel: wheel.accepted = root.wheelSideways_(wheel)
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
        visible: root.scroll_ > 0.5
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
        visible: root.scroll_ < root.lastScroll_ - 0.5
        z: 1
        onClicked: root.next()
    }
}
