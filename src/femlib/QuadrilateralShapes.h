#ifndef QUARIX_FEMLIB_QUADRILATERALSHAPES_H
#define QUARIX_FEMLIB_QUADRILATERALSHAPES_H

#include "femlib/ShapeBase.h"

// Lagrange shape functions of the quadrilaterals on the unit square [0, 1]^2. Nodes:
// vertices counter-clockwise, then the edge nodes edge by edge (edges {0,1}, {1,2}, {2,3},
// {3,0}, each run from its first vertex to its second), then interior nodes.
//
//   Quad4          Quad8 / Quad9          Quad16
//   3-----2        3---6---2              3---9---8---2
//   |     |        |       |              10  15  14  7
//   |     |        7  (8)  5              11  12  13  6
//   0-----1        0---4---1              0---4---5---1
//
// Quad8 is the serendipity element; Quad9 adds the centre node 8 at (1/2, 1/2).
// Derivatives are held as an n x 2 block: column 0 d/dxi, column 1 d/deta.
namespace vomra2::grid::shape {

struct Quad4 : ShapeBase<mrbase::grid::QUAD, 4>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

struct Quad8 : ShapeBase<mrbase::grid::QUAD, 8>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

struct Quad9 : ShapeBase<mrbase::grid::QUAD, 9>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

struct Quad16 : ShapeBase<mrbase::grid::QUAD, 16>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

} // namespace vomra2::grid::shape

#endif
