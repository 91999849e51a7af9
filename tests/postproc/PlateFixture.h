#ifndef QUARIX_TESTS_POSTPROC_PLATEFIXTURE_H
#define QUARIX_TESTS_POSTPROC_PLATEFIXTURE_H

#include "femlib/PlateDofNodes.h"
#include "femlib/PlateElements.h"
#include "femlib/PlateSpace.h"
#include "postproc/StressEvaluator.h"
#include "vomra2/grid/SpaceFixture.h"

#include <Eigen/Core>

#include <utility>
#include <vector>

namespace posttest {

// The analysis's material: E 3e10 N/m^2, nu 0.2.
constexpr double youngsModulus = 3e10;
constexpr double poisson = 0.2;
constexpr double plateModulus = youngsModulus / (1.0 - poisson * poisson);
constexpr double shearModulus = youngsModulus / (2.0 * (1.0 + poisson));

// The positions of the components in a stress vector.
enum StressComponent { XX, YY, ZZ, XY, XZ, YZ };

// One element with its node coordinates (x0, y0, x1, y1, ...) in node order.
inline quarix::test::MeshFixture singleElement(mrbase::grid::ElementType type, const std::vector<double>& coordinates)
{
    quarix::test::MeshFixture mesh;
    std::vector<std::uint64_t> nodes;
    for (std::size_t k = 0; k + 1 < coordinates.size(); k += 2) {
        nodes.push_back(k / 2);
        mesh.node(coordinates[k], coordinates[k + 1]);
    }
    mesh.types.push_back(type);
    mesh.offsets.push_back(0);
    mesh.connectivity = nodes;
    return mesh;
}

// A plate space over a mesh, a material and a solution given as a field (w, alpha, beta) of
// the position, interpolated at the dof nodes.
struct PlateFixture {
    PlateFixture(const quarix::test::MeshFixture& mesh, vomra2mr::karvel::plate::Material plateMaterial)
        : grid(mesh), space(grid.factory), material(std::move(plateMaterial)),
          solution(Eigen::VectorXd::Zero(space.numDofs()))
    {
    }

    template <class Field>
    PlateFixture& field(Field f)
    {
        solution = platetest::interpolate(space, f);
        return *this;
    }

    vomra2mr::karvel::plate::StressEvaluator evaluator() const { return {space, solution, material}; }
    const vomra2addon::fe::Element& element(std::size_t k = 0) const { return grid.element(k); }

    quarix::test::GridFixture grid;
    vomra2mr::karvel::plate::PlateSpace space;
    vomra2mr::karvel::plate::Material material;
    Eigen::VectorXd solution;
};

} // namespace posttest

#endif
