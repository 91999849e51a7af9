#ifndef QUARIX_MODEL_CONNECTOR_H
#define QUARIX_MODEL_CONNECTOR_H

#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <ostream>
#include <vector>

namespace zeb::interface {

class ConnectorSettings;

// One chosen connector or insulation element of a design result.
//
// A QObject so that QML can read it, yet a value: copies carry every field
// and nothing of the QObject (no parent, name or connections), so records
// travel through standard vectors, sorts and merges. Records are ordered and
// compared only by vendor, type, version, the rib-type, fire-protection and
// bent flags, rib height and ribs.
//
// positions always holds at least one element, so readers may take the first
// one unchecked: an empty list is never stored.
class Connector : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant infos READ infosVariant NOTIFY infosChanged)
    Q_PROPERTY(QVariant positions READ positionsVariant)
    Q_PROPERTY(QVariant boundaries READ boundariesVariant)
    Q_PROPERTY(int ribs READ ribs WRITE setRibs)
    Q_PROPERTY(int multiplicity READ multiplicity WRITE setMultiplicity)
    Q_PROPERTY(int coordinate READ coordinate WRITE setCoordinate)
    Q_PROPERTY(Support support READ support WRITE setSupport)
    Q_PROPERTY(QVariant dimensions READ dimensionsVariant)
    Q_PROPERTY(QVariant capacities READ capacitiesVariant)
    Q_PROPERTY(QVariant forces READ forcesVariant)
    Q_PROPERTY(QVariant moments READ momentsVariant)
    Q_PROPERTY(QVariant extra READ extraVariant)
    Q_PROPERTY(QVariant flags READ flagsVariant)

public:
    // VENDOR is "ZEB" for the program's own connectors; VERSION holds the
    // extra-insulation code of an insulation element; PREFIX and POSTFIX
    // stand around the designation in list texts; SKETCH is the sketch number.
    enum Info { VENDOR, TYPE, VERSION, PREFIX, POSTFIX, CONCRETE, ALTERNATIVE, REMARK, SKETCH };
    Q_ENUM(Info)
    // FIXED: moment and shear (MV); HINGED: shear only (V); FREE and CORNER:
    // insulation elements of free or blocked and of corner intervals.
    enum Support { FIXED, HINGED, FREE, CORNER };
    Q_ENUM(Support)
    // Millimetres.
    enum Dimension { HEIGHT, THICKNESS, LENGTH, RIBHEIGHT, CONCRETE_COVER };
    Q_ENUM(Dimension)
    // Utilisations as fractions, 1.0 = 100 %.
    enum Capacity { ALL, FORCE, MOMENT, ANCHOR_FORCE, DISTANCE };
    Q_ENUM(Capacity)
    // Balcony connectors carry the shear in forces[Z] and the moment in moments[Y].
    enum Direction { X, Y, Z };
    Q_ENUM(Direction)
    // LEVEL_CHANGE is the level change times the up/down sign of the connection.
    enum ExtraData { ELEVATION, REINFORCEMENT_AREA, REINFORCEMENT_FORCE, LEVEL_CHANGE, REINFORCEMENT_AREA_INSIDE };
    Q_ENUM(ExtraData)
    enum Flag { RIBTYPE, FIREPROTECTION, BENT, ATTIKA, PLATE_WALL };
    Q_ENUM(Flag)

    // "unknown vendor", "unknown type", "unknown version", "no label",
    // "no alternative", everything else empty or zero.
    explicit Connector(QObject* parent = nullptr);
    // Fire protection, support, height, thickness and rib height from settings.
    Connector(const QString& vendor, const QString& type, const QString& version,
        const ConnectorSettings& settings);
    // Type letter and version code read from the settings' type name.
    Connector(const QString& vendor, const ConnectorSettings& settings);
    Connector(const Connector& other);
    Connector& operator=(const Connector& other);

    bool operator<(const Connector& other) const;
    bool operator==(const Connector& other) const;
    bool operator!=(const Connector& other) const { return !(*this == other); }

    QString info(Info type) const;
    const std::vector<int>& positionList() const { return m_fields.positions; }
    const std::vector<int>& boundaryList() const { return m_fields.boundaries; }
    int ribs() const { return m_fields.ribs; }
    int multiplicity() const { return m_fields.multiplicity; }
    int coordinate() const { return m_fields.coordinate; }
    Support support() const { return m_fields.support; }
    int dimension(Dimension type) const;
    double capacity(Capacity type) const;
    double force(Direction dir) const;
    double moment(Direction dir) const;
    double extraData(ExtraData type) const;
    bool flag(Flag type) const;
    // The other end of the design force Fz and moment My over the design
    // situations, with the codes of the situations that give them (see
    // DesignSituation); the design values themselves where one situation
    // was computed. In the units of force and moment.
    double otherForce() const { return m_fields.otherForce; }
    int otherForceSituation() const { return m_fields.otherForceSituation; }
    // The moment of the situation that gives the other end of the force.
    double otherForceMoment() const { return m_fields.otherForceMoment; }
    double otherMoment() const { return m_fields.otherMoment; }
    int otherMomentSituation() const { return m_fields.otherMomentSituation; }

    // An empty list changes nothing.
    void setPositionList(const std::vector<int>& positions);
    void setBoundaryList(const std::vector<int>& boundaries);
    // A write stores only a different value; none of them signals.
    void setRibs(int ribs);
    void setMultiplicity(int multiplicity);
    void setCoordinate(int coordinate);
    void setSupport(Support support);

    // Number of the schematic sketch that shows this kind of connector.
    int sketchId() const;

    // Every field but ALTERNATIVE and REMARK as "label: value" entries with
    // separator between them.
    void dump(std::ostream& out, const char* separator) const;

    QVariant infosVariant() const;
    QVariant positionsVariant() const;
    QVariant boundariesVariant() const;
    QVariant dimensionsVariant() const;
    QVariant capacitiesVariant() const;
    QVariant forcesVariant() const;
    QVariant momentsVariant() const;
    QVariant extraVariant() const;
    QVariant flagsVariant() const;

public slots:
    // Indices outside their enumeration are ignored.
    void setDimension(zeb::interface::Connector::Dimension type, int value);
    void setCapacity(zeb::interface::Connector::Capacity type, double value);
    void setMoment(zeb::interface::Connector::Direction dir, double value);
    void setForce(zeb::interface::Connector::Direction dir, double value);
    void setExtraData(zeb::interface::Connector::ExtraData type, double value);
    void setFlag(zeb::interface::Connector::Flag type, bool value);
    void setOtherEnds(double force, int forceSituation, double moment, int momentSituation, double forceMoment);
    // Emits infosChanged also when the text stays the same.
    void setInfo(zeb::interface::Connector::Info type, const QString& value);
    // Elements that are no numbers become 0; an empty list changes nothing.
    void setPositions(const QVariant& positions);
    void setBoundaries(const QVariant& boundaries);
    // "Connector: " and the dump with ", " between the entries.
    QString settings() const;

signals:
    void infosChanged();

protected:
    // VENDOR, TYPE and VERSION given, the other texts empty, every number 0.
    Connector(const QString& vendor, const QString& type, const QString& version);

private:
    // Everything a copy carries, so that copying cannot forget a field.
    struct Fields
    {
        std::array<QString, 9> infos;
        std::vector<int> positions{0};
        std::vector<int> boundaries{0};
        int ribs = 0;
        int multiplicity = 0;
        int coordinate = 0;
        Support support = FIXED;
        std::array<int, 5> dimensions{};
        std::array<double, 5> capacities{};
        std::array<double, 3> forces{};
        std::array<double, 3> moments{};
        std::array<double, 5> extra{};
        std::array<bool, 5> flags{};
        double otherForce = 0.0;
        int otherForceSituation = 0;
        double otherForceMoment = 0.0;
        double otherMoment = 0.0;
        int otherMomentSituation = 0;
    };

    void applySettings(const ConnectorSettings& settings);

    Fields m_fields;
};

} // namespace zeb::interface

#endif
