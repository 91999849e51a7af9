import QtQuick.PrivateWidgets 1.1

// Qt's own file dialog as a widget, whatever dialogs the desktop offers: the
// file a dialog proposes is filled into its widgets (ShownFileDialog), which
// a desktop's own dialog does not have.
QtFileDialog {
}
