import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/settings"
import "qrc:/components/limits"

// The dimension ranges of the four balcony types as they follow the connector.
TestCase {
    id: root

    name: "BalconyLimits"

    Component {
        id: rectangularComponent
        RectangularLimits {}
    }
    Component {
        id: loggiaComponent
        LoggiaLimits {}
    }
    Component {
        id: innerCornerComponent
        InnerCornerLimits {}
    }
    Component {
        id: outerCornerComponent
        OuterCornerLimits {}
    }
    Component {
        id: geometryComponent
        RectangularGeometry {}
    }

    BalconyLimits {
        id: limits
    }

    // Insulation 120 mm; F is the fire-protection addition (0 for the
    // standard element), I the insulation when the connector stands outside.
    function test_minimumsGrowWithTheConnector_data() {
        return [
            { tag: "loggia length: 2F + 2I", component: loggiaComponent, dimension: "length", base: 700, inside: 700, outside: 940 },
            { tag: "loggia width: F", component: loggiaComponent, dimension: "width", base: 370, inside: 370, outside: 370 },
            { tag: "rectangular length: F", component: rectangularComponent, dimension: "length", base: 1000, inside: 1000, outside: 1000 },
            { tag: "rectangular width", component: rectangularComponent, dimension: "width", base: 370, inside: 370, outside: 370 },
            { tag: "inner corner length: F", component: innerCornerComponent, dimension: "length", base: 370, inside: 370, outside: 370 },
            { tag: "outer corner width1", component: outerCornerComponent, dimension: "width1", base: 370, inside: 370, outside: 370 },
            { tag: "outer corner length1", component: outerCornerComponent, dimension: "length1", base: 370, inside: 370, outside: 370 },
            { tag: "outer corner width2: I + F", component: outerCornerComponent, dimension: "width2", base: 370, inside: 370, outside: 490 },
            { tag: "outer corner length2: I + F", component: outerCornerComponent, dimension: "length2", base: 370, inside: 370, outside: 490 }
        ]
    }

    function test_minimumsGrowWithTheConnector(data) {
        var limits = createTemporaryObject(data.component, root)
        compare(limits.fireAdd, 0)
        compare(limits[data.dimension].min, data.base)
        limits.insulationThick = 120
        limits.fireProtection = true
        compare(limits[data.dimension].min, data.inside, "insulation inside")
        limits.connOutside = true
        compare(limits[data.dimension].min, data.outside, "insulation outside")
        limits.insulationThick = 80
        compare(limits[data.dimension].min, data.base + (data.outside - data.base) * 80 / 120, "80 mm outside")
    }

    function test_fireProtectionTermCounts() {
        // The standard element adds nothing; the term itself is there.
        var limits = createTemporaryObject(loggiaComponent, root, { fireProtection: true, connOutside: true, insulationThick: 120 })
        compare(limits.fireTerm, limits.fireAdd)
        compare(limits.insulationTerm, 120)
        limits.fireProtection = false
        limits.connOutside = false
        compare(limits.fireTerm, 0)
        compare(limits.insulationTerm, 0)
    }

    function test_rangesAndStepsComeFromTheSettings() {
        var loggia = createTemporaryObject(loggiaComponent, root)
        compare(loggia.length.max, Limits.loggia.length.max)
        compare(loggia.length.step, 100)
        compare(loggia.length.valueStep, 1)
        var outer = createTemporaryObject(outerCornerComponent, root)
        compare(outer.width2.max, Limits.outerCorner.length.max)
        compare(outer.length2.step, Limits.outerCorner.width.step)
        compare(createTemporaryObject(rectangularComponent, root).length.max, 12000)
    }

    function test_concreteCoverOfTheRibs() {
        compare(createTemporaryObject(rectangularComponent, root).sumMinConcreteCover, 50)
    }

    function test_concreteCover_data() {
        return [
            { tag: "D: the slab at the wall", connType: "D", upDown: 0, expected: (220 - 110) / 2 + 5 },
            { tag: "PP downwards: the thinner slab", connType: "PP", upDown: 0, expected: (180 - 110) / 2 + 5 },
            { tag: "PP upwards: the slab at the wall", connType: "PP", upDown: 1, expected: (220 - 110) / 2 + 5 }
        ]
    }

    function test_concreteCover(data) {
        var geometry = createTemporaryObject(geometryComponent, root)
        geometry.thicknessIn = 220
        geometry.thicknessPlate = 180
        geometry.connType = data.connType
        geometry.connUpDown = data.upDown
        compare(limits.concreteCover(geometry, 110, 5), data.expected)
    }

    function test_concreteCoverOfPPDownwardsTakesTheWallWhenItIsThinner() {
        var geometry = createTemporaryObject(geometryComponent, root)
        geometry.thicknessIn = 160
        geometry.thicknessPlate = 250
        geometry.connType = "PP"
        geometry.connUpDown = 0
        compare(limits.concreteCover(geometry, 110, 0), 25)
    }
}
