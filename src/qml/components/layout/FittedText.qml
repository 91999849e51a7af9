import QtQuick 2.12

// Rich text in a column of fixed width: a text too long for it wraps onto
// as many as allowedLines lines at the normal size where its length leaves
// room for the breaks between words, and any other is drawn on one line with
// a smaller font, down to 60 % of the normal size, instead of running into
// the next column.
Text {
    id: root

    property int allowedLines: 1
    readonly property bool wraps: allowedLines > 1 && measure.implicitWidth > width
                                  && measure.implicitWidth <= 0.85 * allowedLines * width

    textFormat: Text.RichText
    verticalAlignment: Text.AlignVCenter
    wrapMode: wraps ? Text.WordWrap : Text.NoWrap
    lineHeight: wraps ? 0.85 : 1.0
    font.pixelSize: wraps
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
}
