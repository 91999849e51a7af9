import QtQuick 2.12
import "../../settings"

// An explanatory note under the input lines.
Text {
    width: DesignSettings.page.spinBox.width
    font.pixelSize: 12
    color: "#606060"
    textFormat: Text.RichText
    wrapMode: Text.WordWrap
}
