#ifndef QUARIX_DESIGN_CONNECTORCHOICE3D_H
#define QUARIX_DESIGN_CONNECTORCHOICE3D_H

#include "design/ProfileSection.h"

#include <array>
#include <ostream>
#include <vector>

namespace zeb::interface {

// Check of the steel cross-section of a connector under an axial force Fx,
// shear forces Fy (vertical) and Fz (horizontal, along the wall), a torsion
// moment Mx and bending moments My and Mz. Axes: x normal to the wall, y
// vertical, z along the wall. All values are SI (m, N, N*m, Pa).
//
// Forty configurations are checked at once. Configuration index
// i = 20 * arrangement + 10 * kind + (ribs - 1):
//
//   indices  arrangement          kind        element length  elements m
//    0 -  9  central (1 element)  standard    1000 mm         1
//   10 - 19  central              rib type    ribs x 100 mm   1
//   20 - 29  extremal (2 elements) standard   1000 mm         2
//   30 - 39  extremal             rib type    ribs x 100 mm   2
//
// A central element sits in the middle of the available width W; the two
// extremal elements are pushed symmetrically towards its edges.
class ConnectorChoice3D
{
public:
    static constexpr int configurations = 40;
    static constexpr int maxRibs = 10;

    enum Arrangement { Central = 0, Extremal = 1 };
    enum Kind { Standard = 0, RibType = 1 };

    // Case kinds of the callers; only the bracket changes the edge distance
    // of fire-protected standard elements.
    enum CaseKind { LineLoad = 1, Bracket = 2, Parapet = 3 };

    // The index of a configuration, 0 <= index < 40 for 1 <= ribs <= 10.
    static int index(int arrangement, int kind, int ribs);

    // Per configuration: the governing steel stress (Pa) and its utilisation,
    // the force in the most loaded anchor bar (N) and its utilisation. A
    // configuration whose elements do not fit the width holds -1 in all four.
    struct Result
    {
        std::vector<double> stress;
        std::vector<double> stressUtilisation;
        std::vector<double> anchorForce;
        std::vector<double> anchorUtilisation;
    };

    // Sums of the squared rib positions of one kind, by number of ribs - 1:
    // of one central element, and of the pair of extremal elements.
    struct ArrangementSums
    {
        std::array<double, maxRibs> central{};
        std::array<double, maxRibs> extremal{};
    };

    // caseKind: a CaseKind; hr: rib height (m); W: available width (m).
    ConnectorChoice3D(int caseKind, double hr, double W, bool insulation120, bool fireProtection);

    // The check under the given design loads; writes its steps to the log.
    // Only magnitudes count: the forces that torsion adds act with either
    // sign of a moment, so no sign of a design value lowers a result.
    Result calculate(double Fx, double Fy, double Fz, double Mx, double My, double Mz, std::ostream& log) const;

    // Lateral offset of an element's centre from the centre of the width (m);
    // l is the element length (m).
    double profileOffset(int arrangement, int kind, int ribs, double l) const;

    // The largest rib centre position of an element (m).
    double maxCenterDistance(int kind, int ribs) const;

    bool isBracket;
    bool insulation120;
    double hr;
    double W;
    double t;
    ProfileSection profile;
    double Ar;
    double Izr;
    double Iyr;
    double Ibar;
    bool fireProtection;
    ArrangementSums standardSums;
    ArrangementSums ribTypeSums;

private:
    struct Loads
    {
        double Fx, Fy, Fz, Mx, My, Mz;
    };
    using Values = std::vector<double>;

    // One configuration of the loops below.
    struct Configuration
    {
        int i;      // index
        int m;      // elements
        double l;   // element length
        double cDist;
        double ymax;
        double S;   // sum of squares of the arrangement
    };

    ArrangementSums setupArrangement(int kind) const;
    Configuration configuration(int arrangement, int kind, int ribs) const;
    double elementLength(int kind, int ribs) const;
    double sigmaLim() const;

    void torsionForces(double Mx, Values& dFy, Values& dFz, std::ostream& log) const;
    void stresses(int arrangement, int kind, const Loads& loads, const Values& dFy, const Values& dFz,
                  Values& stress, std::ostream& log) const;
    void reinforcement(int arrangement, int kind, const Loads& loads, const Values& dFy, const Values& dFz,
                       Values& anchorForce, std::ostream& log) const;
    void markMissingWidth(Result& result) const;
};

} // namespace zeb::interface

#endif
