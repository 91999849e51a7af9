import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/data"
import "../components/Find.js" as Find
import ".."

// A page and its twin. Whatever way a page came to show what it shows (a box,
// the same value typed on the drawing, a choice, a file opened on a page that
// showed something else before), a fresh page of its kind given what it
// shows, as a user gives it, takes every value, calculates and prints the
// same, arranges and calculates the same connectors when both are reset
// ("Zurücksetzen"), and goes on alike under the same later steps. What a page
// shows is read from its controls, never from its data objects: every input
// line of its settings column with what it offers (a choice's enabled
// entries, a box's bounds), the intervals as the arrangement editor lists
// them with the supports and rib heights it offers, and the columns as the
// column dialog lists them. Hidden lines are left out: what they hold must
// change nothing a page offers. A file's load names each value it replaced,
// line by line.
Item {
    id: root

    width: 3500
    height: 2600

    readonly property int homeLocation: 8

    UserTestCase {
        name: "TwinPages"
        when: windowShown

        // The pages of the running row, one shown at a time.
        property var pages: []
        // Per page file the text and extension of its own file of its
        // defaults, once a row asked for it.
        property var defaults: ({})

        function init() {
            pages = []
        }

        // A page as the program makes it, shown alone.
        function page(file) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var made = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(made, "the page made")
            pages.push(made)
            show(made)
            return made
        }

        function show(p) {
            pages.forEach(function(other) { other.visible = other === p })
            waitForFrame(p)
        }

        function homeUrl(name) {
            return StandardPaths.fileUrl(homeLocation, name)
        }

        // The message's own window leaves the page's window without a focus
        // item on the offscreen platform; the window takes it again.
        function regainFocus() {
            var window = root.Window.window
            window.requestActivate()
            tryVerify(function() {
                window.contentItem.forceActiveFocus()
                return window.activeFocusItem !== null
            }, 5000, "an item of the window holds the keyboard focus")
        }

        function clickable(parent, text) {
            return Find.item(parent, function(c) { return c.text === text && c.clicked !== undefined })
        }

        // Every item below parent, depth first, for which test holds.
        function allBelow(parent, test) {
            var found = []
            for (var i = 0; i < parent.children.length; ++i) {
                var child = parent.children[i]
                if (test(child))
                    found.push(child)
                found = found.concat(allBelow(child, test))
            }
            return found
        }

        // The check box before a line's name, or of a check box line.
        function checkBoxOf(line) {
            return Find.item(line, function(c) { return c.inbetween !== undefined })
        }

        // The input lines of the settings column, top to bottom, as they
        // show: each with the title of its block and its name (a count where
        // a block names several alike), what it shows, and the notes below.
        function shownLines(p) {
            var lines = []
            var seen = {}
            function add(block, name, kind, line, value, checked, enabled, offers) {
                var key = block + " / " + name
                seen[key] = (seen[key] || 0) + 1
                lines.push({ key: key + (seen[key] > 1 ? " " + seen[key] : ""), kind: kind, line: line, value: value,
                             checked: checked, enabled: enabled, offers: offers })
            }
            function walk(item, block, fit) {
                for (var i = 0; i < item.children.length; ++i) {
                    var child = item.children[i]
                    if (!child.visible)
                        continue
                    var title = typeof child.title === "string" ? child.title : block
                    var ownFit = child.ribFit !== undefined ? child.ribFit : fit
                    if (child.spinBoxFocus !== undefined) {
                        var box = Find.spinBox(child)
                        add(title, child.name, "number", child, box.contentItem.text, child.checked, box.enabled,
                            box.textFromValue(box.from, box.locale) + " to " + box.textFromValue(box.to, box.locale))
                    } else if (child.comboBoxFocus !== undefined) {
                        add(title, child.name, "choice", child, child.displayText, undefined, child.enabled,
                            offeredEntries(child, ownFit).join(" | "))
                    } else if (child.placeholderText !== undefined && child.validator !== undefined) {
                        add(title, child.placeholderText, "text", child, child.value, undefined, child.enabled)
                    } else if (child.checkable !== undefined && child.inbetween !== undefined) {
                        add(title, child.prefix, "check", child, "", child.checked, child.checkable)
                    } else if (/Note$/.test(child.objectName)) {
                        add(title, child.objectName, "note", child, child.text, undefined, false)
                    } else {
                        walk(child, title, ownFit)
                    }
                }
            }
            walk(p.generalBlock.parent, "", null)
            return lines
        }

        // The entries a choice offers, as its list would enable them, read
        // from its model without opening the list: a rib height where the
        // line's own rule (selectable) or the block's rib heights (ribFit)
        // hold it, every other entry always.
        function offeredEntries(line, fit) {
            var box = Find.comboBox(line)
            var entries = []
            for (var i = 0; i < box.count; ++i) {
                var entry = line.model.get !== undefined ? line.model.get(i) : null
                var rib = entry && entry.ribHeight !== undefined ? entry.ribHeight : -1
                var held = rib < 0 || (line.selectable !== undefined ? line.selectable(rib) : fit === null || fit.fits(rib))
                if (held)
                    entries.push(box.textAt(i))
            }
            return entries
        }

        // A line as text: its key, what it shows, what it offers (a choice's
        // entries, a box's bounds) and whether it takes input.
        function lineText(line) {
            var check = line.checked === undefined ? "" : line.checked ? "[x] " : "[ ] "
            var offers = line.offers === undefined ? "" : " (offers " + line.offers + ")"
            return line.key + ": " + check + line.value + offers
                    + (line.enabled || line.kind === "note" ? "" : " (disabled)")
        }

        // The column buttons the geometry block shows.
        function columnButtons(p) {
            return allBelow(p.geometryBlock, function(c) { return c.number !== undefined && c.clicked !== undefined })
                    .filter(function(button) { return button.visible })
        }

        function openColumns(p, button) {
            mouseClick(button)
            var dialog = p.boundaryColumns
            tryVerify(function() { return dialog.opened }, 5000, "the column dialog opened")
            return dialog
        }

        function closeColumns(dialog) {
            mouseClick(clickable(dialog.contentItem, "Beenden"))
            tryVerify(function() { return !dialog.visible }, 5000, "the column dialog closed")
        }

        // Per column button the run lengths the column dialog lists.
        function shownColumns(p) {
            if (!p.boundaryColumns)
                return {}
            var columns = {}
            columnButtons(p).forEach(function(button) {
                var dialog = openColumns(p, button)
                columns[button.number] = dialog.positions().map(dialog.runLength)
                closeColumns(dialog)
            })
            return columns
        }

        function enterColumns(p, columns) {
            columnButtons(p).forEach(function(button) {
                var dialog = openColumns(p, button)
                var shown = dialog.positions().map(dialog.runLength)
                if (JSON.stringify(shown) !== JSON.stringify(columns[button.number]))
                    dialog.model.initialise(columns[button.number].map(function(run) { return Number(run) / dialog.length }))
                closeColumns(dialog)
            })
        }

        // The editor's buttons of the page's connector boundaries.
        function boundaryButtons(p) {
            return p.buttonLabels.slice(1)
        }

        function openEditor(p, label) {
            mouseClick(clickable(p.situation.buttons, label))
            var editor = p.situation.editor
            tryVerify(function() { return editor.opened }, 5000, "the situation's interval editor opened")
            return editor
        }

        function closeEditor(editor, button) {
            mouseClick(clickable(editor.contentItem, button))
            tryVerify(function() { return !editor.visible }, 5000, "the interval editor closed")
        }

        // An interval as the editor lists it: its support, length and rib
        // height, "Standard" where it follows the standard one.
        function intervalText(interval) {
            var connector = interval.type === "MV" || interval.type === "V"
            return interval.type + " " + interval.length
                    + (connector ? " " + (interval.alt ? interval.ribHeight : "Standard") : "")
        }

        // Per boundary the intervals as its editor lists them; with offers,
        // per boundary also the supports and rib heights its rows offer.
        function shownIntervals(p, offers) {
            show(p)
            var intervals = {}
            boundaryButtons(p).forEach(function(label) {
                var editor = openEditor(p, label)
                var list = []
                for (var i = 0; i < editor.workingCopy.count; ++i)
                    list.push(intervalText(editor.workingCopy.get(i)))
                intervals[label] = list
                if (offers)
                    offers[label] = editorOffers(p, editor)
                closeEditor(editor, "Abbruch")
            })
            return intervals
        }

        // The supports and rib heights an editor's rows enable, read from
        // their models as the rows' lists would enable them.
        function editorOffers(p, editor) {
            var supports = []
            for (var i = 0; i < Ravelo.support.count; ++i) {
                if (i !== Ravelo.support.fixedIndex || editor.fixedOffered())
                    supports.push(Ravelo.support.get(i).name)
            }
            var ribs = []
            for (i = 0; i < Ravelo.ribWithDefault.count; ++i) {
                var entry = Ravelo.ribWithDefault.get(i)
                if (entry.ribHeight < 0 || p.connectionBlock.ribFit.fits(entry.ribHeight))
                    ribs.push(entry.description)
            }
            return supports.join(" | ") + "; " + ribs.join(" | ")
        }

        // Enters the listed intervals into a boundary's editor, where they
        // differ, and takes them with "Fertig".
        function enterIntervals(p, intervals) {
            boundaryButtons(p).forEach(function(label) {
                var editor = openEditor(p, label)
                var copy = editor.workingCopy
                var listed = []
                for (var i = 0; i < copy.count; ++i)
                    listed.push(intervalText(copy.get(i)))
                if (JSON.stringify(listed) === JSON.stringify(intervals[label])) {
                    closeEditor(editor, "Abbruch")
                    return
                }
                var rows = intervals[label].map(function(text) { return text.split(" ") })
                copy.initialise(rows.map(function(row) { return Number(row[1]) }),
                                rows.map(function(row) { return row[0] }),
                                rows.map(function(row) { return row.length > 2 && row[2] !== "Standard" }),
                                rows.map(function(row) {
                                    return row.length < 3 ? 0 : row[2] === "Standard" ? copy.defaultRibHeight : Number(row[2])
                                }))
                editor.changed()
                closeEditor(editor, "Fertig")
            })
        }

        // Everything the page shows of its inputs.
        function shown(p) {
            show(p)
            var balcony = p.situation !== undefined
            var offers = {}
            return { lines: shownLines(p).map(lineText), columns: balcony ? shownColumns(p) : {},
                     intervals: balcony ? shownIntervals(p, offers) : {}, offers: offers }
        }

        // The differences between two pages' shown inputs, one text each.
        function differences(a, b) {
            var found = []
            var missing = function(line) { return line.substring(0, line.indexOf(": ")) + ": not shown" }
            a.lines.forEach(function(line) {
                if (b.lines.indexOf(line) >= 0)
                    return
                var key = line.substring(0, line.indexOf(": ") + 2)
                var other = b.lines.filter(function(shown) { return shown.indexOf(key) === 0 })
                found.push(line + " | twin " + (other.length > 0 ? other[0] : missing(line)))
            })
            b.lines.forEach(function(line) {
                var key = line.substring(0, line.indexOf(": ") + 2)
                if (!a.lines.some(function(shown) { return shown.indexOf(key) === 0 }))
                    found.push(missing(line) + " | twin " + line)
            })
            ;["columns", "intervals", "offers"].forEach(function(part) {
                if (JSON.stringify(a[part]) !== JSON.stringify(b[part]))
                    found.push(part + " " + JSON.stringify(a[part]) + " | twin " + JSON.stringify(b[part]))
            })
            return found
        }

        function lineOf(p, key) {
            var found = shownLines(p).filter(function(line) { return line.key === key })
            return found.length > 0 ? found[0] : null
        }

        // Enters a shown line into the twin's line of the same key as a user
        // does; what it cannot take is a difference.
        function enterLine(twin, line, refused) {
            var own = lineOf(twin, line.key)
            if (own === null) {
                refused.push(line.key + ": not shown on the twin")
                return
            }
            if (own.checked !== undefined && own.checked !== line.checked) {
                reveal(own.line)
                mouseClick(checkBoxOf(own.line))
                own = lineOf(twin, line.key)
            }
            if (own.value === line.value || line.kind === "check" || !line.enabled)
                return
            if (!own.enabled) {
                refused.push(line.key + ": the twin's box takes no input")
            } else if (line.kind === "number") {
                typeInto(own.line, line.value)
            } else if (line.kind === "text") {
                typeText(Find.textInput(own.line), line.value)
            } else if (line.kind === "choice") {
                chooseShown(own.line, line, refused)
            }
        }

        function chooseShown(own, line, refused) {
            var index = own.find(line.value)
            var box = Find.comboBox(own)
            reveal(own)
            mouseClick(box)
            tryVerify(function() { return box.popup.opened }, 5000, "the choice's list opened")
            var entry = index < 0 ? null : box.popup.contentItem.itemAtIndex(index)
            if (entry === null || !entry.enabled) {
                refused.push(line.key + ": the twin offers no " + line.value)
                box.popup.close()
                tryVerify(function() { return !box.popup.visible }, 5000, "the choice's list closed")
                return
            }
            mouseClick(entry)
            tryVerify(function() { return !box.popup.visible }, 5000, "the choice's list closed")
        }

        // A fresh page of the kind of original given what original shows, in
        // the page's order, top to bottom, then its columns and intervals.
        // Returns the twin and each shown value it did not take.
        function twinOf(original, file) {
            show(original)
            var lines = shownLines(original)
            var wanted = shown(original)
            wanted.lines = lines.map(lineText)
            var twin = page(file)
            var refused = []
            lines.forEach(function(line) {
                if (line.kind !== "note")
                    enterLine(twin, line, refused)
            })
            if (twin.situation !== undefined) {
                enterColumns(twin, wanted.columns)
                enterIntervals(twin, wanted.intervals)
            }
            return { page: twin, differences: refused.concat(differences(wanted, shown(twin))) }
        }

        // What "Bemessen" gives: the printed results and the message it
        // opened, which it closes as the user does.
        function calculated(p) {
            show(p)
            p.calculate()
            verify(p.computed, p.errorMessage.message)
            var message = p.errorMessage.visible ? p.errorMessage.message : ""
            if (message !== "") {
                p.errorMessage.close()
                regainFocus()
            }
            return JSON.stringify({ results: p.printedResults(), message: message })
        }

        // The report's text without the lines that carry the date.
        function reportText(p, name) {
            show(p)
            tryVerify(function() { return p.readyToPrint() }, 5000, "the page ready to print")
            var pdf = homeUrl(name + ".pdf")
            verify(p.report(pdf), "the report printed")
            var lines = TestFiles.pdfText(pdf).split("\n").filter(function(line) {
                return !/\d{1,2}\.\d{1,2}\.\d{4}|\d{1,2}:\d{2}/.test(line)
            })
            TestFiles.remove(pdf)
            return lines.join("\n")
        }

        function reset(p) {
            show(p)
            mouseClick(clickable(p.situation.buttons, "Zurücksetzen"))
        }

        // A file's text with the given keys set to other values.
        function edited(text, edits) {
            for (var key in edits) {
                var line = new RegExp("^(" + key + " +)(.*)$", "m")
                verify(line.test(text), key)
                text = text.replace(line, "$1" + edits[key])
            }
            return text
        }

        // The page's own file under name.
        function ownFile(p, name) {
            var url = homeUrl(name + p.fileExtension)
            p.textFileIO.scramble = false
            verify(p.writeTextFile(url), "the page wrote its file")
            return url
        }

        function contentNamed(p, objectName) {
            for (var i = 0; i < p.contentData.length; ++i) {
                if (p.contentData[i].objectName === objectName)
                    return p.contentData[i]
            }
            return null
        }

        // Opens url on p as "Laden" does; the lines of the load's message,
        // none where it opened none.
        function opened(p, url) {
            show(p)
            var message = contentNamed(p, "adjustmentsMessage")
            p.acceptLoad(url)
            wait(100)
            if (!message.visible)
                return []
            var lines = message.informativeText.split("<br/>")
            message.close()
            regainFocus()
            return lines
        }

        // Types text into a value of the drawing as a user does: click it,
        // type into the field it opens, Return.
        function typeOnDrawing(value, text) {
            waitUntilPlaced(value)
            mouseClick(value)
            tryVerify(function() { return value.poppedUp }, 5000, "the value's field popped up on the drawing")
            var field = Find.item(value.Overlay.overlay, function(child) {
                return child.acceptableInput !== undefined && child.activeFocus
            })
            verify(field !== null, "the field found")
            keySequence(StandardKey.SelectAll)
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i))
            keyClick(Qt.Key_Return)
            tryVerify(function() { return !value.poppedUp }, 5000, "the value's field on the drawing closed")
        }

        // A value of the plan, which the page loads as it shows.
        function planValue(p, name) {
            tryVerify(function() { return !!p.topView && !!p.topView[name] }, 5000, "the plan loaded")
            return p.topView[name]
        }

        function chooseText(line, text) {
            var index = line.find(text)
            verify(index >= 0, text)
            reveal(line)
            choose(Find.comboBox(line), index)
        }

        // A page of kind on which 160 mm was typed at the support.
        function thinSlab(file) {
            var p = page(file)
            typeInto(p.connectionBlock.thickInChoice, "160")
            return p
        }

        // The file a fresh page of the page file saves, with the given keys
        // set to other values.
        function defaultFile(file, name, edits) {
            if (!defaults[file]) {
                var maker = page(file)
                var own = ownFile(maker, "defaults")
                defaults[file] = { text: TestFiles.read(own), extension: maker.fileExtension }
                TestFiles.remove(own)
            }
            var url = homeUrl(name + defaults[file].extension)
            verify(TestFiles.write(url, edited(defaults[file].text, edits || {})), "the edited file written")
            return url
        }

        // The table of states a page reaches, in parts that ctest runs side by
        // side. Each row reaches a state of a page (reach returns it) and
        // checks the load's message of a file it opens, line by line; reset
        // presses "Zurücksetzen" then; replay opens the same file on a fresh
        // page and takes the same later steps, which must show the same; skip
        // names the fault a row shows until it is mended.
        function twinRows(part) {
            return [
                { part: "drawing", tag: "Loggia, 240 mm at the support typed on the drawing", file: "Loggia",
                  reach: function() {
                      var p = page("Loggia")
                      typeOnDrawing(p.sideView.thickInInput, "240")
                      return p
                  } },
                { part: "drawing", tag: "Loggia, 160 mm inside the building typed on the drawing", file: "Loggia", reset: true,
                  reach: function() {
                      var p = page("Loggia")
                      typeOnDrawing(p.sideView.thickPlateInput, "160")
                      return p
                  } },
                { part: "drawing", tag: "Loggia, a level step of 120 mm typed on the drawing", file: "Loggia",
                  reach: function() {
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.levelChangeChoice, "nach oben")
                      typeOnDrawing(p.sideView.levelChangeInput, "120")
                      return p
                  } },
                { part: "drawing", tag: "Loggia, hinged on a level step, rib 150, a plinth of 180 mm typed on the drawing",
                  file: "Loggia", reach: function() {
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.supportChoice, "gelenkig")
                      chooseText(p.connectionBlock.levelChangeChoice, "nach oben")
                      chooseText(p.connectionBlock.profileDistChoice, "150")
                      typeOnDrawing(p.sideView.supportWidthInput, "180")
                      return p
                  } },
                { part: "tapered", tag: "Rechteckbalkon, 240 mm at the support typed on the drawing", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      typeOnDrawing(p.sideView.thickInInput, "240")
                      return p
                  } },
                { part: "tapered", tag: "Rechteckbalkon, 160 mm inside the building typed on the drawing", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      typeOnDrawing(p.sideView.thickPlateInput, "160")
                      return p
                  } },
                { part: "tapered", tag: "Rechteckbalkon, a free edge of 180 mm typed on the drawing", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      typeOnDrawing(p.sideView.thickOutInput, "180")
                      return p
                  } },
                { part: "tapered", tag: "Rechteckbalkon, a level step down of 150 mm typed on the drawing", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      chooseText(p.connectionBlock.levelChangeChoice, "nach unten")
                      typeOnDrawing(p.sideView.levelChangeInput, "150")
                      return p
                  } },
                { part: "tapered", tag: "Rechteckbalkon, a wall of 300 mm typed on the drawing", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Wand")
                      typeOnDrawing(p.sideView.supportWidthInput, "300")
                      return p
                  } },
                { part: "tapered", tag: "Rechteckbalkon, 180 mm inside the building, then Platte-Wand", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      typeInto(p.connectionBlock.thickPlateChoice, "180")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Wand")
                      return p
                  } },
                { part: "used", tag: "Inneneckbalkon, 160 mm typed, then a 200 mm file opened", file: "InnerCorner",
                  reset: true, told: [], reach: function(row) {
                      var url = defaultFile("InnerCorner", "even")
                      var p = thinSlab("InnerCorner")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "used", tag: "Loggia, 160 mm typed, then a 200 mm file opened", file: "Loggia", reset: true,
                  told: [], reach: function(row) {
                      var url = defaultFile("Loggia", "even")
                      var p = thinSlab("Loggia")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "used", tag: "Außeneckbalkon, 160 mm typed, then a 200 mm file opened", file: "OuterCorner",
                  reset: true, told: [], reach: function(row) {
                      var url = defaultFile("OuterCorner", "even")
                      var p = thinSlab("OuterCorner")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "used", tag: "Inneneckbalkon, a 160 mm file on a fresh page", file: "InnerCorner", reset: true,
                  told: [], reach: function(row) {
                      var url = ownFile(thinSlab("InnerCorner"), "thin")
                      var p = page("InnerCorner")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "used", tag: "Rechteckbalkon, a free edge set apart, then a file of an even slab, then 240 mm at the support",
                  file: "Rectangular", told: [], replay: function(p) { typeInto(p.connectionBlock.thickInChoice, "240") },
                  reach: function(row) {
                      row.url = defaultFile("Rectangular", "even")
                      var p = page("Rectangular")
                      typeOnDrawing(p.sideView.thickOutInput, "180")
                      row.heard = opened(p, row.url)
                      row.replay(p)
                      return p
                  } },
                { part: "file", tag: "Rechteckbalkon, a file with a connector of 300 mm", file: "Rectangular",
                  told: ["Höhe des Anschlusses: 300\u00a0mm in der Datei, jetzt 200\u00a0mm"], reach: function(row) {
                      var url = defaultFile("Rectangular", "high", { rvHeight: "300" })
                      var p = page("Rectangular")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "file", tag: "Loggia, a file with 180 mm inside the building", file: "Loggia", reset: true,
                  told: ["Höhe des Anschlusses: 200\u00a0mm in der Datei, jetzt 180\u00a0mm",
                         "Standard Rippenhöhe RH: 150\u00a0mm in der Datei, jetzt 130\u00a0mm",
                         "Alternative Rippenhöhe: 130\u00a0mm in der Datei, jetzt 110\u00a0mm"],
                  reach: function(row) {
                      var url = defaultFile("Loggia", "thinner", { thicknessPlate: "180" })
                      var p = page("Loggia")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "file", tag: "Rechteckbalkon, a file with a rib height of 170 mm in a 200 mm slab",
                  file: "Rectangular", told: ["Standard Rippenhöhe RH: 170\u00a0mm in der Datei, jetzt 150\u00a0mm"],
                  reach: function(row) {
                      var url = defaultFile("Rectangular", "ribs", { profileDist: "170" })
                      var p = page("Rectangular")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "file", tag: "Loggia, a file with an alternative rib height of 110 mm", file: "Loggia", reset: true,
                  told: ["Alternative Rippenhöhe: 110\u00a0mm in der Datei, jetzt 130\u00a0mm"], reach: function(row) {
                      var url = defaultFile("Loggia", "alternative", { profileDistAlt: "110" })
                      var p = page("Loggia")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "file", tag: "Inneneckbalkon, a file with 110 chosen in a 200 mm slab", file: "InnerCorner",
                  reset: true, told: [], reach: function(row) {
                      var maker = page("InnerCorner")
                      chooseText(maker.connectionBlock.profileDistChoice, "110")
                      var url = ownFile(maker, "lower")
                      var p = page("InnerCorner")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "file", tag: "Außeneckbalkon, its own file on a fresh page", file: "OuterCorner", reset: true,
                  told: [], reach: function(row) {
                      var url = defaultFile("OuterCorner", "own")
                      var p = page("OuterCorner")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "file", tag: "Attika, a file with a connector of 250 mm", file: "Attika",
                  told: ["Höhe des Anschlusses: 250\u00a0mm in der Datei, jetzt 160\u00a0mm"], reach: function(row) {
                      var url = defaultFile("Attika", "high", { rvHeight: "250", deadLoads: "{ 3 0 0 }" })
                      var p = page("Attika")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "drawing", tag: "Attika, a parapet of 200 mm typed on the sketch of a calculated page", file: "Attika",
                  reach: function() {
                      var p = page("Attika")
                      typeInto(p.loadBlock.loadBox("dead", "moment", 0), "3")
                      p.calculate()
                      verify(p.computed, "the page is calculated")
                      typeOnDrawing(p.viewBlock.attikaInput, "200")
                      verify(!p.computed, "the results of the thinner parapet no longer hold")
                      return p
                  } },
                { part: "back", tag: "Loggia, hinged on a level step, a plinth of 180 mm, the level step back to none",
                  file: "Loggia", reach: function() {
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.supportChoice, "gelenkig")
                      chooseText(p.connectionBlock.levelChangeChoice, "nach oben")
                      typeInto(p.connectionBlock.supportWidthChoice, "180")
                      chooseText(p.connectionBlock.levelChangeChoice, "ohne")
                      return p
                  } },
                { part: "back", tag: "Loggia, gelenkig, a wall of 300 mm, then Platte-Platte again", file: "Loggia",
                  reach: function() {
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.supportChoice, "gelenkig")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Wand")
                      typeOnDrawing(p.sideView.supportWidthInput, "300")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Platte")
                      return p
                  } },
                { part: "back", tag: "Rechteckbalkon, Platte-Wand, then Platte-Platte again", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Wand")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Platte")
                      return p
                  } },
                { part: "back", tag: "Loggia, a level step of 120 mm up, then none again", file: "Loggia", reach: function() {
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.levelChangeChoice, "nach oben")
                      typeInto(p.connectionBlock.levelChangeDistChoice, "120")
                      chooseText(p.connectionBlock.levelChangeChoice, "ohne")
                      return p
                  } },
                { part: "back", tag: "Loggia, Standardlagerung gelenkig", file: "Loggia", reach: function() {
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.supportChoice, "gelenkig")
                      return p
                  } },
                { part: "back", tag: "Rechteckbalkon, rib 110, gelenkig, then eingespannt again", file: "Rectangular",
                  reach: function() {
                      var p = page("Rectangular")
                      chooseText(p.connectionBlock.profileDistChoice, "110")
                      chooseText(p.connectionBlock.supportChoice, "gelenkig")
                      chooseText(p.connectionBlock.supportChoice, "eingespannt")
                      return p
                  } },
                { part: "corner", tag: "Inneneckbalkon, 240 mm at the support typed on the drawing", file: "InnerCorner",
                  reach: function() {
                      var p = page("InnerCorner")
                      typeOnDrawing(p.sideView.thickInInput, "240")
                      return p
                  } },
                { part: "corner", tag: "Außeneckbalkon, 180 mm inside the building typed on the drawing", file: "OuterCorner",
                  reset: true, reach: function() {
                      var p = page("OuterCorner")
                      typeOnDrawing(p.sideView.thickPlateInput, "180")
                      return p
                  } },
                { part: "corner", tag: "Inneneckbalkon, a length typed on the plan", file: "InnerCorner", reach: function() {
                      var p = page("InnerCorner")
                      typeOnDrawing(planValue(p, "lengthInput"), "2500")
                      return p
                  } },
                { part: "corner", tag: "Außeneckbalkon, a width typed on the plan", file: "OuterCorner", reach: function() {
                      var p = page("OuterCorner")
                      typeOnDrawing(planValue(p, "width2Input"), "1200")
                      return p
                  } },
                { part: "later", tag: "Loggia, a 160 mm file on a used and calculated 200 mm page", file: "Loggia",
                  told: [], reach: function(row) {
                      var url = ownFile(thinSlab("Loggia"), "thin")
                      var p = page("Loggia")
                      chooseText(p.connectionBlock.supportChoice, "gelenkig")
                      chooseText(p.connectionBlock.levelChangeChoice, "nach oben")
                      chooseText(p.connectionBlock.levelChangeChoice, "ohne")
                      calculated(p)
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "later", tag: "Rechteckbalkon, a 160 mm file on a page with a wall of 200 mm", file: "Rectangular",
                  told: [], reach: function(row) {
                      var url = ownFile(thinSlab("Rectangular"), "thin")
                      var p = page("Rectangular")
                      chooseText(p.connectionBlock.connectionChoice, "Platte-Wand")
                      chooseText(p.connectionBlock.profileDistChoice, "130")
                      row.heard = opened(p, url)
                      return p
                  } },
                { part: "later", tag: "Attika, the parapet's load, its thickness, the plate and the parapet again",
                  file: "Attika", reach: function() {
                      var p = page("Attika")
                      typeInto(p.loadBlock.loadBox("dead", "moment", 0), "3")
                      typeOnDrawing(p.viewBlock.attikaInput, "200")
                      typeInto(p.connectionBlock.thickChoice, "260")
                      typeOnDrawing(p.viewBlock.attikaInput, "180")
                      return p
                  } },
                { part: "later", tag: "Loggia, stored defaults of a thin hinged slab", file: "Loggia", reach: function() {
                      var maker = thinSlab("Loggia")
                      chooseText(maker.connectionBlock.supportChoice, "gelenkig")
                      verify(maker.saveDefaults(true), "the defaults stored")
                      var p = page("Loggia")
                      verify(p.loadDefaults() === true, "the defaults loaded")
                      return p
                  } }
            ].filter(function(row) { return row.part === part })
        }

        function test_aValueTypedOnTheDrawing_data() {
            return twinRows("drawing")
        }

        function test_aValueTypedOnTheDrawing(data) {
            twinCheck(data)
        }

        function test_aValueOfTheTaperedSlab_data() {
            return twinRows("tapered")
        }

        function test_aValueOfTheTaperedSlab(data) {
            twinCheck(data)
        }

        function test_aPageThatShowedSomethingBefore_data() {
            return twinRows("used")
        }

        function test_aPageThatShowedSomethingBefore(data) {
            twinCheck(data)
        }

        function test_aFilesValues_data() {
            return twinRows("file")
        }

        function test_aFilesValues(data) {
            twinCheck(data)
        }

        function test_aChoiceSwitchedBack_data() {
            return twinRows("back")
        }

        function test_aChoiceSwitchedBack(data) {
            twinCheck(data)
        }

        function test_aCornerPagesDrawing_data() {
            return twinRows("corner")
        }

        function test_aCornerPagesDrawing(data) {
            twinCheck(data)
        }

        function test_aPageUsedFurther_data() {
            return twinRows("later")
        }

        function test_aPageUsedFurther(data) {
            twinCheck(data)
        }

        // The row's page and its twin calculate, print and arrange alike;
        // the file the row opened was told as the row says.
        function twinCheck(data) {
            var original = data.reach(data)
            if (data.replay) {
                var replayed = page(data.file)
                compare(opened(replayed, data.url), data.told)
                data.replay(replayed)
                compare(differences(shown(original), shown(replayed)), [], "a fresh page given the same file and steps")
            }
            if (data.reset)
                reset(original)
            var twin = twinOf(original, data.file)
            compare(twin.differences, [])
            compare(calculated(twin.page), calculated(original))
            compare(reportText(twin.page, "twin"), reportText(original, "original"))
            if (original.situation !== undefined) {
                reset(original)
                reset(twin.page)
                compare(shownIntervals(twin.page), shownIntervals(original), "the intervals after \"Zurücksetzen\"")
                compare(calculated(twin.page), calculated(original), "calculated after \"Zurücksetzen\"")
            }
            var rib = highestRib(twin.page)
            compare(laterSteps(twin.page, rib), laterSteps(original, rib), "the steps after")
            compare(differences(shown(original), shown(twin.page)), [], "shown after the steps")
            if (data.told !== undefined)
                compare(data.heard, data.told, "the load's message")
        }

        // The line of the page's standard rib height, null where it has none.
        function ribLine(p) {
            return p.connectionBlock.profileDistChoice || null
        }

        // The highest rib height the page's choice offers.
        function highestRib(p) {
            var line = ribLine(p)
            if (line === null)
                return ""
            var entries = offeredEntries(line, p.connectionBlock.ribFit)
            return entries.sort(function(a, b) { return parseFloat(a) - parseFloat(b) })[entries.length - 1]
        }

        // A user's later steps: the rib height chosen, the slab at the
        // support typed 20 mm thicker, "Bemessen". Returns what the page
        // refused and what it calculated.
        function laterSteps(p, rib) {
            show(p)
            var refused = []
            var line = ribLine(p)
            if (line !== null)
                chooseShown(line, { key: "rib height", value: rib }, refused)
            var thickness = p.connectionBlock.thickInChoice || p.connectionBlock.thickChoice
            typeInto(thickness, String(thickness.value + 20))
            return { refused: refused, results: calculated(p) }
        }
    }
}
