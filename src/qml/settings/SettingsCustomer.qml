pragma Singleton
import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0

// This edition's own data: code, brand colour, links, logos, default loads
// and the colours of its connectors.
QtObject {
    id: root

    // The edition's code.
    readonly property string customer: "QX"

    readonly property QtObject links: QtObject {
        readonly property string frontpage: "https://www.beispiel-bauteile.example/"
        readonly property string productpage: "https://www.beispiel-bauteile.example/produkte/kragplattenanschluss"
    }

    readonly property color color: AppSettings.mainWindow.color()
    readonly property string backgroundImage: "qrc:/images/BackgroundQX.jpg"
    // Follows every page's own extension in a project file's name.
    readonly property string fileExtension: ".qxt"

    readonly property QtObject menu: QtObject {
        readonly property bool showAppName: true
        readonly property string logo: "qrc:/images/LogoWhiteWithTextQX.svg"
        readonly property color color: root.color
        readonly property string label: ConnectorName.getShortCut()
    }

    readonly property QtObject about: QtObject {
        readonly property string logo: "qrc:/images/LogoWithTextQX.svg"
        readonly property int logoWidth: 200
        // Next to the program, not among the resources.
        readonly property string license: "LicenseQX.rtf"
    }

    readonly property QtObject start: QtObject {
        readonly property string logo: "qrc:/images/LogoWithTextQX.svg"
        readonly property int logoWidth: 400
        readonly property color textColor: "red"
        readonly property string company: ""
    }

    readonly property QtObject balcony: QtObject {
        // In SI units: kg/m³ and N/m².
        readonly property QtObject load: QtObject {
            readonly property real weight: 2500
            readonly property int live: 3000
            readonly property real cover: 1000
        }
    }

    readonly property QtObject groupBox: QtObject {
        readonly property bool underlined: true
        readonly property color textColor: root.color
        readonly property color borderColor: "transparent"
    }

    readonly property QtObject connector: QtObject {
        readonly property color color: root.colors.web3
        readonly property color colorClamped: root.colors.web3
        readonly property color colorSimpleSupported: root.colors.web4
    }

    readonly property QtObject material: QtObject {
        readonly property QtObject concrete: QtObject {
            readonly property int defaultIndex: 0
        }
        // The first steel grade.
        readonly property QtObject steel: QtObject {
            readonly property int defaultIndex: 0
        }
    }

    readonly property QtObject colors: QtObject {
        readonly property color web1: "#DB2F36"
        readonly property color web2: "#44757A"
        readonly property color web3: "#B39F5A"
        readonly property color web4: "#8EB4DF"
        readonly property color web5: "#9D9EA0"
    }
}
