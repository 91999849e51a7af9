import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/layout"
import "../settings"

// The schematic sketches of a balcony's connectors: one per kind of sketch,
// under the numbers of the intervals that use it.
CustomGroupBox {
    id: root

    // The connector list whose sketches are shown; update() shows it anew.
    property ConnectorListModel connectors: null
    property ConnectorListModel connectorListModel: ConnectorListModel {}
    // The user name that shows the sketch file and the rendering width, to check new drawings.
    readonly property string sketchDebugUser: "SKZ"
    readonly property bool debugDisplay: AppSettings.user.name === sketchDebugUser
    property int renderWidth: width - 30
    readonly property int numbersPerLine: 22
    readonly property alias list: list

    function update() {
        connectorListModel.filterSketches(connectors)
    }

    function sketchSource(sketch) {
        return sketch.length > 0 ? "qrc:/sketches/zeb_sketch_id" + sketch + ".svg" : ""
    }

    // "Nr." and the positions, a line break before every 22nd number. The
    // mark stays on the line of the first number.
    function positionsLabel(positions) {
        var pieces = String(positions).split(",")
        var text = qsTr("Nr.") + "&nbsp;"
        for (var i = 0; i < pieces.length; ++i) {
            if (i > 0)
                text += ","
            if (i > 0 && i % numbersPerLine === 0)
                text += "<br/>"
            text += pieces[i]
        }
        return text
    }

    title: qsTr("Schematische Darstellung")
    height: list.contentHeight + 40 + (debugDisplay ? debugRow.height : 0) + topPadding + bottomPadding

    Column {
        width: root.availableWidth

        ListView {
            id: list

            width: parent.width
            height: contentHeight
            interactive: false
            model: root.connectorListModel
            spacing: 10

            delegate: Column {
                required property string positions
                required property string sketch
                readonly property alias image: image

                width: list.width
                spacing: 4

                Text {
                    objectName: "positions"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    color: DesignSettings.page.colors.text
                    text: root.positionsLabel(positions)
                }
                Image {
                    id: image

                    objectName: "sketch"
                    width: root.width - 30
                    fillMode: Image.PreserveAspectFit
                    sourceSize.width: 2 * root.renderWidth
                    source: root.sketchSource(sketch)
                }
                Text {
                    visible: root.debugDisplay
                    text: "<a href=\"choose\">" + image.source + "</a>"
                    textFormat: Text.RichText
                    onLinkActivated: {
                        chooser.target = image
                        chooser.open()
                    }
                }
            }
        }

        Row {
            id: debugRow

            visible: root.debugDisplay
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Darstellungsbreite (px): ")
            }
            SpinBox {
                from: 10
                to: Math.max(10, root.width)
                stepSize: 10
                editable: true
                value: root.renderWidth
                onValueModified: root.renderWidth = value
            }
        }
    }

    FileDialog {
        id: chooser

        property Image target

        title: qsTr("Datei auswählen")
        folder: StandardPaths.fileUrl(StandardPaths.HomeLocation, "")
        nameFilters: ["*.svg"]
        selectExisting: true
        onAccepted: target.source = fileUrl
    }
}
