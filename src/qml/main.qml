import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import QtQml 2.12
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
            console.log("App loaded in", Timer.measure(tStart), "ms")
            item.update()
        }
    }
}
