#ifndef QUARIX_MODEL_CONNECTORNAME_H
#define QUARIX_MODEL_CONNECTORNAME_H

#include <QObject>
#include <QString>

#include <string>

namespace zeb::interface {

class Connector;
class ConnectorSettings;

// Designations of the connectors and the translated product words, all
// translated in the context of this class.
//
// The operations are static slots: QML calls them through the ConnectorName
// singleton, C++ code calls them without an instance. Tests on names are
// case-sensitive substring tests.
class ConnectorName : public QObject
{
    Q_OBJECT
    // Read and written by nobody else; kept for the QML documents that set it.
    Q_PROPERTY(QString bla READ bla WRITE setBla)

public:
    explicit ConnectorName(QObject* parent = nullptr);

    QString bla() const { return m_bla; }
    void setBla(const QString& value);

    // The article code of a connector record.
    static QString create(const Connector& connector);

    // The article code from explicit values. typeLetter is a result of
    // getType; the version code is derived from versionText. length is not
    // part of the code: its length class follows from ribs, ribType and half.
    static QString articleCode(const QString& typeLetter, const QString& versionText,
        const QString& postfix, int ribs, int ribHeight, int height, int thickness, int length,
        bool bent, bool ribType, bool fireProtection, bool half, bool plateWall, int levelChange);

    // "J-" followed by height, thickness and length of an insulation-only
    // element, or "J-auf Anfrage" when no such element is made.
    static QString extraInsulationCode(bool fireProtection, int thickness, int height);

    // The product word: plural, plural dative (postfix "n"), singular,
    // singular genitive (postfix "s"). Only a one-character postfix selects.
    static QString raveloWord(bool plural, const std::string& postfix);

    static QString mainNorms();

public slots:
    static QString create(zeb::interface::Connector* connectorPtr);
    // "REI120" with fire protection, else "R60".
    static QString fireProtection(zeb::interface::ConnectorSettings* settingsPtr);
    // "12" for a 120 mm insulation, else "08".
    static QString epsThickness(zeb::interface::ConnectorSettings* settingsPtr);
    // "H7", "UR", "US", "P" or empty.
    static QString getVersion(QString connName);
    // "D", "DP", "H", "J", "Y", "Z" or "unknown".
    static QString getType(QString connName);
    // The text for a connector that cannot be designed and is offered on request.
    static QString getUnknown();
    // length is accepted and not used.
    static QString getExtraInsulation(zeb::interface::ConnectorSettings* settingsPtr, int length);
    static QString getExtraInsulation();
    static QString getRavelo(bool plur, std::string postfix);
    // The same for QML, which cannot pass a std::string: without this form
    // the engine silently called the one-argument one and lost the postfix.
    static QString getRavelo(bool plur, const QString& postfix);
    static QString getRavelo(bool plur);
    static QString getRavelo();
    // The definite article of the product word.
    static QString getArticle(bool plur);
    static QString getArticle();
    static QString getProductName(bool withShortcut);
    static QString getShortCut();

private:
    QString m_bla;
};

// Sketch of a connector kind; selects ":/sketches/zeb_sketch_id<n>.svg".
int sketchNumber(const QString& typeLetter, const QString& versionCode, bool plateWall,
    int levelChange, bool bent);

// Fixed designations, one definition each. The second names are those
// under which other parts of the program know the same designation.
QString connectorTypeDP();
QString connectorTypeH();
QString connectorTypeY();
QString connectorTypeZ();
QString connectorTypeUnknown();
QString connectorVersionUR();
QString connectorVersionUS();
QString defaultNormName();

// Level changes and slab-to-wall connections.
inline constexpr auto& connectorTypeMX = connectorTypeDP;
inline constexpr auto& connectorTypeLevelChange = connectorTypeDP;
// The shear connector family.
inline constexpr auto& connectorTypeV = connectorTypeH;
inline constexpr auto& shearConnectorType = connectorTypeH;
inline constexpr auto& connectorTypeW = connectorTypeY;
inline constexpr auto& connectorTypeC = connectorTypeZ;
inline constexpr auto& connectorVersionGA = connectorVersionUR;
inline constexpr auto& shearConnectorVersion1 = connectorVersionUR;
inline constexpr auto& connectorVersionGB = connectorVersionUS;
inline constexpr auto& shearConnectorVersion2 = connectorVersionUS;

} // namespace zeb::interface

#endif
