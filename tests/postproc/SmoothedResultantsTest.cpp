// The smoothed stress resultants of plate solutions set by hand, against the exact
// resultants of those solutions.

#include "postproc/SmoothedResultants.h"

#include "femlib/FEBasis.h"
#include "PlateFixture.h"
#include "SmoothingMeshes.h"
#include "postproc/VertexPatchData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using posttest::PlateFixture;
using posttest::plateModulus;
using posttest::poisson;
using posttest::shearModulus;
using posttest::youngsModulus;
using quarix::test::MeshFixture;
using vomra2addon::fe::ScalarFeSpace;
using vomra2mr::karvel::plate::BORROWING;
using vomra2mr::karvel::plate::INTERIOR;
using vomra2mr::karvel::plate::PatchVertexType;
using vomra2mr::karvel::plate::SmoothedResultants;
using vomra2mr::karvel::plate::smoothStressResultants;

namespace {

constexpr double thickness = 0.25;
constexpr double kappa = 5.0 / 6.0;
// t^3 / 12, the lever of the bending moments.
constexpr double bending = thickness * thickness * thickness / 12.0;

struct ResultantMesh {
    std::string name;
    MeshFixture mesh;
};

std::vector<ResultantMesh> resultantMeshes()
{
    return {{"3 x 3 quadrilaterals", MeshFixture::quads(3, 3)},
            {"L-shape", posttest::lShape()},
            {"strip one element wide", posttest::mixedStrip()},
            {"triangles and quadrilaterals", posttest::triangulatedColumn()}};
}

// A plate of constant thickness over the mesh with the solution w = 0, alpha = 0 and the
// given beta, smoothed.
struct Smoothed {
    template <class Beta>
    Smoothed(const MeshFixture& mesh, Beta beta)
        : plate(mesh, platetest::material(youngsModulus, poisson, thickness)), scalar(plate.grid.factory)
    {
        plate.field([&](const Eigen::Vector2d& p) { return Eigen::Vector3d(0.0, 0.0, beta(p)); });
        smoothStressResultants(plate.evaluator(), scalar, fields);
    }

    // The position of every dof node of the scalar space and whether it is a vertex.
    std::vector<Eigen::Vector2d> dofNodes() const
    {
        std::vector<Eigen::Vector2d> positions(static_cast<std::size_t>(scalar.numDofs()));
        Eigen::MatrixXd nodes;
        for (const auto& element : scalar.elements()) {
            if (mrbase::grid::referenceElementTypeOf(element.type) == mrbase::grid::QUAD)
                vomra2::fe::quadDofNodes(element, nodes);
            else
                vomra2::fe::triaDofNodes(element, nodes);
            const auto row = scalar.row(element);
            for (std::size_t i = 0; i < row.size(); ++i)
                positions[static_cast<std::size_t>(row[i])] = nodes.col(static_cast<Eigen::Index>(i));
        }
        return positions;
    }

    // The vertex types and, per vertex, its scalar dof.
    std::vector<PatchVertexType> vertexTypes() const
    {
        const auto& grid = *plate.grid.factory.grid();
        std::vector<vomra2mr::karvel::plate::VertexPatch> patches;
        buildVertexPatches(grid, patches);
        const vomra2mr::karvel::plate::VertexPatchData data(grid, patches);
        std::vector<PatchVertexType> types;
        for (const auto& info : data.vertexInfos)
            types.push_back(info.type);
        return types;
    }

    std::vector<std::int32_t> vertexDofs() const
    {
        std::vector<std::int32_t> dofs(plate.grid.factory.grid()->numVertices());
        for (const auto& element : scalar.elements())
            for (std::size_t i = 0; i < element.vertices.size(); ++i)
                dofs[static_cast<std::size_t>(element.vertices[i]->index)] = scalar.row(element)[i];
        return dofs;
    }

    PlateFixture plate;
    ScalarFeSpace scalar;
    SmoothedResultants fields;
};

// Every entry of a constant field, to 1e-9 of the size of the field's values.
void expectField(const Eigen::VectorXd& field, std::size_t size, double expected, double scale, const char* name)
{
    ASSERT_EQ(field.size(), static_cast<Eigen::Index>(size)) << name;
    for (Eigen::Index d = 0; d < field.size(); ++d)
        EXPECT_NEAR(field(d), expected, 1e-9 * scale) << name << " at dof " << d;
}

} // namespace

// beta = b0 + b1 x + b2 y with w = alpha = 0: Q_x = kappa G t beta is linear, Q_y = 0, and
// the moments are constant: M_xx = E' t^3/12 b1, M_yy = nu M_xx, M_xy = G t^3/12 b2. Every
// fit reproduces linear samples, so every dof of the scalar space takes the exact value at
// its node, whatever the type of the vertices.
TEST(SmoothedResultants, LinearRotationIsReproducedAtEveryDof)
{
    const double b0 = 0.002;
    const double b1 = 0.01;
    const double b2 = -0.004;
    const auto beta = [&](const Eigen::Vector2d& p) { return b0 + b1 * p.x() + b2 * p.y(); };
    for (const auto& [name, mesh] : resultantMeshes()) {
        SCOPED_TRACE(name);
        const Smoothed smoothed(mesh, beta);
        const auto nodes = smoothed.dofNodes();
        ASSERT_EQ(smoothed.fields.qx.size(), smoothed.scalar.numDofs());
        for (std::size_t d = 0; d < nodes.size(); ++d)
            EXPECT_NEAR(smoothed.fields.qx(static_cast<Eigen::Index>(d)),
                        kappa * shearModulus * thickness * beta(nodes[d]), 1e-9 * shearModulus * thickness * b1)
                << "qx at dof " << d;
        const double moment = plateModulus * bending * b1;
        expectField(smoothed.fields.qy, nodes.size(), 0.0, shearModulus * thickness * b1, "qy");
        expectField(smoothed.fields.mxx, nodes.size(), moment, moment, "mxx");
        expectField(smoothed.fields.myy, nodes.size(), poisson * moment, moment, "myy");
        expectField(smoothed.fields.mxy, nodes.size(), shearModulus * bending * b2, moment, "mxy");
    }
}

// A quadratic beta gives a quadratic Q_x: the quadratic fits of INTERIOR vertices reproduce
// it, and so does the mean of those fits at a BORROWING vertex. LINEAR vertices (the strip)
// only fit a plane and are left out.
TEST(SmoothedResultants, QuadraticRotationIsReproducedAtInteriorAndBorrowingVertices)
{
    const auto beta = [](const Eigen::Vector2d& p) {
        const double x = p.x();
        const double y = p.y();
        return 0.001 + 0.002 * x - 0.003 * y + 0.004 * x * x - 0.001 * x * y + 0.002 * y * y;
    };
    for (const auto& [name, mesh] : resultantMeshes()) {
        SCOPED_TRACE(name);
        const Smoothed smoothed(mesh, beta);
        const auto types = smoothed.vertexTypes();
        const auto dofs = smoothed.vertexDofs();
        const auto nodes = smoothed.dofNodes();
        int checked = 0;
        for (std::size_t v = 0; v < types.size(); ++v) {
            if (types[v] != INTERIOR && types[v] != BORROWING)
                continue;
            const auto d = static_cast<std::size_t>(dofs[v]);
            EXPECT_NEAR(smoothed.fields.qx(dofs[v]), kappa * shearModulus * thickness * beta(nodes[d]),
                        1e-9 * shearModulus * thickness * 0.01)
                << "vertex " << v << " of type " << types[v];
            ++checked;
        }
        EXPECT_EQ(checked > 0, name != "strip one element wide");
    }
}

TEST(SmoothedResultants, ZeroSolutionGivesZeroFieldsOfTheScalarSize)
{
    const Smoothed smoothed(posttest::triangulatedColumn(), [](const Eigen::Vector2d&) { return 0.0; });
    const Eigen::VectorXd zero = Eigen::VectorXd::Zero(smoothed.scalar.numDofs());
    EXPECT_GT(smoothed.scalar.numDofs(), static_cast<std::int32_t>(smoothed.plate.grid.factory.grid()->numVertices()));
    for (const Eigen::VectorXd* field : {&smoothed.fields.qx, &smoothed.fields.qy, &smoothed.fields.mxx,
                                         &smoothed.fields.myy, &smoothed.fields.mxy})
        EXPECT_EQ(*field, zero);
}
