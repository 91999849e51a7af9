/*
 * Compares the functions that take grid elements or their geometries with the forms that take a
 * type and a coordinate array, and checks dof nodes and edge tangents against hand-computed
 * values. The grid is built from a mesh of one quadrilateral and one triangle, so both shapes pass
 * through the same loop.
 */
#include "PlateElements.h"
#include "femlib/ElementStiffness.h"
#include "femlib/FEBasis.h"
#include "femlib/GeometryMaps.h"
#include "femlib/QuadratureData.h"
#include "vomra2/grid/HybridGrid.h"
#include "vomra2/grid/MeshFixture.h"

#include <gtest/gtest.h>


using namespace vomra2::grid;
using vomra2::volume2dGrid::hybrid::Element;
using vomra2::volume2dGrid::hybrid::Grid;
using Basis = vomra2::fe::FEBasis<2, 0>;

namespace {

// A quadrilateral and a triangle sharing the edge (1, 2):
//   3---2
//   |   | .
//   0---1---4
quarix::test::MeshFixture twoElementMesh()
{
    quarix::test::MeshFixture mesh;
    mesh.node(0, 0).node(2, 0).node(2, 1.5).node(0, 1.5).node(3.5, 0);
    mesh.element(mrbase::grid::Quad4, {0, 1, 2, 3}).element(mrbase::grid::Tria3, {1, 4, 2});
    return mesh;
}

} // namespace

TEST(GridElements, OperationsOnGridRecordsMatchTheirGeometry)
{
    const Grid grid(twoElementMesh().proxy(), 1.0);
    const vomra2mr::karvel::plate::Material material = platetest::material(3e10, 0.2, 0.25);
    const auto& quadPoints = vomra2::quad::QuadratureData<3, 9>::instance()->points;
    for (const Element& element : grid.leafLevel().elements) {
        const vomra2::volume2dGrid::hybrid::ElementGeometry& g = element.geometry;
        const double* c = g.coordinates();
        // Exact equality is intended: both forms get the same coordinates and must return
        // identical numbers. The point (0.3, 0.2) lies in the reference square and in the
        // reference triangle.
        EXPECT_EQ(geometryGlobal(g, {0.3, 0.2}), geometryGlobal(g.type(), c, {0.3, 0.2}));
        EXPECT_EQ(geometryJacobian(g, {0.3, 0.2}), geometryJacobian(g.type(), c, {0.3, 0.2}));
        EXPECT_EQ(elementCenter(g), elementCenter(g.type(), c));
        EXPECT_EQ(mapReferencePoints9(g, quadPoints), mapReferencePoints9(g.type(), c, quadPoints));
        EXPECT_EQ(vomra2mr::karvel::plate::elementStiffness(material, element),
                  vomra2mr::karvel::plate::elementStiffness(material, g.type(), c));
        const Eigen::Vector2d local(0.5, 0.25);
        EXPECT_EQ(Basis::evaluate(element, local),
                  Basis::evaluate(element.type, local));
    }
    Eigen::MatrixXd nodes;
    vomra2::fe::quadDofNodes(grid.leafLevel().elements[0], nodes);
    // Column 8 is the centre of the 2 by 1.5 rectangle. The indices 0 and 1 rely on the elements
    // keeping the order in which the mesh lists them.
    EXPECT_EQ(nodes.col(8), Eigen::Vector2d(1, 0.75));
    vomra2::fe::triaDofNodes(grid.leafLevel().elements[1], nodes);
    // Column 3 is the first node after the three vertices, the midpoint of the edge from (2, 0) to
    // (3.5, 0).
    EXPECT_EQ(nodes.col(3), Eigen::Vector2d(2.75, 0));
}

TEST(GridElements, EdgeTangents)
{
    const Grid grid(twoElementMesh().proxy(), 1.0);
    const auto& points = vomra2::quad::QuadratureData<1, 4>::instance()->points;
    for (const auto& edge : grid.leafLevel().edges) {
        // Half the end-to-end vector, as the edge parameter covers an interval of length 2. An
        // edge from (0, 0) to (2, 0) gives (1, 0), and reversing it flips both sides of the
        // comparison.
        const Eigen::Vector2d half = (edge.geometry.node(1) - edge.geometry.node(0)) / 2.0;
        const Eigen::Matrix<double, 2, 4> tangents = lineTangentsAtGauss4(edge.geometry, points);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(tangents.col(i).isApprox(half)) << "edge " << edge.index;
    }
}
