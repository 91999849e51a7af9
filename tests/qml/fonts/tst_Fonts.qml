import QtQuick 2.12
import QtTest 1.2
import "qrc:/fonts"

TestCase {
    id: root

    name: "Fonts"

    function test_loadersReadTheEditionFonts() {
        var loaders = [Fonts.fonts_.bold.normal, Fonts.fonts_.bold.italic,
                       Fonts.fonts_.medium.normal, Fonts.fonts_.medium.italic]
        for (var i = 0; i < loaders.length; ++i) {
            tryCompare(loaders[i], "status", FontLoader.Ready)
            compare(loaders[i].name, "Rubik")
        }
    }

    function test_namedFonts_data() {
        return [
            { tag: "zeb", font: Fonts.zeb, family: "Rubik", weight: Font.Medium, pointSize: 32 },
            { tag: "toolBarLabel", font: Fonts.toolBarLabel, family: Qt.application.font.family, weight: Font.DemiBold, pointSize: 16 },
            { tag: "toolBarAppName", font: Fonts.toolBarAppName, family: "Rubik", weight: Font.Medium, pointSize: 16 },
            { tag: "toolBarButton", font: Fonts.toolBarButton, family: Qt.application.font.family, weight: Font.Normal, pointSize: 10 },
            { tag: "drawerButton", font: Fonts.drawerButton, family: Qt.application.font.family, weight: Font.DemiBold, pointSize: 16 }
        ]
    }

    function test_namedFonts(data) {
        compare(data.font.family, data.family)
        compare(data.font.weight, data.weight)
        compare(data.font.pointSize, data.pointSize)
    }

    // The update manifest's platform key is "Windows" on every platform, so
    // the start page uses the Windows sizes everywhere.
    function test_startFontsInCapitals() {
        compare(Fonts.start.pointSizes, [12, 16, 60])
        compare(Fonts.start.kolm.pointSize, 12)
        compare(Fonts.start.appSubTitle.pointSize, 16)
        compare(Fonts.start.appName.pointSize, 60)
        compare(Fonts.start.appName.family, "Rubik")
        compare(Fonts.start.appName.capitalization, Font.AllUppercase)
        compare(Fonts.start.kolm.capitalization, Font.AllUppercase)
    }
}
