import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components"

// The "Belastung" group of the parapet page: one line moment and two line
// loads, either permanent and variable or as design values. Showing the
// loads of a file that was read is no input change.
CustomGroupBox {
    id: root

    property AttikaData attikaData: null
    property alias designLoadsCheck: designInput
    // The three kinds (dead, live, design), each with moment, qy and qx.
    readonly property var kinds: [dead, live, design]

    readonly property bool useDesignLoads: attikaData !== null && attikaData.useDesignLoads
    // No box reports a value it is given rather than typed.
    property bool refreshing: true

    signal dataChanged()
    // The boxes show the loads read from a file.
    signal loadInitialized()

    function initialise() {
        loadInitialized()
    }

    function twoDecimals(value) {
        return Number(value).toLocaleString(Qt.locale(), "f", 2)
    }

    title: qsTr("Belastung")

    Component.onCompleted: refreshing = false

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomCheckBox {
            id: designInput

            prefix: qsTr("Design-Lasten verwenden")
            checked: root.useDesignLoads
            onClicked: {
                root.attikaData.useDesignLoads = checked
                root.dataChanged()
            }
        }

        LoadKind {
            id: dead

            visible: !root.useDesignLoads
            heading: qsTr("Ständige Lasten")
            label: "(&gamma;<sub>G</sub> = " + root.twoDecimals(Constants.safetyFactor.gammaDeadLoad) + ")"
            symbols: ["m<sub>k,G</sub>", "q<sub>y,k,G</sub>", "q<sub>x,k,G</sub>"]
            read: "getDeadLoad"
            write: "setDeadLoad"
        }

        LoadKind {
            id: live

            visible: !root.useDesignLoads
            heading: qsTr("Veränderliche Lasten")
            label: "(&gamma;<sub>Q</sub> = " + root.twoDecimals(Constants.safetyFactor.gammaLiveLoad) + ")"
            symbols: ["m<sub>k,Q</sub>", "q<sub>y,k,Q</sub>", "q<sub>x,k,Q</sub>"]
            read: "getLiveLoad"
            write: "setLiveLoad"
        }

        LoadKind {
            id: design

            visible: root.useDesignLoads
            heading: qsTr("Design-Lasten")
            label: "(" + qsTr("Sicherheitsbeiwerte sind berücksichtigt") + ")"
            symbols: ["m<sub>d</sub>", "q<sub>y,d</sub>", "q<sub>x,d</sub>"]
            read: "getDesignLoad"
            write: "setDesignLoad"
        }
    }

    // A load kind: its heading, then the line moment and the two line loads
    // in two columns, read and written through the named accessors.
    component LoadKind: Column {
        id: kind

        property alias heading: headingText.text
        property alias label: labelText.text
        property var symbols: ["", "", ""]
        property string read: ""
        property string write: ""
        readonly property Item moment: momentBox
        readonly property Item qy: qyBox
        readonly property Item qx: qxBox

        spacing: DesignSettings.page.blocks.spacing

        Row {
            spacing: 5

            Text {
                id: headingText

                font.weight: Font.DemiBold
                color: DesignSettings.page.colors.text
            }

            Text {
                id: labelText

                textFormat: Text.RichText
                color: DesignSettings.page.colors.text
            }
        }

        Row {
            spacing: 20

            Column {
                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Linienmoment")
                    color: DesignSettings.page.colors.text
                }

                LoadBox {
                    id: momentBox

                    loadIndex: root.attikaData ? root.attikaData.idxMz : 0
                    prefix: kind.symbols[0]
                    read: kind.read
                    write: kind.write
                    suffix: Units.lineMoment.name
                    decimals: Units.moment.decimals
                    minimum: Limits.pointMoment.min
                    maximum: Limits.pointMoment.max
                    step: Limits.pointMoment.step
                }
            }

            Column {
                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Linienlasten")
                    color: DesignSettings.page.colors.text
                }

                ForceBox {
                    id: qyBox

                    loadIndex: root.attikaData ? root.attikaData.idxQy : 1
                    prefix: kind.symbols[1]
                    read: kind.read
                    write: kind.write
                }

                ForceBox {
                    id: qxBox

                    loadIndex: root.attikaData ? root.attikaData.idxQx : 2
                    prefix: kind.symbols[2]
                    read: kind.read
                    write: kind.write
                }
            }
        }
    }

    // One load of the data, read and written through the named accessors at
    // loadIndex; after a file was read it shows the stored value.
    component LoadBox: DimensionDoubleSpinBox {
        id: box

        property int loadIndex: 0
        property string read: ""
        property string write: ""

        width: 230
        nameWidth: 0
        prefixWidth: 55
        suffixWidth: 55

        function stored() {
            return root.attikaData[read](loadIndex)
        }

        Component.onCompleted: {
            if (root.attikaData)
                value = stored()
        }
        onChanged: {
            if (!root.attikaData || root.refreshing)
                return
            root.attikaData[write](loadIndex, val)
            root.dataChanged()
        }

        Connections {
            target: root

            function onLoadInitialized() {
                root.refreshing = true
                var load = box.stored()
                box.value = load + 1
                box.value = load
                root.refreshing = false
            }
        }
    }

    component ForceBox: LoadBox {
        suffix: Units.lineLoad.name
        decimals: Units.force.decimals
        minimum: Limits.pointForce.min
        maximum: Limits.pointForce.max
        step: Limits.pointForce.step
    }
}
