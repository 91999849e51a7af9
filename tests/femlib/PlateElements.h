#ifndef QUARIX_TESTS_FEMLIB_PLATEELEMENTS_H
#define QUARIX_TESTS_FEMLIB_PLATEELEMENTS_H

#include "femlib/FEBasis.h"
#include "femlib/PlateMaterial.h"
#include "vomra2/grid/ElementType.h"

#include <Eigen/Core>

#include <functional>
#include <memory>
#include <vector>

// Element geometries and materials shared by the plate tests.
namespace platetest {

struct Geometry
{
    mrbase::grid::ElementType type;
    std::vector<double> coordinates;
};

// A counter-clockwise quadrilateral far from a parallelogram.
inline std::vector<double> distortedQuad4()
{
    return {0.1, 0.0, 2.0, 0.3, 2.4, 1.7, -0.2, 1.3};
}

// A counter-clockwise triangle on the reference orientation (0,0) (1,0) (1,1).
inline std::vector<double> skewTria3()
{
    return {0.0, 0.0, 2.0, 0.3, 1.6, 1.9};
}

// The quadratic and cubic geometry types, curved by moved edge and interior nodes.
inline std::vector<Geometry> everyGeometryType()
{
    return {
        {mrbase::grid::Tria3, skewTria3()},
        {mrbase::grid::Tria6, {0, 0, 2, 0, 2, 2, 1.1, -0.2, 2.1, 1.0, 0.9, 1.1}},
        {mrbase::grid::Tria10, {0, 0, 3, 0, 3, 3, 1, 0.1, 2, -0.1, 3.1, 1, 2.9, 2, 2, 2.1, 1, 0.9, 2, 1.1}},
        {mrbase::grid::Quad4, distortedQuad4()},
        {mrbase::grid::Quad8, {0, 0, 2, 0, 2, 2, 0, 2, 1, 0.2, 2.1, 1, 1, 1.9, -0.1, 1}},
        {mrbase::grid::Quad9, {0, 0, 2, 0, 2, 2, 0, 2, 1, 0.2, 2.1, 1, 1, 1.9, -0.1, 1, 1.05, 0.95}},
        {mrbase::grid::Quad16, {0,   0,   3,   0,   3,   3,   0,   3,   1,   0.1, 2,   -0.1, 3.1, 1,   2.9, 2,
                                2,   3.1, 1,   2.9, -0.1, 2,  0.1, 1,   1,   1,   2,   1.1,  2,   2,   1.1, 2}},
    };
}

// Nodal values (w, alpha, beta) of a field given at the physical dof-node positions.
using Field = std::function<Eigen::Vector3d(double x, double y)>;

inline Eigen::VectorXd interpolate(const Geometry& geometry, const Field& field)
{
    Eigen::MatrixXd nodes;
    if (mrbase::grid::referenceElementTypeOf(geometry.type) == mrbase::grid::QUAD)
        vomra2::fe::quadDofNodes(geometry.type, geometry.coordinates.data(), nodes);
    else
        vomra2::fe::triaDofNodes(geometry.type, geometry.coordinates.data(), nodes);
    Eigen::VectorXd u(3 * nodes.cols());
    for (Eigen::Index n = 0; n < nodes.cols(); ++n)
        u.segment<3>(3 * n) = field(nodes(0, n), nodes(1, n));
    return u;
}

// Signed area of a polygon given by its vertices (x0, y0, x1, y1, ...).
inline double polygonArea(const std::vector<double>& c, int vertices)
{
    double twice = 0.0;
    for (int i = 0; i < vertices; ++i) {
        const int j = (i + 1) % vertices;
        twice += c[2 * i] * c[2 * j + 1] - c[2 * j] * c[2 * i + 1];
    }
    return 0.5 * twice;
}

inline vomra2mr::karvel::plate::Material material(double e, double nu, double thickIn, double thickOut = -1.0,
                                                  double width1 = 1.0, double density = 0.0)
{
    using namespace vomra2mr::karvel::plate;
    const LinearThickness thickness{thickIn, thickOut < 0 ? thickIn : thickOut, width1};
    return makeMaterial(std::make_shared<const ThicknessFunction>(thickness), e, nu, density);
}

} // namespace platetest

#endif
