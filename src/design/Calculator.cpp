/*
 * Carries a balcony calculation from the page's data objects to a status code. Both run slots
 * check the boundary count and the pointers inside guarded, fill the plan dimensions of a fresh
 * AnalysisInput and pass it to analyseBalcony, which opens the log and converts the stiffnesses.
 * The design step then checks the interval lengths, builds the springs, completes the input, runs
 * fem::analyse and hands the plate reactions to IntervalDesign. The order matters: each early
 * return or exception skips the work behind it, and the log opened in analyseBalcony serves all
 * later steps.
 */
#include "design/Calculator.h"

#include "analysis/Analyse.h"
#include "analysis/MeshTooFineException.h"
#include "analysis/RigidBodyModeException.h"
#include "analysis/SlenderMeshException.h"
#include "design/CalculationLog.h"
#include "design/DesignLoads.h"
#include "design/IntervalDesign.h"
#include "design/PlateReactions.h"
#include "design/SupportIntervals.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorBoundaries.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/RectangularGeometry.h"
#include "sections/ChangedValue.h"
#include "sections/Units.h"

#include <QDebug>
#include <QFile>

#include <stdexcept>
#include <string>
#include <utility>

namespace zeb::interface {
namespace {

double lengthToSI(int millimetres)
{
    return millimetres * Units::instance()->length.toSI;
}

// The overhang in metres while it is switched on, else 0.
double overhang(bool on, int millimetres)
{
    // An overhang of 500 counts as 0.5 m while it is on and as 0 while it is off, even if the page
    // still stores the 500.
    return on ? lengthToSI(millimetres) : 0.0;
}

// The page's objects without the project, which a calculation does not read;
// std::invalid_argument when any of them is missing.
template <typename Geometry>
BalconyObjects<Geometry> pageOf(CalculationParameters* calculationParameters, Geometry* geometry,
    Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    // Both checks throw instead of returning a code, so pageOf has to be called inside guarded,
    // which turns the exception into ERROR_SOLVER.
    if (!geometry)
        throw std::invalid_argument("Calculator called without a geometry");
    if (!calculationParameters || !material || !load || !connectorSettings || !connectorIntervals || !reactions
        || !connectorResults || !connectorResultsRVF)
        throw std::invalid_argument("Calculator called without all of its data objects");
    // The initialisers are positional and must follow the member order of BalconyObjects. The two
    // results containers have the same type, so swapping them would still compile.
    return {nullptr, calculationParameters, geometry, material, load, connectorSettings, connectorIntervals,
        reactions, connectorResults, connectorResultsRVF};
}

// The permanent action is the analysis's own load case, the live load and
// the line moments follow it; each situation weighs the three.
void setLoads(fem::AnalysisInput& input, const DesignLoads& loads)
{
    input.density = loads.permanent.density;
    input.surfaceLoad = loads.permanent.surfaceLoad;
    input.lineLoads = loads.permanent.lineLoads;
    input.lineMoments = loads.permanent.lineMoments;
    // The order of these two cases is tied to the factors below: permanent first, then live load,
    // then line moments. Changing one list without the other would weigh a load with the wrong
    // factor.
    input.furtherLoadCases = {loads.liveLoad, loads.lineMoments};
    // Situations are appended one by one, unlike the fields above, which are overwritten; clearing
    // first keeps earlier entries out.
    input.situations.clear();
    for (const DesignSituation& situation : loads.situations) {
        input.situations.push_back(
            {situation.permanentFactor(), situation.liveLoadFactor(), situation.lineMomentFactor()});
    }
}

// The lists of the container with the boundaries that the page shows free
// emptied: the slab stands on connectors only where its page lays them out,
// whatever the container holds elsewhere.
template <typename T>
std::vector<std::vector<T>> onConnectorBoundaries(std::vector<std::vector<T>> lists, int balconyType)
{
    // A closed boundary's list is emptied but not removed, so index b keeps meaning the same
    // boundary. With lists of 2, 1 and 2 entries and the middle boundary closed, the sizes become
    // 2, 0 and 2. The argument is taken by value, so the page's container keeps its entries.
    for (std::size_t b = 0; b < lists.size(); ++b) {
        if (!ConnectorBoundaries::carries(balconyType, static_cast<int>(b)))
            lists[b].clear();
    }
    return lists;
}

using settings::assignChanged;

} // namespace

Calculator::Calculator(QObject* parent) : CalculatorStatus(parent) {}

// Accepts any number; it is compared with 4 or 6 only when a run slot is called. As in the other
// setters, the signal goes out only when assignChanged reports a change.
void Calculator::setGeometricBoundaries(int value)
{
    if (assignChanged(m_geometricBoundaries, value))
        emit geometricBoundariesChanged(value);
}

void Calculator::setMeshSize(double value)
{
    if (assignChanged(m_meshSize, value))
        emit meshSizeChanged(value);
}

void Calculator::setNu(double value)
{
    if (assignChanged(m_nu, value))
        emit nuChanged(value);
}

// Besides the logging, this switches usedMeshSize and usedNu between the stored values and the
// defaults, so it can change the results and shortestIntervalAllowed. No meshSizeChanged or
// nuChanged accompanies the switch, since the stored values stay as they are.
void Calculator::setDebug(bool value)
{
    if (assignChanged(m_debug, value))
        emit debugChanged(value);
}

void Calculator::setDebugFile(const QString& value)
{
    if (assignChanged(m_debugFile, value))
        emit debugFileChanged(value);
}

// The lambda captures by reference, which holds because guarded runs it before returning. The
// boundary count is tested before the pointers, so a call with both wrong reports the count.
int Calculator::runRectangular(CalculationParameters* calculationParameters, RectangularGeometry* geometry,
    Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    return guarded([&] {
        if (m_geometricBoundaries != 4)
            throw std::runtime_error("Calculator for wrong number of boundaries called ("
                                     + std::to_string(m_geometricBoundaries) + " != 4");
        const auto page = pageOf(calculationParameters, geometry, material, load, connectorSettings,
            connectorIntervals, reactions, connectorResults, connectorResultsRVF);
        // The input is local to one run, so nothing carries over from an earlier calculation.
        // length2, width2 and extBottom are not set here and keep the values AnalysisInput starts
        // with.
        fem::AnalysisInput input;
        input.length1 = lengthToSI(geometry->length1());
        input.width1 = lengthToSI(geometry->width1());
        input.extLeft = overhang(geometry->withExtLeft(), geometry->extLeft());
        input.extRight = overhang(geometry->withExtRight(), geometry->extRight());
        input.extTop = overhang(geometry->withExtTop(), geometry->extTop());
        return analyseBalcony(page, input);
    });
}

int Calculator::runLShaped(CalculationParameters* calculationParameters, LShapedGeometry* geometry,
    Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    return guarded([&] {
        if (m_geometricBoundaries != 6)
            throw std::runtime_error("Wrong call");
        const auto page = pageOf(calculationParameters, geometry, material, load, connectorSettings,
            connectorIntervals, reactions, connectorResults, connectorResultsRVF);
        // An L-shaped slab sets both lengths and widths but only the right and bottom overhangs;
        // extLeft and extTop keep their initial values.
        fem::AnalysisInput input;
        input.length1 = lengthToSI(geometry->length1());
        input.length2 = lengthToSI(geometry->length2());
        input.width1 = lengthToSI(geometry->width1());
        input.width2 = lengthToSI(geometry->width2());
        input.extRight = overhang(geometry->withExtRight(), geometry->extRight());
        input.extBottom = overhang(geometry->withExtBottom(), geometry->extBottom());
        return analyseBalcony(page, input);
    });
}

// Passes a returned status through unchanged and maps a std::exception to ERROR_SOLVER with a
// warning. Failures of fem::analyse have already become finer codes in design, so what arrives
// here comes from the steps around it.
int Calculator::guarded(const std::function<int()>& calculation) const
{
    try {
        return calculation();
    } catch (const std::exception& error) {
        qWarning().noquote() << "Calculator:" << error.what();
        return ERROR_SOLVER;
    }
}

double Calculator::shortestIntervalAllowed() const
{
    // The limit is computed in metres from the mesh size in use and multiplied by 1000, so 0.02 m
    // is returned as 20. It therefore follows meshSize only while debug is set.
    return fem::SlenderMeshException::shortestAllowed(usedMeshSize()) * 1000.0;
}

double Calculator::usedMeshSize() const
{
    return m_debug ? m_meshSize : fem::defaultMeshSize;
}

double Calculator::usedNu() const
{
    return m_debug ? m_nu : fem::defaultNu;
}

template <typename Geometry>
int Calculator::analyseBalcony(const BalconyObjects<Geometry>& page, fem::AnalysisInput& input) const
{
    // The log object must outlive the call to design below, because everything there writes to the
    // stream it owns or refers to.
    CalculationLog calculationLog(m_debug, m_debugFile, "Balcony");
    std::ostream& log = calculationLog.stream();
    input.replaceableDebugFiles = calculationLog.replaceableSideFiles();
    const Units& units = *Units::instance();
    const CalculationParameters& parameters = *page.calculationParameters;
    // Converted once, in the order kt, kr, kc of the struct; later steps take these SI values and
    // must not apply the unit factors again.
    const Stiffnesses stiffnesses{parameters.getSpringStiffness() * units.stiffnessSpring.toSI,
        parameters.getRotationStiffness() * units.stiffnessRotation.toSI,
        parameters.getColumnStiffness() * units.stiffnessColumn.toSI};
    // Only this listing of the inputs depends on debug; the error lines of the later steps go to
    // the log in either case.
    if (m_debug) {
        calcLine(log) << "# Analyse Balcony\n";
        calcLine(log) << "  Mesh size=" << usedMeshSize() << "\n";
        calcLine(log) << "  nu=" << usedNu() << "\n";
        calcLine(log) << "  stiffnesses (SI)=" << stiffnesses.kt << ", " << stiffnesses.kr << ", " << stiffnesses.kc
                      << "\n";
        calcLine(log) << "# Geometry\n";
        parameters.writeSection(log);
        page.geometry->writeSection(log);
        logInputs(page, log);
    }
    return design(page, input, stiffnesses, log);
}

// Covers the inputs that analyseBalcony has not written itself. The reactions and results
// containers are outputs and are left out.
template <typename Geometry>
void Calculator::logInputs(const BalconyObjects<Geometry>& page, std::ostream& log) const
{
    calcLine(log) << "# Material\n";
    page.material->writeSection(log);
    calcLine(log) << "# Load\n";
    page.load->writeSection(log);
    calcLine(log) << "# Connector settings\n";
    page.connectorSettings->writeSection(log);
    calcLine(log) << "# Connector intervals\n";
    page.connectorIntervals->writeSection(log);
}

template <typename Geometry>
int Calculator::design(const BalconyObjects<Geometry>& page, fem::AnalysisInput& input,
    const Stiffnesses& stiffnesses, std::ostream& log) const
{
    const Units& units = *Units::instance();
    const BalconyGeometry& geometry = *page.geometry;
    const DesignLoads loads = designLoads(*page.load);
    const ConnectorIntervalsContainer& container = *page.connectorIntervals;
    const auto geometricBoundaries = static_cast<unsigned>(m_geometricBoundaries);
    const int balconyType = geometry.balconyType();
    const auto lengths = onConnectorBoundaries(container.lengths(), balconyType);
    // Runs before any spring is built, and has its own handler so that a gap or excess in the
    // intervals returns ERROR_INTERVAL_COVER instead of the general ERROR_SOLVER from guarded.
    try {
        checkIntervalCover(lengths, geometry.innerBoundaryLengths());
    } catch (const std::invalid_argument& error) {
        calcLine(log) << "[E] " << error.what() << "\n";
        qWarning().noquote() << "Calculator:" << error.what();
        return ERROR_INTERVAL_COVER;
    }
    // Lengths, types and rib heights pass through the same boundary filter, so their lists stay
    // aligned boundary by boundary. An empty result means an unknown support kind.
    const auto intervals = supportIntervals(geometricBoundaries, lengths,
        onConnectorBoundaries(container.types(), balconyType), onConnectorBoundaries(container.ribHeights(), balconyType),
        geometry.innerBoundaryLengths(), stiffnesses.kt, stiffnesses.kr, m_debug, log);
    if (!intervals)
        return ERROR_BOUNDARY_TYPE;
    IntervalDesign intervalDesign({container, *intervals, geometry, *page.material, *page.connectorSettings,
                                      loads.situations, m_momentShiftBase, m_debug},
        {*page.reactions, *page.connectorResults, *page.connectorResultsRVF}, log);
    // Placed ahead of the analysis so that an exception from this check ends the run before the
    // plate system is solved.
    intervalDesign.checkOutputs(geometricBoundaries);
    input.numBoundaries = geometricBoundaries;
    input.thickIn = geometry.thicknessIn() * units.length.toSI;
    input.thickOut = geometry.thicknessOut() * units.length.toSI;
    setColumns(input, geometry);
    input.meshSize = usedMeshSize();
    // The analysis gets the lengths and springs of the meshed intervals, while IntervalDesign was
    // given the full set. The addUnmeshed loop after the analysis bridges the two and has to run
    // before intervalDesign.run.
    const SupportIntervals meshed = intervals->meshed();
    input.intervalLengths = meshed.lengths;
    input.springs = meshed.springs;
    input.youngsModulus = page.material->eModulConcrete() * units.youngsModulus.toSI;
    input.nu = usedNu();
    input.columnStiffness = stiffnesses.kc;
    setLoads(input, loads);
    input.debug = m_debug;
    input.debugFile = QFile::encodeName(m_debugFile).toStdString();
    input.condense = m_condensed;
    std::vector<PlateReactions> plates;
    calcLine(log) << "# Analyse load case\n";
    // The try block holds the analysis alone, so an exception from the connector design is not
    // mistaken for a mesh or rigid-body failure.
    try {
        fem::analyse(input, plates, log);
    } catch (const std::exception&) {
        return analysisFailure(log);
    }
    log << "\n";
    for (PlateReactions& plate : plates)
        intervals->addUnmeshed(plate);
    return intervalDesign.run(geometricBoundaries, plates);
}

void setColumns(fem::AnalysisInput& input, const BalconyGeometry& geometry)
{
    // Works on a local Columns object, so moving its lists into the input leaves the geometry's
    // own columns untouched.
    BalconyGeometry::Columns columns = geometry.offeredColumns();
    input.cornerColumns = std::move(columns.corners);
    input.boundaryColumns = std::move(columns.boundaries);
}

int analysisFailure(std::ostream& log)
{
    try {
        // Rethrows the exception being handled so that the clauses below can sort it by type.
        // Called outside a handler, this statement would end the program through std::terminate.
        // The std::exception clause must stay last, or it would catch the special types first.
        throw;
    } catch (const vomra2mr::karvel::shell::RigidBodyModeException& error) {
        calcLine(log) << "[E] FEM interface reported " << error.numModes() << " rigid body modes: " << error.what()
                      << "\n";
        // The number of modes is encoded in the status: 3 free motions return -100 - 3 = -103.
        return Calculator::ERROR_RIGID_BODY - error.numModes();
    } catch (const fem::MeshTooFineException& error) {
        calcLine(log) << "[E] FEM interface refused the mesh: " << error.what() << "\n";
        qWarning().noquote() << "Calculator:" << error.what();
        return Calculator::ERROR_MESH_TOO_FINE;
    } catch (const fem::SlenderMeshException& error) {
        calcLine(log) << "[E] FEM interface reported an exception: " << error.what() << "\n";
        qDebug().noquote() << "[E] FEM interface reported an exception:" << error.what();
        return Calculator::ERROR_SHORT_INTERVAL;
    } catch (const std::exception& error) {
        calcLine(log) << "[E] FEM interface reported an exception: " << error.what() << "\n";
        qDebug().noquote() << "[E] FEM interface reported an exception:" << error.what();
        return Calculator::ERROR_SOLVER;
    }
}

} // namespace zeb::interface
