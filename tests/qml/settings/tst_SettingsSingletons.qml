import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "qrc:/settings"

TestCase {
    id: root

    name: "SettingsSingletons"

    function cleanup() {
        AppSettings.internalVersion = false
    }

    // Lengths in millimetres, loads in kN, kN/m and kN/m², as the unit table shows them.
    function test_limitsInDisplayUnits_data() {
        return [
            { tag: "rectangular length", range: Limits.rectangular.length, min: 1000, max: 12000, step: 100, valueStep: 1 },
            { tag: "rectangular width", range: Limits.rectangular.width, min: 370, max: 6000, step: 100, valueStep: 1 },
            { tag: "loggia length", range: Limits.loggia.length, min: 700, max: 6000, step: 100, valueStep: 1 },
            { tag: "slab thickness", range: Limits.thicknessIn, min: 160, max: 600, step: 10, valueStep: 10 },
            { tag: "level change", range: Limits.levelChange, min: 50, max: 500, step: 10, valueStep: 10 },
            { tag: "extension", range: Limits.extension, min: 100, max: 2500, step: 100, valueStep: 0 },
            { tag: "bracket height", range: Limits.konsole.height, min: 230, max: 10000, step: 10, valueStep: 0 },
            { tag: "parapet thickness", range: Limits.attika.thickness, min: 160, max: 600, step: 10, valueStep: 10 },
            { tag: "surface load", range: Limits.surfaceLoad, min: 0, max: 100, step: 0.1, valueStep: 0 },
            { tag: "line load", range: Limits.lineLoad, min: 0, max: 100, step: 0.1, valueStep: 0 },
            { tag: "line moment", range: Limits.lineMoment, min: 0, max: 100, step: 0.1, valueStep: 0 },
            { tag: "point force", range: Limits.pointForce, min: -10000, max: 10000, step: 1, valueStep: 0 },
            { tag: "point moment", range: Limits.pointMoment, min: -10000, max: 10000, step: 1, valueStep: 0 }
        ]
    }

    function test_limitsInDisplayUnits(data) {
        compare(data.range.min, data.min)
        compare(data.range.max, data.max)
        compare(data.range.step, data.step)
        compare(data.range.valueStep, data.valueStep)
    }

    function test_furtherLimits() {
        compare(Limits.supportWidth.minQ, 150)
        compare(Limits.lengths.step, 100)
        compare(Limits.lengths.valueStep, 1)
        compare(Limits.connectors.minGap, 10)
        compare(Limits.connectors.cornerBlock, 700)
        compare(Limits.stiffnes.minSpring, 1000)
        compare(Limits.stiffnes.maxSpring, 1.0e9)
        compare(Limits.stiffnes.maxRotation, 1.0e8)
        compare(Limits.stiffnes.maxColumn, 1.0e7)
    }

    function test_internalVersionAllowsLargerBalconies_data() {
        return [
            { tag: "rectangular length", range: function() { return Limits.rectangular.length }, max: 12000, internalMax: 24000 },
            { tag: "inner corner length", range: function() { return Limits.innerCorner.length }, max: 6000, internalMax: 12000 },
            { tag: "inner corner width", range: function() { return Limits.innerCorner.width }, max: 6000, internalMax: 12000 },
            { tag: "loggia length", range: function() { return Limits.loggia.length }, max: 6000, internalMax: 12000 },
            { tag: "outer corner width", range: function() { return Limits.outerCorner.width }, max: 6000, internalMax: 12000 },
            { tag: "rectangular width stays", range: function() { return Limits.rectangular.width }, max: 6000, internalMax: 6000 },
            { tag: "loggia width stays", range: function() { return Limits.loggia.width }, max: 6000, internalMax: 6000 }
        ]
    }

    function test_internalVersionAllowsLargerBalconies(data) {
        AppSettings.internalVersion = false
        compare(data.range().max, data.max)
        AppSettings.internalVersion = true
        compare(data.range().max, data.internalMax)
        AppSettings.internalVersion = false
        compare(data.range().max, data.max)
    }

    function test_initialValuesInDisplayUnits() {
        compare(Initial.thickness, 200)
        compare(Initial.levelChange, 100)
        compare(Initial.rectangular.length, 2000)
        compare(Initial.outerCorner.width2, 2000)
        compare(Initial.konsole.width, 300)
        compare(Initial.load.live, 3)
        compare(Initial.load.cover, 1)
        compare(Initial.load.weight, 2500)
        verify(Initial.material === SettingsCustomer.material, "the initial material is the edition's")
        compare(Initial.material.steel.defaultIndex, 0)
    }

    function test_designSettings() {
        compare(DesignSettings.page.navButton.width, 16)
        compare(DesignSettings.page.checkBox.widthPrefix, 265)
        compare(DesignSettings.page.spinBox.widthName, 240)
        compare(DesignSettings.page.spinBox.wheel, false)
        verify(Qt.colorEqual(DesignSettings.page.spinBox.bg, "#e0e0e0"), "the spin box background")
        verify(Qt.colorEqual(DesignSettings.drawer.color, "#db2f36"), "the drawer's colour")
        verify(Qt.colorEqual(DesignSettings.drawer.sectionColor, Qt.lighter("#db2f36", 2.0)),
               "the drawer's section colour")
        verify(Qt.colorEqual(DesignSettings.menuBar.hoverColor, Qt.lighter("#db2f36", 1.2)),
               "the menu bar's hover colour")
        compare(DesignSettings.menuBar.fontSize, 16)
        compare(DesignSettings.menuBar.buttonFontSize, 10)
        compare(DesignSettings.drawer.fontSize, 16)
    }

    function test_drawingSettings() {
        compare(DrawingSettings.plot.topView.height, 1100 / 1.2)
        compare(DrawingSettings.plot.krag.height, 400)
        compare(DrawingSettings.plot.arrangement.width, 1100)
        compare(DrawingSettings.boundary.extension.dashes, [5, 10])
        compare(DrawingSettings.connector.collision.pattern, Qt.Dense7Pattern)
        compare(DrawingSettings.connector.corner.pattern, Qt.BDiagPattern)
        verify(Qt.colorEqual(DrawingSettings.connector.fill, "#B39F5A"), "the connector's fill")
        verify(Qt.colorEqual(DrawingSettings.connector.simple.fill, "#8EB4DF"), "the simple connector's fill")
        verify(Qt.colorEqual(DrawingSettings.connector.missing.fill, Qt.lighter("#ff5500", 1.5)),
               "the missing connector's fill")
        compare(DrawingSettings.measureLine.inputHeight, 20)
    }

    function test_errorCodes_data() {
        return [
            { tag: "1", code: 1, text: "Fehler in Abschnitt" },
            { tag: "2", code: 2, text: "Fehler in Verbindung" },
            { tag: "3", code: 3, text: "Fehler in Verbindung" },
            { tag: "11", code: 11, text: "Negatives Moment" },
            { tag: "12", code: 12, text: "Negative Querkraft" },
            { tag: "14", code: 14, text: "Minimales Moment unterschritten" },
            { tag: "13 has no text", code: 13, text: undefined },
            { tag: "0 has no text", code: 0, text: undefined }
        ]
    }

    function test_errorCodes(data) {
        compare(ErrorCodes.analysis[data.code], data.text)
    }

    function test_editionData() {
        compare(SettingsCustomer.customer, "QX")
        verify(Qt.colorEqual(SettingsCustomer.color, "#db2f36"), "the edition's colour")
        compare(SettingsCustomer.fileExtension, ".qxt")
        verify(/^https:\/\/[a-z.-]+\.example\//.test(SettingsCustomer.links.frontpage), SettingsCustomer.links.frontpage)
        verify(/^https:\/\/[a-z.-]+\.example\//.test(SettingsCustomer.links.productpage), SettingsCustomer.links.productpage)
        compare(SettingsCustomer.balcony.load.live, 3000)
        compare(SettingsCustomer.menu.label, ConnectorName.getShortCut())
        verify(SettingsCustomer.menu.label !== "", "the menu's label set")
        verify(Qt.colorEqual(SettingsCustomer.groupBox.textColor, "#db2f36"), "the group box title's colour")
    }
}
