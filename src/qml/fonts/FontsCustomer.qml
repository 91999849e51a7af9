import QtQuick 2.12

// The edition's font files for the QML side, grouped by weight. The program
// entry registers the same files with the application's font database.
QtObject {
    id: root

    readonly property QtObject bold: QtObject {
        readonly property FontLoader normal: FontLoader { source: "qrc:/fonts/Rubik-Bold.ttf" }
        readonly property FontLoader italic: FontLoader { source: "qrc:/fonts/Rubik-BoldItalic.ttf" }
    }

    readonly property QtObject medium: QtObject {
        readonly property FontLoader normal: FontLoader { source: "qrc:/fonts/Rubik-Medium.ttf" }
        readonly property FontLoader italic: FontLoader { source: "qrc:/fonts/Rubik-MediumItalic.ttf" }
    }
}
