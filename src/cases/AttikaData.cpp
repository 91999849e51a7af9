/*
 * Keeps the inputs and the single result of the parapet case, analyses it and moves both through
 * the project file. analyse combines the loads, has ConnectorChoice3D check the chosen type,
 * scales the utilisations and hands a record to setResult, which rebuilds the one row of the
 * model. readSection and relist end in the same setResult, so a loaded, a relisted and a computed
 * result look alike. Model and connector settings must be present before a result is set;
 * setResult and clearResult emit nothing, so announcing the change is left to their callers.
 */
#include "cases/AttikaData.h"

#include "cases/AttikaTokens.h"
#include "cases/CaseKeys.h"
#include "cases/LoadArray.h"
#include "design/CalculationLog.h"
#include "design/ConnectorChoice3D.h"
#include "design/SlabReinforcement.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/Constants.h"
#include "model/QmlError.h"
#include "paramformat/ParameterList.h"
#include "paramformat/ParameterString.h"
#include "sections/ChangedValue.h"
#include "sections/Units.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iostream>
#include <limits>
#include <stdexcept>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::ParameterString;
using settings::assignChanged;

namespace {

const char* const failureLine = "Attika data failed to read: ";

// The first file version that stores the version of the type and a result.
const QVersionNumber firstVersionWithResult(1, 2, 1);

// The reinforcement area of every parapet connector, cm^2.
const double connectorArea = 3.14;

ParameterString textValue(const QString& text)
{
    return ParameterString(text.toStdString());
}

QString textOf(const ParameterString& value)
{
    return QString::fromStdString(value.text);
}

ParameterList<double> listOf(const AttikaData::Triple& values)
{
    return ParameterList<double>(std::vector<double>(values.begin(), values.end()));
}

// The result keys of the section.
struct ResultKeys
{
    // The binder gets the addresses of these fields, so the object must stay alive and in place
    // while keys are read or written.
    ParameterString vendor, type, version, postfix;
    ParameterList<bool> status;
    ParameterList<unsigned> count;
    ParameterList<double> data;

    // The order within count and data is the file format: record() reads the values back by
    // position, from capacity at 0 to the reinforcement area at 10.
    explicit ResultKeys(const AttikaRecord& r)
        : vendor(textValue(r.vendor))
        , type(textValue(r.type))
        , version(textValue(r.version))
        , postfix(textValue(r.postfix))
        , status(std::vector<bool>{r.ribType})
        , count(std::vector<unsigned>{r.ribs, r.multiplicity})
        , data(std::vector<double>{r.capacity, r.forceCapacity, r.distanceCapacity, r.forceX, r.forceY, r.forceZ,
              r.momentX, r.momentY, r.momentZ, r.reinforcementForce, r.reinforcementArea})
    {
    }

    // withVersion is false for files before 1.2.1, which have no version key; binding it there
    // would make the read incomplete.
    void bind(mrbase::io::cmdl::Properties& keys, bool withVersion)
    {
        keys.add("connectorVendor", &vendor);
        keys.add("connectorBasename", &type);
        if (withVersion)
            keys.add("connectorVersion", &version);
        keys.add("connectorPostfix", &postfix);
        keys.add("connectorStatus", &status);
        keys.add("connectorCount", &count);
        keys.add("connectorData", &data);
    }

    // Must hold before record() is called, which indexes the lists unchecked. Longer lists pass
    // and their surplus values are ignored.
    bool complete() const { return !status.values.empty() && count.values.size() >= 2 && data.values.size() >= 11; }

    AttikaRecord record() const
    {
        const std::vector<double>& v = data.values;
        // Filled by position, so this list must follow the field order of AttikaRecord. Swapping
        // two doubles there would still compile and mix up the values.
        return AttikaRecord{textOf(vendor), textOf(type), textOf(version), textOf(postfix), status.values[0],
            count.values[0], count.values[1], v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
    }
};

} // namespace

AttikaData::AttikaData(QObject* parent)
    : CommonData(parent)
{
}

int AttikaData::connectorLength() const
{
    const std::pair<QString, int> lengths[] = {{tokenParapet(), 300}, {tokenShear(), 100}, {tokenTransverse(), 160}};
    for (const auto& [base, length] : lengths) {
        // Only the start is compared, so the version does not matter: "H_UR" and "H_US" both give
        // 100. This works because no base token is a prefix of another.
        if (m_connectorType.startsWith(base))
            return length;
    }
    qWarning().noquote() << "Connector type is unknown: " + m_connectorType;
    return 0;
}

void AttikaData::setPlateThickness(int value)
{
    if (assignChanged(m_plateThickness, value))
        emit plateThicknessChanged(m_plateThickness);
}

void AttikaData::setAttikaThickness(int value)
{
    if (assignChanged(m_attikaThickness, value))
        emit attikaThicknessChanged(m_attikaThickness);
}

void AttikaData::setConnectorType(const QString& value)
{
    if (assignChanged(m_connectorType, value))
        emit connectorTypeChanged(m_connectorType);
}

AttikaData::Triple& AttikaData::loads(LoadKind kind)
{
    return loadAt(m_loads, kind);
}

const AttikaData::Triple& AttikaData::loads(LoadKind kind) const
{
    return loadAt(m_loads, kind);
}

double AttikaData::load(LoadKind kind, int num) const
{
    return loadAt(loads(kind), num);
}

void AttikaData::setLoad(LoadKind kind, int num, double value)
{
    // The index is checked first and the value second, both before the assignment, so a call that
    // throws leaves the load as it was.
    double& load = loadAt(loads(kind), num);
    requireFinite(value, "Load");
    if (assignChanged(load, value))
        emit loadChanged();
}

// The line moment is the one moment; the line loads qy and qx are forces 0 and 1.
int AttikaData::loadIndex(LoadQuantity quantity, int index)
{
    if (quantity == Moment && index == 0)
        return Mz;
    if (quantity == Force && (index == 0 || index == 1))
        return index == 0 ? Qy : Qx;
    // Reached by every other pairing, such as moment 1 or force 2, since this case has one line
    // moment and two line loads.
    throw std::out_of_range("invalid array<T, N> subscript");
}

double AttikaData::caseLoad(LoadKind kind, LoadQuantity quantity, int index) const
{
    return load(kind, loadIndex(quantity, index));
}

void AttikaData::setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value)
{
    setLoad(kind, loadIndex(quantity, index), value);
}

double AttikaData::getDeadLoad(int num) const
{
    // The getters and setters for QML wrap load and setLoad, so that an exception from a bad index
    // turns into a script error instead of passing through the engine.
    return catchForQml(this, 0.0, [&] { return load(Dead, num); });
}

double AttikaData::getLiveLoad(int num) const
{
    return catchForQml(this, 0.0, [&] { return load(Live, num); });
}

double AttikaData::getDesignLoad(int num) const
{
    return catchForQml(this, 0.0, [&] { return load(Design, num); });
}

void AttikaData::setDeadLoad(int num, double val)
{
    catchForQml(this, [&] { setLoad(Dead, num, val); });
}

void AttikaData::setLiveLoad(int num, double val)
{
    catchForQml(this, [&] { setLoad(Live, num, val); });
}

void AttikaData::setDesignLoad(int num, double val)
{
    catchForQml(this, [&] { setLoad(Design, num, val); });
}

void AttikaData::setResult(const ConnectorRecord& result)
{
    Connector connector(result.vendor, result.type, result.version, *connectorSettings());
    connector.setInfo(Connector::POSTFIX, result.postfix);
    connector.setFlag(Connector::RIBTYPE, result.ribType);
    connector.setFlag(Connector::ATTIKA, true);
    connector.setRibs(int(result.ribs));
    connector.setMultiplicity(int(result.multiplicity));
    // The one profile utilisation serves as total, force and moment capacity alike; the anchor and
    // distance values are kept apart.
    connector.setCapacity(Connector::ALL, result.capacity);
    connector.setCapacity(Connector::FORCE, result.capacity);
    connector.setCapacity(Connector::MOMENT, result.capacity);
    connector.setCapacity(Connector::ANCHOR_FORCE, result.forceCapacity);
    connector.setCapacity(Connector::DISTANCE, result.distanceCapacity);
    connector.setForce(Connector::X, result.forceX);
    connector.setForce(Connector::Y, result.forceY);
    connector.setForce(Connector::Z, result.forceZ);
    connector.setMoment(Connector::X, result.momentX);
    connector.setMoment(Connector::Y, result.momentY);
    connector.setMoment(Connector::Z, result.momentZ);
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, result.reinforcementForce);
    connector.setExtraData(Connector::REINFORCEMENT_AREA, result.reinforcementArea);
    connector.setInfo(Connector::SKETCH, QString::number(connector.sketchId()));
    // relist passes m_result itself, so the record must not be cleared before this point;
    // assigning it to itself changes nothing.
    m_result = result;
    model()->clear();
    model()->append(connector);
}

void AttikaData::relist()
{
    // An empty vendor marks the cleared record, so without a result the list is left alone.
    // Otherwise the stored record is enough to rebuild the connector with the current settings,
    // without a new analysis.
    if (model() && connectorSettings() && !m_result.vendor.isEmpty())
        setResult(m_result);
}

void AttikaData::clearResult()
{
    m_result = ConnectorRecord();
    model()->clear();
}

int AttikaData::refuseResult(std::ostream& log)
{
    log << "[E] a result is not finite\n";
    clearResult();
    emit modelChanged();
    return 0;
}

// For eta = 0.3 the quotient 3333.33 becomes 3333, so rounding never exceeds the admissible
// distance. For eta = 1e-7 it would be 1e10, beyond the range of int, where the cast is undefined;
// hence the limit before it. eta must be positive.
int AttikaData::axisDistance(double eta)
{
    const double distance = 1000.0 / eta;
    if (distance >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(distance);
}

void AttikaData::writeSection(std::ostream& text)
{
    writeCaseTitle(text, tr("Attika"));
    ParameterString type = textValue(m_connectorType);
    ParameterList<double> dead = listOf(m_loads[Dead]);
    ParameterList<double> live = listOf(m_loads[Live]);
    ParameterList<double> design = listOf(m_loads[Design]);
    // The result keys are written even for a cleared record, with empty texts and zeros; the
    // common keys tell a reader whether the case is computed.
    ResultKeys result(m_result);

    mrbase::io::cmdl::Properties keys;
    addCommonProperties(keys);
    keys.add("plateThickness", &m_plateThickness);
    keys.add("attikaThickness", &m_attikaThickness);
    keys.add("connectorType", &type);
    keys.add("deadLoads", &dead);
    keys.add("liveLoads", &live);
    keys.add("designLoads", &design);
    result.bind(keys, true);
    keys.write(text, 30);
}

bool AttikaData::readSection(std::istream& text, QVersionNumber fileVersion, bool withResults)
{
    if (!model() || !connectorSettings())
        return false;
    // Normalizing drops trailing zeros. QVersionNumber orders 1.2 before 1.2.0, so without this
    // step a 1.2.0 file would miss the comparison with 1.2 below and its type would get no
    // version.
    const QVersionNumber version = fileVersion.normalized();
    // Everything is read into locals, and members change only after all checks have passed, so a
    // failed read leaves the object untouched.
    CommonKeys common = commonKeys();
    int plateThickness = m_plateThickness;
    int attikaThickness = m_attikaThickness;
    ParameterString type;
    std::array<ParameterList<double>, 3> loadLists;
    ResultKeys result{AttikaRecord()};

    mrbase::io::cmdl::Properties keys;
    common.bind(keys);
    keys.add("plateThickness", &plateThickness);
    keys.add("attikaThickness", &attikaThickness);
    keys.add("connectorType", &type);
    keys.add("deadLoads", &loadLists[Dead]);
    keys.add("liveLoads", &loadLists[Live]);
    keys.add("designLoads", &loadLists[Design]);
    if (withResults)
        result.bind(keys, version >= firstVersionWithResult);

    const bool complete = readCaseKeys(keys, text, "AttikaData") == CaseKeysRead::Complete;
    std::array<Triple, 3> loadValues = m_loads;
    const bool loadsRead = copyLoads(loadLists, loadValues);
    // A result counts only if the caller wants it, the file calls the case computed and the
    // version is at least 1.2.1. Too short result lists fail the read in that case alone.
    const bool withResult = withResults && common.computed && version >= firstVersionWithResult;
    if (!complete || !loadsRead || (withResult && !result.complete())) {
        std::cerr << failureLine << std::endl;
        return false;
    }

    m_loads = loadValues;
    m_plateThickness = plateThickness;
    m_attikaThickness = attikaThickness;
    m_connectorType = textOf(type);
    // Older files hold the base alone, so "H" becomes "H_UR". 1.2.1 is greater than 1.2 and keeps
    // its type as read.
    if (version <= QVersionNumber(1, 2))
        m_connectorType += "_" + tokenVersion1();
    // Set before the common keys are stored, so that the case is not marked computed when its
    // result was left out.
    common.computed = withResult;
    storeCommonKeys(common);
    if (withResult)
        setResult(result.record());
    else
        clearResult();

    // Signals follow once all members and the model are in place, so a slot that reads another
    // property sees the new section as a whole. They are sent even for values that stayed the
    // same.
    emit plateThicknessChanged(m_plateThickness);
    emit attikaThicknessChanged(m_attikaThickness);
    emit connectorTypeChanged(m_connectorType);
    emit useDesignLoadsChanged(useDesignLoads());
    emit connUpDownChanged(connUpDown());
    emit plateWallChanged(plateWall());
    emit loadChanged();
    emit modelChanged();
    emit computedChanged();
    return true;
}

std::array<LoadCombination, 3> AttikaData::designLoads() const
{
    return LoadCombination::components(useDesignLoads(), m_loads[Dead], m_loads[Live], m_loads[Design]);
}

AttikaData::Triple AttikaData::designLoadsSI() const
{
    const Units& units = *Units::instance();
    const std::array<LoadCombination, 3> combined = designLoads();
    Triple design{};
    // Entry 0 is the moment, 1 and 2 are forces, and each takes the factor of its own unit: a Qy
    // of 2 kN/m becomes 2000 N per metre.
    for (std::size_t i = 0; i < 3; ++i)
        design[i] = combined[i].value * (i == Mz ? units.moment.toSI : units.force.toSI);
    return design;
}

int AttikaData::analyse()
{
    if (!connectorSettings() || !model() || !material()) {
        qDebug() << "AttikaData: member data not set";
        return 0;
    }
    CalculationLog calculationLog(isDebug(), debugFile(), "Attika");
    std::ostream& log = calculationLog.stream();
    const ConnectorSettings& settings = *connectorSettings();
    if (isDebug()) {
        log << "#### Analyse Attika\n### Connector settings\n";
        settings.writeSection(log);
    }
    const Units& units = *Units::instance();
    const double hr = settings.profileDist() * units.length.toSI;
    // Fire protection only widens the least axis distance, which the page checks.
    const ConnectorChoice3D check(ConnectorChoice3D::Parapet, hr, 1.0, settings.thickness() == 120, false);

    const Triple design = designLoadsSI();
    // The enumerator is qualified because the local variable of the same name already hides it in
    // its own initialiser.
    const double Qy = design[AttikaData::Qy];
    const double Qx = design[AttikaData::Qx];
    const double t = settings.thickness() * units.length.toSI;
    // The moment is at least the shear force times the thickness from the settings. With Qy = 2000
    // N and 120 mm that is 240 Nm: a moment of 100 Nm is raised to 240, one of 500 Nm stays. A
    // replaced moment takes the sign of Qy.
    const double MzLever = std::fabs(design[Mz]) < std::fabs(Qy * t) ? Qy * t : design[Mz];

    // "H_UR" gives base "H" and version "UR". Without an underscore both are the whole text, and
    // even an empty type yields one part, so first() and last() have an element to return.
    const QStringList parts = m_connectorType.split(QLatin1Char('_'));
    const QString base = parts.first();
    const QString version = parts.last();
    const bool transverse = base == tokenTransverse();
    const bool parapet = base == tokenParapet();
    // The transverse element is turned, so the shear force acts along z and the moment about y;
    // the other types take them along y and about z.
    const double Fy = transverse ? 0.0 : Qy;
    const double Fz = transverse ? Qy : 0.0;
    const double My = transverse ? MzLever : 0.0;
    const double MzCheck = transverse ? 0.0 : MzLever;
    const ConnectorChoice3D::Result r = check.calculate(-Qx, Fy, Fz, 0.0, My, MzCheck, log);

    // The same index picks this type's entry from each result array: central position, rib type,
    // two ribs for the parapet element and one for the others.
    const std::size_t i = std::size_t(ConnectorChoice3D::index(ConnectorChoice3D::Central, ConnectorChoice3D::RibType,
        parapet ? 2 : 1));
    const double s = r.stressUtilisation[i];
    const double a = r.anchorUtilisation[i];
    const double eta = std::max(a, s);
    // Both values are tested rather than eta, because std::max(a, s) returns a when s is NaN and
    // would hide it.
    if (!std::isfinite(s) || !std::isfinite(a))
        return refuseResult(log);
    // Without a load the earlier result stays.
    if (!(eta > 0.0))
        return 0;

    // The anchor capacity of one bar.
    const double barCapacity = Constants::instance()->reinforcement.maxAnchorForceN();
    // This is the case in which the profile governs. With s = 0.5 and a = 0.4, eta is 0.5,
    // capacity 0.5, forceCapacity 0.8, and the bar carries 80 % of its anchor capacity. Equal
    // values also stay here.
    double capacity = eta;
    double forceCapacity = a / eta;
    double Fs = barCapacity * a / eta;
    // The anchor governs. With a = 0.5 and s = 0.4, eta is 0.5, capacity 0.16 / 0.5 = 0.32,
    // forceCapacity 0.5, and the bar carries its full anchor capacity.
    if (a > s) {
        log << "eta_s > eta_u (" << a << ">" << s << ") ";
        capacity = s * s / eta;
        forceCapacity = eta;
        Fs = barCapacity;
    } else {
        log << "eta_s < eta_u (" << a << "<" << s << ") ";
    }

    // At most 150 mm of the plate count for the reinforcement: a 200 mm plate enters with 0.15 m.
    const double h = std::min(m_plateThickness, 150) * units.length.toSI;
    // Moves the moment on by half the plate thickness, here without the 150 mm limit: with Qy =
    // 2000 N and 200 mm, 240 Nm grows by 200 to 440 Nm.
    const double M = MzLever + 0.5 * Qy * m_plateThickness * units.length.toSI;
    log << "# Required reinforcement: ";
    double As = 0.0;
    // As goes only to the log, while the record carries the fixed connectorArea. An exception is
    // therefore logged, As stays 0 and the analysis goes on.
    try {
        As = plateReinforcement(M, 0.0, h, hr, 1.0, material()->yieldStressConcrete() * units.yieldStress.toSI,
            material()->avgTensileStrengthConcrete() * units.yieldStress.toSI,
            material()->yieldStressSteel() * units.yieldStress.toSI, log);
    } catch (const std::exception& error) {
        log << " [E] " << error.what();
    }
    log << '\n';
    log << "Attika-RV: capacity=" << s << ", scaled capacity=" << capacity << ", force capacity=" << forceCapacity
        << ", distance capacity=" << eta << ", Fs1=" << r.anchorForce[i] << ", Fs=" << Fs << ", l=" << 1.0 / eta
        << ", t=" << h << ", M=" << M << ", Ms=" << M * eta << ", As=" << As
        << ", As,connector=" << connectorArea * units.area.toSI << '\n';
    log << m_connectorType.toStdString() << ", type=" << base.toStdString() << ", version=" << version.toStdString()
        << ", which=" << int(parapet) << ", index=" << i << ", numRibs=" << (parapet ? 2 : 1)
        << ", isRibType=" << int(!parapet) << '\n';

    const QString typeCode = parapet ? connectorTypeW()
        : base == tokenShear()       ? connectorTypeV()
        : transverse                 ? connectorTypeC()
                                     : QStringLiteral("???");
    // Any version text other than the second token counts as the first version.
    const QString versionCode = version == tokenVersion2() ? connectorVersionGB() : connectorVersionGA();
    const QString postfix
        = transverse ? "(" + tr("quer", "Einbaurichtung Ravelo") + ")" : QString();
    const double kN = units.force.fromSI;
    // Filled by position in the field order of AttikaRecord, with forces and moments converted
    // back from SI units. The unscaled eta is the distance capacity, from which the returned axis
    // distance follows.
    const double kNm = units.moment.fromSI;
    const AttikaRecord record{QStringLiteral("ZEB"), typeCode, versionCode, postfix, !parapet, parapet ? 2U : 1U,
        1U, capacity, forceCapacity, eta, Qx * kN, Fy * kN, Fz * kN, 0.0, My * kNm, MzCheck * kNm, Fs * kN,
        connectorArea};
    // Finite utilisations do not suffice, as derived values such as s * s / eta can still
    // overflow.
    if (!record.finite())
        return refuseResult(log);
    setResult(record);
    emit modelChanged();
    return axisDistance(eta);
}

} // namespace zeb::interface
