import QtQuick 2.12
import QtQuick.Dialogs 1.3
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import "../components/design"
import "../components/dialogs"
import "../settings"
import "../data"
import "../js/timer.js" as Timer

// The page of one balcony type: its inputs, drawings, the calculated
// connectors, their sketches and the layout of every connector boundary,
// side by side in five panes. The four balcony pages differ only in the
// values set by their own files; the L-shaped outer corner also in its
// geometry, drawing and report types. Here the page calculates, saves, loads
// and prints, and keeps the connector arrangement in step with the inputs;
// BalconyPageBase.qml holds its objects, BalconyPanes.qml its panes.
BalconyPageBase {
    id: root

    // The boundaries whose intervals differ from the automatic arrangement:
    // a change of the inputs it follows replaces them only when the user
    // agrees, or when they no longer fit their boundary.
    property var handArranged: []
    // Once the file is read, the page changed an input that the arrangement
    // follows (a clamped length, a choice of no row): the load's message
    // says which arrangements it kept.
    property bool arrangementInputChanged_: false

    function sendEvent_(label) {
        Matomo.sendEvent("Analysis", name, label)
    }

    // A column stored at a place the page does not offer now (its overhang
    // switched off) neither shows nor carries the slab.
    function supported_() {
        if (connectorIntervalList[0].clamped() || geometry.numColumns() > 0)
            return true
        setError(qsTr("Der Balkon ist nicht ausreichend gelagert"), "")
        errorMessage.open()
        sendEvent_("insufficiently supported")
        return false
    }

    function calculate() {
        var start = Timer.current()
        if (checkSupport && !supported_())
            return
        sendEvent_("start")
        if (lShape)
            initializeResultList(connectorIntervalList, connectorResultList)
        femCalculator.apply(calculationParameters, geometry, material, loads, connectorSettings, ciContainer,
                            supportReactions, crContainer, crContainerRVF, connectorList)
        Matomo.sendTiming("Analysis", name, Timer.measure(start))
        if (checkSupport)
            sendEvent_("success")
    }

    // A file's calculation keeps the choices it was saved with (type, rib
    // alternative, lower chord) wherever the new results still offer them;
    // a bent lower chord where the moment no longer hogs in every design
    // situation turns straight, and each such change is returned as a line
    // of the load's message.
    function recalculate(stored) {
        var chosen = connectorResultList.map(function (entry) { return entry.active ? entry.choices() : null })
        calculate()
        if (!computed)
            return []
        var changes = []
        connectorResultList.forEach(function (entry, b) {
            if (!chosen[b])
                return
            entry.restoreChoices(chosen[b], connectorIntervalList[b]).forEach(function (i) {
                changes.push({ label: qsTr("Ausführung Untergurt Nr. %1").arg(connectorList.numLabel(b, i) + 1),
                               unit: "", from: Ravelo.bentE, to: Ravelo.bentG, own: true })
            })
        })
        femCalculator.showConnectors(connectorList, calculationFailed)
        connectorList.update()
        return changes
    }

    function dataObjects_() {
        return [project, calculationParameters, geometry, material, loads, connectorSettings, ciContainer,
                supportReactions, crContainer, crContainerRVF]
    }

    function writeTextFile(fileUrl) {
        exportConnectorIntervals(connectorIntervalList)
        exportConnectorResults(connectorResultList)
        var save = lShape ? textFileIO.saveLShape : textFileIO.saveRectangular
        return save.apply(textFileIO, [fileUrl].concat(dataObjects_()))
    }

    // Results count only when both containers hold them and pass their check:
    // anything else opens as not computed, with no connectors of an earlier project.
    function validResults_() {
        return crContainer.hasResults() && crContainerRVF.hasResults()
                && crContainer.checkResults() && crContainerRVF.checkResults()
    }

    function showLoadedResults_() {
        if (project.computed && validResults_()) {
            computed = true
            femCalculator.applyResults(connectorList)
            return
        }
        showNoResults_()
    }

    function showNoResults_() {
        computed = false
        connectorList.reset()
        connectorList.clear()
    }

    function printedResults() {
        connectorList.exportConnectorList(connectorModel)
        return printedRows(connectorModel)
    }

    // A file of an earlier version kept its results to six significant
    // digits, which its calculation gives again only to a hundred thousandth.
    function resultsTolerance() {
        return crContainer.roundedInFile() || crContainerRVF.roundedInFile() ? 1e-5 : 1e-9
    }

    // The connector list shows a file's results through the connector
    // settings and intervals: once those have settled on the values the page
    // uses (an insulation of no row, intervals arranged anew), it shows the
    // file's results through them.
    function settledResults(stored) {
        if (!validResults_())
            return stored
        femCalculator.applyResults(connectorList)
        return printedResults()
    }

    function readTextFile(fileUrl, withResults) {
        var load = lShape ? textFileIO.loadLShape : textFileIO.loadRectangular
        var loaded = load.apply(textFileIO, [fileUrl, withResults].concat(dataObjects_()))
        if (!loaded)
            return false
        noteBalconyType_()
        importConnectorIntervals(connectorIntervalList)
        noteDifferentCopies_()
        cloneConnectorIntervals(connectorIntervalList)
        connectorResultList.forEach(function(results) { results.forgetTypes() })
        initializeResultList(connectorIntervalList, connectorResultList)
        noteHandArrangement_()
        loadBlock.initialise()
        if (withResults)
            showLoadedResults_()
        return true
    }

    // A balcony type's name, as its page is named; a number that names none
    // is no type the user knows.
    function balconyTypeText_(type) {
        switch (type) {
        case BalconyType.RECTANGULAR:
            return qsTr("Rechteckbalkon")
        case BalconyType.LOGGIA:
            return qsTr("Loggia")
        case BalconyType.INNERCORNER:
            return qsTr("Inneneckbalkon")
        case BalconyType.LSHAPE:
            return qsTr("Außeneckbalkon")
        default:
            return qsTr("unbekannt", "Balkontyp")
        }
    }

    // The page keeps its own balcony type, which the remarks under the
    // results follow; a file that names another one is told, a type of
    // another page as one this page does not offer, a number of no type as
    // one beyond the choice.
    function noteBalconyType_() {
        var inFile = geometry.balconyTypeInFile()
        if (inFile === balconyType)
            return
        var line = { name: qsTr("Balkontyp"), prefix: "", suffix: "", parent: root }
        var types = [BalconyType.RECTANGULAR, BalconyType.LOGGIA, BalconyType.INNERCORNER, BalconyType.LSHAPE]
        if (types.indexOf(inFile) >= 0)
            LoadAdjustments.noteOwn(line, balconyTypeText_(inFile), balconyTypeText_(balconyType))
        else
            LoadAdjustments.note(line, balconyTypeText_(inFile), balconyTypeText_(balconyType))
    }

    // Directory separators, leading dots and control characters would take
    // the report out of the home folder or make the name unusable.
    function reportName_(projectName) {
        var cleaned = projectName.replace(/[\/\\:\x00-\x1f\x7f]/g, "_").replace(/^[.\s]+/, "")
        return cleaned === "" ? "zeb-protokoll" : cleaned
    }

    function reportPlotImages_() {
        return reportPlots.map(function (plot) {
            return [plot.label, reactionsView.exporter.forces[plot.side].image(),
                    reactionsView.exporter.moments[plot.side].image()]
        })
    }

    function writePDFReport(url) {
        var address = url ? url.toString() : ""
        if (address === "")
            address = StandardPaths.fileUrl(StandardPaths.HomeLocation, reportName_(project.name) + ".pdf")
        connectorList.exportConnectorList(connectorModel)
        var pdf = pdfReport
        pdf.calculationParameters = calculationParameters
        pdf.connectorSettings = connectorSettings
        pdf.geometry = geometry
        pdf.project = project
        pdf.material = material
        pdf.loads = loads
        pdf.connectorModel = connectorModel
        pdf.boundaryNames = boundaries.map(function (boundary) { return qsTr("Rand %1").arg(boundary.number) })
        pdf.sideView = sideView.exporter.image()
        pdf.topView = topView.exporter.image()
        pdf.reactionPlots = reportPlotImages_()
        var layouts = ribDistances.images()
        pdf.arrangementsView = layouts
        pdf.boundaryLayoutsView = layouts
        return pdf.print(address)
    }

    function readyToPrint() {
        return ribDistances.imagesReady()
    }

    // The drawings follow their data, also while the page is hidden.
    function refreshView() {
    }

    // Also empties the connector list.
    function automaticIntervals_() {
        automaticConnectorIntervals(connectorIntervalList, connectorSettings, connectorList)
        initializeResultList(connectorIntervalList, connectorResultList)
        handArranged = []
    }

    // The boundaries that carry their own intervals, not a copy of another's.
    function arrangedEntries_() {
        return connectorIntervalList.filter(function(entry) { return entry.active && entry.other < 0 })
    }

    function noteHandArrangement_() {
        handArranged = arrangedEntries_().filter(function(entry) {
            return !arrangementCheck.isAutomatic(entry, connectorSettings)
        }).map(function(entry) { return entry.boundaryID })
    }

    function labels_(boundaryIDs) {
        return boundaryIDs.map(function(b) { return arrangementLabels[b] }).join(", ")
    }

    // The word of an interval's support kind; none for a clamped connector.
    function supportWord_(type) {
        switch (type) {
        case "MV":
            return ""
        case "V":
            return qsTr("gelenkig", "Lagerungsart")
        case "CORNER":
            return qsTr("Ecke")
        default:
            return qsTr("frei", "Lagerungsart")
        }
    }

    // Each interval's length and, unless it is clamped, its support kind.
    function intervalsText_(entry) {
        var intervals = []
        for (var i = 0; i < entry.count; ++i) {
            var word = supportWord_(entry.typeOf(i))
            intervals.push(entry.lengthOf(i) + "\u00a0" + Units.length.name + (word !== "" ? " " + word : ""))
        }
        return intervals.join(" + ")
    }

    // A side the page edits as the copy of another holds that one's
    // intervals in every file the page writes: a file whose copy differs
    // opens with the copy made anew, and the load's message names the side.
    // An empty copy is of a file of fewer boundaries, which leaves them to
    // be laid out anew.
    function noteDifferentCopies_() {
        var numbers = boundaryField("number")
        for (var i = 0; i < connectorIntervalList.length; ++i) {
            var copy = connectorIntervalList[i]
            var original = copy.other >= 0 ? connectorIntervalList[copy.other] : null
            if (!original || !copy.active || copy.count === 0 || sameIntervals_(copy, original))
                continue
            LoadAdjustments.noteOwn({ name: qsTr("Abschnitte am %1").arg(qsTr("Rand %1").arg(numbers[i])),
                                      prefix: "", suffix: "", parent: root }, copyText_(copy), copyText_(original))
        }
    }

    function sameIntervals_(a, b) {
        return ["length", "type", "alt", "ribHeight"].every(function(role) {
            return JSON.stringify(a.column(role)) === JSON.stringify(b.column(role))
        })
    }

    // The intervals and their rib heights, which the alternative ones set.
    function copyText_(entry) {
        return intervalsText_(entry) + "; " + qsTr("Rippenhöhen") + " " + entry.column("ribHeight").join(", ")
                + "\u00a0" + Units.length.name
    }

    function noteIntervals_(name, fileText, entry) {
        LoadAdjustments.noteOwn({ name: name, prefix: "", suffix: "", parent: root }, fileText, intervalsText_(entry))
    }

    function fillsItsBoundary_(entry) {
        return Math.abs(entry.totalLength() - entry.boundaryLength) <= 1e-6
    }

    // Once every input holds the value the page uses, a file's intervals that
    // do not fill their boundary become its automatic arrangement; the
    // others stay as the file has them. The load's message lists each
    // replaced arrangement, and, where the page changed an input the
    // arrangement follows, each kept one that differs from the automatic.
    function settleLoadedIntervals_() {
        var followedInputChanged = arrangementInputChanged_
        arrangementInputChanged_ = false
        var replaced = arrangedEntries_().filter(function(entry) { return !fillsItsBoundary_(entry) })
        replaced.forEach(function(entry) {
            var before = intervalsText_(entry)
            entry.automatic(connectorSettings)
            noteIntervals_(qsTr("Abschnitte am %1").arg(arrangementLabels[entry.boundaryID]), before, entry)
        })
        fitLoadedRibHeights_()
        noteHandArrangement_()
        if (followedInputChanged) {
            handArranged.forEach(function(b) {
                var entry = connectorIntervalList[b]
                noteIntervals_(qsTr("Von Hand bearbeitete Abschnitte am %1, beibehalten").arg(arrangementLabels[b]),
                               intervalsText_(entry), entry)
            })
        }
        if (replaced.length === 0)
            return
        cloneConnectorIntervals(connectorIntervalList)
        connectorList.clear()
        initializeResultList(connectorIntervalList, connectorResultList)
        invalidateResults()
    }

    // A connector's rib height of the file that the page would not give it
    // becomes the one it gives (ConnectorIntervalsContainer::fitRibHeights),
    // which the arrangement editor shows and the calculation designs with;
    // one line per boundary names its connectors' rib heights before and
    // after, under the heading of values of no row where any of the file's
    // heights is of no catalogue row, as the standard rib height's line.
    function fitLoadedRibHeights_() {
        exportConnectorIntervals(connectorIntervalList)
        ciContainer.fitRibHeights(connectorSettings, geometry).forEach(function(change) {
            connectorIntervalList[change.boundary].importData()
            var line = { name: qsTr("Rippenhöhen am %1").arg(arrangementLabels[change.boundary]), prefix: "",
                         suffix: Units.length.name, parent: root }
            var ofRows = change.before.every(function(height) {
                return Constants.ribHeights.rows.indexOf(Number(height)) >= 0
            })
            if (ofRows)
                LoadAdjustments.noteOwn(line, change.before.join(", "), change.after.join(", "))
            else
                LoadAdjustments.note(line, change.before.join(", "), change.after.join(", "))
        })
    }

    function arrangementsReplaced_() {
        automaticIntervals_()
    }

    // The boundaries the user arranged keep their intervals; every other one
    // is arranged anew, so that its intervals fill it as it now is.
    function handArrangementKept_() {
        arrangedEntries_().forEach(function(entry) {
            if (handArranged.indexOf(entry.boundaryID) < 0)
                entry.automatic(connectorSettings)
        })
        cloneConnectorIntervals(connectorIntervalList)
        connectorList.clear()
        initializeResultList(connectorIntervalList, connectorResultList)
    }

    // An input that the automatic arrangement follows changed. A load asks
    // nothing: the user edited none of its values, and the load settles the
    // arrangement once all of them hold. Hand arrangements that no longer
    // fit their boundary are replaced at once; the user decides on those
    // that still fit. A box may write a clamped length only after the
    // message is shown: the message then tells of that change as well.
    function connectorsChanged_() {
        // While a file's values are written its intervals replace whatever
        // an input change would arrange.
        if (LoadAdjustments.writesFileInto(root))
            return
        if (LoadAdjustments.notesFor(root)) {
            arrangementInputChanged_ = true
            return
        }
        var unfitting = handArranged.filter(function(b) {
            return !arrangementCheck.fits(connectorIntervalList[b], connectorSettings)
        })
        var replaced = (arrangementDialog.visible ? arrangementDialog.replaced : []).concat(unfitting)
        handArranged = handArranged.filter(function(b) { return unfitting.indexOf(b) < 0 })
        if (handArranged.length === 0) {
            arrangementsReplaced_()
            if (replaced.length > 0)
                arrangementDialog.tellReplaced(replaced)
            return
        }
        handArrangementKept_()
        arrangementDialog.askToKeep(handArranged, replaced)
    }

    function intervalsEdited_() {
        connectorList.clear()
        cloneConnectorIntervals(connectorIntervalList)
        initializeResultList(connectorIntervalList, connectorResultList)
        noteHandArrangement_()
        inputChanged()
    }

    Component.onCompleted: {
        project.type = basename
        project.typeName = name
        // The connector's height and what follows from the rib height
        // follow the page's own thicknesses before the connectors are laid.
        connectionBlock.followHeights()
        automaticIntervals_()
        setUpLoads()
    }

    ArrangementCheck {
        id: arrangementCheck
    }

    // What the calculator says of the calculation that calculate and
    // showLoadedResults_ ask of it.
    Connections {
        target: root.femCalculator

        function onCalculated() {
            root.computed = true
            root.dataChanged()
        }

        function onDesigned(failed) {
            root.calculationFailed = failed
        }

        function onResultsLoading() {
            root.exportConnectorIntervals(root.connectorIntervalList)
            root.cloneConnectorIntervals(root.connectorIntervalList)
            root.initializeResultList(root.connectorIntervalList, root.connectorResultList)
            root.importConnectorResults(root.connectorIntervalList, root.connectorResultList, root.connectorSettings)
        }
    }

    Connections {
        target: root.panes

        function onArrangementInputEdited() {
            root.connectorsChanged_()
        }

        function onIntervalsEdited() {
            root.intervalsEdited_()
        }
    }

    Connections {
        target: LoadAdjustments

        // The intervals follow the blocked corner and the alternative rib
        // height, which settle first.
        function onSettling() {
            if (!LoadAdjustments.notesFor(root))
                return
            root.connectionBlock.settle()
            root.settleLoadedIntervals_()
        }
    }

    // Says which intervals arranged by hand were replaced because they no
    // longer fit, and asks whether those that still fit stay.
    LazyMessageDialog {
        id: arrangementDialog
        objectName: "arrangementDialog"
        owner: root

        property bool question: false
        // The boundaries whose hand arrangements the message says were replaced.
        property var replaced: []

        // Names the replaced arrangements first, where there are any.
        function askToKeep(kept, replacedIDs) {
            question = true
            replaced = replacedIDs
            text = (replacedIDs.length > 0 ? replacedText_(replacedIDs) + "\n\n" : "")
                   + qsTr("Die Korbeinteilung von %1 wurde von Hand bearbeitet und passt weiterhin zum Rand.")
                   .arg(root.labels_(kept))
            informativeText = qsTr("Soll sie beibehalten werden? Sonst ersetzt sie die automatische Korbeinteilung.")
            icon = StandardIcon.Question
            // Qt's widget box answers Escape with "No" where it has no
            // Cancel, which would drop the user's arrangement.
            standardButtons = StandardButton.Yes | StandardButton.No | StandardButton.Cancel
            open()
        }

        function replacedText_(replacedIDs) {
            return qsTr("Die von Hand bearbeitete Korbeinteilung von %1 passt nicht mehr zum Rand; die automatische Korbeinteilung hat sie ersetzt.")
                   .arg(root.labels_(replacedIDs))
        }

        function tellReplaced(replacedIDs) {
            question = false
            replaced = replacedIDs
            text = replacedText_(replacedIDs)
            informativeText = ""
            icon = StandardIcon.Information
            standardButtons = StandardButton.Ok
            open()
        }

        // A button may send a second signal as the box closes: the first
        // answers. Cancelled or closed without an answer, nothing of the
        // user's is dropped.
        function answer_(keep) {
            if (!question)
                return
            question = false
            if (keep)
                root.handArrangementKept_()
            else
                root.arrangementsReplaced_()
        }

        title: qsTr("Korbeinteilung")
        onYes: answer_(true)
        onNo: answer_(false)
        onRejected: answer_(true)
    }
}
