#ifndef QUARIX_DESIGN_CONNECTORCHOICE_H
#define QUARIX_DESIGN_CONNECTORCHOICE_H

#include "design/ProfileSection.h"

#include <ostream>
#include <string>
#include <utility>

namespace zeb::interface {

// Check of one connector rib under a bending moment M and a shear force Q
// acting together. A rib is a pair of U-profiles at the rib height hr, one
// above the other, flanges outside, bridging the insulation joint of width el.
//
// The rib's M-Q interaction polygon is a pentagon with one corner at the
// origin (M along the first, Q along the second coordinate):
//
//     Q
//     |     P1 ___ P2
//     |      /      \___
//     |     /           P3
//     |    /             |
//     |   /              |
//     |  /               |
//     P0 ---------------P4 -- M
//
// P1 lies on the line Q = M/el (pure shear across the joint), P1-P2-P3 follow
// the fibre-stress limits of profile and rib, P4 = (Mmax, 0) is the bending
// capacity of the tension bars. The load ray from P0 through (M, Q) crosses
// side 1 (P1-P2), 2 (P2-P3) or 3 (P3-P4); the rib factor eta is the load as a
// multiple of the capacity along that ray. All values are SI (m, N, N*m, Pa).
class ConnectorChoice
{
public:
    using Point = std::pair<double, double>; // (M, Q)

    // Result of ribFactors. A negative eta marks a failure; then all four
    // fields hold the failure code.
    struct RibFactors
    {
        int sector;
        double etaV;
        double etaM;
        double eta;
    };

    // Failure codes of sector and ribFactors.
    enum Code {
        NegativeMoment = -11,
        NegativeShear = -12,
        ShearWithoutMoment = -13,
        OutsideSectors = -14,
        IntersectionOutside = -2,
        RibHeightNotPositive = -3,
        RatiosDisagree = -4,
    };

    // Builds the pentagon of a rib of height hr (m); twelve selects the 120 mm
    // insulation, otherwise the 80 mm one. Writes its values to the log.
    ConnectorChoice(double hr, bool twelve, std::ostream& log);

    void computePentagon(std::ostream& log);

    // The side hit by the load ray through (M, Q): 1, 2 or 3; 0 for no load;
    // a negative Code when the load lies outside the pentagon's sectors.
    int sector(double M, double Q) const;

    // The rib factors of the load (M, Q). Never throws; failures are reported
    // on the standard error stream and in the log, and by the codes above.
    RibFactors ribFactors(double M, double Q, std::ostream& log) const;

    // "Pentagon for hr=<hr>, t=<el>: P0=(M, Q) ... P4=(M, Q) ", without a line end.
    void printPentagon(std::ostream& out) const;

    bool twelve;
    double hr;
    double el;
    ProfileSection profile;
    double Iyr;
    double fyd;
    Point P0;
    Point P1;
    Point P2;
    Point P3;
    Point P4;
    double slope1;
    double slope2;
    double slope3;

private:
    const Point& corner(int i) const;
    RibFactors fail(int code, const std::string& message, std::ostream& log) const;
};

} // namespace zeb::interface

#endif
