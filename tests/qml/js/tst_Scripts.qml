import QtQuick 2.12
import QtTest 1.2
import "qrc:/js/timer.js" as Timer
import "qrc:/js/numeric.js" as Numeric
import "qrc:/js/string.js" as StringLib

TestCase {
    id: root

    name: "Scripts"

    readonly property var pageBaseNames: ["start", "settings", "cantilever", "loggia", "innerCorner",
        "outerCorner", "comparison", "krag", "konsole", "attika"]

    function test_roundToStep_data() {
        return [
            { tag: "step 0 keeps the value", value: 7, step: 0, expected: 7 },
            { tag: "down to a multiple", value: 7, step: 5, expected: 5 },
            { tag: "up to a multiple", value: 7.5, step: 5, expected: 10 },
            { tag: "a half rounds up", value: 12.5, step: 5, expected: 15 },
            { tag: "a negative half rounds towards plus infinity", value: -2.5, step: 1, expected: -2 },
            { tag: "a typed text is read", value: "12", step: 5, expected: 10 },
            { tag: "fractional step", value: 0.26, step: 0.1, expected: 0.30000000000000004 }
        ]
    }

    function test_roundToStep(data) {
        compare(Numeric.roundToStep(data.value, data.step), data.expected)
    }

    function test_roundToDigit() {
        compare(Numeric.roundToDigit(1.23456, 100), 1.23)
        compare(Numeric.roundToDigit(1250, 0.01), 1300)
    }

    function test_decimalPlaces_data() {
        return [
            { tag: "1.25", num: 1.25, expected: 2 },
            { tag: "1e-7", num: 1e-7, expected: 7 },
            { tag: "1.5e-7", num: 1.5e-7, expected: 8 },
            { tag: "1.5e3", num: 1.5e3, expected: 0 },
            { tag: "1.2345e2", num: 123.45, expected: 2 },
            { tag: "42", num: 42, expected: 0 },
            { tag: "-0.5", num: -0.5, expected: 1 },
            { tag: "0.1 + 0.2", num: 0.1 + 0.2, expected: 17 }
        ]
    }

    function test_decimalPlaces(data) {
        compare(Numeric.decimalPlaces(data.num), data.expected)
    }

    function test_scrambleOfEdgeNames_data() {
        return [
            { tag: "empty", name: "", expected: "." },
            { tag: "only z and Z are reversed", name: "zZz", expected: ".zZz" },
            { tag: "z and Z keep their place in the reversal", name: "zZa", expected: ".bZz" }
        ]
    }

    function test_scrambleOfEdgeNames(data) {
        compare(StringLib.scramble(data.name), data.expected)
    }

    function test_scrambleNamesEveryPageApart() {
        var seen = {}
        for (var i = 0; i < pageBaseNames.length; ++i) {
            var name = pageBaseNames[i]
            var scrambled = StringLib.scramble(name)
            compare(StringLib.scramble(name), scrambled, "the same name every time")
            compare(scrambled.length, name.length + 1, name)
            compare(scrambled.charAt(0), ".", name)
            verify(/^\.[A-Za-z]+$/.test(scrambled), name + " gives a plain file name: " + scrambled)
            verify(scrambled !== "." + name, name + " is changed")
            verify(seen[scrambled] === undefined, name + " and " + seen[scrambled] + " share " + scrambled)
            seen[scrambled] = name
        }
    }


    function test_measureGivesWholeMillisecondsAsText() {
        var start = Timer.current()
        var elapsed = Timer.measure(start)
        compare(typeof elapsed, "string")
        verify(/^\d+$/.test(elapsed), elapsed)
        verify(Number(elapsed) < 1000, elapsed)
        var earlier = Timer.measure(start - 5000.4)
        verify(/^\d+$/.test(earlier), earlier)
        verify(Number(earlier) >= 5000 && Number(earlier) < 6000, earlier)
    }
}
