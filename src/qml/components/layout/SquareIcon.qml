import QtQuick 2.12

// An image of size x size pixels, rendered at that size.
Image {
    id: root

    property int size: 16

    width: size
    height: size
    sourceSize: Qt.size(size, size)
}
