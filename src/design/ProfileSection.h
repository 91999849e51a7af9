#ifndef QUARIX_DESIGN_PROFILESECTION_H
#define QUARIX_DESIGN_PROFILESECTION_H

#include <ostream>

namespace zeb::interface {

// Cross-section of one U-shaped connector profile of constant wall thickness:
// two straight webs, one straight flange (the closed side) and two
// quarter-circle corners between them. The web tips form the open edge.
//
//        open edge (z = 0)
//     |  |              |  |
//     |  |   webs       |  |      e = height - radius - thickness
//     |  |              |  |
//      \  \____________/  /       corners: inner radius r, outer r + t
//       \________________/        flange: outer face at z = height
//       <---- width ----->
//
// All values are SI (m, m^2, m^4).
struct ProfileSection
{
    double height = 0.0;    // outer height hp, open edge to the outer face of the flange
    double width = 0.0;     // outer width bp across the flange
    double radius = 0.0;    // inner corner radius r
    double thickness = 0.0; // wall thickness t
    double Ap = 0.0;        // area
    double zs = 0.0;        // distance of the centroid from the open edge
    double Ipy = 0.0;       // second moment about the centroid axis parallel to the flange
    double Ipz = 0.0;       // second moment about the symmetry axis, normal to the flange

    // Computes Ap, zs, Ipy and Ipz from the four dimensions.
    void update();

    // "Ap  = <Ap>, zs  = <zs>, Ipy = <Ipy>, Ipz = <Ipz>", without a line end.
    void print(std::ostream& out) const;
};

} // namespace zeb::interface

#endif
