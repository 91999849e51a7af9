// Counts heap allocations through the allocator hooks of the address sanitizer, so that the
// tests can show which operations work in fixed-size storage. Without the sanitizer the
// tests are skipped.
#include "femlib/ElementStiffness.h"
#include "femlib/GeometryMaps.h"
#include "femlib/LoadVectors.h"
#include "femlib/PhysicalGradients.h"
#include "femlib/QuadratureData.h"
#include "femlib/SparseMatrix.h"
#include "femlib/FEBasis.h"

#include "PlateElements.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

// Declared weak so that the program also links without the sanitizer; the address is then null,
// which SetUp() tests before calling.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*)) __attribute__((weak));

namespace {

// Grows with every allocation in the process once the hook is installed, so only differences
// between two readings are meaningful.
long allocations = 0;

// Called from within the allocator, so it must not allocate itself.
void countAllocation(const volatile void*, std::size_t)
{
    ++allocations;
}

// Hooks are installed in pairs, but frees are not subtracted: a temporary that is released at once
// still counts.
void ignoreFree(const volatile void*) {}

class Allocation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (__sanitizer_install_malloc_and_free_hooks == nullptr)
            GTEST_SKIP() << "allocations are counted only under the address sanitizer";
        // A static initialiser runs once per process. Installing the hook again for each test
        // would count every allocation several times and break the exact counts expected below.
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(countAllocation, ignoreFree) != 0;
        ASSERT_TRUE(installed);
    }
};

// Returns how many allocations happened while f ran. Results that f drops are counted too, and
// anything prepared before the call is not.
template <class F>
long allocationsOf(F&& f)
{
    const long before = allocations;
    f();
    return allocations - before;
}

} // namespace

TEST_F(Allocation, GeometryMapsWorkInFixedSizeStorage)
{
    // Quadrature rules and basis gradients are fetched before the measurement, so that building
    // them is not charged to the maps.
    const auto& quadPoints = vomra2::quad::QuadratureData<3, 9>::instance()->points;
    const auto& triaPoints = vomra2::quad::QuadratureData<2, 6>::instance()->points;
    const auto& gauss4 = vomra2::quad::QuadratureData<1, 4>::instance()->points;
    const auto& gradients = vomra2::fe::basisGradientsQuad9(quadPoints);
    const double line[] = {0, 0, 2, 1, 1, 0.6};
    for (const platetest::Geometry& g : platetest::everyGeometryType()) {
        const double* c = g.coordinates.data();
        // The count covers all calls together; as it cannot go down, a total of zero means that
        // none of them allocated.
        EXPECT_EQ(allocationsOf([&] {
                      vomra2::grid::geometryGlobal(g.type, c, {0.3, 0.2});
                      vomra2::grid::geometryJacobianDeterminant(g.type, c, {0.3, 0.2});
                      vomra2::grid::elementCenter(g.type, c);
                      vomra2::grid::mapReferencePoints9(g.type, c, quadPoints);
                      vomra2::grid::mapReferencePoints6(g.type, c, triaPoints);
                      const auto jacobians = vomra2::grid::geometryJacobians9(g.type, c, quadPoints);
                      vomra2::grid::geometryJacobians6(g.type, c, triaPoints);
                      vomra2::fe::physicalGradientsQuad9(jacobians, gradients);
                      vomra2::grid::lineTangentsAtGauss4(mrbase::grid::Segment3, line, gauss4);
                  }),
                  0)
            << g.type;
    }
}

TEST_F(Allocation, ElementIntegralsAllocateOnlyTheirResult)
{
    const vomra2mr::karvel::plate::Material m = platetest::material(3e10, 0.2, 0.25);
    const double q = 1.0;
    for (const platetest::Geometry& g : platetest::everyGeometryType()) {
        // Warm up the shared rules and tables.
        vomra2mr::karvel::plate::elementStiffness(m, g.type, g.coordinates.data());
        // Exactly one allocation is the storage of the returned matrix; a temporary on the heap
        // would raise the count.
        EXPECT_EQ(allocationsOf([&] { vomra2mr::karvel::plate::elementStiffness(m, g.type, g.coordinates.data()); }), 1)
            << g.type;
        // Needs no warm-up call of its own here, as the stiffness has already been computed for
        // the same geometry.
        EXPECT_EQ(allocationsOf([&] {
                      vomra2mr::karvel::plate::elementLoadVector(g.type, g.coordinates.data(),
                                                                 vomra2mr::karvel::plate::SurfaceLoad{q});
                  }),
                  1)
            << g.type;
    }
}

TEST_F(Allocation, SparseAssemblyWithinTheReservedRoomDoesNotReallocate)
{
    // Two overlapping 4 x 4 blocks in a 6 x 6 matrix, reserved exactly.
    vomra2mr::la::SparseMatrix a;
    // Room per column: 0 and 1 occur only in the first block and 4 and 5 only in the second, with
    // four rows each, while 2 and 3 occur in both and reach all six rows.
    a.initialize(6, 6, {4, 4, 6, 6, 4, 4});
    const std::array<std::array<std::int32_t, 4>, 2> blocks = {{{2, 0, 1, 3}, {3, 4, 5, 2}}};
    const Eigen::Matrix4d local = Eigen::Matrix4d::Constant(1.0);
    EXPECT_EQ(allocationsOf([&] {
                  for (const auto& dofs : blocks) {
                      a.addLocal(dofs, dofs, local);
                      // Hits a diagonal entry that addLocal has just created, so it adds to a
                      // value and takes no further room.
                      a.add(dofs[0], dofs[0], 2.0);
                  }
              }),
              0);
    a.compress();
    // Two blocks of 16 entries share the 2 x 2 part of indices 2 and 3: 16 + 16 - 4 = 28, which is
    // also the sum of the reserved room.
    EXPECT_EQ(a.matrix().nonZeros(), 28);
    // One entry beyond the room of its column.
    vomra2mr::la::SparseMatrix b;
    b.initialize(6, 6, {1, 1, 1, 1, 1, 1});
    b.add(0, 0, 1.0);
    // Column 0 is already full with its single entry, so the second one forces new storage. This
    // also proves that the counter reacts, which the zeros above cannot show.
    EXPECT_GT(allocationsOf([&] { b.add(1, 0, 1.0); }), 0);
}
