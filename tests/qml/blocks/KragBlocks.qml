import QtQuick 2.12
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "qrc:/pages"

// The line-load page's data objects and blocks, wired as the page wires
// them, in two columns: geometry, connection and loads; side view and
// results. The material is C25/30 with B 500.
Row {
    id: root

    property alias settings: settings
    property alias kragData: kragCase
    property alias material: material
    property alias geometry: geometry
    property alias connection: connection
    property alias loads: loads
    property alias view: view
    property alias results: results
    property bool computed: false

    FocusTwins {
        id: twins
    }

    spacing: 10

    Material {
        id: material

        concreteType: "C25/30"
        eModulConcrete: 31000
        yieldStressConcrete: 16.67
        avgTensileStrengthConcrete: 2.6
        steelType: "B 500"
        yieldStressSteel: 435
    }

    ConnectorSettings {
        id: settings

        outside: true
        simplySupported: false
        fireProtection: false
        thickness: 80
        profileDist: 110
        height: 160
    }

    KragData {
        id: kragCase

        plateThickness: settings.height
        width: 1000
        length: 1000
        bent: false
        computed: root.computed
        model: results.model
        connectorSettings: settings
        material: material
    }

    Column {
        spacing: 10

        KragGeometry {
            id: geometry

            width: 510
            kragData: kragCase
            connectorSettings: settings
            onRibHeightToFit: connection.adaptToHeight(height)
            onFocusMoved: twins.boxMoved(key, focused)
        }

        KragConnection {
            id: connection

            width: 510
            kragData: kragCase
            connectorSettings: settings
        }

        KragLoadSettings {
            id: loads

            width: 510
            kragData: kragCase
            connectorSettings: settings
        }
    }

    Column {
        spacing: 10

        KragView {
            id: view

            width: 600
            kragData: kragCase
            connectorSettings: settings
            lengthVisible: geometry.lengthVisible
            twinFocus: twins.box
        }

        KragResults {
            id: results

            width: 600
            kragData: kragCase
            connectorSettings: settings
            computed: root.computed
        }
    }
}
