import QtQuick 2.12
import QtQml 2.15
import QtQuick.Controls 2.12
import MORVANE.Qml 1.0
import "../../settings"
import "../../js/numeric.js" as Numeric
import "../layout"

// Whole-number input: the plain number without group separators, a typed
// number rounded to valueStep. With decimals the whole numbers count units
// of the last decimal of the value the box shows (value / factor). A frame
// shows the focus, or that a drawing points at this value (otherFocus).
SpinBox {
    id: root

    property bool otherFocus: false
    // The spacing of the whole numbers a typed number is rounded to; below
    // 1 (no step) the box rounds to whole numbers all the same.
    property int valueStep: 1
    property int decimals: 0
    readonly property real factor: Math.pow(10, decimals)
    // The labelled line of the box. While its page reads a file such a box
    // keeps what the file gave: its own value, beyond its limits, or, where
    // givenByLine, the value the line hands over with fileGave. When the
    // reading ends and the limits hold again, a value the box had to clamp is
    // noted for the user on the line and reported by fileValueClamped (its
    // own value also as modified), so that the data takes what the box shows.
    property Item line: null
    // The line keeps a value of its own, which may lie beyond the whole
    // numbers of the box: the box's limits stay while a file is read.
    property bool givenByLine: false
    // The file's value in the numbers the box shows (value / factor).
    property var fileValue_: undefined
    // Says beside the box why a typed text was not taken as it stood.
    readonly property alias notice: notice

    // A file's value was beyond the limits; used (value / factor) is shown instead.
    signal fileValueClamped(real used)

    // Writes the value's text over what was typed. The spin box clamps and
    // rounds what it reads, so the value may stay as it was (a second entry
    // beyond the same limit, or 12 rounded back to 10): the text must show
    // that value again and not the typed one.
    function refreshText() {
        contentItem.text = Qt.binding(function() { return root.textFromValue(root.value, root.locale) })
    }

    // A number of the box's values written as the box writes it; a huge one
    // (a file's, beyond the whole numbers of the box) in exponent form.
    function valueText(number) {
        if (Math.abs(number) >= 1e12)
            return Number(number).toLocaleString(locale, "g", 6)
        return Numeric.editText(number, decimals, locale)
    }

    // The whole number the box takes for a typed number (a value, not yet
    // scaled by factor), with the note beside the box wherever it takes
    // another one than typed: rounded to the nearest multiple of the step,
    // then held within the limits. A negative number where none is allowed
    // keeps the value: the sign is never dropped.
    function taken(number) {
        var low = Math.min(from, to)
        if (number < 0 && low >= 0) {
            notice.refused()
            return value
        }
        var units = number * factor
        var step = Math.max(valueStep, 1)
        var rounded = Numeric.roundToStep(units, step)
        var held = Math.min(Math.max(rounded, low), Math.max(from, to))
        if (held !== rounded)
            notice.limited(textFromValue(held, locale))
        else if (Numeric.offStep(units, step))
            notice.rounded(textFromValue(held, locale))
        else
            notice.hide()
        return held
    }

    // The line's value given, which a file being read into its page sets.
    function fileGave(given) {
        if (LoadAdjustments.readsInto(root))
            fileValue_ = given
    }

    // Where the file's value lies beyond the limits, the load message of the
    // page lists for the line that the value shown is taken instead.
    function noteFileValue_() {
        var given = fileValue_
        fileValue_ = undefined
        var used = value / factor
        if (given === undefined || (given >= from / factor && given <= to / factor))
            return
        LoadAdjustments.note(line, valueText(given), valueText(used))
        fileValueClamped(used)
        if (!givenByLine)
            valueModified()
    }

    // A text that is not read as one number keeps the value.
    function refused(typed, reading) {
        notice.explain(typed, reading)
        return value
    }

    locale: Numeric.interfaceLocale(AppSettings.language.name)
    editable: true
    focusPolicy: Qt.StrongFocus
    wheelEnabled: DesignSettings.page.spinBox.wheel
    padding: 0
    leftPadding: down.indicator.width
    rightPadding: 29

    textFromValue: function(value, locale) {
        return valueText(value / factor)
    }
    // A text that is not read as one number keeps the value rather than
    // becoming 0.
    valueFromText: function(text, locale) {
        refreshText()
        var reading = Numeric.read(text)
        if (reading.refusal !== undefined)
            return refused(text, reading)
        return taken(reading.value)
    }

    // No validator: one stops taking keys once the text could no longer be
    // valid, which drops digits past the maximum without a word. The typed
    // text is read whole and answered when it is refused or limited.
    contentItem: TextInput {
        text: root.textFromValue(root.value, root.locale)
        font: root.font
        color: DesignSettings.page.colors.text
        selectionColor: DesignSettings.page.colors.select
        selectedTextColor: "white"
        horizontalAlignment: Qt.AlignRight
        verticalAlignment: Qt.AlignVCenter
        opacity: root.enabled ? 1.0 : 0.3
        readOnly: !root.editable
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true

        onActiveFocusChanged: {
            if (activeFocus)
                selectAll()
        }
    }

    Binding {
        target: root
        property: "from"
        value: -2147483648
        when: root.line !== null && !root.givenByLine && LoadAdjustments.readsInto(root)
        restoreMode: Binding.RestoreBindingOrValue
    }

    Binding {
        target: root
        property: "to"
        value: 2147483647
        when: root.line !== null && !root.givenByLine && LoadAdjustments.readsInto(root)
        restoreMode: Binding.RestoreBindingOrValue
    }

    Connections {
        target: root.line !== null ? LoadAdjustments : null

        function onEnding() {
            if (!root.givenByLine)
                root.fileValue_ = root.value / root.factor
        }

        function onEnded() {
            root.noteFileValue_()
        }
    }

    InputNotice {
        id: notice

        parent: root
        minimumText: root.textFromValue(Math.min(root.from, root.to), root.locale)
        maximumText: root.textFromValue(Math.max(root.from, root.to), root.locale)
        step: Math.max(root.valueStep, 1) / root.factor
    }

    up.indicator: StepIndicator {
        x: root.width - width
        height: root.height
        pressed: root.up.pressed
        active: root.enabled
        plus: true
    }
    down.indicator: StepIndicator {
        height: root.height
        pressed: root.down.pressed
        active: root.enabled
        plus: false
    }

    background: Rectangle {
        color: DesignSettings.page.spinBox.bg

        Rectangle {
            x: root.down.indicator.width
            width: root.width - root.down.indicator.width - root.up.indicator.width
            height: root.height
            color: "transparent"
            visible: root.activeFocus || root.otherFocus
            border.width: root.activeFocus ? 2 : 1
            border.color: root.activeFocus ? DesignSettings.page.colors.focus : DesignSettings.page.colors.otherFocus
        }
    }

    component StepIndicator: Rectangle {
        property bool pressed
        property bool active
        property bool plus

        width: 25
        color: pressed ? DesignSettings.page.colors.pressed : "transparent"

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 3
            height: 2
            color: parent.active ? DesignSettings.page.colors.text : DesignSettings.page.colors.pressed
        }
        Rectangle {
            anchors.centerIn: parent
            visible: parent.plus
            width: 2
            height: parent.width / 3
            color: parent.active ? DesignSettings.page.colors.text : DesignSettings.page.colors.pressed
        }
    }
}
