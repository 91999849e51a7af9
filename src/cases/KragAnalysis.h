#ifndef QUARIX_CASES_KRAGANALYSIS_H
#define QUARIX_CASES_KRAGANALYSIS_H

#include "cases/KragRecord.h"
#include "design/ConnectorChoice3D.h"

#include <array>
#include <ostream>
#include <vector>

namespace zeb::interface {

// The inputs of a line-load analysis. Dimensions in mm and loads in the
// display units (kN/m, kNm/m: index 0 shear force, 1 moment), the rest SI.
struct KragInput
{
    int width = 1000;
    int length = 1000;
    int plateThickness = 0;
    bool bent = false;
    bool ignoreDistances = false;
    bool useDesignLoads = false;
    std::array<double, 2> deadLoad{};
    std::array<double, 2> liveLoad{};
    std::array<double, 2> designLoad{};
    double hr = 0.0;           // rib height, m
    bool insulation120 = false;
    bool rvf = false;          // the RVF connector takes twice the shear force
    double fcd = 0.0;          // Pa
    double fctm = 0.0;
    double fyd = 0.0;
};

// Sizes the connectors of a cantilever slab from a line shear force and a
// line moment over the influence width: checks one standard rib with the
// three-dimensional cross-section check, scales its utilisations by ribs and
// elements, and lists every feasible standard-type and rib-type connector.
//
// Writes its steps to the log, each line tagged "{KRAG} ". Raises
// std::runtime_error for a rib height outside the camber table or a slab
// whose bending resistance cannot be computed, std::invalid_argument for a
// rib height without a lever for the anchor bars, and std::domain_error for
// loads or results that are not finite.
class KragAnalysis
{
public:
    enum Status { NoConnector = 0, NegativeMomentOnBent = -1, TooManyRibs = -2, ComputationFailed = -3 };

    // The most negative design moment (kNm/m) of the design situations,
    // below 0 where one was found; whether the variable load acts in that
    // situation, and whether another one gives a positive moment.
    struct NegativeMoment
    {
        double moment = 0.0;
        bool withLiveLoad = false;
        bool reverses = false;
    };

    struct Outcome
    {
        // The number of connectors found, or a Status.
        int status = NoConnector;
        // False when the page's list stays as it was.
        bool replacesList = true;
        std::vector<KragRecord> records;
        // What refused a bent-up lower chord.
        NegativeMoment negativeMoment;
    };

    KragAnalysis(const KragInput& input, std::ostream& log);

    Outcome run();

    // Whether k elements of length a (mm) with n ribs fit the width and,
    // unless the distances are ignored, keep the largest spacing.
    bool checkDistance(int a, int n, int k, bool ribType) const;
    // The spacing utilisation of k elements of length a with n ribs.
    double lengthCapacity(int a, int n, int k, bool ribType) const;

private:
    // The utilisations of one standard rib under the design and the camber loads.
    struct OneRib
    {
        double eta1 = 0.0;     // steel
        double etaA1 = 0.0;    // anchor bars
        double etaF1 = 0.0;    // shear with the reinforcement interaction
        double capEle1 = 0.0;  // camber loads
    };

    void designForces();
    // The moment the connection takes: M0, or V t where that is larger.
    double leastMoment(double V, double M0) const;
    // Over every design situation, each factor pair on both components.
    NegativeMoment mostNegativeMoment() const;
    OneRib checkOneRib();
    double shearUtilisation(const ConnectorChoice3D& check, const ConnectorChoice3D::Result& r1,
        const ConnectorChoice3D::Result& r2, double eta1);
    void listStandardTypes(std::vector<KragRecord>& records);
    void listRibTypes(int nReq, std::vector<KragRecord>& records);
    bool evaluate(int a, int n, int k, bool ribType, std::vector<KragRecord>& records);
    // The largest distance between the element centres (mm): the outer ribs
    // and five slab thicknesses.
    long long maxDistance(int n, bool ribType) const;
    // The width that k elements of length a leave free (mm).
    long long leftSpace(int a, int k) const;
    std::ostream& line() const;

    KragInput m_in;
    std::ostream& m_log;
    double m_f = 1.0;      // shear factor of the connector type
    double m_b = 0.0;      // width, m
    double m_t = 0.0;      // insulation, m
    double m_V = 0.0;      // design shear force, N
    double m_M = 0.0;      // design moment, Nm
    double m_MzEle = 0.0;  // camber moment, Nm
    double m_FyEle = 0.0;  // camber shear force, N
    OneRib m_rib;
};

} // namespace zeb::interface

#endif
