import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import "qrc:/blocks"
import "../components/Find.js" as Find

// The distribution popup: the number and distance it offers, the
// indentations, and what it hands to the interval list.
TestCase {
    id: root

    name: "ConnectorDistribution"
    when: windowShown
    visible: true
    width: 700
    height: 600

    ConnectorSettings {
        id: testSettings

        height: 200
        profileDist: 130
    }

    Component {
        id: popupComponent

        ConnectorDistribution {
            connectorSettings: testSettings
        }
    }

    // An interval list of a gap from 1000 to 3000 mm between two connectors,
    // recording what the popup asks of it.
    function intervals() {
        var list = [[1000, "MV"], [2000, "FREE"], [1000, "MV"]]
        return {
            calls: [],
            memorise: function() { this.calls.push("memorise") },
            reset: function() { this.calls.push("reset") },
            lengthOf: function(i) { return list[i][0] },
            typeOf: function(i) { return list[i][1] },
            coordinateOf: function(i) { return i === 0 ? 0 : i === 1 ? 1000 : 3000 },
            distribute: function() { this.calls.push(["distribute"].concat(Array.prototype.slice.call(arguments, 1))) }
        }
    }

    function openOn(ci, firstLabel) {
        var popup = createTemporaryObject(popupComponent, root, { connectorIntervals: ci, intervalId: 1,
                                                                  firstLabel: firstLabel })
        popup.open()
        tryVerify(function() { return popup.opened }, 5000, "the distribution dialog opened")
        return popup
    }

    function button(popup, text) {
        return Find.item(popup.contentItem, function(c) { return c.text === text && c.clicked !== undefined })
    }

    function test_titleNamesTheInterval() {
        var popup = openOn(intervals(), 1)
        compare(popup.title, "Verteilung im Intervall 3: 1000-3000\u00a0mm")
        compare(popup.intervalType, "MV")
        compare(popup.intervalLength, 2000)
        compare(Find.spinBox(Find.item(popup.contentItem, function(c) {
            return c.name === "Anzahl der Kragplattenanschlüsse" })).value, 2)
    }

    function test_numberGivesTheDistance() {
        var popup = openOn(intervals(), 0)
        popup.connectorWidth = 400
        compare(popup.numConnectorsMax, 5)
        popup.numConnectors = 3
        compare(popup.shownDistance, 400)
    }

    function test_distanceGivesTheNumber() {
        var popup = openOn(intervals(), 0)
        popup.connectorWidth = 400
        popup.useConnectorDistance = true
        popup.connectorDistance = 100
        compare(popup.shownNumber, 4)
        popup.setOffsetRightActive(true)
        popup.setOffsetLeftActive(true)
        verify(popup.offsetLeftActive, "the left offset active")
        verify(!popup.offsetRightActive, "only the indentation switched on last")
    }

    function test_applyResetsThenDistributes() {
        var ci = intervals()
        var popup = openOn(ci, 0)
        popup.connectorWidth = 400
        popup.numConnectors = 3
        popup.offsetLeft = 50
        popup.setOffsetLeftActive(true)
        mouseClick(button(popup, "Anwenden"))
        compare(ci.calls, ["memorise", "reset", ["distribute", 1, 3, 400, "MV", 50, -1, -1]])
        mouseClick(button(popup, "Abbruch"))
        compare(ci.calls[ci.calls.length - 1], "reset")
        tryVerify(function() { return !popup.visible }, 5000, "the distribution dialog closed")
    }

    function test_screenshot() {
        var popup = openOn(intervals(), 1)
        var saved = false
        popup.contentItem.parent.grabToImage(function(result) { saved = result.saveToFile("ConnectorDistribution.png") })
        tryVerify(function() { return saved }, 5000, "ConnectorDistribution.png saved")
    }
}
