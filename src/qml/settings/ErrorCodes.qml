pragma Singleton
import QtQuick 2.12

// Texts of the analysis's failure codes, looked up by the balcony calculation
// when it reports a failed design. A code without an entry finds nothing.
QtObject {
    id: root

    readonly property var analysis: ({
        1: qsTr("Fehler in Abschnitt", "Sector error"),
        2: qsTr("Fehler in Verbindung", "Intersection error"),
        3: qsTr("Fehler in Verbindung", "Intersection error"),
        11: qsTr("Negatives Moment", "Negative moment"),
        12: qsTr("Negative Querkraft", "Negative shear force"),
        14: qsTr("Minimales Moment unterschritten", "Minimum moment violation")
    })
}
