#include "design/Calculator.h"

#include "analysis/Analyse.h"
#include "analysis/RigidBodyModeException.h"
#include "design/CalculationLog.h"
#include "design/DesignLoads.h"
#include "design/IntervalDesign.h"
#include "design/PlateReactions.h"
#include "design/SupportIntervals.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/RectangularGeometry.h"
#include "projectfile/ChangedValue.h"
#include "projectfile/Units.h"

#include <QDebug>
#include <QFile>

#include <stdexcept>
#include <string>

namespace zeb::interface {
namespace {

double lengthToSI(int millimetres)
{
    return millimetres * Units::instance()->length.toSI;
}

// The overhang in metres while it is switched on, else 0.
double overhang(bool on, int millimetres)
{
    return on ? lengthToSI(millimetres) : 0.0;
}

Calculator::Objects objectsOf(CalculationParameters* calculationParameters, Material* material, BalconyLoad* load,
    ConnectorSettings* connectorSettings, ConnectorIntervalsContainer* connectorIntervals,
    SupportReactions* reactions, ConnectorResultsContainer* connectorResults,
    ConnectorResultsContainer* connectorResultsRVF)
{
    const Calculator::Objects objects{calculationParameters, material, load, connectorSettings, connectorIntervals,
        reactions, connectorResults, connectorResultsRVF};
    if (!calculationParameters || !material || !load || !connectorSettings || !connectorIntervals || !reactions
        || !connectorResults || !connectorResultsRVF)
        throw std::invalid_argument("Calculator called without all of its data objects");
    return objects;
}

template <typename Geometry>
const Geometry& geometryOf(const Geometry* geometry)
{
    if (!geometry)
        throw std::invalid_argument("Calculator called without a geometry");
    return *geometry;
}

using settings::assignChanged;

} // namespace

Calculator::Calculator(QObject* parent) : CalculatorStatus(parent) {}

void Calculator::setNumBoundaries(int value)
{
    if (assignChanged(m_numBoundaries, value))
        emit numBoundariesChanged(value);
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

int Calculator::runRectangular(CalculationParameters* calculationParameters, RectangularGeometry* geometry,
    Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    return guarded([&] {
        if (m_numBoundaries != 4)
            throw std::runtime_error("Calculator for wrong number of boundaries called ("
                                     + std::to_string(m_numBoundaries) + " != 4");
        const RectangularGeometry& slab = geometryOf(geometry);
        SlabLengths lengths;
        lengths.length1 = lengthToSI(slab.length1());
        lengths.width1 = lengthToSI(slab.width1());
        lengths.extLeft = overhang(slab.withExtLeft(), slab.extLeft());
        lengths.extRight = overhang(slab.withExtRight(), slab.extRight());
        lengths.extTop = overhang(slab.withExtTop(), slab.extTop());
        return analyseBalcony(slab, lengths,
            objectsOf(calculationParameters, material, load, connectorSettings, connectorIntervals, reactions,
                connectorResults, connectorResultsRVF));
    });
}

int Calculator::runLShaped(CalculationParameters* calculationParameters, LShapedGeometry* geometry,
    Material* material, BalconyLoad* load, ConnectorSettings* connectorSettings,
    ConnectorIntervalsContainer* connectorIntervals, SupportReactions* reactions,
    ConnectorResultsContainer* connectorResults, ConnectorResultsContainer* connectorResultsRVF)
{
    return guarded([&] {
        if (m_numBoundaries != 6)
            throw std::runtime_error("Wrong call");
        const LShapedGeometry& slab = geometryOf(geometry);
        SlabLengths lengths;
        lengths.length1 = lengthToSI(slab.length1());
        lengths.length2 = lengthToSI(slab.length2());
        lengths.width1 = lengthToSI(slab.width1());
        lengths.width2 = lengthToSI(slab.width2());
        lengths.extRight = overhang(slab.withExtRight(), slab.extRight());
        lengths.extBottom = overhang(slab.withExtBottom(), slab.extBottom());
        return analyseBalcony(slab, lengths,
            objectsOf(calculationParameters, material, load, connectorSettings, connectorIntervals, reactions,
                connectorResults, connectorResultsRVF));
    });
}

int Calculator::guarded(const std::function<int()>& calculation) const
{
    try {
        return calculation();
    } catch (const std::exception& error) {
        qWarning().noquote() << "Calculator:" << error.what();
        return ERROR_SOLVER;
    }
}

double Calculator::usedMeshSize() const
{
    return m_debug ? m_meshSize : defaultMeshSize;
}

double Calculator::usedNu() const
{
    return m_debug ? m_nu : defaultNu;
}

template <typename Geometry>
int Calculator::analyseBalcony(const Geometry& geometry, const SlabLengths& lengths, const Objects& objects) const
{
    CalculationLog calculationLog(m_debug, m_debugFile);
    std::ostream& log = calculationLog.stream();
    const Units& units = *Units::instance();
    const CalculationParameters& parameters = *objects.calculationParameters;
    const Stiffnesses stiffnesses{parameters.getSpringStiffness() * units.stiffnessSpring.toSI,
        parameters.getRotationStiffness() * units.stiffnessRotation.toSI,
        parameters.getColumnStiffness() * units.stiffnessColumn.toSI};
    if (m_debug) {
        calcLine(log) << "# Analyse Balcony\n";
        calcLine(log) << "  Mesh size=" << usedMeshSize() << "\n";
        calcLine(log) << "  nu=" << usedNu() << "\n";
        calcLine(log) << "  stiffnesses (SI)=" << stiffnesses.kt << ", " << stiffnesses.kr << ", " << stiffnesses.kc
                      << "\n";
        calcLine(log) << "# Geometry\n";
        parameters.writeSection(log);
        geometry.writeSection(log);
        logInputs(objects, log);
    }
    return design(geometry, lengths, objects, stiffnesses, log);
}

void Calculator::logInputs(const Objects& objects, std::ostream& log) const
{
    calcLine(log) << "# Material\n";
    objects.material->writeSection(log);
    calcLine(log) << "# Load\n";
    objects.load->writeSection(log);
    calcLine(log) << "# Connector settings\n";
    objects.connectorSettings->writeSection(log);
    calcLine(log) << "# Connector intervals\n";
    objects.connectorIntervals->writeSection(log);
}

int Calculator::design(const BalconyGeometry& geometry, const SlabLengths& lengths, const Objects& objects,
    const Stiffnesses& stiffnesses, std::ostream& log) const
{
    const Units& units = *Units::instance();
    const DesignLoads loads = designLoads(*objects.load);
    const ConnectorIntervalsContainer& container = *objects.connectorIntervals;
    const auto numBoundaries = static_cast<unsigned>(m_numBoundaries);
    const auto intervals = supportIntervals(numBoundaries, container.lengths(), container.types(),
        container.ribHeights(), geometry.innerBoundaryLengths(), stiffnesses.kt, stiffnesses.kr, m_debug, log);
    if (!intervals)
        return ERROR_BOUNDARY_TYPE;
    IntervalDesign intervalDesign({container, *intervals, geometry, *objects.material, *objects.connectorSettings,
                                      m_momentShiftBase, m_debug},
        {*objects.reactions, *objects.connectorResults, *objects.connectorResultsRVF}, log);
    intervalDesign.checkOutputs(numBoundaries);
    PlateReactions plate(numBoundaries);
    calcLine(log) << "# Analyse load case\n";
    try {
        fem::analyse(numBoundaries, lengths.length1, lengths.length2, lengths.width1, lengths.width2,
            lengths.extLeft, lengths.extRight, lengths.extTop, lengths.extBottom,
            geometry.thicknessIn() * units.length.toSI, geometry.thicknessOut() * units.length.toSI,
            geometry.cornerColumns(), geometry.boundaryColumns(), usedMeshSize(), intervals->lengths,
            intervals->springs, objects.material->eModulConcrete() * units.youngsModulus.toSI, usedNu(),
            loads.density, stiffnesses.kc, loads.surfaceLoad, loads.lineLoads, loads.lineMoments, plate.positions,
            plate.forces, plate.moments, plate.peakForces, plate.peakMoments, plate.forceIntegrals,
            plate.momentIntegrals, m_debug, QFile::encodeName(m_debugFile).toStdString(), log);
    } catch (const vomra2mr::karvel::shell::RigidBodyModeException& error) {
        calcLine(log) << "[E] FEM interface reported " << error.numModes() << " rigid body modes: " << error.what()
                      << "\n";
        return ERROR_RIGID_BODY - error.numModes();
    } catch (const std::exception& error) {
        calcLine(log) << "[E] FEM interface reported an exception: " << error.what() << "\n";
        qDebug().noquote() << "[E] FEM interface reported an exception:" << error.what();
        return ERROR_SOLVER;
    }
    log << "\n";
    return intervalDesign.run(numBoundaries, plate);
}

} // namespace zeb::interface
