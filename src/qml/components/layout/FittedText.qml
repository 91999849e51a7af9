import QtQuick 2.12

// Rich text in a column of fixed width: a text too long for it wraps onto
// as many as allowedLines lines at the normal size, and only a text that does
// not fit them is drawn on one line with a smaller font, down to 60 % of the
// normal size, instead of running into the next column.
Text {
    id: root

    property int allowedLines: 1
    readonly property bool wrapsWhole: allowedLines > 1 && wrapped.lineCount <= allowedLines

    textFormat: Text.RichText
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrapsWhole ? Text.WordWrap : Text.NoWrap
    lineHeight: wrapsWhole && wrapped.lineCount > 1 ? 0.85 : 1.0
    font.pixelSize: wrapsWhole
        ? measure.fontInfo.pixelSize
        : Math.floor(measure.fontInfo.pixelSize
                     * Math.max(0.6, Math.min(1.0, width / Math.max(1, measure.implicitWidth))))

    // The same text at the normal size, only measured.
    Text {
        id: measure

        visible: false
        text: root.text
        textFormat: Text.RichText
        font.family: root.font.family
        font.weight: root.font.weight
    }

    // The same text wrapped at the normal size in the column's width.
    Text {
        id: wrapped

        visible: false
        width: root.width
        text: root.text
        textFormat: Text.RichText
        wrapMode: Text.WordWrap
        font.family: root.font.family
        font.weight: root.font.weight
    }
}
