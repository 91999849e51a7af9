import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// Units, design constants and balcony kinds as QML pages read them.
TestCase {
    id: root

    name: "DesignData"

    function test_unitRows_data() {
        return [
            { tag: "length", unit: Units.length, name: "mm", altName: "mm", siName: "m", decimals: 0, fromSI: 1000, toSI: 0.001 },
            { tag: "surfaceLoad", unit: Units.surfaceLoad, name: "kN/m<sup>2</sup>", altName: "kN/m²", siName: "N/m²", decimals: 2, fromSI: 0.001, toSI: 1000 },
            { tag: "weight", unit: Units.weight, name: "kg/m<sup>3</sup>", altName: "kg/m³", siName: "kg/m³", decimals: 0, fromSI: 1, toSI: 1 },
            { tag: "area", unit: Units.area, name: "cm<sup>2</sup>", altName: "cm²", siName: "m²", decimals: 2, fromSI: 10000, toSI: 0.0001 }
        ]
    }

    function test_unitRows(data) {
        compare(data.unit.name, data.name)
        compare(data.unit.altName, data.altName)
        compare(data.unit.siName, data.siName)
        compare(data.unit.decimals, data.decimals)
        compare(data.unit.fromSI, data.fromSI)
        compare(data.unit.toSI, data.toSI)
    }

    function test_constantGroups() {
        compare(Constants.plate.expansionJointDistance, 12000)
        compare(Constants.plate.expansionJointDistanceCorner, 6000)
        compare(Constants.fireProtection.delta, 0)
        compare(Constants.fireProtectionRibType.delta, 30)
        compare(Constants.fireProtectionKonsole.sheetThickness, 15)
        compare(Constants.profileGeometry.height, 25)
        compare(Constants.connectorGeometry.standardTypeWidth, 1000)
        compare(Constants.connectorDistance.profileEdgeToConstructionBoundary, 50)
        compare(Constants.reinforcement.maxAnchorForceN, 37540)
        compare(Constants.safetyFactor.gammaDeadLoad, 1.35)
    }

    function test_constantFunctions() {
        compare(Constants.connectorGeometry.getCenterRibDistances(3, false), [-300, 0, 300])
        compare(Constants.connectorGeometry.getCenterRibDistances(11, true), [])
        compare(Constants.connectorGeometry.getProfileEdgeToBoundaryDistance(2, false), 185)
        compare(Constants.connectorDistance.getMaxDistance(4, false, 200), 1800)
        compare(Constants.reinforcement.getMinConcreteToRibDistance(true), 35)
    }

    function test_tooManyRibsRaiseAScriptError_data() {
        return [
            { tag: "profile edge", call: function() { return Constants.connectorGeometry.getProfileEdgeToBoundaryDistance(11, true) } },
            { tag: "max distance", call: function() { return Constants.connectorDistance.getMaxDistance(11, false, 200) } }
        ]
    }

    function test_tooManyRibsRaiseAScriptError(data) {
        var message = ""
        try {
            data.call()
        } catch (error) {
            message = error.message
        }
        compare(message, "Number of ribs large than 10 unknown.")
    }

    function test_balconyKinds() {
        compare(BalconyType.UNKNOWN, -1)
        compare(BalconyType.RECTANGULAR, 0)
        compare(BalconyType.LOGGIA, 1)
        compare(BalconyType.INNERCORNER, 2)
        compare(BalconyType.LSHAPE, 3)
    }
}
