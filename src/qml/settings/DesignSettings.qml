pragma Singleton
import QtQuick 2.12
import "../fonts"

// Sizes (pixels), colours and fonts of the windows, pages and input lines.
QtObject {
    id: root

    readonly property QtObject mainWindow: QtObject {
        readonly property int width: 1200
        readonly property int height: 800
        readonly property int minimumWidth: 640
        readonly property int minimumHeight: 620
    }

    readonly property QtObject menuBar: QtObject {
        readonly property int height: 50
        readonly property int spacing: 10
        readonly property font font: Fonts.toolBarLabel
        readonly property real fontSize: font.pointSize
        readonly property font buttonFont: Fonts.toolBarButton
        readonly property real buttonFontSize: buttonFont.pointSize
        readonly property color color: SettingsCustomer.menu.color
        readonly property color hoverColor: Qt.lighter(color, 1.2)
    }

    readonly property QtObject drawer: QtObject {
        readonly property color backgroundColor: SettingsCustomer.color
        readonly property color color: SettingsCustomer.color
        readonly property int width: 256
        readonly property int buttonHeight: 50
        readonly property int leftMargin: 10
        readonly property real fontSize: Fonts.drawerButton.pointSize
        readonly property color fontColor: "white"
        readonly property int markerWidth: 8
        readonly property color markerColor: "white"
        readonly property color hoverColor: Qt.lighter(color, 1.2)
        readonly property color sectionBackgroundColor: color
        readonly property color sectionColor: Qt.lighter(sectionBackgroundColor, 2.0)
    }

    readonly property QtObject page: QtObject {
        id: page

        readonly property QtObject columns: QtObject {
            readonly property int width: 550
            readonly property int margin: 20
            readonly property int spacing: 20
            readonly property real opacity: 1.0
            readonly property real deactivatedOpacity: 0.4
            readonly property int settingsWidth: 500
            readonly property int drawingsWidth: 600
            readonly property int resultsWidth: 640
            readonly property int sketchesWidth: 500
            readonly property int layoutDrawingWidth: 800
            readonly property int padding: 10
            readonly property int scrollBarSpace: 50
        }

        readonly property QtObject blocks: QtObject {
            readonly property int spacing: 10
        }

        readonly property QtObject colors: QtObject {
            readonly property color checked: "black"
            readonly property color controlBackground: "#e0e0e0"
            readonly property color controlFrame: "#bebebe"
            readonly property color clickable: "blue"
            readonly property color focus: "#0066ff"
            readonly property color hovered: "#ff4000"
            readonly property color inactive: "#e0e0e0"
            readonly property color invalid: "red"
            readonly property color otherFocus: "#ff8000"
            readonly property color pressed: "#a0a0a0"
            readonly property color select: "#ff8000"
            readonly property color text: "black"
        }

        readonly property QtObject navButton: QtObject {
            readonly property int width: page.columns.margin * 0.8
            readonly property int height: 100
            readonly property color color: SettingsCustomer.color
            readonly property color hoverColor: Qt.lighter(color, 1.2)
        }

        readonly property QtObject comboBox: QtObject {
            readonly property int width: 475
            readonly property int height: 25
            readonly property int widthPrefix: 25
            readonly property int widthSuffix: 66
            readonly property int widthName: 240
        }

        readonly property QtObject checkBox: QtObject {
            readonly property int width: 475
            readonly property int height: 25
            // The name column and the prefix of a combo-box line together.
            readonly property int widthPrefix: page.comboBox.widthName + page.comboBox.widthPrefix
        }

        readonly property QtObject spinBox: QtObject {
            readonly property int width: 475
            readonly property int height: 25
            readonly property int widthPrefix: 25
            readonly property int widthSuffix: 66
            readonly property int widthName: 240
            readonly property bool wheel: false
            readonly property color bg: page.colors.controlBackground
        }

        readonly property QtObject textBox: QtObject {
            readonly property int width: 475
            readonly property int height: 28
            readonly property int widthPrefix: 25
            readonly property int widthSuffix: 66
            readonly property int widthName: 240
        }

        readonly property QtObject modifText: QtObject {
            readonly property int prefixWidth: 15
        }
    }
}
