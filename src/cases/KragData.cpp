/*
 * Holds the inputs and results of the line-load case and links the page, the project file and the
 * analysis. Setters store a value and signal a change; an analysis copies the inputs into a plain
 * structure, runs on that copy and puts its records back. The records and the page's connector
 * list are two views of the same results, so both are rebuilt together through one path, whether
 * the records come from an analysis, a file or a relisting. That path needs the model and the
 * connector settings, which its callers check first. Reading a file works on local copies and
 * touches the object only once everything has proved valid.
 */
#include "cases/KragData.h"

#include "cases/CaseKeys.h"
#include "cases/ConnectorLists.h"
#include "cases/LoadArray.h"
#include "design/CalculationLog.h"
#include "model/Connector.h"
#include "model/ConnectorName.h"
#include "model/QmlError.h"
#include "paramformat/ParameterList.h"
#include "paramformat/Properties.h"
#include "sections/ChangedValue.h"
#include "sections/Units.h"

#include <QDebug>

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;
using settings::assignChanged;

namespace {

const char* const tag = "{KRAG} ";
const char* const failureLine = "Krag data failure to read: ";

using RecordLists = ConnectorLists<int>;

// A record takes two flags, two counts and nine numbers.
const RecordLists::Widths recordWidths{2, 2, 9};

// The order of flags, counts and numbers here is the one recordOf reads back by position, and
// their counts must match recordWidths. Change all three together.
RecordLists::Row rowOf(const KragRecord& r)
{
    return {r.vendor, r.prefix, {r.ribType, r.bent}, {r.ribs, r.multiplicity},
        {r.loadUtilisation, r.forceUtilisation, r.anchorUtilisation, r.distanceUtilisation, r.shearForce, r.moment,
            r.reinforcementArea, r.reinforcementForce, r.elevation}};
}

KragRecord recordOf(const RecordLists::Row& row)
{
    // Values are assigned by position, so swapping two of the numbers would still compile and put
    // them into the wrong fields. Each row must have the full widths, since the indices are not
    // checked here.
    const std::vector<double>& v = row.numbers;
    return KragRecord{row.vendor, row.prefix, row.flags[0], row.flags[1], row.counts[0], row.counts[1], v[0], v[1],
        v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

} // namespace

KragData::KragData(QObject* parent)
    : CommonData(parent)
{
}

void KragData::setPlateThickness(int value)
{
    // The signal goes out only when assignChanged reports a change, which lets a two-way binding
    // with the page settle. The other setters follow the same pattern.
    if (assignChanged(m_plateThickness, value))
        emit plateThicknessChanged(m_plateThickness);
}

void KragData::setWidth(int value)
{
    if (assignChanged(m_width, value))
        emit widthChanged(m_width);
}

void KragData::setLength(int value)
{
    if (assignChanged(m_length, value))
        emit lengthChanged(m_length);
}

void KragData::setBent(bool value)
{
    if (assignChanged(m_bent, value))
        emit bentChanged(m_bent);
}

void KragData::setIgnoreDistances(bool value)
{
    if (assignChanged(m_ignoreDistances, value))
        emit ignoreDistancesChanged(m_ignoreDistances);
}

void KragData::setSelected(int value)
{
    if (assignChanged(m_selected, value))
        emit selectedChanged();
}

KragData::Loads& KragData::loads(LoadKind kind)
{
    return loadAt(m_loads, kind);
}

const KragData::Loads& KragData::loads(LoadKind kind) const
{
    return loadAt(m_loads, kind);
}

double KragData::load(LoadKind kind, int index) const
{
    return loadAt(loads(kind), index);
}

void KragData::setLoad(LoadKind kind, int index, double value)
{
    // The element is looked up and the value checked before anything is written, so an exception
    // from either step leaves the load as it was and sends no signal.
    double& load = loadAt(loads(kind), index);
    requireFinite(value, "Load");
    if (assignChanged(load, value))
        emit loadChanged();
}

double KragData::getDeadLoad(int num) const
{
    // Exceptions must not pass into the QML engine, so the call is wrapped; 0.0 is the value
    // handed over for the failing case.
    return catchForQml(this, 0.0, [&] { return load(Dead, num); });
}

double KragData::getLiveLoad(int num) const
{
    return catchForQml(this, 0.0, [&] { return load(Live, num); });
}

double KragData::getDesignLoad(int num) const
{
    return catchForQml(this, 0.0, [&] { return load(Design, num); });
}

void KragData::setDeadLoad(int num, double val)
{
    catchForQml(this, [&] { setLoad(Dead, num, val); });
}

void KragData::setLiveLoad(int num, double val)
{
    catchForQml(this, [&] { setLoad(Live, num, val); });
}

void KragData::setDesignLoad(int num, double val)
{
    catchForQml(this, [&] { setLoad(Design, num, val); });
}

// The shear force is load 0, the moment load 1; each quantity has one component.
int KragData::loadIndex(LoadQuantity quantity, int index)
{
    // Without this test an index of 1 would quietly return the same load as index 0.
    if (index != 0)
        throw std::out_of_range("invalid array<T, N> subscript");
    return quantity == Force ? 0 : 1;
}

double KragData::caseLoad(LoadKind kind, LoadQuantity quantity, int index) const
{
    // Maps the base class's view of force and moment to the two entries of this case: a moment
    // with index 0 becomes load 1.
    return load(kind, loadIndex(quantity, index));
}

void KragData::setCaseLoad(LoadKind kind, LoadQuantity quantity, int index, double value)
{
    setLoad(kind, loadIndex(quantity, index), value);
}

void KragData::addConnector(const ConnectorRecord& record)
{
    // Record and connector are appended in the same call, which keeps both lists in the same
    // order. The model and the settings are dereferenced without a test, so callers must have
    // checked them.
    m_records.push_back(record);
    Connector connector(record.vendor, *connectorSettings());
    connector.setInfo(Connector::PREFIX, record.prefix);
    connector.setFlag(Connector::RIBTYPE, record.ribType);
    connector.setFlag(Connector::BENT, record.bent);
    connector.setFlag(Connector::PLATE_WALL, plateWall());
    connector.setRibs(record.ribs);
    connector.setMultiplicity(record.multiplicity);
    connector.setCapacity(Connector::ALL, record.loadUtilisation);
    connector.setCapacity(Connector::FORCE, record.forceUtilisation);
    // The moment capacity is governed by the weaker part: 0.6 for the steel and 0.8 for the bars
    // give 0.8.
    connector.setCapacity(Connector::MOMENT, std::max(record.anchorUtilisation, record.loadUtilisation));
    connector.setCapacity(Connector::ANCHOR_FORCE, record.anchorUtilisation);
    connector.setCapacity(Connector::DISTANCE, record.distanceUtilisation);
    // A line load gives only a shear force along y and a moment about z; the other components are
    // set to 0 explicitly.
    connector.setForce(Connector::X, 0.0);
    connector.setForce(Connector::Y, record.shearForce);
    connector.setForce(Connector::Z, 0.0);
    connector.setMoment(Connector::X, 0.0);
    connector.setMoment(Connector::Y, 0.0);
    connector.setMoment(Connector::Z, record.moment);
    connector.setExtraData(Connector::ELEVATION, record.elevation);
    connector.setExtraData(Connector::REINFORCEMENT_AREA, record.reinforcementArea);
    connector.setExtraData(Connector::REINFORCEMENT_FORCE, record.reinforcementForce);
    // Like the plate-wall flag, this comes from the current case and not from the record, so
    // listed connectors follow a change only after relisting.
    connector.setExtraData(Connector::LEVEL_CHANGE, double(connUpDown()));
    // The connector supplies its own sketch id, so it is asked only after its properties have been
    // set.
    connector.setInfo(Connector::SKETCH, QString::number(connector.sketchId()));
    model()->append(connector);
}

void KragData::replaceRecords(const std::vector<ConnectorRecord>& records)
{
    model()->clear();
    // The argument must not be m_records itself, because this line would empty it before the loop
    // reads it.
    m_records.clear();
    for (const ConnectorRecord& record : records)
        addConnector(record);
}

void KragData::relist()
{
    // Passes a copy, since replaceRecords clears m_records before adding the records again.
    if (model() && connectorSettings())
        replaceRecords(std::vector<ConnectorRecord>(m_records));
}

void KragData::writeSection(std::ostream& text)
{
    writeCaseTitle(text, tr("Schnittkrafteingabe"));
    const bool withRecords = computed();
    // A case that is not computed is written with 0 connectors and selection -1, even if records
    // are still held.
    unsigned numConnectors = withRecords ? unsigned(m_records.size()) : 0U;
    int selected = withRecords ? m_selected : -1;
    ParameterList<double> dead(std::vector<double>(m_loads[Dead].begin(), m_loads[Dead].end()));
    ParameterList<double> live(std::vector<double>(m_loads[Live].begin(), m_loads[Live].end()));
    ParameterList<double> design(std::vector<double>(m_loads[Design].begin(), m_loads[Design].end()));
    RecordLists lists;
    for (unsigned i = 0; i < numConnectors; ++i)
        lists.append(rowOf(m_records[i]));

    // The keys take addresses, so the local lists and counts must live until write has run. The
    // names have to match those in readSection.
    mrbase::io::cmdl::Properties keys;
    addCommonProperties(keys);
    keys.add("bent", &m_bent);
    keys.add("deadLoad", &dead);
    keys.add("designLoads", &design);
    keys.add("ignoreDistances", &m_ignoreDistances);
    keys.add("length", &m_length);
    keys.add("liveLoad", &live);
    keys.add("numConnectors", &numConnectors);
    keys.add("plateThickness", &m_plateThickness);
    keys.add("selected", &selected);
    keys.add("width", &m_width);
    lists.bind(keys, recordWidths);
    keys.write(text, 30);
}

bool KragData::readSection(std::istream& text, QVersionNumber, bool withResults)
{
    if (!model() || !connectorSettings())
        return false;
    // Everything is read into locals that start with the current values, so a failed read can
    // return without undoing anything.
    CommonKeys common = commonKeys();
    int plateThickness = m_plateThickness;
    int width = m_width;
    int length = m_length;
    bool bent = m_bent;
    bool ignoreDistances = m_ignoreDistances;
    std::array<ParameterList<double>, 3> loadLists;
    unsigned numConnectors = 0;
    int selected = -1;
    RecordLists lists;

    mrbase::io::cmdl::Properties keys;
    common.bind(keys);
    keys.add("plateThickness", &plateThickness);
    keys.add("width", &width);
    keys.add("length", &length);
    keys.add("bent", &bent);
    keys.add("ignoreDistances", &ignoreDistances);
    keys.add("deadLoad", &loadLists[Dead]);
    keys.add("liveLoad", &loadLists[Live]);
    keys.add("designLoads", &loadLists[Design]);
    if (withResults) {
        keys.add("numConnectors", &numConnectors);
        keys.add("selected", &selected);
        lists.bind(keys, recordWidths);
    }
    const CaseKeysRead outcome = readCaseKeys(keys, text, "KragData");
    if (outcome == CaseKeysRead::Unreadable)
        return false;

    std::array<Loads, 3> loadValues = m_loads;
    // Results count only if the caller wants them and the file marks the case as computed;
    // otherwise the record list is empty, which is not an error.
    const bool computedWithResults = withResults && common.computed;
    const std::optional<std::vector<KragRecord>> records
        = computedWithResults ? lists.records(numConnectors, recordWidths, recordOf) : std::vector<KragRecord>();
    // The list lengths are checked against numConnectors even when the section is marked as not
    // computed.
    const bool listsFit = !withResults || lists.hold(numConnectors);
    // All checks come together before the first member changes. copyLoads fills a copy of the
    // loads for the same reason.
    if (outcome != CaseKeysRead::Complete || !copyLoads(loadLists, loadValues) || !records || !listsFit) {
        std::cerr << failureLine << std::endl;
        return false;
    }

    common.computed = computedWithResults;
    // Must come before replaceRecords, because addConnector reads the plate-wall and level
    // settings from the object while it builds each connector.
    storeCommonKeys(common);
    m_plateThickness = plateThickness;
    m_width = width;
    m_length = length;
    m_bent = bent;
    m_ignoreDistances = ignoreDistances;
    m_loads = loadValues;
    replaceRecords(*records);
    // Without results the earlier selection stays.
    if (computedWithResults)
        m_selected = selected;

    // Signals follow only after all members are set, so a slot that reads other properties sees
    // the complete new state. They are sent even for values that did not change.
    emit plateThicknessChanged(m_plateThickness);
    emit widthChanged(m_width);
    emit lengthChanged(m_length);
    emit bentChanged(m_bent);
    emit connUpDownChanged(connUpDown());
    emit plateWallChanged(plateWall());
    emit useDesignLoadsChanged(useDesignLoads());
    emit ignoreDistancesChanged(m_ignoreDistances);
    emit loadChanged();
    emit modelChanged();
    emit selectedChanged();
    emit computedChanged();
    return true;
}

std::array<LoadCombination, 2> KragData::designLoads() const
{
    // Combines the loads with the same call and arguments as the analysis, so it matches the
    // values the analysis starts from, before the shear factor and the least moment are applied.
    return LoadCombination::components(useDesignLoads(), m_loads[Dead], m_loads[Live], m_loads[Design]);
}

KragInput KragData::analysisInput() const
{
    const Units& units = *Units::instance();
    // Settings and material are dereferenced here without a test; analyse checks both before it
    // calls this.
    const ConnectorSettings& settings = *connectorSettings();
    KragInput input;
    input.width = m_width;
    input.length = m_length;
    input.plateThickness = m_plateThickness;
    input.bent = m_bent;
    input.ignoreDistances = m_ignoreDistances;
    input.useDesignLoads = useDesignLoads();
    input.deadLoad = m_loads[Dead];
    input.liveLoad = m_loads[Live];
    input.designLoad = m_loads[Design];
    input.hr = settings.profileDist() * units.length.toSI;
    // Only the exact thickness 120 selects the 0.12 m insulation in the analysis; any other value
    // is calculated with 0.08 m.
    input.insulation120 = settings.thickness() == 120;
    // The RVF connector carries the type letter of its insulation element.
    input.rvf = ConnectorName::getType(settings.type()) == QLatin1String("J");
    input.fcd = material()->yieldStressConcrete() * units.yieldStress.toSI;
    input.fctm = material()->avgTensileStrengthConcrete() * units.yieldStress.toSI;
    input.fyd = material()->yieldStressSteel() * units.yieldStress.toSI;
    return input;
}

int KragData::analyse()
{
    // Returns before anything is touched, so the 0 here leaves list and records unchanged, unlike
    // a 0 from a run that found no connector.
    if (!connectorSettings() || !model() || !material()) {
        qDebug() << "KragData: member data not set";
        return 0;
    }
    CalculationLog calculationLog(isDebug(), debugFile(), "Krag");
    std::ostream& log = calculationLog.stream();
    if (isDebug()) {
        log << tag << "## Analyse Krag Data ############################## \n" << tag << "# Connector settings\n";
        connectorSettings()->writeSection(log);
    }
    try {
        KragAnalysis analysis(analysisInput(), log);
        const KragAnalysis::Outcome outcome = analysis.run();
        // Set after each run, so a refusal from an earlier run is cleared once the loads are
        // acceptable again.
        setNegativeMoment(outcome.negativeMoment);
        // Skipped when a bent-up chord was refused: the status is then negative while the earlier
        // connectors stay listed.
        if (outcome.replacesList)
            replaceRecords(outcome.records);
        return outcome.status;
    } catch (const std::exception& error) {
        log << tag << "[E] " << error.what() << '\n';
        qWarning().noquote() << "KragData:" << error.what();
        // Results of an earlier run would no longer match the inputs, so a failed calculation
        // clears both the negative moment and the list.
        setNegativeMoment({});
        replaceRecords({});
        return KragAnalysis::ComputationFailed;
    }
}

KragData::Reversal KragData::reversal() const
{
    if (!m_negativeMoment.reverses)
        return NoReversal;
    // The live-load flag describes the situation with the most negative moment, so it says whether
    // the live load causes the reversal or its absence does.
    return m_negativeMoment.withLiveLoad ? ReversedWithLiveLoad : ReversedWithoutLiveLoad;
}

void KragData::setNegativeMoment(const KragAnalysis::NegativeMoment& negative)
{
    // The old moment and reversal are taken before the assignment, because reversal() reads the
    // member being replaced. Going from -3 without reversal to -3 with reversal still signals,
    // although the moment is equal.
    const double moment = m_negativeMoment.moment;
    const Reversal before = reversal();
    m_negativeMoment = negative;
    if (moment != negative.moment || reversal() != before)
        emit negativeMomentChanged();
}

} // namespace zeb::interface
