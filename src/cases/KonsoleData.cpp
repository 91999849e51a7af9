/*
 * Keeps the loads, dimensions and results of one case, picks the connectors that can carry the
 * loads, and writes and reads the case's section of the project file. analyse turns the entered
 * loads into SI design loads, raises the moments to the least lever moments and passes them to
 * listConnectors, which filters the calculated configurations by utilisation and by space. Results
 * live twice, as records in m_records and as connectors in the page's model: clear empties both
 * and addConnector fills both. readSection parses into locals first and changes the object only
 * once the whole section fits.
 */
#include "cases/KonsoleData.h"

#include "cases/CaseKeys.h"
#include "cases/ConnectorLists.h"
#include "cases/LoadArray.h"
#include "design/CalculationLog.h"
#include "design/ConnectorChoice3D.h"
#include "design/SlabReinforcement.h"
#include "model/Connector.h"
#include "model/Constants.h"
#include "model/QmlError.h"
#include "paramformat/ParameterList.h"
#include "sections/ChangedValue.h"
#include "sections/Units.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;
using settings::assignChanged;

namespace {

const char* const failureLine = "Konsole data failed to read: ";

// A load component below this magnitude (kN, kNm) counts as no load.
const double loadThreshold = 1e-5;

using RecordLists = ConnectorLists<unsigned>;

// A record takes one flag, two counts and nine numbers.
const RecordLists::Widths recordWidths{1, 2, 9};

// The order of the flag, counts and numbers is the file format of a record. recordOf reads the
// same positions back, and recordWidths must state the same sizes, so a new value needs a change
// in all three places.
RecordLists::Row rowOf(const KonsoleRecord& r)
{
    return {r.vendor, r.prefix, {r.ribType}, {r.ribs, r.multiplicity},
        {r.stressUtilisation, r.anchorUtilisation, r.forceX, r.forceY, r.forceZ, r.momentX, r.momentY, r.momentZ,
            r.anchorForce}};
}

// Indexes without a check of its own: ConnectorLists::records calls it only for rows that hold at
// least the widths in recordWidths.
KonsoleRecord recordOf(const RecordLists::Row& row)
{
    const std::vector<double>& v = row.numbers;
    return KonsoleRecord{row.vendor, row.prefix, row.flags[0], row.counts[0], row.counts[1], v[0], v[1], v[2], v[3],
        v[4], v[5], v[6], v[7], v[8]};
}

ParameterList<double> listOf(const KonsoleData::Triple& values)
{
    return ParameterList<double>(std::vector<double>(values.begin(), values.end()));
}

bool anyAbove(const KonsoleData::Triple& values)
{
    // The comparison uses the magnitude, so a negative load counts too. A component of exactly the
    // threshold does not count.
    return std::any_of(values.begin(), values.end(), [](double v) { return std::fabs(v) > loadThreshold; });
}

} // namespace

KonsoleData::KonsoleData(QObject* parent)
    : CommonData(parent)
{
}

void KonsoleData::setWidth(int value)
{
    if (assignChanged(m_width, value))
        emit widthChanged(m_width);
}

void KonsoleData::setHeight(int value)
{
    if (assignChanged(m_height, value))
        emit heightChanged(m_height);
}

void KonsoleData::setSelected(int value)
{
    if (assignChanged(m_selected, value))
        emit selectedChanged();
}

// The load kind serves as index into the stored triples: Dead is 0, Live 1 and Design 2.
// Reordering the enum would also move the lists that readSection and writeSection index by it.
KonsoleData::Triple& KonsoleData::forces(LoadKind kind)
{
    return loadAt(m_forces, kind);
}

KonsoleData::Triple& KonsoleData::moments(LoadKind kind)
{
    return loadAt(m_moments, kind);
}

const KonsoleData::Triple& KonsoleData::forces(LoadKind kind) const
{
    return loadAt(m_forces, kind);
}

const KonsoleData::Triple& KonsoleData::moments(LoadKind kind) const
{
    return loadAt(m_moments, kind);
}

double KonsoleData::force(LoadKind kind, int dir) const
{
    return loadAt(forces(kind), dir);
}

double KonsoleData::moment(LoadKind kind, int dir) const
{
    return loadAt(moments(kind), dir);
}

// Changes below 2^-26 are rounding noise of the input fields.
void KonsoleData::changeLoad(Triple& loads, int dir, double value)
{
    // This refers straight into the stored triple, so the lookup and the check of the value both
    // come before the assignment. If either throws, the old load stays and no signal is sent.
    double& stored = loadAt(loads, dir);
    requireFinite(value, "Load");
    // The comparison is with the stored load, not with the last value entered. With 5.0 stored,
    // 5.00000001 is dropped because 1e-8 is below 2^-26 (about 1.5e-8), and the next entry is
    // again measured from 5.0.
    if (isNearlyZero(stored - value))
        return;
    stored = value;
    emit loadChanged();
}

void KonsoleData::setForce(LoadKind kind, int dir, double value)
{
    changeLoad(forces(kind), dir, value);
}

void KonsoleData::setMoment(LoadKind kind, int dir, double value)
{
    changeLoad(moments(kind), dir, value);
}

// The twelve accessors from here to setDesignMoment fix the load kind and quantity and leave the
// work to force, moment, setForce and setMoment. Those may throw on a bad index, so each call runs
// inside catchForQml; a getter then falls back to 0.0.
double KonsoleData::getDeadForce(int dir) const
{
    return catchForQml(this, 0.0, [&] { return force(Dead, dir); });
}

double KonsoleData::getDeadMoment(int dir) const
{
    return catchForQml(this, 0.0, [&] { return moment(Dead, dir); });
}

double KonsoleData::getLiveForce(int dir) const
{
    return catchForQml(this, 0.0, [&] { return force(Live, dir); });
}

double KonsoleData::getLiveMoment(int dir) const
{
    return catchForQml(this, 0.0, [&] { return moment(Live, dir); });
}

double KonsoleData::getDesignForce(int dir) const
{
    return catchForQml(this, 0.0, [&] { return force(Design, dir); });
}

double KonsoleData::getDesignMoment(int dir) const
{
    return catchForQml(this, 0.0, [&] { return moment(Design, dir); });
}

void KonsoleData::setDeadForce(int dir, double val)
{
    catchForQml(this, [&] { setForce(Dead, dir, val); });
}

void KonsoleData::setDeadMoment(int dir, double val)
{
    catchForQml(this, [&] { setMoment(Dead, dir, val); });
}

void KonsoleData::setLiveForce(int dir, double val)
{
    catchForQml(this, [&] { setForce(Live, dir, val); });
}

void KonsoleData::setLiveMoment(int dir, double val)
{
    catchForQml(this, [&] { setMoment(Live, dir, val); });
}

void KonsoleData::setDesignForce(int dir, double val)
{
    catchForQml(this, [&] { setForce(Design, dir, val); });
}

void KonsoleData::setDesignMoment(int dir, double val)
{
    catchForQml(this, [&] { setMoment(Design, dir, val); });
}

// Uses the throwing accessors rather than the getters made for QML, because CommonData::load
// already wraps this call in catchForQml and must see the exception itself.
double KonsoleData::caseLoad(LoadKind kind, LoadQuantity quantity, int index) const
{
    return quantity == Force ? force(kind, index) : moment(kind, index);
}

void KonsoleData::setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value)
{
    if (quantity == Force)
        setForce(kind, index, value);
    else
        setMoment(kind, index, value);
}

void KonsoleData::clear()
{
    if (model())
        model()->clear();
    m_records.clear();
}

// Needs both the model and the connector settings, which are dereferenced without a test; relist,
// analyse and readSection check them first. The wall flag and the level change come from the case,
// not from the record, so they must be up to date before the call.
void KonsoleData::addConnector(const ConnectorRecord& record)
{
    Connector connector(record.vendor, *connectorSettings());
    connector.setInfo(Connector::PREFIX, record.prefix);
    connector.setFlag(Connector::RIBTYPE, record.ribType);
    connector.setFlag(Connector::PLATE_WALL, plateWall());
    connector.setRibs(int(record.ribs));
    connector.setMultiplicity(int(record.multiplicity));
    // The record keeps a single stress utilisation, so the total, force and moment capacities all
    // show the same figure; only the anchor has its own.
    connector.setCapacity(Connector::ALL, record.stressUtilisation);
    connector.setCapacity(Connector::FORCE, record.stressUtilisation);
    connector.setCapacity(Connector::MOMENT, record.stressUtilisation);
    connector.setCapacity(Connector::ANCHOR_FORCE, record.anchorUtilisation);
    connector.setForce(Connector::X, record.forceX);
    connector.setForce(Connector::Y, record.forceY);
    connector.setForce(Connector::Z, record.forceZ);
    connector.setMoment(Connector::X, record.momentX);
    connector.setMoment(Connector::Y, record.momentY);
    connector.setMoment(Connector::Z, record.momentZ);
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, record.anchorForce);
    connector.setExtraData(Connector::LEVEL_CHANGE, double(connUpDown()));
    model()->append(connector);
    m_records.push_back(record);
}

void KonsoleData::relist()
{
    if (!model() || !connectorSettings())
        return;
    // A copy is needed because clear empties m_records and addConnector appends to it again.
    // Looping over the member itself would find nothing left to list.
    const std::vector<ConnectorRecord> records = m_records;
    clear();
    for (const ConnectorRecord& record : records)
        addConnector(record);
}

// Looks only at the loads of the current mode: design loads left over from earlier entries do not
// count while dead and live loads are in use, nor the other way round.
bool KonsoleData::hasLoad() const
{
    if (useDesignLoads())
        return anyAbove(m_forces[Design]) || anyAbove(m_moments[Design]);
    return anyAbove(m_forces[Dead]) || anyAbove(m_moments[Dead]) || anyAbove(m_forces[Live])
        || anyAbove(m_moments[Live]);
}

int KonsoleData::getBoundaryGap(int numRibs, bool ribType, bool fireProtect)
{
    return catchForQml(this, 0, [&] {
        const int edge = constants::ConnectorGeometry::profileEdgeToBoundaryDistance(unsigned(numRibs), ribType);
        const int gap = std::max(0, Constants::instance()->connectorDistance.profileEdgeToConstructionBoundary() - edge);
        return fireProtect ? std::min(0, 15 - gap) : gap;
    });
}

// Insulation strips fill the ends of the arrangement where the profiles
// stand closer than 50 mm to the element boundary: once without fire
// protection; with it each element takes the larger of strip and protection.
bool KonsoleData::checkDistance(unsigned type, unsigned ribs, unsigned elementWidth, unsigned multiplicity,
    bool fireProtection, std::ostream& log) const
{
    // Worked example: an edge distance of 30 gives a strip of 100 - 2 * 30 = 40. Two elements of
    // 300 then need 2 * 300 + 40 = 640 without fire protection. With a protection of 30 each
    // element takes the larger value, 40, so the need is 600 + 2 * 40 = 680. From an edge distance
    // of 50 on, the strip is zero.
    const Constants& constants = *Constants::instance();
    const long long edge = constants::ConnectorGeometry::profileEdgeToBoundaryDistance(ribs, type == RibType);
    const long long strip = std::max(0LL, 100 - 2 * edge);
    const long long protection = constants.fireProtectionKonsole.delta();
    // The sums are done in long long, so that a strip difference below zero stays negative for max
    // instead of wrapping round as an unsigned value, and the comparison with m_height stays
    // signed.
    const long long addition = fireProtection ? multiplicity * std::max(protection, strip) : strip;
    const long long required = static_cast<long long>(multiplicity) * elementWidth + addition;
    const bool result = required <= m_height;
    log << "# Distance check " << int(result) << " " << (type == RibType ? "rib-type" : "standard-type") << " "
        << multiplicity << "x" << ribs << " width=" << elementWidth << (fireProtection ? " fire protected" : "")
        << " nonFireProtectionEpsThickness=" << strip << " fireProtectionThickness=" << protection
        << " addition=" << addition << " requiredWidth=" << required << " availableWidth=" << m_height
        << " edgeDist=" << edge << '\n';
    return result;
}

std::array<LoadCombination, 3> KonsoleData::designForces() const
{
    return LoadCombination::components(useDesignLoads(), m_forces[Dead], m_forces[Live], m_forces[Design]);
}

std::array<LoadCombination, 3> KonsoleData::designMoments() const
{
    return LoadCombination::components(useDesignLoads(), m_moments[Dead], m_moments[Live], m_moments[Design]);
}

// Returns the forces in element 0 and the moments in element 1, each as x, y, z in SI units.
// analyse and listConnectors rely on this order.
std::array<KonsoleData::Triple, 2> KonsoleData::designLoads() const
{
    const Units& units = *Units::instance();
    const std::array<LoadCombination, 3> forces = designForces();
    const std::array<LoadCombination, 3> moments = designMoments();
    std::array<Triple, 2> loads{};
    for (std::size_t dir = 0; dir < 3; ++dir) {
        loads[0][dir] = forces[dir].value * units.force.toSI;
        loads[1][dir] = moments[dir].value * units.moment.toSI;
    }
    return loads;
}

// Returns 0 when there is no load or an object is missing; both tests come before the list is
// touched, so earlier results stay. The result 1 says that the calculation ran, even if no
// connector was found fit.
int KonsoleData::analyse()
{
    if (!hasLoad())
        return 0;
    if (!connectorSettings() || !model() || !material()) {
        qDebug() << "KonsoleData: member data not set";
        return 0;
    }
    // Owns the stream that log refers to, so it has to live until listConnectors has returned.
    CalculationLog calculationLog(isDebug(), debugFile(), "Konsole");
    std::ostream& log = calculationLog.stream();
    if (isDebug()) {
        log << "#### Analyse Konsole\n### Connector settings\n";
        connectorSettings()->writeSection(log);
    }
    // The shear forces act across the insulation: their lever sets the
    // least moments.
    std::array<Triple, 2> loads = designLoads();
    Triple& F = loads[0];
    Triple& M = loads[1];
    const double t = connectorSettings()->thickness() * Units::instance()->length.toSI;
    // M[1] pairs with the force F[2] and M[2] with F[1]. With t = 0.12 and F[2] = 10000 the lever
    // moment is 1200: an M[1] of 500 is raised to 1200, one of 2000 stays. Magnitudes are
    // compared, and a replaced moment takes the sign of its force.
    if (std::fabs(M[1]) < std::fabs(F[2] * t))
        M[1] = F[2] * t;
    if (std::fabs(M[2]) < std::fabs(F[1] * t))
        M[2] = F[1] * t;
    listConnectors(loads, log);
    return 1;
}

// Two elements before one, standard before rib type, by ribs; a single
// rib is offered only as a pair of rib-type elements, ten ribs only as a
// standard element.
void KonsoleData::listConnectors(const std::array<Triple, 2>& loads, std::ostream& log)
{
    const Units& units = *Units::instance();
    const ConnectorSettings& settings = *connectorSettings();
    const double lengthToSI = units.length.toSI;
    // The lengths go in as SI values, but the thickness is compared with 120 before any
    // conversion, in the unit of the settings.
    const ConnectorChoice3D check(ConnectorChoice3D::Bracket, settings.profileDist() * lengthToSI,
        m_height * lengthToSI, settings.thickness() == 120, settings.fireProtection());
    const Triple& F = loads[0];
    const Triple& M = loads[1];
    const ConnectorChoice3D::Result result = check.calculate(F[0], F[1], F[2], M[0], M[1], M[2], log);

    // The old list is cleared only after the calculation, so an exception from calculate leaves
    // the earlier results in place.
    clear();
    log << "### List of connectors\n";
    const double kN = units.force.fromSI;
    const double kNm = units.moment.fromSI;
    for (int arrangement : {ConnectorChoice3D::Extremal, ConnectorChoice3D::Central}) {
        const unsigned multiplicity = arrangement == ConnectorChoice3D::Extremal ? 2 : 1;
        for (int kind : {ConnectorChoice3D::Standard, ConnectorChoice3D::RibType}) {
            for (int n = 1; n <= ConnectorChoice3D::maxRibs; ++n) {
                // With maxRibs at ten this leaves 9 standard and 9 rib-type pairs, then 9 standard
                // and 8 rib-type single elements: 35 configurations, the bracket's share in the
                // reasoning behind maxRecords.
                if ((n == 1 && (kind == ConnectorChoice3D::Standard || multiplicity == 1))
                    || (n == ConnectorChoice3D::maxRibs && kind == ConnectorChoice3D::RibType))
                    continue;
                const std::size_t i = std::size_t(ConnectorChoice3D::index(arrangement, kind, n));
                const double stress = result.stressUtilisation[i];
                const double anchor = result.anchorUtilisation[i];
                // A standard element is 1000 wide whatever its rib count, a rib-type element 100
                // per rib. A pair of three-rib elements thus takes 600 before any strips are
                // added.
                const unsigned elementWidth = kind == ConnectorChoice3D::Standard ? 1000U : 100U * unsigned(n);
                // The condition is written as a negated "fits" so that a NaN utilisation, for
                // which every comparison is false, is refused. The distance check comes last and
                // so logs only configurations that can carry the loads.
                if (!(anchor <= 1.0 && stress >= 0.0 && stress <= 1.0)
                    || !checkDistance(unsigned(kind), unsigned(n), elementWidth, multiplicity,
                        settings.fireProtection(), log))
                    continue;
                // The values follow the field order of KonsoleRecord, as in recordOf. Forces and
                // moments are converted back from SI, and the moments are those that analyse has
                // raised, not always the ones entered.
                const KonsoleRecord record{QStringLiteral("ZEB"),
                    multiplicity == 2 ? QStringLiteral("2x ") : QString(), kind == ConnectorChoice3D::RibType,
                    unsigned(n), multiplicity, stress, anchor, F[0] * kN, F[1] * kN, F[2] * kN, M[0] * kNm,
                    M[1] * kNm, M[2] * kNm, result.anchorForce[i] * kN};
                if (record.finite())
                    addConnector(record);
            }
        }
    }
}

void KonsoleData::writeSection(std::ostream& text)
{
    writeCaseTitle(text, tr("Konsole"));
    // Without a valid result set the section gets no connectors, a selection of -1 and four empty
    // lists, even if m_records still holds entries. numConnectors and the lists therefore agree in
    // either case, which readSection demands through hold.
    const bool withRecords = computed();
    unsigned numConnectors = withRecords ? unsigned(m_records.size()) : 0U;
    int selected = withRecords ? m_selected : -1;
    ParameterList<double> deadForces = listOf(m_forces[Dead]);
    ParameterList<double> deadMoments = listOf(m_moments[Dead]);
    ParameterList<double> liveForces = listOf(m_forces[Live]);
    ParameterList<double> liveMoments = listOf(m_moments[Live]);
    ParameterList<double> designForces = listOf(m_forces[Design]);
    ParameterList<double> designMoments = listOf(m_moments[Design]);
    RecordLists lists;
    for (unsigned i = 0; i < numConnectors; ++i)
        lists.append(rowOf(m_records[i]));

    // The keys hold the addresses of the locals above and of the case's own fields, so those
    // locals have to outlive the call to write.
    mrbase::io::cmdl::Properties keys;
    addCommonProperties(keys);
    keys.add("width", &m_width);
    keys.add("height", &m_height);
    keys.add("deadForces", &deadForces);
    keys.add("deadMoments", &deadMoments);
    keys.add("liveForces", &liveForces);
    keys.add("liveMoments", &liveMoments);
    keys.add("designForces", &designForces);
    keys.add("designMoments", &designMoments);
    keys.add("numConnectors", &numConnectors);
    keys.add("selected", &selected);
    lists.bind(keys, recordWidths);
    keys.write(text, 30);
}

bool KonsoleData::readSection(std::istream& text, QVersionNumber, bool withResults)
{
    if (!model() || !connectorSettings())
        return false;
    // The locals start from the current values of the case, and everything is read into them. A
    // return of false further down therefore leaves the object untouched.
    CommonKeys common = commonKeys();
    int width = m_width;
    int height = m_height;
    std::array<ParameterList<double>, 3> forceLists;
    std::array<ParameterList<double>, 3> momentLists;
    unsigned numConnectors = 0;
    int selected = -1;
    RecordLists lists;

    mrbase::io::cmdl::Properties keys;
    common.bind(keys);
    keys.add("width", &width);
    keys.add("height", &height);
    keys.add("deadForces", &forceLists[Dead]);
    keys.add("deadMoments", &momentLists[Dead]);
    keys.add("liveForces", &forceLists[Live]);
    keys.add("liveMoments", &momentLists[Live]);
    keys.add("designForces", &forceLists[Design]);
    keys.add("designMoments", &momentLists[Design]);
    keys.add("numConnectors", &numConnectors);
    keys.add("selected", &selected);
    // The list keys are bound only on request. Otherwise the lists stay empty while numConnectors
    // may be above zero, which is why listsFit tests them only when results were asked for.
    if (withResults)
        lists.bind(keys, recordWidths);

    const bool complete = readCaseKeys(keys, text, "KonsoleData") == CaseKeysRead::Complete;
    std::array<Triple, 3> forceValues = m_forces;
    std::array<Triple, 3> momentValues = m_moments;
    const bool loadsRead = copyLoads(forceLists, forceValues) && copyLoads(momentLists, momentValues);
    const bool computedWithResults = withResults && common.computed;
    // An empty optional means that the stored lists do not fit, while an empty vector means that
    // there are no results to take over. Only the first makes the read fail.
    const std::optional<std::vector<KonsoleRecord>> records
        = computedWithResults ? lists.records(numConnectors, recordWidths, recordOf) : std::vector<KonsoleRecord>();
    const bool listsFit = !withResults || lists.hold(numConnectors);
    if (!complete || !loadsRead || !records || !listsFit) {
        std::cerr << failureLine << std::endl;
        return false;
    }

    // A file marked as computed but read without its results must not claim a result set, so the
    // flag is lowered before it is stored.
    common.computed = computedWithResults;
    // Must come before the addConnector calls below, which take the wall flag and the level change
    // from the case.
    storeCommonKeys(common);
    m_width = width;
    m_height = height;
    clear();
    for (const KonsoleRecord& record : *records)
        addConnector(record);
    // Without results the selection read from the file is dropped and m_selected keeps its value.
    if (computedWithResults)
        m_selected = selected;
    m_forces = forceValues;
    m_moments = momentValues;

    // The signals wait until all fields and both result lists are in place, so that a handler
    // reading several properties never sees a half-read case. They go out whether or not a value
    // has changed.
    emit widthChanged(m_width);
    emit heightChanged(m_height);
    emit useDesignLoadsChanged(useDesignLoads());
    emit connUpDownChanged(connUpDown());
    emit plateWallChanged(plateWall());
    emit loadChanged();
    emit listModelChanged();
    emit selectedChanged();
    emit computedChanged();
    return true;
}

} // namespace zeb::interface
