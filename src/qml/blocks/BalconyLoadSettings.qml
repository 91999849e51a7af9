import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../settings"
import "../components/controls"
import "../components/layout"
import "../js/numeric.js" as Numeric

// The "Belastung" group: the slab's density, floor build-up and live load, and
// the line load and moment of up to four boundaries, each shown only while its
// boundary is loaded. Every input writes the load object it was given.
CustomGroupBox {
    id: root

    required property BalconyLoad loads
    // Input row k edits the boundary boundaryMap[k - 1] of loads.
    property var boundaryMap: [0, 1, 2, 3]
    property alias coverWeightChoice: coverWeightInput
    property alias liveLoadChoice: liveLoadInput
    property alias boundaryLoadChoice1: row1.loadChoice
    property alias boundaryLoadChoice2: row2.loadChoice
    property alias boundaryLoadChoice3: row3.loadChoice
    property alias boundaryLoadChoice4: row4.loadChoice
    property alias boundaryMomentChoice1: row1.momentChoice
    property alias boundaryMomentChoice2: row2.momentChoice
    property alias boundaryMomentChoice3: row3.momentChoice
    property alias boundaryMomentChoice4: row4.momentChoice

    // While the boxes are set from the stored loads nothing is written back.
    property bool initialising: false
    // The key of the value open on a drawing: the box of that key is highlighted.
    property string twinFocus: ""

    signal dataChanged()
    // The box of key took or lost the keyboard focus.
    signal focusMoved(string key, bool focused)

    // Sets the boxes by assignment: a binding would loop with their handlers.
    function initialise() {
        initialising = true
        coverWeightInput.value = loads.getCoverWeight()
        liveLoadInput.value = loads.getLiveLoad()
        var rows = [row1, row2, row3, row4]
        for (var k = 0; k < rows.length; ++k) {
            rows[k].loadChoice.value = loads.getBoundaryLoad(rows[k].boundary)
            rows[k].momentChoice.value = loads.getBoundaryMoment(rows[k].boundary)
        }
        initialising = false
    }

    // A surface load typed on a drawing reaches its box as if typed there;
    // false for a key that is none of the block's.
    function take(key, value) {
        if (key === "coverWeight")
            coverWeightInput.value = value
        else if (key === "liveLoad")
            liveLoadInput.value = value
        else
            return false
        return true
    }

    // A file's density that is no density of a concrete slab becomes the
    // default one, noted.
    function settleDensity() {
        var density = loads.deadWeight
        if (density >= Limits.density.min && density <= Limits.density.max)
            return
        LoadAdjustments.note(densityInput, String(density), String(Initial.load.weight))
        loads.deadWeight = Initial.load.weight
        dataChanged()
    }

    function edited(write) {
        if (initialising)
            return
        write()
        dataChanged()
    }

    function isLoaded(boundary) {
        return loads.loadedBoundary[boundary] === true
    }

    function twoDecimals(value) {
        return Numeric.displayText(value, 2, Numeric.interfaceLocale(AppSettings.language.name))
    }

    title: qsTr("Belastung")

    Component.onCompleted: initialise()

    Connections {
        target: root.loads

        function onBoundaryLoadChanged() {
            root.initialise()
        }
    }

    Connections {
        target: LoadAdjustments

        function onEnding() {
            if (LoadAdjustments.readsInto(root))
                root.settleDensity()
        }
    }

    Column {
        spacing: DesignSettings.page.blocks.spacing

        DimensionInfoBox {
            id: densityInput

            name: qsTr("Eigengewicht")
            prefix: Symbols.specificWeight
            suffix: Units.weight.name
            value: root.loads.deadWeight
        }

        DimensionDoubleSpinBox {
            id: coverWeightInput

            name: qsTr("Fußbodenaufbau")
            prefix: Symbols.coverWeight
            suffix: Units.surfaceLoad.name
            minimum: Limits.surfaceLoad.min
            maximum: Limits.surfaceLoad.max
            step: Limits.surfaceLoad.step
            decimals: Units.surfaceLoad.decimals
            otherFocus: root.twinFocus === "coverWeight"
            onSpinBoxFocusChanged: root.focusMoved("coverWeight", spinBoxFocus)
            onChanged: root.edited(function() { root.loads.coverWeight = val })
        }

        DimensionDoubleSpinBox {
            id: liveLoadInput

            name: qsTr("Verkehrslast")
            prefix: Symbols.liveLoad
            suffix: Units.surfaceLoad.name
            minimum: Limits.surfaceLoad.min
            maximum: Limits.surfaceLoad.max
            step: Limits.surfaceLoad.step
            decimals: Units.surfaceLoad.decimals
            otherFocus: root.twinFocus === "liveLoad"
            onSpinBoxFocusChanged: root.focusMoved("liveLoad", spinBoxFocus)
            onChanged: root.edited(function() { root.loads.liveLoad = val })
        }

        BoundaryLoadRow {
            id: row1

            number: 1
            heading: qsTr("Rand 1")
        }

        BoundaryLoadRow {
            id: row2

            number: 2
            heading: qsTr("Rand 2")
        }

        BoundaryLoadRow {
            id: row3

            number: 3
            heading: qsTr("Rand 3")
        }

        BoundaryLoadRow {
            id: row4

            number: 4
            heading: qsTr("Rand %1", "Balkonrand").arg(4)
        }

        InformationText {
            text: TextModules.usedSafetyFactors.arg(Symbols.coverWeight).arg(Symbols.boundaryLoadI.arg(""))
                      .arg(Symbols.liveLoad).arg(Symbols.boundaryMomentI.arg(""))
                      .arg(root.twoDecimals(Constants.safetyFactor.gammaDeadLoad))
                      .arg(root.twoDecimals(Constants.safetyFactor.gammaLiveLoad))
                      .arg(root.twoDecimals(Constants.safetyFactor.gammaDeadLoadFavourable))
        }

        InformationText {
            objectName: "designSituations"
            text: TextModules.designSituations.arg(root.twoDecimals(Constants.safetyFactor.gammaDeadLoad))
                      .arg(root.twoDecimals(Constants.safetyFactor.gammaDeadLoadFavourable))
                      .arg(root.twoDecimals(Constants.safetyFactor.gammaLiveLoad))
        }
    }

    // The heading, line load and moment of input row number.
    component BoundaryLoadRow: Column {
        id: row

        property int number: 1
        property alias heading: headingText.text
        readonly property int boundary: root.boundaryMap[number - 1]
        property alias loadChoice: loadInput
        property alias momentChoice: momentInput

        visible: root.isLoaded(boundary)
        spacing: DesignSettings.page.blocks.spacing

        Text {
            id: headingText

            font.weight: Font.DemiBold
            color: DesignSettings.page.colors.text
        }

        DimensionDoubleSpinBox {
            id: loadInput

            name: qsTr("Vertikallast")
            prefix: Symbols.boundaryLoadI.arg(row.number)
            suffix: Units.lineLoad.name
            minimum: Limits.lineLoad.min
            maximum: Limits.lineLoad.max
            step: Limits.lineLoad.step
            decimals: Units.lineLoad.decimals
            otherFocus: root.twinFocus === "boundaryLoad" + row.number
            onSpinBoxFocusChanged: root.focusMoved("boundaryLoad" + row.number, spinBoxFocus)
            onChanged: root.edited(function() { root.loads.setBoundaryLoad(row.boundary, val) })
        }

        DimensionDoubleSpinBox {
            id: momentInput

            name: qsTr("Moment")
            prefix: Symbols.boundaryMomentI.arg(row.number)
            suffix: Units.lineMoment.name
            minimum: Limits.lineMoment.min
            maximum: Limits.lineMoment.max
            step: Limits.lineMoment.step
            decimals: Units.lineMoment.decimals
            otherFocus: root.twinFocus === "boundaryMoment" + row.number
            onSpinBoxFocusChanged: root.focusMoved("boundaryMoment" + row.number, spinBoxFocus)
            onChanged: root.edited(function() { root.loads.setBoundaryMoment(row.boundary, val) })
        }
    }
}
