#ifndef QUARIX_MODEL_CONNECTORSETTINGS_H
#define QUARIX_MODEL_CONNECTORSETTINGS_H

#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <istream>
#include <ostream>

namespace zeb::interface {

// Placement and dimensions of the connectors of one page and the chosen
// connector type. Lengths are whole millimetres. Every write that changes a
// value emits the property's signal with the new value; an equal value
// emits nothing.
class ConnectorSettings : public QObject
{
    Q_OBJECT
    // The insulation element stands in front of the wall line; false: inside the wall.
    Q_PROPERTY(bool outside READ outside WRITE setOutside NOTIFY outsideChanged)
    Q_PROPERTY(bool fireProtection READ fireProtection WRITE setFireProtection NOTIFY fireProtectionChanged)
    // Hinged connection (shear only) instead of a clamped one.
    Q_PROPERTY(bool simplySupported READ simplySupported WRITE setSimplySupported NOTIFY simplySupportedChanged)
    // The insulation height is the user's instead of its minimum.
    Q_PROPERTY(bool customEPSHeight READ customEPSHeight WRITE setCustomEPSHeight NOTIFY customEPSHeightChanged)
    Q_PROPERTY(int height READ height WRITE setHeight NOTIFY heightChanged)
    // Insulation thickness, 80 or 120.
    Q_PROPERTY(int thickness READ thickness WRITE setThickness NOTIFY thicknessChanged)
    // Rib height: the distance of the profiles.
    Q_PROPERTY(int profileDist READ profileDist WRITE setProfileDist NOTIFY profileDistChanged)
    Q_PROPERTY(int profileDistAlt READ profileDistAlt WRITE setProfileDistAlt NOTIFY profileDistAltChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)

public:
    explicit ConnectorSettings(QObject* parent = nullptr);

    bool outside() const { return m_outside; }
    bool fireProtection() const { return m_fireProtection; }
    bool simplySupported() const { return m_simplySupported; }
    bool customEPSHeight() const { return m_customEPSHeight; }
    int height() const { return m_height; }
    int thickness() const { return m_thickness; }
    int profileDist() const { return m_profileDist; }
    int profileDistAlt() const { return m_profileDistAlt; }
    QString type() const { return m_type; }

    void setOutside(bool value);
    void setFireProtection(bool value);
    void setSimplySupported(bool value);
    void setCustomEPSHeight(bool value);
    void setHeight(int value);
    void setThickness(int value);
    void setProfileDist(int value);
    void setProfileDistAlt(int value);
    void setType(const QString& value);

    // Appends the connector-settings section ("Anschluss").
    void writeSection(std::ostream& os) const;
    // Reads the connector-settings section of a whole project text and emits
    // all nine signals. A missing key gives false: the flags and dimensions
    // read are kept, the type is not taken. An unreadable value changes
    // nothing and gives false.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

public slots:
    // length equals the full element length: 1000 mm plus the fire-protection
    // extra length when fire protection is set.
    bool isFull(int length) const;
    // Twice length equals the full element length.
    bool isHalf(int length) const;
    // The insulation is 120 mm thick.
    bool twelve() const;
    static bool twelve(int thickness);
    // Extra lever arm of a connector inside the wall: the insulation
    // thickness, or 0 in front of the wall line.
    int lever() const;
    // Concrete cover above and below the ribs of a slab plateHeight thick;
    // 0 while no rib height is set.
    int concreteCover(int plateHeight) const;
    // The section text exactly as a project file holds it.
    QString debug() const;

signals:
    void outsideChanged(bool outside);
    void fireProtectionChanged(bool fireProtection);
    void simplySupportedChanged(bool simplySupported);
    void customEPSHeightChanged(bool customEPSHeight);
    void heightChanged(int height);
    void thicknessChanged(int thickness);
    void profileDistChanged(int profileDist);
    void profileDistAltChanged(int profileDistAlt);
    void typeChanged(const QString& type);

private:
    int fullLength() const;
    template <typename T, typename Signal>
    void assign(T& member, const T& value, Signal changed);

    bool m_outside = false;
    bool m_fireProtection = false;
    bool m_simplySupported = false;
    bool m_customEPSHeight = false;
    int m_height = 0;
    int m_thickness = 0;
    int m_profileDist = 0;
    int m_profileDistAlt = 0;
    QString m_type = QStringLiteral("notset");
};

} // namespace zeb::interface

#endif
