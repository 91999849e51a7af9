/*
 * Keeps one connector record in a single Fields value and presents it to C++ code, to QML as
 * variants and to text output. The indexed getters and setters share range-checked helpers, so an
 * index outside its array is ignored on writing and yields a default value on reading. Copying
 * transfers Fields alone, and equality is derived from the ordering, so both look at the same
 * identifying fields. The setters work silently except setInfo, which emits infosChanged.
 */
#include "model/Connector.h"

#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/VariantConverters.h"

#include <cmath>
#include <sstream>
#include <tuple>

namespace zeb::interface {
namespace {

// Indices are taken as plain integers because an enumeration parameter can carry a number that
// none of its names has. For the nine texts 0 to 8 pass, while -1 and 9 do not.
template <typename Array>
bool inRange(const Array& values, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < values.size();
}

// The result tells whether the index was valid, not whether the value differs from the old one.
template <typename Array, typename T>
bool store(Array& values, int index, const T& value)
{
    if (!inRange(values, index))
        return false;
    values[static_cast<std::size_t>(index)] = value;
    return true;
}

// Returns a copy, since the answer for a bad index is a temporary: an empty text, 0, 0.0 or false,
// depending on the array.
template <typename Array>
typename Array::value_type valueAt(const Array& values, int index)
{
    return inRange(values, index) ? values[static_cast<std::size_t>(index)] : typename Array::value_type{};
}

// Gives the fixed-size arrays the vector form that positions and boundaries already have, so that
// intsToVariant can serve both.
template <typename Array>
std::vector<typename Array::value_type> toVector(const Array& values)
{
    return std::vector<typename Array::value_type>(values.begin(), values.end());
}

// Writes "label: value" entries with a separator between them.
class DumpWriter
{
public:
    DumpWriter(std::ostream& out, const char* separator) : m_out(out), m_separator(separator) {}

    // The separator goes in front of every entry but the first, so none trails at the end. The
    // label has to bring its own colon and blank: "ribs: " with 4 gives "ribs: 4".
    template <typename T>
    void entry(const char* label, const T& value)
    {
        if (!m_first)
            m_out << m_separator;
        m_first = false;
        m_out << label << value;
    }

    // Standard streams cannot print a QString, so it is passed on as UTF-8 text.
    void entry(const char* label, const QString& value) { entry(label, value.toStdString()); }

    // A blank follows each number, the last one included: 100 and 250 become "100 250 ", and an
    // empty list leaves only the label.
    void entry(const char* label, const std::vector<int>& values)
    {
        std::ostringstream text;
        for (int value : values)
            text << value << ' ';
        entry(label, text.str());
    }

private:
    // The stream and the separator are borrowed and must outlive the writer.
    std::ostream& m_out;
    const char* m_separator;
    bool m_first = true;
};

const char* supportName(Connector::Support support)
{
    switch (support) {
    case Connector::FIXED:
        return "fixed";
    case Connector::HINGED:
        return "hinged";
    case Connector::FREE:
        return "free";
    case Connector::CORNER:
        return "CORNER";
    }
    // Reached only by a value outside the enumeration, which setSupport would store unchecked.
    return "";
}

} // namespace

Connector::Connector(QObject* parent)
    : QObject(parent)
{
    m_fields.infos[VENDOR] = QStringLiteral("unknown vendor");
    m_fields.infos[TYPE] = QStringLiteral("unknown type");
    m_fields.infos[VERSION] = QStringLiteral("unknown version");
    m_fields.infos[PREFIX] = QStringLiteral("no label");
    m_fields.infos[POSTFIX] = QStringLiteral("no alternative");
}

Connector::Connector(const QString& vendor, const QString& type, const QString& version)
{
    m_fields.infos[VENDOR] = vendor;
    m_fields.infos[TYPE] = type;
    m_fields.infos[VERSION] = version;
}

Connector::Connector(const QString& vendor, const QString& type, const QString& version,
    const ConnectorSettings& settings)
    : Connector(vendor, type, version)
{
    applySettings(settings);
}

// Construction runs through a chain: this constructor splits the type name, the next one applies
// the settings, and the protected one stores the three texts before that.
Connector::Connector(const QString& vendor, const ConnectorSettings& settings)
    : Connector(vendor, ConnectorName::getType(settings.type()), ConnectorName::getVersion(settings.type()),
        settings)
{
}

// A QObject cannot be copied, so the base is built afresh and m_fields is all that carries over.
Connector::Connector(const Connector& other)
    : QObject()
    , m_fields(other.m_fields)
{
}

// The target keeps its own parent and connections, and no signal announces the new content.
Connector& Connector::operator=(const Connector& other)
{
    m_fields = other.m_fields;
    return *this;
}

// Yields only HINGED or FIXED; FREE and CORNER have to be set through setSupport. Fields not named
// here, such as LENGTH or the BENT flag, keep their values.
void Connector::applySettings(const ConnectorSettings& settings)
{
    m_fields.flags[FIREPROTECTION] = settings.fireProtection();
    m_fields.support = settings.simplySupported() ? HINGED : FIXED;
    m_fields.dimensions[HEIGHT] = settings.height();
    m_fields.dimensions[THICKNESS] = settings.thickness();
    m_fields.dimensions[RIBHEIGHT] = settings.profileDist();
}

// The tuples compare from left to right, so ribs decide only when the seven fields before them are
// equal. Records that differ in height or position alone are equivalent: a sort may place them in
// either order, and a set would keep just one. A field added to one tuple must be added to the
// other at the same place.
bool Connector::operator<(const Connector& other) const
{
    const Fields& a = m_fields;
    const Fields& b = other.m_fields;
    return std::tie(a.infos[VENDOR], a.infos[TYPE], a.infos[VERSION], a.flags[RIBTYPE], a.flags[FIREPROTECTION],
               a.flags[BENT], a.dimensions[RIBHEIGHT], a.ribs)
        < std::tie(b.infos[VENDOR], b.infos[TYPE], b.infos[VERSION], b.flags[RIBTYPE], b.flags[FIREPROTECTION],
            b.flags[BENT], b.dimensions[RIBHEIGHT], b.ribs);
}

// Neither record sorting before the other counts as equal, so two records with heights 180 and 200
// can be equal without being identical.
bool Connector::operator==(const Connector& other) const
{
    return !(*this < other) && !(other < *this);
}

QString Connector::info(Info type) const
{
    return valueAt(m_fields.infos, type);
}

int Connector::dimension(Dimension type) const
{
    return valueAt(m_fields.dimensions, type);
}

double Connector::capacity(Capacity type) const
{
    return valueAt(m_fields.capacities, type);
}

double Connector::force(Direction dir) const
{
    return valueAt(m_fields.forces, dir);
}

double Connector::moment(Direction dir) const
{
    return valueAt(m_fields.moments, dir);
}

double Connector::extraData(ExtraData type) const
{
    return valueAt(m_fields.extra, type);
}

bool Connector::flag(Flag type) const
{
    return valueAt(m_fields.flags, type);
}

void Connector::setPositionList(const std::vector<int>& positions)
{
    // Together with the initial {0} this test keeps the list from ever being empty, which readers
    // of the first position depend on.
    if (!positions.empty())
        m_fields.positions = positions;
}

// Accepts an empty list, unlike setPositionList, so a reader must check before taking the first
// boundary.
void Connector::setBoundaryList(const std::vector<int>& boundaries)
{
    m_fields.boundaries = boundaries;
}

void Connector::setRibs(int ribs)
{
    m_fields.ribs = ribs;
}

void Connector::setMultiplicity(int multiplicity)
{
    m_fields.multiplicity = multiplicity;
}

void Connector::setCoordinate(int coordinate)
{
    m_fields.coordinate = coordinate;
}

void Connector::setSupport(Support support)
{
    m_fields.support = support;
}

int Connector::sketchId() const
{
    QString typeLetter = ConnectorName::getType(info(TYPE));
    const QString versionCode = ConnectorName::getVersion(info(VERSION));
    // In these two versions the letter D is exchanged for connectorTypeH() before the sketch is
    // looked up; in other versions D goes through as it is.
    const bool shearVersion = versionCode == connectorVersionUR() || versionCode == connectorVersionUS();
    if (shearVersion && typeLetter == QLatin1String("D"))
        typeLetter = connectorTypeH();
    // The level change is stored as a double, while the lookup gets a whole number. std::lround
    // keeps the sign and rounds halves away from zero, so -12.5 becomes -13.
    const int levelChange = static_cast<int>(std::lround(extraData(LEVEL_CHANGE)));
    return sketchNumber(typeLetter, versionCode, flag(PLATE_WALL), levelChange, flag(BENT));
}

// Constant indices make range checks needless here. A member added to Fields is copied
// automatically but shows up in this text only with an entry of its own.
void Connector::dump(std::ostream& out, const char* separator) const
{
    const Fields& f = m_fields;
    DumpWriter writer(out, separator);
    writer.entry("vendor: ", f.infos[VENDOR]);
    writer.entry("type: ", f.infos[TYPE]);
    writer.entry("version: ", f.infos[VERSION]);
    writer.entry("prefix: ", f.infos[PREFIX]);
    writer.entry("postfix: ", f.infos[POSTFIX]);
    writer.entry("concrete: ", f.infos[CONCRETE]);
    writer.entry("sketch: ", f.infos[SKETCH]);
    writer.entry("positions: ", f.positions);
    writer.entry("boundaries: ", f.boundaries);
    writer.entry("ribs: ", f.ribs);
    writer.entry("multipl.: ", f.multiplicity);
    writer.entry("coord.: ", f.coordinate);
    writer.entry("support: ", supportName(f.support));
    writer.entry("height: ", f.dimensions[HEIGHT]);
    writer.entry("thickness: ", f.dimensions[THICKNESS]);
    writer.entry("length: ", f.dimensions[LENGTH]);
    writer.entry("rib height: ", f.dimensions[RIBHEIGHT]);
    writer.entry("concrete cover: ", f.dimensions[CONCRETE_COVER]);
    writer.entry("capacity overall: ", f.capacities[ALL]);
    writer.entry("capacity force: ", f.capacities[FORCE]);
    writer.entry("capacity moment: ", f.capacities[MOMENT]);
    writer.entry("capacity anchor force: ", f.capacities[ANCHOR_FORCE]);
    writer.entry("capacity distance: ", f.capacities[DISTANCE]);
    writer.entry("Fx: ", f.forces[X]);
    writer.entry("Fy: ", f.forces[Y]);
    writer.entry("Fz: ", f.forces[Z]);
    writer.entry("Mx: ", f.moments[X]);
    writer.entry("My: ", f.moments[Y]);
    writer.entry("Mz: ", f.moments[Z]);
    writer.entry("elevation: ", f.extra[ELEVATION]);
    writer.entry("reinforcement area: ", f.extra[REINFORCEMENT_AREA]);
    writer.entry("reinforcement area inside: ", f.extra[REINFORCEMENT_AREA_INSIDE]);
    writer.entry("reinforcement force: ", f.extra[REINFORCEMENT_FORCE]);
    writer.entry("level change: ", f.extra[LEVEL_CHANGE]);
    // Flags print as 0 or 1 unless the caller's stream has std::boolalpha set.
    writer.entry("rib-type: ", f.flags[RIBTYPE]);
    writer.entry("fire protection: ", f.flags[FIREPROTECTION]);
    writer.entry("bent: ", f.flags[BENT]);
    writer.entry("Attika type: ", f.flags[ATTIKA]);
    writer.entry("plate-wall: ", f.flags[PLATE_WALL]);
}

QVariant Connector::infosVariant() const
{
    // toVector keeps the array order, so VENDOR is handed over as element 0 and SKETCH as element
    // 8; reordering the enumeration would shift them.
    return stringsToVariant(toVector(m_fields.infos));
}

QVariant Connector::positionsVariant() const
{
    return intsToVariant(m_fields.positions);
}

QVariant Connector::boundariesVariant() const
{
    return intsToVariant(m_fields.boundaries);
}

QVariant Connector::dimensionsVariant() const
{
    return intsToVariant(toVector(m_fields.dimensions));
}

QVariant Connector::capacitiesVariant() const
{
    return doublesToVariant(toVector(m_fields.capacities));
}

QVariant Connector::forcesVariant() const
{
    return doublesToVariant(toVector(m_fields.forces));
}

QVariant Connector::momentsVariant() const
{
    return doublesToVariant(toVector(m_fields.moments));
}

QVariant Connector::extraVariant() const
{
    return doublesToVariant(toVector(m_fields.extra));
}

QVariant Connector::flagsVariant() const
{
    return boolsToVariant(toVector(m_fields.flags));
}

// The result of store is dropped here and in the setters down to setFlag, so a caller does not
// learn of a bad index. The matching properties have no NOTIFY signal, so QML bindings do not
// refresh after a write.
void Connector::setDimension(Dimension type, int value)
{
    store(m_fields.dimensions, type, value);
}

void Connector::setCapacity(Capacity type, double value)
{
    store(m_fields.capacities, type, value);
}

void Connector::setMoment(Direction dir, double value)
{
    store(m_fields.moments, dir, value);
}

void Connector::setForce(Direction dir, double value)
{
    store(m_fields.forces, dir, value);
}

void Connector::setExtraData(ExtraData type, double value)
{
    store(m_fields.extra, type, value);
}

void Connector::setFlag(Flag type, bool value)
{
    store(m_fields.flags, type, value);
}

// forceMoment stands last but belongs to forceSituation, not to momentSituation; swapping the two
// moments would compile unnoticed.
void Connector::setOtherEnds(
    double force, int forceSituation, double moment, int momentSituation, double forceMoment)
{
    m_fields.otherForce = force;
    m_fields.otherForceSituation = forceSituation;
    m_fields.otherForceMoment = forceMoment;
    m_fields.otherMoment = moment;
    m_fields.otherMomentSituation = momentSituation;
}

void Connector::setInfo(Info type, const QString& value)
{
    // A bad index neither stores nor signals.
    if (store(m_fields.infos, type, value))
        emit infosChanged();
}

void Connector::setPositions(const QVariant& positions)
{
    // Goes through setPositionList instead of assigning, so that a variant without elements cannot
    // empty the list.
    setPositionList(variantToInts(positions));
}

void Connector::setBoundaries(const QVariant& boundaries)
{
    m_fields.boundaries = variantToInts(boundaries);
}

QString Connector::settings() const
{
    std::ostringstream text;
    // A fresh stream prints doubles with six significant digits, so a capacity of 0.12345678 reads
    // 0.123457.
    text << "Connector: ";
    dump(text, ", ");
    return QString::fromStdString(text.str());
}

} // namespace zeb::interface
