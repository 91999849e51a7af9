import QtQuick 2.12
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "qrc:/pages"
import "qrc:/components/limits"

// The bracket page's data objects and blocks, wired as the page wires them,
// in two columns: connection, geometry and loads; perspective and results.
// Rib height 110 and insulation 80 mm; the material is C25/30 with B 500.
Row {
    id: root

    property alias settings: settings
    property alias konsoleData: konsoleCase
    property alias limits: limits
    property alias material: material
    property alias connection: connection
    property alias geometry: geometry
    property alias loads: loads
    property alias view: view
    property alias results: results
    property bool computed: false

    // An input changed the bracket, typed in a box or on the drawing.
    signal inputChanged()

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
        height: konsoleCase.width
        type: "DP-X"
    }

    KonsoleLimits {
        id: limits

        fireProtection: settings.fireProtection
        profileDist: settings.profileDist
    }

    KonsoleData {
        id: konsoleCase

        width: 300
        height: 1200
        computed: root.computed
        model: results.model
        connectorSettings: settings
        material: material
    }

    Column {
        spacing: 10

        KonsoleConnection {
            id: connection

            width: 510
            konsoleData: konsoleCase
            connectorSettings: settings
        }

        KonsoleGeometry {
            id: geometry

            width: 510
            konsoleData: konsoleCase
            connectorSettings: settings
            limits: limits
            onFocusMoved: twins.boxMoved(key, focused)
            onDataChanged: root.inputChanged()
        }

        KonsoleLoadSettings {
            id: loads

            width: 510
            konsoleData: konsoleCase
            connectorSettings: settings
        }
    }

    Column {
        spacing: 10

        KonsoleView {
            id: view

            width: 600
            konsoleData: konsoleCase
            connectorSettings: settings
            twinFocus: twins.box
            onDataChanged: root.inputChanged()
            limits: limits
            results: results.model
            which: results.which
        }

        KonsoleResults {
            id: results

            width: 600
            konsoleData: konsoleCase
            connectorSettings: settings
        }
    }
}
