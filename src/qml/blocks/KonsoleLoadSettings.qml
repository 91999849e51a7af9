import QtQuick 2.12
import MORVANE.Backend 1.0
import "../data"
import "../settings"
import "../components"

// The "Belastung" group of the bracket page: three forces and three moments,
// either permanent and variable or as design values. The shear type carries
// neither Fx nor My nor Mz: choosing it zeroes and locks them in all three
// load kinds, leaving it brings the values from before back.
CustomGroupBox {
    id: root

    property KonsoleData konsoleData: null
    property ConnectorSettings connectorSettings: null
    property alias designLoadsCheck: designInput
    // The boxes by kind ("Dead", "Live", "Design"), quantity and direction.
    readonly property var boxes: ({
        Dead: { Force: [deadFx, deadFy, deadFz], Moment: [deadMx, deadMy, deadMz] },
        Live: { Force: [liveFx, liveFy, liveFz], Moment: [liveMx, liveMy, liveMz] },
        Design: { Force: [designFx, designFy, designFz], Moment: [designMx, designMy, designMz] }
    })

    readonly property bool shearType: connectorSettings !== null && connectorSettings.type === Ravelo.rvA
    readonly property bool useDesignLoads: konsoleData !== null && konsoleData.useDesignLoads
    // The components the shear type locks, as stored before it was chosen.
    property var savedLoads: ({})

    signal dataChanged()
    // The boxes show the loads of the data, read from a file.
    signal loadInitialized()

    // The values saved for the shear type belonged to the case before.
    function initialise() {
        savedLoads = {}
        loadInitialized()
        dataChanged()
    }

    function twoDecimals(value) {
        return Number(value).toLocaleString(Qt.locale(), "f", 2)
    }

    function lockedBoxes() {
        var list = []
        var kinds = ["Dead", "Live", "Design"]
        for (var i = 0; i < kinds.length; ++i)
            list.push(boxes[kinds[i]].Force[0], boxes[kinds[i]].Moment[1], boxes[kinds[i]].Moment[2])
        return list
    }

    function lockForShear() {
        var saved = {}
        var list = lockedBoxes()
        for (var i = 0; i < list.length; ++i) {
            saved[list[i].key] = list[i].stored()
            list[i].store(0)
        }
        savedLoads = saved
    }

    function unlock() {
        var list = lockedBoxes()
        for (var i = 0; i < list.length; ++i) {
            if (savedLoads[list[i].key] !== undefined)
                list[i].store(savedLoads[list[i].key])
        }
    }

    title: qsTr("Belastung")

    onShearTypeChanged: {
        if (!konsoleData)
            return
        if (shearType)
            lockForShear()
        else
            unlock()
        dataChanged()
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        CustomCheckBox {
            id: designInput

            prefix: qsTr("Design-Lasten verwenden")
            checked: root.useDesignLoads
            onClicked: {
                root.konsoleData.useDesignLoads = checked
                root.dataChanged()
            }
        }

        LoadGroup {
            visible: !root.useDesignLoads
            heading: qsTr("Ständige Lasten")
            label: "(&gamma;<sub>G</sub> = " + root.twoDecimals(Constants.safetyFactor.gammaDeadLoad) + ")"

            momentBoxes: [
                LoadBox { id: deadMx; kind: "Dead"; moment: true; dir: 0; index: ",G" },
                LoadBox { id: deadMy; kind: "Dead"; moment: true; dir: 1; index: ",G" },
                LoadBox { id: deadMz; kind: "Dead"; moment: true; dir: 2; index: ",G" }
            ]
            forceBoxes: [
                LoadBox { id: deadFx; kind: "Dead"; dir: 0; index: ",G" },
                LoadBox { id: deadFy; kind: "Dead"; dir: 1; index: ",G" },
                LoadBox { id: deadFz; kind: "Dead"; dir: 2; index: ",G" }
            ]
        }

        LoadGroup {
            visible: !root.useDesignLoads
            heading: qsTr("Veränderliche Lasten")
            label: "(&gamma;<sub>Q</sub> = " + root.twoDecimals(Constants.safetyFactor.gammaLiveLoad) + ")"

            momentBoxes: [
                LoadBox { id: liveMx; kind: "Live"; moment: true; dir: 0; index: ",Q" },
                LoadBox { id: liveMy; kind: "Live"; moment: true; dir: 1; index: ",Q" },
                LoadBox { id: liveMz; kind: "Live"; moment: true; dir: 2; index: ",Q" }
            ]
            forceBoxes: [
                LoadBox { id: liveFx; kind: "Live"; dir: 0; index: ",Q" },
                LoadBox { id: liveFy; kind: "Live"; dir: 1; index: ",Q" },
                LoadBox { id: liveFz; kind: "Live"; dir: 2; index: ",Q" }
            ]
        }

        LoadGroup {
            visible: root.useDesignLoads
            heading: qsTr("Design-Lasten")
            label: "(" + qsTr("Sicherheitsbeiwerte sind berücksichtigt") + ")"

            momentBoxes: [
                LoadBox { id: designMx; kind: "Design"; moment: true; dir: 0; index: ",d" },
                LoadBox { id: designMy; kind: "Design"; moment: true; dir: 1; index: ",d" },
                LoadBox { id: designMz; kind: "Design"; moment: true; dir: 2; index: ",d" }
            ]
            forceBoxes: [
                LoadBox { id: designFx; kind: "Design"; dir: 0; index: ",d" },
                LoadBox { id: designFy; kind: "Design"; dir: 1; index: ",d" },
                LoadBox { id: designFz; kind: "Design"; dir: 2; index: ",d" }
            ]
        }
    }

    // One load kind: its heading, and the moments beside the forces.
    component LoadGroup: Column {
        property alias heading: headingText.text
        property alias label: labelText.text
        property alias momentBoxes: momentColumn.data
        property alias forceBoxes: forceColumn.data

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
            spacing: 10

            Column {
                id: momentColumn

                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Momente")
                    color: DesignSettings.page.colors.text
                }
            }

            Column {
                id: forceColumn

                spacing: DesignSettings.page.blocks.spacing

                Text {
                    text: qsTr("Kräfte")
                    color: DesignSettings.page.colors.text
                }
            }
        }
    }

    // One component of the data, read and written through its getter and
    // setter; it shows the data's value when created and after a file was read.
    component LoadBox: DimensionDoubleSpinBox {
        id: box

        property string kind: "Dead"
        property bool moment: false
        property int dir: 0
        property string index: ""
        readonly property string quantity: moment ? "Moment" : "Force"
        readonly property string key: kind + quantity + dir
        // No value is written back while the box takes one from the data.
        property bool reading: true

        function stored() {
            return root.konsoleData["get" + kind + quantity](dir)
        }

        function store(val) {
            root.konsoleData["set" + kind + quantity](dir, val)
            show()
        }

        // The spin box shows only a change of value: one the user typed
        // since leaves value behind, so it passes another value first.
        function show() {
            reading = true
            var load = stored()
            value = load + 1
            value = load
            reading = false
        }

        width: (root.availableWidth - 10) / 2
        nameWidth: 0
        prefixWidth: 55
        suffixWidth: 40
        prefix: (moment ? Symbols.appliedMoment : Symbols.appliedForce).arg(["x", "y", "z"][dir] + index)
        suffix: moment ? Units.moment.name : Units.force.name
        decimals: moment ? Units.moment.decimals : Units.force.decimals
        minimum: moment ? Limits.pointMoment.min : Limits.pointForce.min
        maximum: moment ? Limits.pointMoment.max : Limits.pointForce.max
        step: moment ? Limits.pointMoment.step : Limits.pointForce.step
        enabled: !(root.shearType && (moment ? dir > 0 : dir === 0))

        Component.onCompleted: {
            if (root.konsoleData)
                show()
            reading = false
        }
        onChanged: {
            if (reading || !root.konsoleData)
                return
            root.konsoleData["set" + kind + quantity](dir, val)
            root.dataChanged()
        }

        Connections {
            target: root

            function onLoadInitialized() {
                box.show()
            }
        }
    }
}
