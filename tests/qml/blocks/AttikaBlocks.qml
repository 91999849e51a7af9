import QtQuick 2.12
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "qrc:/pages"

// The parapet page's data objects and blocks, wired as the page wires them,
// in two columns: general data, connection and loads; sketch and results.
Row {
    id: root

    property alias settings: settings
    property alias attikaData: attikaCase
    property alias material: material
    property alias general: general
    property alias connection: connection
    property alias loads: loads
    property alias view: view
    property alias results: results
    property bool computed: false

    FocusTwins {
        id: twins
    }

    spacing: 10

    Project {
        id: project
    }

    Material {
        id: material
    }

    ConnectorSettings {
        id: settings

        outside: true
        simplySupported: false
        fireProtection: false
        thickness: 80
        profileDist: 110
    }

    AttikaData {
        id: attikaCase

        plateThickness: 200
        attikaThickness: 160
        computed: root.computed
        model: connection.model
        connectorSettings: settings
        material: material
    }

    Column {
        spacing: 10

        GeneralDataInput {
            id: general

            width: 510
            project: project
            material: material
            connectorSettings: settings
        }

        AttikaConnection {
            id: connection

            width: 510
            attikaData: attikaCase
            connectorSettings: settings
            onFocusMoved: twins.boxMoved(key, focused)
        }

        AttikaLoadSettings {
            id: loads

            width: 510
            attikaData: attikaCase
        }
    }

    Column {
        spacing: 10

        AttikaView {
            id: view

            width: 600
            attikaData: attikaCase
            connectorSettings: settings
            attikaMinimum: connection.attikaMinimum
            plateMinimum: connection.plateMinimum
            axisDistance: results.axisDist
            twinFocus: twins.box
            computed: root.computed
            onTyped: connection.take(key, value)
        }

        AttikaResults {
            id: results

            width: 600
            attikaData: attikaCase
            connectorSettings: settings
            computed: root.computed
        }
    }
}
