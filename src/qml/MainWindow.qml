import QtQuick 2.12
import QtQuick.Controls 2.12

ApplicationWindow {
    id: root

    title: "QUARIX"
    width: 1200
    height: 800
    visible: false
}
