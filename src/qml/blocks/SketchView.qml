import QtQuick 2.12
import MORVANE.Backend 1.0
import "../components/layout"
import "../settings"

// The schematic sketch of the single connector of a section-force page.
CustomGroupBox {
    id: root

    property Connector connector: Connector {}
    property string sketch: ""
    readonly property alias image: image

    function update() {
        records.clear()
        sketches.clear()
        if (connector === null) {
            sketch = ""
            return
        }
        records.append(connector)
        sketches.filterSketches(records)
        var first = sketches.get(0)
        sketch = first === null ? "" : first.infos[Connector.SKETCH]
    }

    title: qsTr("Schematische Darstellung")
    width: DesignSettings.page.columns.width
    onConnectorChanged: update()
    Component.onCompleted: update()

    ConnectorListModel {
        id: records
    }

    ConnectorListModel {
        id: sketches
    }

    Image {
        id: image

        // Narrower than its picture, the group shows it smaller, never cut.
        width: Math.min(480, root.availableWidth)
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 480
        source: root.sketch.length > 0 ? "qrc:/sketches/zeb_sketch_id" + root.sketch + ".svg" : ""
    }
}
