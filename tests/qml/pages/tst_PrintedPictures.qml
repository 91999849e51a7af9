import QtQuick 2.12
import QtTest 1.2
import MORVANE.Backend 1.0
import MORVANE.Qml 1.0
import QuarixTest 1.0
import "qrc:/pages"
import ".."

// "Bericht" of the saved loggia and Rechteckbalkon as printed through their
// pages, every picture section on: each picture is one image object of the
// PDF (the rule rows' one-pixel picture too), no drawing with a mask, and the text
// as it was printed before the pictures were embedded once
// (data/<file>.report.txt).
Item {
    id: root

    width: 3500
    height: 2600

    readonly property int homeLocation: 8

    QtObject {
        id: toolBar

        function refresh() {
        }
    }

    UserTestCase {
        id: testCase

        name: "PrintedPictures"
        when: windowShown

        function printedSaved(pageFile, file) {
            var component = Qt.createComponent("qrc:/pages/" + pageFile + ".qml")
            compare(component.status, Component.Ready, component.errorString())
            var item = createTemporaryObject(component, root, { width: root.width, height: root.height })
            verify(item, "the page made")
            waitForRendering(item)
            item.acceptLoad(Qt.resolvedUrl("data/" + file))
            verify(item.computed, "the loaded page shows its calculation")
            waitForRendering(item)
            tryVerify(function() { return item.readyToPrint() }, 10000, "the drawings ready to print")
            var url = StandardPaths.fileUrl(homeLocation, "tst_PrintedPictures_" + pageFile + ".pdf")
            var pages = item.writePDFReport(url)
            verify(pages >= 1, "pages " + pages)
            return url
        }

        // The time of the print, the date and the program's version are
        // the print's own.
        function comparable(text) {
            return text.replace(/\d\d:\d\d:\d\d/g, "HH:MM:SS").replace(/\d+\.\d+\.\d{4}/g, "D.M.YYYY")
                       .replace(/Version: [^\n]*/g, "Version: V").replace(/[ \t]+\n/g, "\n")
        }

        function test_eachPictureOnce_data() {
            return [
                { tag: "loggia", page: "Loggia", file: "saved.loggia.qxt" },
                { tag: "Rechteckbalkon", page: "Rectangular", file: "saved.balcony.qxt" }
            ]
        }

        function test_eachPictureOnce(data) {
            var url = printedSaved(data.page, data.file)
            var images = TestFiles.pdfImages(url)
            verify(images.length > 0, "the images listed")
            var objectOf = {}
            var drawn = 0
            for (var i = 0; i < images.length; ++i) {
                var image = images[i]
                var where = "image " + i + " on page " + image.page + " (object " + image.object + ")"
                // The rule rows' transparent pixel shows the cell's colour through its mask.
                if (image.type !== "image") {
                    verify(image.width === 1 && image.height === 1, where + " is the only picture with a mask")
                    continue
                }
                if (objectOf[image.pixels] === undefined) {
                    objectOf[image.pixels] = image.object
                    ++drawn
                }
                compare(image.object, objectOf[image.pixels], where + " holds the pixels of no other object")
            }
            verify(drawn >= 4, "the drawings embedded: " + drawn)
            var golden = TestFiles.read(Qt.resolvedUrl("data/" + data.file + ".report.txt"))
            verify(golden !== "", "the golden text read")
            compare(comparable(TestFiles.pdfText(url)), comparable(golden))
        }
    }
}
