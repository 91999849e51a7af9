#ifndef QUARIX_FEMLIB_TRIANGLESHAPES_H
#define QUARIX_FEMLIB_TRIANGLESHAPES_H

#include "femlib/ShapeBase.h"

// Lagrange shape functions of the triangles on the reference triangle (0,0) (1,0) (1,1),
// the lower-right half of the unit square. Barycentric coordinates: l0 = 1 - xi,
// l1 = xi - eta, l2 = eta. Nodes: vertices, then the edge nodes edge by edge (edges {0,1},
// {1,2}, {2,0}, each run from its first vertex to its second), then interior nodes.
//
//   Tria3          Tria6          Tria10
//        2              2              2
//       /|             /|             /|
//      / |            5 4            7 6
//     /  |           /  |           8 9 5
//    0---1          0-3-1          0-3-4-1
//
// Tria10: 3 (1/3,0), 4 (2/3,0), 5 (1,1/3), 6 (1,2/3), 7 (2/3,2/3), 8 (1/3,1/3),
// 9 the centroid (2/3,1/3).
// Derivatives are held as an n x 2 block: column 0 d/dxi, column 1 d/deta.
namespace vomra2::grid::shape {

struct Tria3 : ShapeBase<mrbase::grid::TRIA, 3>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

struct Tria6 : ShapeBase<mrbase::grid::TRIA, 6>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

struct Tria10 : ShapeBase<mrbase::grid::TRIA, 10>
{
    static Values values(double xi, double eta);
    static Derivatives derivatives(double xi, double eta);
};

} // namespace vomra2::grid::shape

#endif
