#ifndef QUARIX_DESIGN_CALCULATOR_H
#define QUARIX_DESIGN_CALCULATOR_H

#include "analysis/AnalysisInput.h"
#include "design/BalconyObjects.h"
#include "design/CalculatorStatus.h"

#include <QString>

#include <functional>
#include <ostream>

namespace zeb::interface {

class BalconyGeometry;
class LShapedGeometry;
class RectangularGeometry;

// The entry point of a balcony calculation for the pages: converts the page's
// data objects to SI, scales the loads to design values, supports the slab by
// springs along its connector intervals, runs the plate analysis and designs
// the connectors of every clamped or hinged interval from its reactions.
// Every outcome is a Status code; no exception leaves a slot.
class Calculator : public CalculatorStatus
{
    Q_OBJECT
    Q_PROPERTY(int geometricBoundaries READ geometricBoundaries WRITE setGeometricBoundaries NOTIFY geometricBoundariesChanged)
    Q_PROPERTY(double meshSize READ meshSize WRITE setMeshSize NOTIFY meshSizeChanged)
    Q_PROPERTY(double nu READ nu WRITE setNu NOTIFY nuChanged)
    Q_PROPERTY(bool debug READ debug WRITE setDebug NOTIFY debugChanged)
    Q_PROPERTY(QString debugFile READ debugFile WRITE setDebugFile NOTIFY debugFileChanged)

public:
    explicit Calculator(QObject* parent = nullptr);

    int geometricBoundaries() const { return m_geometricBoundaries; }
    double meshSize() const { return m_meshSize; }
    double nu() const { return m_nu; }
    bool debug() const { return m_debug; }
    QString debugFile() const { return m_debugFile; }
    // Eccentricity (m) of a connector in front of the insulation, by which
    // the reaction moments are shifted.
    double momentShiftBase() const { return m_momentShiftBase; }

    void setGeometricBoundaries(int value);
    // Used only while debug is set; otherwise the calculation takes
    // fem::defaultMeshSize and fem::defaultNu.
    void setMeshSize(double value);
    void setNu(double value);
    // Writes the calculation log to debugFile (or the standard output when it
    // cannot be opened) and the analysis's debug files with that prefix.
    void setDebug(bool value);
    void setDebugFile(const QString& value);
    // False analyses the whole plate system instead of the condensed one
    // (fem::AnalysisInput::condense), with the same results, to compare the
    // two; every calculation of the program condenses.
    void setCondensed(bool value) { m_condensed = value; }

signals:
    void geometricBoundariesChanged(int geometricBoundaries);
    void meshSizeChanged(double meshSize);
    void nuChanged(double nu);
    void debugChanged(bool debug);
    void debugFileChanged(const QString& debugFile);

public slots:
    // Calculates a rectangular slab (geometricBoundaries must be 4) and fills
    // reactions and both results containers; returns a Status. A call with
    // another boundary count, or a null object, returns ERROR_SOLVER.
    int runRectangular(zeb::interface::CalculationParameters* calculationParameters,
        zeb::interface::RectangularGeometry* geometry, zeb::interface::Material* material,
        zeb::interface::BalconyLoad* load, zeb::interface::ConnectorSettings* connectorSettings,
        zeb::interface::ConnectorIntervalsContainer* connectorIntervals, zeb::interface::SupportReactions* reactions,
        zeb::interface::ConnectorResultsContainer* connectorResults,
        zeb::interface::ConnectorResultsContainer* connectorResultsRVF);
    // The same for an L-shaped slab (geometricBoundaries must be 6).
    int runLShaped(zeb::interface::CalculationParameters* calculationParameters,
        zeb::interface::LShapedGeometry* geometry, zeb::interface::Material* material,
        zeb::interface::BalconyLoad* load, zeb::interface::ConnectorSettings* connectorSettings,
        zeb::interface::ConnectorIntervalsContainer* connectorIntervals, zeb::interface::SupportReactions* reactions,
        zeb::interface::ConnectorResultsContainer* connectorResults,
        zeb::interface::ConnectorResultsContainer* connectorResultsRVF);

    // The shortest interval in millimetres that the mesh of the calculation
    // solves reliably; a calculation that fails beside a shorter one returns
    // ERROR_SHORT_INTERVAL.
    double shortestIntervalAllowed() const;

private:
    // Spring stiffnesses in SI: translational kt, rotational kr, column kc.
    struct Stiffnesses
    {
        double kt;
        double kr;
        double kc;
    };

    int guarded(const std::function<int()>& calculation) const;
    template <typename Geometry>
    int analyseBalcony(const BalconyObjects<Geometry>& page, fem::AnalysisInput& input) const;
    template <typename Geometry>
    int design(const BalconyObjects<Geometry>& page, fem::AnalysisInput& input, const Stiffnesses& stiffnesses,
        std::ostream& log) const;
    template <typename Geometry>
    void logInputs(const BalconyObjects<Geometry>& page, std::ostream& log) const;
    double usedMeshSize() const;
    double usedNu() const;

    int m_geometricBoundaries = 0;
    double m_meshSize = fem::defaultMeshSize;
    double m_nu = fem::defaultNu;
    bool m_debug = false;
    QString m_debugFile;
    double m_momentShiftBase = 0.1;
    bool m_condensed = true;
};

// Stands the analysis's slab on the columns of geometry at the places the
// page offers now, as the plan draws them: a column stored at a place that
// is closed (its overhang switched off) does not carry the slab.
void setColumns(fem::AnalysisInput& input, const BalconyGeometry& geometry);

// The status of the analysis's failure that is being handled, to be called
// in the handler of a std::exception that fem::analyse threw, with its line
// in the log: the rigid-body modes; a mesh above the cell cap (a
// MeshTooFineException, no other std::length_error); an interval too short
// for the mesh; ERROR_SOLVER for any other failure.
int analysisFailure(std::ostream& log);

} // namespace zeb::interface

#endif
