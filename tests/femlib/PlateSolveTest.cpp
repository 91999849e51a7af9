#include "femlib/Boundary.h"
#include "femlib/ElementStiffness.h"
#include "femlib/FEBasis.h"
#include "femlib/FeFunction.h"
#include "femlib/LineEvaluation.h"
#include "femlib/LineMeasures.h"
#include "femlib/LoadVectors.h"
#include "femlib/QuadratureData.h"
#include "femlib/VectorManager.h"
#include "PlateDofNodes.h"
#include "PlateElements.h"
#include "vomra2/grid/DofMap.h"
#include "vomra2/grid/SpaceFixture.h"
#include "vomra2/grid/SparsityPattern.h"

#include <Eigen/SparseLU>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

// The library end to end: a plate from a grid proxy, springs along one boundary lumped onto
// the plate through the boundary's coupling, a uniform load, Eigen's sparse LU.
using namespace vomra2addon::fe;
using namespace vomra2mr::karvel::plate;
using quarix::test::GridFixture;
using quarix::test::MeshFixture;

namespace {

constexpr double width = 2.0;
constexpr double depth = 1.5;

// An nx x ny mesh of Quad4 on [0, width] x [0, depth]; with `distort`, every interior vertex
// is moved off the lattice (the boundary stays straight).
MeshFixture slab(int nx, int ny, bool distort)
{
    MeshFixture mesh = MeshFixture::quads(nx, ny);
    for (std::size_t n = 0; n < mesh.coordinates.size() / 2; ++n) {
        double& x = mesh.coordinates[2 * n];
        double& y = mesh.coordinates[2 * n + 1];
        const bool interior = x > 0 && x < nx && y > 0 && y < ny;
        if (distort && interior) {
            x += 0.3 * std::sin(1.7 * static_cast<double>(n));
            y += 0.25 * std::cos(2.3 * static_cast<double>(n));
        }
        x *= width / nx;
        y *= depth / ny;
    }
    return mesh;
}

DofNumbering allDofs(std::int32_t n)
{
    DofNumbering numbering{std::vector<std::int32_t>(static_cast<std::size_t>(n)), n};
    std::iota(numbering.map.begin(), numbering.map.end(), 0);
    return numbering;
}

// The plate stiffness of every element; all dofs active.
struct PlateMatrix {
    PlateMatrix(const PlateSpace& space, const Material& material) : map(space, allDofs(space.numDofs()))
    {
        matrix.initFromPattern(SparsityPattern::fromDofMaps(map, map));
        for (const Element& element : space.elements())
            matrix.addLocal(map.row(element), map.row(element), elementStiffness(material, element));
    }

    DofMap map;
    vomra2mr::la::SparseMatrix matrix;
};

// Per curve dof the spring stiffness of its node: k times the integral of the node's basis
// function along the boundary (3-point rule), kt on w and kr on both rotations.
Eigen::VectorXd curveSprings(const Boundary<PlateSpace>::CurveSpace& space, double kt, double kr)
{
    const auto* rule = vomra2::quad::QuadratureData<1, 3>::instance();
    const auto& basis = vomra2::fe::lineBasisAtGauss3(rule->points);
    Eigen::VectorXd springs = Eigen::VectorXd::Zero(space.numDofs());
    for (const auto& line : space.elements()) {
        const double halfLength = vomra2::grid::straightLineLength(line.geometry.coordinates())(0, 0) / 2.0;
        const Eigen::Vector3d integrals = rule->scale * halfLength * basis * rule->weights;
        const auto row = space.row(line);
        for (std::size_t j = 0; j < 3; ++j)
            springs.segment<3>(row[3 * j]) += integrals(static_cast<Eigen::Index>(j)) * Eigen::Vector3d(kt, kr, kr);
    }
    return springs;
}

// The spring force along the boundary, kt w integrated over every line with the 3-point
// rule, from the plate solution carried onto the curve.
double springForce(const Boundary<PlateSpace>& boundary, const Eigen::VectorXd& u, double kt)
{
    const Eigen::VectorXd onCurve = boundary.coupling().multiply(u);
    const FeFunction w(boundary.curveSpace(), onCurve);
    const auto* rule = vomra2::quad::QuadratureData<1, 3>::instance();
    double force = 0.0;
    for (const auto& line : boundary.curveSpace().elements()) {
        const auto c = lineCoefficients(line, boundary.curveSpace(), w.coefficients());
        const double halfLength = vomra2::grid::straightLineLength(line.geometry.coordinates())(0, 0) / 2.0;
        for (int k = 0; k < 3; ++k)
            force += rule->weights(k) * halfLength * kt * evaluateOnLine(line, rule->points(k), c)(0) * rule->scale;
    }
    return force;
}

class PlateSolve : public ::testing::TestWithParam<bool>
{
};

} // namespace

TEST_P(PlateSolve, SpringsCarryTheWholeLoad)
{
    constexpr int nx = 5;
    constexpr int ny = 3;
    const MeshFixture mesh = slab(nx, ny, GetParam());
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    const Material material = platetest::material(3.0e10, 0.2, 0.2);
    PlateMatrix system(space, material);

    std::vector<vomra2::volume2dGrid::hybrid::ElementEdge> bottom;
    for (int k = 0; k < nx; ++k)
        bottom.push_back({0, k});
    const Boundary<PlateSpace> boundary(space, mesh.proxy(), bottom, {2, 2});
    const double kt = 1.0e9;
    const double kr = 1.0e8;
    const Eigen::VectorXd springs =
        boundary.coupling().multiplyTransposed(curveSprings(boundary.curveSpace(), kt, kr));
    for (Eigen::Index d = 0; d < springs.size(); ++d)
        system.matrix.add(static_cast<std::int32_t>(d), static_cast<std::int32_t>(d), springs(d));
    system.matrix.compress();

    const double q = 5.0e3;
    vomra2mr::la::VectorManager load;
    load.initialize(static_cast<std::uint32_t>(space.numDofs()));
    assembleSurfaceLoad(system.map, SurfaceLoad{q}, load);

    Eigen::SparseLU<vomra2mr::la::SparseMatrix::Storage, Eigen::COLAMDOrdering<std::int32_t>> solver;
    solver.compute(system.matrix.matrix());
    ASSERT_EQ(solver.info(), Eigen::Success);
    const Eigen::VectorXd u = solver.solve(load.vector());
    ASSERT_TRUE(u.allFinite());

    const double applied = q * width * depth;
    EXPECT_NEAR(springForce(boundary, u, kt), -applied, 1e-8 * applied);
    // Held along y = 0, the slab hangs down most along its free far edge.
    const FeFunction plate(space, u);
    const double nearEdge = plate.evaluate(Eigen::Vector2d(1, 0), grid.element(nx - 1))(0);
    const double farEdge = plate.evaluate(Eigen::Vector2d(1, 1), grid.element(nx * ny - 1))(0);
    EXPECT_LT(nearEdge, 0.0);
    EXPECT_LT(farEdge, 10.0 * nearEdge);
}

INSTANTIATE_TEST_SUITE_P(RegularAndDistorted, PlateSolve, ::testing::Bool());

TEST(PlatePatch, ConstantMomentsLeaveInteriorNodesUnloaded)
{
    // w = (a x^2 + b y^2) / 2 + c x y with alpha = dw/dy and beta = -dw/dx has no shear and
    // constant curvatures; on any patch the interior nodes of K u carry no force.
    const double a = 0.7, b = -1.3, c = 0.4;
    const auto field = [&](const Eigen::Vector2d& p) {
        const double x = p.x(), y = p.y();
        return Eigen::Vector3d(0.5 * (a * x * x + b * y * y) + c * x * y, b * y + c * x, -(a * x + c * y));
    };
    const MeshFixture mesh = slab(4, 3, true);
    const GridFixture grid(mesh);
    const PlateSpace space(grid.factory);
    PlateMatrix system(space, platetest::material(1.0e4, 0.3, 0.1));
    system.matrix.compress();
    const Eigen::VectorXd u = platetest::interpolate(space, field);
    const Eigen::VectorXd forces = system.matrix.multiply(u);

    const std::vector<platetest::DofNode> nodes = platetest::plateDofNodes(space);
    double boundaryForce = 0.0;
    double interiorForce = 0.0;
    for (std::size_t d = 0; d < nodes.size(); ++d) {
        const Eigen::Vector2d& p = nodes[d].position;
        const bool onBoundary = p.x() < 1e-12 || p.y() < 1e-12 || p.x() > width - 1e-12 || p.y() > depth - 1e-12;
        double& sum = onBoundary ? boundaryForce : interiorForce;
        sum = std::max(sum, std::abs(forces(static_cast<Eigen::Index>(d))));
    }
    EXPECT_GT(boundaryForce, 1e-3);
    EXPECT_LT(interiorForce, 1e-10 * boundaryForce);
}
