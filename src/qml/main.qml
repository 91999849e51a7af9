import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtQml 2.12
import MORVANE.Backend 1.0
import "./js/timer.js" as Timer

Item {
    id: root

    visible: true

    Loader {
        id: mainLoader

        property double tStart: Timer.current()

        active: true
        asynchronous: false
        focus: true
        source: "qrc:/MainWindow.qml"

        onLoaded: {
            item.visible = true
            var loadTime = Timer.measure(tStart)
            Matomo.sendTiming("Load", "Overall", loadTime)
            console.log("App loaded in", loadTime, "ms")
            item.update()
        }
    }
}
