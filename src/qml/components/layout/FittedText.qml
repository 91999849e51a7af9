import QtQuick 2.12

// Rich text in a column of fixed width: a text too long for it is drawn with
// a smaller font, down to 60 % of the normal size, instead of running into
// the next column.
Text {
    id: root

    textFormat: Text.RichText
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Math.floor(measure.fontInfo.pixelSize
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
