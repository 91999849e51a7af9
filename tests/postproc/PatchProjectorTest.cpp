/*
 * Checks the least-squares fits that turn samples on a patch of elements around a vertex into
 * polynomial coefficients. Vertex patches are built from a grid first, the vertices are then
 * classified from those patches, and a projector matrix is computed from patch, grid and vertex
 * type. Multiplying that matrix by the samples, taken element by element in patch order, must
 * return the coefficients of a plane or a quadratic about the patch centre. Further tests pin down
 * the sampling points, the matrix shapes and the errors for empty or singular patches.
 */
#include "postproc/PatchProjector.h"

#include "ErrorText.h"
#include "SmoothingMeshes.h"
#include "postproc/VertexPatchData.h"
#include "vomra2/grid/MeshFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using posttest::mixedStrip;
using quarix::test::MeshFixture;
using quarix::test::runtimeErrorOf;
using vomra2mr::karvel::plate::BORROWING;
using vomra2mr::karvel::plate::buildPatchProjectors;
using vomra2mr::karvel::plate::buildVertexPatches;
using vomra2mr::karvel::plate::INTERIOR;
using vomra2mr::karvel::plate::LINEAR;
using vomra2mr::karvel::plate::patchProjector;
using vomra2mr::karvel::plate::PatchVertexInfo;
using vomra2mr::karvel::plate::referenceSamplingPoints;
using vomra2mr::karvel::plate::SamplingPoints;
using vomra2mr::karvel::plate::samplingPoints;
using vomra2mr::karvel::plate::VertexPatch;
using vomra2mr::karvel::plate::VertexPatchData;

namespace {

using Grid = vomra2addon::fe::Grid;

// Several tests pass a temporary mesh and go on using the grid after the mesh is gone, so this
// helper relies on the grid not referring back to it.
std::shared_ptr<const Grid> feGridOf(const MeshFixture& mesh)
{
    return std::make_shared<const Grid>(mesh.proxy(), 1.0);
}

// 2 x 2 quadrilaterals with the centre and one side node moved, so that no element is a
// parallelogram.
MeshFixture distortedQuads()
{
    // The nodes form rows of three, so node 4 is the centre, moved to (1.15, 0.9), and node 1 is
    // the middle of the first side, with its x set to 0.85.
    MeshFixture mesh = MeshFixture::quads(2, 2);
    mesh.coordinates[2 * 4] = 1.15;
    mesh.coordinates[2 * 4 + 1] = 0.9;
    mesh.coordinates[2 * 1] = 0.85;
    return mesh;
}

// The values of f at the sampling points of the patch, element by element.
template <class F>
Eigen::VectorXd samples(const Grid& grid, const VertexPatch& patch, F f)
{
    // The order of the values must match the columns of the projector: elements as listed in the
    // patch, and within each the order of samplingPoints. Any other order would pair samples with
    // the wrong weights.
    std::vector<double> values;
    for (const std::int32_t e : patch.elements)
        for (const Eigen::Vector2d& p : samplingPoints(grid.leafLevel().elements[static_cast<std::size_t>(e)]))
            values.push_back(f(p));
    // The map only views the local vector; converting it to the returned VectorXd copies the data
    // before that vector is destroyed.
    return Eigen::Map<const Eigen::VectorXd>(values.data(), static_cast<Eigen::Index>(values.size()));
}

void expectCoefficients(const Eigen::VectorXd& expected, const Eigen::VectorXd& got)
{
    ASSERT_EQ(got.size(), expected.size());
    for (Eigen::Index k = 0; k < got.size(); ++k)
        EXPECT_NEAR(got(k), expected(k), 1e-12) << "coefficient " << k;
}

} // namespace

TEST(SamplingPoints, ReferencePointsAreTheExactDoubles)
{
    // These are the midpoints of the edges of the reference triangle (0, 0), (1, 0), (1, 1), in
    // edge order.
    SamplingPoints triangle;
    referenceSamplingPoints(mrbase::grid::TRIA, triangle);
    EXPECT_EQ(triangle, (SamplingPoints{{0.5, 0.0}, {1.0, 0.5}, {0.5, 0.5}}));

    // The two-point Gauss abscissae on [0, 1], (1 - 1/sqrt(3)) / 2 and (1 + 1/sqrt(3)) / 2.
    const double g = 0.21132486540518708;
    const double G = 0.7886751345948129;
    // The vector starts with a marker point, which must survive in front: points are appended, not
    // replaced. The four Gauss points then run around the square instead of row by row.
    SamplingPoints quadrilateral{{-1.0, -1.0}};
    referenceSamplingPoints(mrbase::grid::QUAD, quadrilateral);
    EXPECT_EQ(quadrilateral, (SamplingPoints{{-1.0, -1.0}, {g, g}, {G, g}, {G, G}, {g, G}}));
}

TEST(SamplingPoints, OtherShapesAreRefused)
{
    SamplingPoints points;
    try {
        referenceSamplingPoints(mrbase::grid::SEGMENT, points);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "helper::ApplyUniversal: Reference element not contained in list!");
    }
    // The refusal has to come before anything is appended, so the caller's vector is unchanged.
    EXPECT_TRUE(points.empty());
}

TEST(SamplingPoints, PhysicalPointsFollowTheGeometry)
{
    MeshFixture mesh;
    // This triangle is the reference triangle scaled by two, so each reference point is simply
    // doubled: (1, 0.5) becomes (2, 1).
    mesh.node(0, 0).node(2, 0).node(2, 2).element(mrbase::grid::Tria3, {0, 1, 2});
    const auto grid = feGridOf(mesh);
    EXPECT_EQ(samplingPoints(grid->leafLevel().elements[0]), (SamplingPoints{{1.0, 0.0}, {2.0, 1.0}, {1.0, 1.0}}));

    MeshFixture square;
    square.node(1, 1).node(3, 1).node(3, 3).node(1, 3).element(mrbase::grid::Quad4, {0, 1, 2, 3});
    const auto quadGrid = feGridOf(square);
    const SamplingPoints points = samplingPoints(quadGrid->leafLevel().elements[0]);
    // The square covers [1, 3] in both directions, hence x = 1 + 2 xi for a reference coordinate
    // xi.
    const double g = 1.0 + 2.0 * 0.21132486540518708;
    const double G = 1.0 + 2.0 * 0.7886751345948129;
    const SamplingPoints expected{{g, g}, {G, g}, {G, G}, {g, G}};
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_TRUE(points[j].isApprox(expected[j], 1e-15)) << "point " << j;
}

TEST(PatchProjector, LinearPatchReproducesAPlane)
{
    const auto grid = feGridOf(mixedStrip());
    std::vector<VertexPatch> patches;
    buildVertexPatches(*grid, patches);
    const VertexPatchData data(*grid, patches);
    for (std::size_t v = 0; v < patches.size(); ++v) {
        SCOPED_TRACE("vertex " + std::to_string(v));
        ASSERT_EQ(data.vertexInfos[v].type, LINEAR);
        const Eigen::MatrixXd p = patchProjector(patches[v], *grid, data.vertexInfos[v]);
        const Eigen::VectorXd f =
            samples(*grid, patches[v], [](const Eigen::Vector2d& x) { return 2.0 + 3.0 * x.x() - x.y(); });
        // Coefficients refer to offsets from the patch centre, so the constant term is the plane's
        // value there, while the slopes 3 and -1 stay the same.
        const Eigen::Vector2d c = patches[v].centre;
        expectCoefficients(Eigen::Vector3d(2.0 + 3.0 * c.x() - c.y(), 3.0, -1.0), p * f);
    }
}

// q = 1 + 2x - y + 0.5x^2 - 0.3xy + 0.7y^2 around (cx, cy), x = cx + xi, y = cy + eta.
TEST(PatchProjector, InteriorPatchReproducesAQuadratic)
{
    const auto grid = feGridOf(distortedQuads());
    std::vector<VertexPatch> patches;
    buildVertexPatches(*grid, patches);
    const VertexPatchData data(*grid, patches);
    const std::size_t centre = 4;
    ASSERT_EQ(data.vertexInfos[centre].type, INTERIOR);
    const auto q = [](const Eigen::Vector2d& p) {
        const double x = p.x();
        const double y = p.y();
        return 1.0 + 2.0 * x - y + 0.5 * x * x - 0.3 * x * y + 0.7 * y * y;
    };
    const Eigen::Vector2d c = patches[centre].centre;
    Eigen::VectorXd expected(6);
    // Order: constant, xi, eta, xi^2, xi eta, eta^2. The linear terms are the derivatives of q at
    // c; for c = (1, 1) the first three would be 2.9, 2.7 and 0.1. The second-order terms do not
    // depend on c.
    expected << q(c), 2.0 + c.x() - 0.3 * c.y(), -1.0 - 0.3 * c.x() + 1.4 * c.y(), 0.5, -0.3, 0.7;
    const Eigen::MatrixXd p = patchProjector(patches[centre], *grid, data.vertexInfos[centre]);
    expectCoefficients(expected, p * samples(*grid, patches[centre], q));
}

TEST(PatchProjector, ShapesFollowTheVertexTypeAndThePatch)
{
    const auto square = feGridOf(MeshFixture::quads(1, 1));
    std::vector<VertexPatch> squarePatches;
    buildVertexPatches(*square, squarePatches);
    // The vertex type is given by hand, so the fit does not depend on how the vertex would be
    // classified. A plane has three coefficients and the single quadrilateral four sampling
    // points.
    const Eigen::MatrixXd single = patchProjector(squarePatches[0], *square, PatchVertexInfo{LINEAR, {}});
    EXPECT_EQ(single.rows(), 3);
    EXPECT_EQ(single.cols(), 4);

    const auto grid = feGridOf(MeshFixture::quads(2, 2));
    std::vector<VertexPatch> patches;
    buildVertexPatches(*grid, patches);
    VertexPatchData data(*grid, patches);
    buildPatchProjectors(*grid, patches, data.vertexInfos, data.projectors);
    ASSERT_EQ(data.projectors.size(), patches.size());
    for (std::size_t v = 0; v < patches.size(); ++v) {
        const bool centre = v == 4;
        EXPECT_EQ(data.vertexInfos[v].type, centre ? INTERIOR : BORROWING) << "vertex " << v;
        // The centre fits six coefficients to 4 elements x 4 points = 16 samples. Borrowing
        // vertices get an empty matrix, which keeps the projector list aligned with the vertex
        // numbers.
        EXPECT_EQ(data.projectors[v].rows(), centre ? 6 : 0) << "vertex " << v;
        EXPECT_EQ(data.projectors[v].cols(), centre ? 16 : 0) << "vertex " << v;
    }
}

TEST(PatchProjector, EmptyPatchesAreRefused)
{
    const auto grid = feGridOf(MeshFixture::quads(1, 1));
    EXPECT_EQ(runtimeErrorOf([&] { patchProjector(VertexPatch{}, *grid, PatchVertexInfo{LINEAR, {}}); }),
              "Cannot create a projector ");

    std::vector<VertexPatch> patches;
    buildVertexPatches(*grid, patches);
    patches[2].elements.clear();
    const std::vector<PatchVertexInfo> infos(4, PatchVertexInfo{LINEAR, {}});
    std::vector<Eigen::MatrixXd> projectors;
    EXPECT_EQ(runtimeErrorOf([&] { buildPatchProjectors(*grid, patches, infos, projectors); }),
              "Cannot have an empty patch for this type of vertex");
    // Vertices 0 and 1 were finished before vertex 2 threw, so the output keeps their projectors.
    // After a failure the list is incomplete and must not be taken for a full set.
    EXPECT_EQ(projectors.size(), 2u);
}

// Six quadratic coefficients from the four points of one quadrilateral, or a line of points
// for a plane: the normal matrix is singular and the fit would mean nothing.
TEST(PatchProjector, SingularNormalMatrixIsRefused)
{
    const auto square = feGridOf(MeshFixture::quads(1, 1));
    std::vector<VertexPatch> patches;
    buildVertexPatches(*square, patches);
    // Four samples give the 6 x 6 normal matrix a rank of at most four.
    EXPECT_EQ(runtimeErrorOf([&] { patchProjector(patches[0], *square, PatchVertexInfo{INTERIOR, {}}); }),
              "Cannot create a projector ");

    MeshFixture flat;
    // All three nodes lie on y = 0, and so do the edge midpoints. The samples carry no information
    // on the slope in y, which leaves the 3 x 3 matrix singular although there are as many points
    // as coefficients.
    flat.node(0, 0).node(1, 0).node(2, 0).element(mrbase::grid::Tria3, {0, 1, 2});
    const auto line = feGridOf(flat);
    std::vector<VertexPatch> linePatches;
    buildVertexPatches(*line, linePatches);
    EXPECT_EQ(runtimeErrorOf([&] { patchProjector(linePatches[0], *line, PatchVertexInfo{LINEAR, {}}); }),
              "Cannot create a projector ");
}
