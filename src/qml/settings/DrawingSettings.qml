pragma Singleton
import QtQuick 2.12

// Styles of the Canvas drawings; lengths in pixels unless a comment says otherwise.
QtObject {
    id: root

    readonly property QtObject tinyFont: QtObject {
        readonly property string name: "8px sans-serif"
        readonly property int height: 8
    }
    readonly property QtObject smallFont: QtObject {
        readonly property string name: "10px sans-serif"
        readonly property int height: 10
    }
    readonly property QtObject largeFont: QtObject {
        readonly property string name: "12px sans-serif"
        readonly property int height: 12
    }
    readonly property QtObject annotationFont: QtObject {
        readonly property string name: "18px sans-serif"
        readonly property int height: 18
    }
    readonly property QtObject reactionsFont: QtObject {
        readonly property string name: "12px sans-serif"
        readonly property int height: 12
    }

    readonly property QtObject plot: QtObject {
        id: plot

        readonly property int width: 800
        readonly property int minHeight: 350
        readonly property int maxHeight: 1300
        readonly property real factorHeight: 1.10
        readonly property real factorWidth: 1.0
        readonly property real fill: 0.80

        readonly property QtObject topView: QtObject {
            readonly property real fill: 0.8
            readonly property real width: 1100
            readonly property real height: width / 1.2
        }
        readonly property QtObject sideView: QtObject {
            readonly property real fill: 0.75
            readonly property real width: plot.width
            readonly property real height: width / 1.2
        }
        readonly property QtObject konsole: QtObject {
            readonly property real fill: 0.72
            readonly property real width: plot.width
            readonly property real height: 700
        }
        readonly property QtObject krag: QtObject {
            readonly property real fill: 0.9
            readonly property real width: plot.width
            readonly property real height: 0.5 * width
        }
        readonly property QtObject arrangement: QtObject {
            readonly property real width: plot.width + 300
            readonly property real height: 450
            readonly property real boundary: 120
            readonly property real legendHeight: 100
        }
    }

    readonly property QtObject boundary: QtObject {
        readonly property QtObject free: QtObject {
            readonly property color color: "black"
            readonly property real lineWidth: 1
            readonly property var dashes: [5, 5]
        }
        readonly property QtObject supported: QtObject {
            readonly property color color: "black"
            readonly property real lineWidth: 1
            readonly property var hatches: [6, 10]
        }
        readonly property QtObject extension: QtObject {
            readonly property color color: "black"
            readonly property real lineWidth: 1
            readonly property var dashes: [5, 10]
        }
    }

    readonly property QtObject measureLine: QtObject {
        readonly property color color: "black"
        readonly property real lineWidth: 1
        readonly property real inputHeight: 20
        readonly property real tipLength: 3
        // Gap between the measured point and the extension line.
        readonly property real offset: 3
        // Distance between the object and the measure line.
        readonly property real distance: 18
    }

    readonly property QtObject gap: QtObject {
        readonly property color color: "black"
        readonly property real lineWidth: 1
        readonly property var dashes: [3, 3]
        readonly property real extension: 8
    }

    readonly property QtObject boundaryLabel: QtObject {
        readonly property color color: "blue"
        readonly property real length: 16
        readonly property real lineWidth: 1
    }

    readonly property QtObject axes: QtObject {
        readonly property color color: "black"
        readonly property real lineWidth: 2
        readonly property real length: 30
        readonly property real tipLength: 5
        readonly property real tipWidth: 5
    }

    readonly property QtObject concrete: QtObject {
        readonly property color fill: "#C0C0C0"
        readonly property color border: "black"
        readonly property real lineWidth: 1
    }

    readonly property QtObject connector: QtObject {
        readonly property color fill: SettingsCustomer.connector.color
        readonly property color border: "black"
        readonly property real lineWidth: 1

        readonly property QtObject free: QtObject {
            readonly property color fill: "gray"
            readonly property int pattern: Qt.NoBrush
            readonly property color patternColor: "transparent"
            readonly property color line: "black"
            readonly property real lineWidth: 1
        }
        readonly property QtObject simple: QtObject {
            readonly property color fill: SettingsCustomer.connector.colorSimpleSupported
            readonly property int pattern: Qt.NoBrush
            readonly property color patternColor: "#404040"
            readonly property color line: "black"
            readonly property real lineWidth: 1
        }
        readonly property QtObject clamped: QtObject {
            readonly property color fill: SettingsCustomer.connector.colorClamped
            readonly property int pattern: Qt.NoBrush
            readonly property color patternColor: "#404040"
            readonly property color line: "black"
            readonly property real lineWidth: 1
        }
        readonly property QtObject collision: QtObject {
            readonly property color fill: "gray"
            readonly property int pattern: Qt.Dense7Pattern
            readonly property color patternColor: "black"
            readonly property color line: "black"
            readonly property real lineWidth: 1
        }
        readonly property QtObject corner: QtObject {
            readonly property color fill: "gray"
            readonly property int pattern: Qt.BDiagPattern
            readonly property color patternColor: "black"
            readonly property color line: "black"
            readonly property real lineWidth: 1
        }
        readonly property QtObject missing: QtObject {
            readonly property color color: "#ff5500"
            readonly property color text: "red"
            readonly property color line: "red"
            readonly property color fill: Qt.lighter(color, 1.5)
        }
        readonly property QtObject additional: QtObject {
            readonly property color color: "#ff5500"
            readonly property color text: "red"
            readonly property color line: "red"
            readonly property color fill: Qt.lighter(color, 1.5)
        }
    }

    readonly property QtObject profile: QtObject {
        readonly property color fill: "#b0c4de"
        readonly property color border: "#b0c4de"
        readonly property real lineWidth: 1
    }

    readonly property QtObject wall: QtObject {
        readonly property color fill: "#F5DEB3"
        readonly property color border: "#A99267"
        readonly property real lineWidth: 1
        // Millimetres.
        readonly property real width: 200
    }

    readonly property QtObject column: QtObject {
        readonly property real length: 10
        readonly property real lineWidth: 1
        readonly property color fill: "#a71587"
        readonly property color border: "#a71587"
        readonly property color regionBorder: "blue"
        readonly property var dashes: [5, 5]
    }

    readonly property QtObject load: QtObject {
        readonly property color color: "#87a715"
        readonly property color momentColor: "#7e15a7"
        readonly property real lineWidth: 1
        // Load circle in the plan view.
        readonly property real radius: 5
        // Between two load arrows.
        readonly property real gap: 25
        // Arrow of the side view.
        readonly property real length: 25
        readonly property real tipLength: 6
        readonly property real tipWidth: 6
        readonly property real surfLoadLineWidth: 1
        readonly property real lineLoadLineWidth: 2
    }

    readonly property QtObject unit: QtObject {
        readonly property color color: "grey"
    }

    readonly property QtObject maximal: QtObject {
        readonly property color color: "red"
        // Mark of the maximal deflection.
        readonly property real radius: 3
    }
}
