import QtQuick 2.12
import QtQuick.Controls 2.12
import MORVANE.Qml 1.0
import "../../settings"
import "../../js/numeric.js" as Numeric
import "../layout"

// A dimension written on a drawing that the user can change in place: a
// click opens an input field over it. changed reports the typed number,
// rounded to decimals places and to valueStep (0: no step), only for input
// within minimum..maximum; a number that this rounds is taken with a note
// beside the dimension.
Rectangle {
    id: root

    property real value: 0
    property real valueStep: 0
    property bool otherFocus: false
    property string prefix: ""
    property int prefixWidth: DesignSettings.page.modifText.prefixWidth
    property real minimum: -Infinity
    property real maximum: Infinity
    property int decimals: 0
    readonly property alias poppedUp: popup.opened
    // Says beside the input why a typed text was refused.
    readonly property alias notice: notice

    signal changed(real val)

    // The value as the plan shows it and the field takes it: without group
    // separator, as every editable box, so that the shown text typed back
    // gives the same value in every interface language.
    function shown_(num) {
        return Numeric.editText(num, decimals, Numeric.interfaceLocale(AppSettings.language.name))
    }

    // Once the field is gone, a note stands below the dimension as it is
    // drawn, turned or not.
    function placeNoteBelow_() {
        var corners = [[0, 0], [width, 0], [0, height], [width, height]].map(function(corner) {
            return mapToItem(parent, corner[0], corner[1])
        })
        notice.parent = parent
        notice.x = Math.min.apply(null, corners.map(function(point) { return point.x }))
        notice.y = Math.max.apply(null, corners.map(function(point) { return point.y })) + 3
    }

    width: row.width
    height: DrawingSettings.measureLine.inputHeight
    z: 1
    color: "transparent"

    ValueLabel {
        id: row

        prefix: root.prefix
        prefixWidth: root.prefixWidth
        text: root.shown_(root.value)
        highlighted: mouseArea.containsMouse || root.otherFocus
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: popup.open()
    }

    Popup {
        id: popup

        width: 65
        height: 25
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        onOpened: {
            notice.hide()
            notice.parent = popup.contentItem
            notice.x = NaN
            notice.y = popup.height + 3
            field.text = row.text
            field.forceActiveFocus()
            field.selectAll()
        }

        Row {
            anchors.fill: parent

            Text {
                width: root.prefixWidth
                height: parent.height
                text: root.prefix
                textFormat: Text.RichText
                font.pixelSize: 11
                verticalAlignment: Text.AlignVCenter
            }

            TextField {
                id: field

                width: parent.width - root.prefixWidth
                height: parent.height
                padding: 2
                font.pixelSize: 11
                horizontalAlignment: Text.AlignRight
                selectByMouse: true
                color: taken(Numeric.read(text)) ? DesignSettings.page.colors.text : DesignSettings.page.colors.invalid

                function taken(reading) {
                    return reading.refusal === undefined && reading.value >= root.minimum && reading.value <= root.maximum
                }

                // Enter takes a number within the limits; else the note says
                // why not and that the value stays. A minus is typed as any
                // other key: dropping it would turn -4 into 4.
                function accept() {
                    var reading = Numeric.read(text)
                    if (reading.refusal !== undefined) {
                        notice.explain(text, reading)
                        return
                    }
                    if (!taken(reading)) {
                        notice.refused()
                        return
                    }
                    var factor = Math.pow(10, root.decimals)
                    var digits = Numeric.roundToDigit(reading.value, factor)
                    var used = Numeric.roundToStep(digits, root.valueStep)
                    var rounded = Numeric.offStep(reading.value * factor, 1) || Numeric.offStep(digits, root.valueStep)
                    root.changed(used)
                    popup.close()
                    if (rounded) {
                        root.placeNoteBelow_()
                        notice.rounded(root.shown_(used))
                    } else {
                        notice.hide()
                    }
                }

                Keys.onReturnPressed: accept()
                Keys.onEnterPressed: accept()
            }
        }

        InputNotice {
            id: notice

            minimumText: root.shown_(root.minimum)
            maximumText: root.shown_(root.maximum)
            step: root.valueStep !== 0 ? root.valueStep : 1 / Math.pow(10, root.decimals)
        }
    }
}
