import QtQuick 2.12
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../../settings"
import "../../data"
import "../../js/numeric.js" as Numeric

// The calculation of a balcony page: owns the page's Calculator, hands it the
// page's intervals and choices, reports errors and failed intervals, and
// refreshes the result entries and the connector list afterwards. The page
// keeps the state (computed, calculationFailed) and learns of it through the
// signals.
Item {
    id: root

    // 4 on the three rectangular pages, 6 on the outer-corner page.
    required property int geometricBoundaries
    // The page's message box: message and open().
    required property var errorMessage
    // Per geometric boundary the label the page names it by ("Rand 4"), empty where it carries no connectors.
    required property var boundaryLabels
    // The page's ConnectorIntervals and ConnectorResults entries, one per geometric boundary.
    property var connectorIntervalList: []
    property var connectorResultList: []
    readonly property alias calculator: calculatorObject

    // The page's inputs have results: just analysed, or read with their file.
    signal calculated()
    // The result entries hold the design; failed when an interval found no connector.
    signal designed(bool failed)
    // The connector list is emptied for the results a file brought in: the
    // page's interval and result entries take them up now, before the list
    // is filled from them.
    signal resultsLoading()

    Calculator {
        id: calculatorObject

        geometricBoundaries: root.geometricBoundaries
        meshSize: AppSettings.analysis.meshSize
        nu: AppSettings.analysis.nu
        debug: AppSettings.report.debug
        debugFile: AppSettings.report.debugFile
    }

    function activeEntries(list) {
        var entries = []
        for (var i = 0; i < list.length; ++i)
            if (list[i].active)
                entries.push(list[i])
        return entries
    }

    // The analysis of the page's slab: the nine data objects in the order of the Calculator's slots.
    function analyse(data) {
        if (geometricBoundaries === 4)
            return calculatorObject.runRectangular(data[0], data[1], data[2], data[3], data[4], data[5], data[6],
                                                   data[7], data[8])
        return calculatorObject.runLShaped(data[0], data[1], data[2], data[3], data[4], data[5], data[6], data[7],
                                           data[8])
    }

    // The analysis with the wait cursor, which goes whatever happens.
    function run(data) {
        AppSettings.setWaitCursor()
        try {
            return analyse(data)
        } finally {
            AppSettings.resetCursor()
        }
    }

    function errorText(code) {
        if (code > Calculator.ERROR_STORAGE && code <= Calculator.ERROR_RIGID_BODY)
            return qsTr("Der Balkon ist nicht ausreichend gelagert!")
        if (code === Calculator.ERROR_SHORT_INTERVAL)
            return qsTr("Ein Abschnitt ist für das Berechnungsnetz zu kurz. Jeder Abschnitt muss mindestens %1\u00a0mm lang sein.")
                .arg(Numeric.displayText(calculatorObject.shortestIntervalAllowed(), 1,
                                         Numeric.interfaceLocale(AppSettings.language.name)))
        if (code === Calculator.ERROR_INTERVAL_COVER)
            return uncoveredText_()
        if (code === Calculator.ERROR_MESH_TOO_FINE)
            return qsTr("Das Berechnungsnetz hätte zu viele Elemente. Wählen Sie in den Einstellungen eine größere Netzweite.")
        if (code === Calculator.ERROR_CAPACITY)
            return qsTr("Kein %1 kann diese Lasten aufnehmen. Verringern Sie die Lasten oder wählen Sie eine größere Plattendicke.")
                .arg(Ravelo.ravelo)
        if (code === Calculator.ERROR_SOLVER)
            return qsTr("Die Berechnung der Platte ist fehlgeschlagen. Prüfen Sie die Lagerung, die Abschnitte und die Lasten.")
        var known = ErrorCodes.analysis[code]
        return qsTr("Die Bemessung ist mit dem Errorcode '%1' (%2) fehlgeschlagen. ")
            .arg(code).arg(known !== undefined ? known : qsTr("Berechnungsfehler"))
    }

    // Names the boundaries whose intervals do not add up to their length
    // as the page labels them; a copy of another boundary is named as that.
    function uncoveredText_() {
        var labels = activeEntries(connectorIntervalList).filter(function (entry) {
            return entry.other < 0 && Math.abs(entry.totalLength() - entry.boundaryLength) > 1
        }).map(function (entry) { return boundaryLabels[entry.boundaryID] })
        if (labels.length === 0)
            return qsTr("Die Abschnitte eines Randes ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.")
        return qsTr("Die Abschnitte am %1 ergeben zusammen nicht die Länge des Randes. Passen Sie die Abschnitte an oder lassen Sie sie automatisch einteilen.")
            .arg(labels.join(", "))
    }

    // The numbers of the failed intervals through all boundaries, as the page's drawings count them:
    // a corner in two lists counts once, and a mirrored loggia boundary starts one interval later.
    function failedIntervalNumbers() {
        var numbers = []
        var begin = 0
        for (var i = 0; i < connectorResultList.length; ++i) {
            var intervals = connectorIntervalList[i]
            if (intervals.cornersInList && intervals.cornerGap === -1 && intervals.other > 0)
                begin += 1
            var failed = connectorResultList[i].failed
            for (var f = 0; f < failed.length; ++f)
                numbers.push(begin + failed[f] + 1)
            begin += intervals.num()
            if (intervals.cornersInList)
                begin -= 1
        }
        return numbers
    }

    function failedMessage(numbers, geometry, connectorSettings) {
        var message = qsTr("In den folgenden Bereichen konnte kein %1 gefunden werden: ").arg(Ravelo.ravelo)
            + numbers.join(", ")
        if (geometry.connType === "PP" && geometry.connUpDown === 1 && geometry.levelChange < 100)
            message += "\n\n" + qsTr("Bei höherer Beanspruchung (mehr als fünf Rippen) bzw. bei Verwendung eines %1 muss der Niveausprung %2%3 betragen.")
                .arg(Ravelo.rvM_SF).arg("hs").arg("\u2265100\u00a0" + Units.length.name)
        if (Constants.ribHeights.supportWidthCounts(geometry.connType, geometry.connUpDown)
                && geometry.suppWidth < Ravelo.typeRVAV1.minSupportWidth && connectorSettings.profileDist !== 110)
            message += "\n\n" + qsTr("Die Sockelbreite bs muss für die Verwendung eines %1 bzw. %2 mindestens 200\u00a0mm bzw. 250\u00a0mm betragen. Für Sockelbreiten von 150\u00a0mm bis 200\u00a0mm gibt es den %3 (Standard, Bügelüberstand 120\u00a0mm) ausschließlich mit einer Rippenhöhe von 110\u00a0mm.")
                .arg(Ravelo.rvA_V1).arg(Ravelo.rvA_V2).arg(Ravelo.rvA)
        return message
    }

    function showMessage(message) {
        errorMessage.message = message
        errorMessage.open()
    }

    // One calculation: the nine data objects in the order of the Calculator's slots, then the
    // page's connector list block.
    function apply(calculationParameters, geometry, material, loads, connectorSettings, ciContainer,
                   supportReactions, crContainer, crContainerRVF, connectorList) {
        if (geometricBoundaries !== 4 && geometricBoundaries !== 6)
            throw new Error("Wrong number of boundaries")
        connectorList.reset()
        activeEntries(connectorIntervalList).forEach(function (entry) { entry.exportData() })
        activeEntries(connectorResultList).forEach(function (entry) { entry.exportData() })
        var code = run([calculationParameters, geometry, material, loads, connectorSettings, ciContainer,
                        supportReactions, crContainer, crContainerRVF])
        if (code !== 0) {
            showMessage(errorText(code))
            return
        }
        calculated()
        for (var i = 0; i < connectorResultList.length; ++i)
            if (connectorResultList[i].active)
                connectorResultList[i].importData(connectorSettings, connectorIntervalList[i])
        var numbers = failedIntervalNumbers()
        if (numbers.length > 0)
            showMessage(failedMessage(numbers, geometry, connectorSettings))
        var failed = numbers.length > 0
        designed(failed)
        showConnectors(connectorList, failed)
    }

    // The connectors of a design with failed intervals are listed only where
    // the settings ask for them: after a calculation, for a file's results
    // and once the choices of a reopened file are back.
    function showConnectors(connectorList, failed) {
        connectorList.calculationFailed = failed
        if (!failed || AppSettings.analysis.failedIntervals)
            connectorList.initialise()
        else
            connectorList.clear()
    }

    // Shows the results that a project file brought in.
    function applyResults(connectorList) {
        connectorList.clear()
        connectorList.reset()
        resultsLoading()
        var failed = failedIntervalNumbers().length > 0
        showConnectors(connectorList, failed)
        connectorList.update()
        calculated()
        designed(failed)
    }
}
