import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0

// Connector records, their designations and the remark texts as QML reads them.
TestCase {
    id: root

    name: "ConnectorNaming"

    Component {
        id: connectorComponent
        Connector {}
    }

    Component {
        id: settingsComponent
        ConnectorSettings {}
    }

    function test_namesFromTypeTexts() {
        compare(ConnectorName.getType("DUR"), "D")
        compare(ConnectorName.getVersion("DUR"), "UR")
        compare(ConnectorName.getType(""), "unknown")
        compare(ConnectorName.getShortCut(), "QUARIX")
        compare(ConnectorName.getRavelo(true), "Kragplattenanschlüsse")
        compare(ConnectorName.getRavelo(false, "s"), "Kragplattenanschlusses")
        compare(ConnectorName.getRavelo(true, "n"), "Kragplattenanschlüssen")
        compare(ConnectorName.getUnknown(), "OQ-Kragplattenanschluss auf Anfrage")
        compare(ConnectorName.getExtraInsulation(), "J")
    }

    function test_oneNamingObjectPerEngine() {
        verify(ConnectorName === ConnectorName, "ConnectorName is one object")
        ConnectorName.bla = "x"
        compare(ConnectorName.bla, "x")
    }

    function test_designationsOfARecord() {
        var connector = createTemporaryObject(connectorComponent, root)
        compare(connector.infos[Connector.VENDOR], "unknown vendor")
        compare(ConnectorName.create(connector), "u00-0.00.08.100-R60 no alternative")
        connector.setInfo(Connector.TYPE, "D")
        connector.setInfo(Connector.VERSION, "Standard")
        connector.setInfo(Connector.POSTFIX, "")
        connector.ribs = 5
        connector.multiplicity = -1
        connector.setDimension(Connector.RIBHEIGHT, 130)
        connector.setDimension(Connector.HEIGHT, 180)
        connector.setDimension(Connector.THICKNESS, 80)
        connector.setFlag(Connector.BENT, true)
        compare(ConnectorName.create(connector), "DE05-13.18.08.050-R60")
        compare(connector.dimensions[Connector.RIBHEIGHT], 130)
        compare(connector.flags[Connector.BENT], true)
        connector.setPositions([3, 5])
        compare(connector.positions, [3, 5])
        connector.support = Connector.HINGED
        compare(connector.support, Connector.HINGED)
        verify(connector.settings().indexOf("positions: 3 5 , boundaries: 0 ") > 0,
               "the settings text lists positions and boundaries")
    }

    function test_infoSignalFollowsEveryWrite() {
        var connector = createTemporaryObject(connectorComponent, root)
        var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy {}", root)
        spy.target = connector
        spy.signalName = "infosChanged"
        connector.setInfo(Connector.SKETCH, "101")
        connector.setInfo(Connector.SKETCH, "101")
        compare(spy.count, 2)
    }

    function test_settingsDesignations() {
        var settings = createTemporaryObject(settingsComponent, root)
        settings.height = 180
        settings.thickness = 80
        settings.fireProtection = true
        compare(ConnectorName.fireProtection(settings), "REI120")
        compare(ConnectorName.epsThickness(settings), "08")
        compare(ConnectorName.getExtraInsulation(settings, 1000), "J-18.08.100-EI120")
        verify(settings.isFull(1000), "1000 is a full connector")
        verify(settings.isHalf(500), "500 is a half connector")
    }

    function test_remarkTexts() {
        compare(TextModules.rvaRibHeight,
                "Die Standardausführung des H-Kragplattenanschlusses ist nur für eine Rippenhöhe von %2 verfügbar.")
        compare(TextModules.polishRibTypeRemark, "[polish_ribtype_remark]")
        compare(TextModules.forcesIncludeSafetyFactors, undefined)
    }
}
