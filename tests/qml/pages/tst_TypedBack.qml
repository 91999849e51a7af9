import QtQuick 2.12
import QtQuick.Controls 2.12
import QtTest 1.2
import MORVANE.Qml 1.0
import "qrc:/pages"
import "../components/Find.js" as Find

// Every number a balcony or section-force page shows in a box or on its
// plan, typed back as it stands, gives the value it showed, without a note, in each interface
// language whose numbers differ: Swiss German (10’000.00), English
// (10,000.00) and French (10 000,00).
Item {
    id: root

    width: 3500
    height: 2600

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    TestCase {
        name: "TypedBack"
        when: windowShown

        function page(file) {
            var component = Qt.createComponent("qrc:/pages/" + file + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var created = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(created, "the page made")
            waitForRendering(created)
            return created
        }

        // Every shown item below parent for which test holds.
        function shownItems(parent, test) {
            var found = []
            for (var i = 0; i < parent.children.length; ++i) {
                var child = parent.children[i]
                if (!child.visible)
                    continue
                if (test(child))
                    found.push(child)
                found = found.concat(shownItems(child, test))
            }
            return found
        }

        // Types text over the selected text; a character beyond the
        // keyboard's ASCII keys is put in as pasted.
        function typeOver(input, text) {
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i) {
                if (text.charCodeAt(i) < 128)
                    keyClick(text.charAt(i))
                else
                    input.insert(input.cursorPosition, text.charAt(i))
            }
            keyClick(Qt.Key_Return)
        }

        function cleanup() {
            AppSettings.language.name = "de_ch"
        }

        function test_shownNumbersReadBackAsShown_data() {
            var rows = []
            ;["de_ch", "en_us", "fr_fr"].forEach(function(language) {
                ;["Rectangular", "Loggia", "InnerCorner", "OuterCorner", "Krag", "Konsole", "Attika"].forEach(function(file) {
                    rows.push({ tag: file + " in " + language, file: file, language: language })
                })
            })
            return rows
        }

        function test_shownNumbersReadBackAsShown(data) {
            AppSettings.language.name = data.language
            var item = page(data.file)
            var boxes = shownItems(item, function(c) { return c.valueFromText !== undefined && c.enabled })
            verify(boxes.length > 0, "boxes to type into")
            boxes.forEach(function(box) {
                var input = box.contentItem
                var shown = input.text
                var value = box.value
                input.forceActiveFocus()
                input.selectAll()
                typeOver(input, shown)
                compare(box.value, value, shown)
                compare(input.text, shown)
                verify(!box.notice.visible, box.notice.text)
            })
            var texts = shownItems(item, function(c) { return c.valueStep !== undefined && c.poppedUp !== undefined })
            verify(texts.length > 0, "texts to type into")
            texts.forEach(function(text) {
                var label = Find.item(text, function(c) { return c.prefix !== undefined && c.text !== undefined })
                var shown = label.text
                mouseClick(text)
                tryVerify(function() { return text.poppedUp }, 5000, shown)
                var field = Find.textInput(root.Overlay.overlay)
                tryVerify(function() { return field.activeFocus }, 5000,
                          "the field on the drawing holds the keyboard focus")
                field.selectAll()
                typeOver(field, shown)
                tryVerify(function() { return !text.poppedUp }, 5000, shown + ": " + text.notice.text)
                compare(label.text, shown)
            })
        }

        // The safety factors beside the load kinds of a section-force page are
        // written as the interface language writes numbers, whatever the
        // system's locale.
        function test_caseLoadFactorsFollowTheInterfaceLanguage_data() {
            return [
                { tag: "Krag in French", file: "Krag", language: "fr_fr", factors: ["1,35", "1,50"] },
                { tag: "Konsole in French", file: "Konsole", language: "fr_fr", factors: ["1,35", "1,50"] },
                { tag: "Attika in English", file: "Attika", language: "en_us", factors: ["1.35", "1.50"] }
            ]
        }

        function test_caseLoadFactorsFollowTheInterfaceLanguage(data) {
            AppSettings.language.name = data.language
            var item = page(data.file)
            var texts = shownItems(item, function(c) { return c.textFormat === Text.RichText && /&gamma;/.test(c.text) })
                .map(function(c) { return c.text })
            compare(texts.length, 2, texts.join(" | "))
            data.factors.forEach(function(factor, i) {
                verify(texts[i].indexOf("= " + factor + ")") > 0, texts[i])
            })
        }
    }
}
