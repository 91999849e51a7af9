#ifndef QUARIX_TESTS_VOMRA2_GRID_SPACEFIXTURE_H
#define QUARIX_TESTS_VOMRA2_GRID_SPACEFIXTURE_H

#include "vomra2/grid/FeSpace.h"
#include "vomra2/grid/MeshFixture.h"
#include "vomra2/grid/ScalarFeSpace.h"

#include <memory>
#include <vector>

namespace quarix::test {

// The spaces only name their basis.
struct NamedBasis {
};

using PlateSpace =
    vomra2addon::fe::FeSpace<NamedBasis, vomra2addon::fe::GridViewFactory, vomra2addon::fe::DofDim<3>>;

// A hybrid grid of a mesh, shared through its grid-view factory.
struct GridFixture {
    explicit GridFixture(const MeshFixture& mesh)
        : factory(std::make_shared<const vomra2addon::fe::Grid>(mesh.proxy(), 1.0))
    {
    }

    const vomra2addon::fe::Element& element(std::size_t k) const { return factory.grid()->leafLevel().elements[k]; }

    vomra2addon::fe::GridViewFactory factory;
};

template <class Row>
std::vector<std::int32_t> toVector(const Row& row)
{
    return {row.begin(), row.end()};
}

} // namespace quarix::test

#endif
