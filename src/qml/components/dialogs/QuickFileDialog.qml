import QtQuick.Dialogs 1.3

// The file dialog where nothing runs with widgets: Qt Quick's own.
FileDialog {
}
