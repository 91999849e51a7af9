import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components/controls"
import "../components/layout"

// The "Belastung" group of the parapet page: one line moment and two line
// loads, either permanent and variable or as design values. Showing the
// loads of a file that was read is no input change.
CustomGroupBox {
    id: root

    required property AttikaData attikaData
    property alias designLoadsCheck: designInput
    // The three kinds (dead, live, design), each with its moment, qy and qx box.
    readonly property var kinds: [dead, live, design]

    readonly property bool useDesignLoads: attikaData.useDesignLoads

    signal dataChanged()
    // The boxes show the loads read from a file.
    signal loadInitialized()

    // The box of the case's load of kind ("dead", "live", "design"),
    // quantity ("force", "moment") and index, as the case names its loads.
    function loadBox(kind, quantity, index) {
        return dead.boxes.concat(live.boxes, design.boxes).find(function(box) {
            return box.kind === kind && box.quantity === quantity && box.index === index
        })
    }

    function initialise() {
        loadInitialized()
    }

    title: qsTr("Belastung")

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DesignLoadsCheck {
            id: designInput

            caseData: root.attikaData
            onEdited: root.dataChanged()
        }

        LoadKind {
            id: dead

            visible: !root.useDesignLoads
            headingWidth: root.availableWidth
            symbols: ["m<sub>k,G</sub>", "q<sub>y,k,G</sub>", "q<sub>x,k,G</sub>"]
            kind: "dead"
        }

        LoadKind {
            id: live

            visible: !root.useDesignLoads
            headingWidth: root.availableWidth
            symbols: ["m<sub>k,Q</sub>", "q<sub>y,k,Q</sub>", "q<sub>x,k,Q</sub>"]
            kind: "live"
        }

        LoadKind {
            id: design

            visible: root.useDesignLoads
            headingWidth: root.availableWidth
            symbols: ["m<sub>d</sub>", "q<sub>y,d</sub>", "q<sub>x,d</sub>"]
            kind: "design"
        }
    }

    // A load kind: its heading, then the line moment and the two line loads
    // in two columns.
    component LoadKind: Column {
        id: group

        property var symbols: ["", "", ""]
        property string kind: ""
        property alias headingWidth: heading.maximumWidth
        readonly property var boxes: [momentBox, qyBox, qxBox]

        spacing: DesignSettings.page.blocks.spacing

        LoadKindHeading {
            id: heading

            kind: group.kind
        }

        Row {
            spacing: 20

            Column {
                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Linienmoment")
                    color: DesignSettings.page.colors.text
                }

                CaseBox {
                    id: momentBox

                    kind: group.kind
                    quantity: "moment"
                    prefix: group.symbols[0]
                    suffix: Units.lineMoment.name
                }
            }

            Column {
                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Linienlasten")
                    color: DesignSettings.page.colors.text
                }

                CaseBox {
                    id: qyBox

                    kind: group.kind
                    prefix: group.symbols[1]
                    suffix: Units.lineLoad.name
                }

                CaseBox {
                    id: qxBox

                    kind: group.kind
                    index: 1
                    prefix: group.symbols[2]
                    suffix: Units.lineLoad.name
                }
            }
        }
    }

    // A load of the case; it shows the case's value again after a file was read.
    component CaseBox: LoadBox {
        id: box

        caseData: root.attikaData
        width: 230
        nameWidth: 0
        prefixWidth: 55
        suffixWidth: 66
        onEdited: root.dataChanged()

        Connections {
            target: root

            function onLoadInitialized() {
                box.show()
            }
        }
    }
}
