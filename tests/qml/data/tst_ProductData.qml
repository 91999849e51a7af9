import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/data"

// The product data singletons as the blocks read them, without a translator.
TestCase {
    id: root

    name: "ProductData"

    function column(model, role) {
        var values = []
        for (var i = 0; i < model.count; ++i)
            values.push(model.get(i)[role])
        return values
    }

    // Project files store these values and are matched back to the rows.
    function test_concreteTable() {
        compare(Ravelo.concrete.count, 9)
        compare(column(Ravelo.concrete, "name"), ["C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
                                                  "C50/60", "C55/67", "C60/75"])
        compare(column(Ravelo.concrete, "eModul"), [30000, 31000, 33000, 34000, 35000, 36000, 37000, 38000, 39000])
        compare(column(Ravelo.concrete, "fcd"), [13.33, 16.67, 20.0, 23.33, 24.23, 26.21, 28.11, 29.96, 31.75])
        compare(column(Ravelo.concrete, "fctm"), [2.2, 2.6, 2.9, 3.2, 3.5, 3.8, 4.1, 4.2, 4.4])
        compare(Ravelo.concrete.get(3).fcd, 23.33)
        compare(Ravelo.steel.count, 1)
        compare(Ravelo.steel.get(0).name, "B 500")
        compare(Ravelo.steel.get(0).fyd, 435)
    }

    function test_ribHeightsWithTheDefaultFirst() {
        compare(Ravelo.ribWithDefault.count, 6)
        compare(column(Ravelo.ribWithDefault, "ribHeight"), [-1, 110, 130, 150, 170, 190])
        compare(column(Ravelo.ribWithDefault, "description"), ["Standard", "110", "130", "150", "170", "190"])
        compare(column(Ravelo.rib, "ribHeight"), [110, 130, 150, 170, 190])
    }

    function test_elementLengths() {
        compare(column(Ravelo.size, "size"), [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000])
        compare(column(Ravelo.sizePlusFireProtection, "size"), [130, 230, 330, 430, 500, 530, 630, 730, 830, 930, 1000])
        // Every element grows by the rib type's addition, but for the half and
        // the full standard element.
        var withFire = column(Ravelo.sizePlusFireProtection, "size")
        column(Ravelo.size, "size").forEach(function(size) {
            var grown = size === 500 || size === 1000 ? size : size + Ravelo.fireProtectionRibType.delta
            verify(withFire.indexOf(grown) >= 0, size + " under fire protection")
        })
    }

    function test_raveloPassesOnTheEditionsObjects() {
        verify(Ravelo.allTypes === DataCustomer.allTypes, "Ravelo's types are the edition's")
        verify(Ravelo.noRVF === DataCustomer.noRVF, "Ravelo's types without RVF are the edition's")
        verify(Ravelo.concrete === DataCustomer.concrete, "Ravelo's concrete grades are the edition's")
        verify(Ravelo.steel === DataCustomer.steel, "Ravelo's steel grades are the edition's")
        compare(Ravelo.rvM, DataCustomer.rvM)
        compare(Ravelo.rvA_V2, "DUS")
        compare(Ravelo.at, "DY")
        compare(column(Ravelo.allTypes, "name"), ["D", "DP", "H", "DUR", "DUS"])
        compare(column(Ravelo.noRVF, "name"), ["D", "H", "DUR", "DUS"])
        verify(!Ravelo.rvfEnabled, "RVF switched off")
    }

    function test_productWordsWithoutTranslator() {
        compare(Ravelo.ravelo, "Kragplattenanschluss")
        compare(Ravelo.ravelos, "Kragplattenanschlusses")
        compare(Ravelo.zezudero, "Kragplattenanschlüsse")
        compare(Ravelo.ravelonen, "Kragplattenanschlüsse")
        compare(Ravelo.shortCut, "QUARIX")
        compare(Ravelo.extraInsulation.arg(120), "QX/EPS 120")
    }

    function test_supportKindsAreBoundaryTypeTokens() {
        compare(column(Ravelo.support, "type"), ["MV", "V", "FREE"])
        compare(column(Ravelo.support, "name"), ["eingespannt", "gelenkig", "frei"])
        compare([Ravelo.support.fixedIndex, Ravelo.support.simpleIndex, Ravelo.support.freeIndex], [0, 1, 2])
        compare(column(Ravelo.defaultSupport, "type"), ["MV", "V"])
        compare([Ravelo.defaultSupport.fixedIndex, Ravelo.defaultSupport.simpleIndex], [0, 1])
    }

    function test_typeFamiliesAndFireProtection() {
        compare([Ravelo.typeDefault.minRibHeight, Ravelo.typeDefault.maxRibHeight], [110, 190])
        compare([Ravelo.typeRVF.minRibHeight, Ravelo.typeRVA.maxRibHeight], [130, 110])
        compare([Ravelo.typeRVAV1.minSupportWidth, Ravelo.typeRVAV2.minSupportWidth], [200, 250])
        compare(Ravelo.typeAT.ribHeight, 110)
        compare(Ravelo.fireProtection.delta, Constants.fireProtection.delta)
        compare(Ravelo.fireProtectionRibType.delta, Constants.fireProtectionRibType.delta)
        compare(Ravelo.fireProtectionKonsole.delta, Constants.fireProtectionKonsole.delta)
        compare(column(Ravelo.insulation, "thickness"), [80, 120])
    }
}
