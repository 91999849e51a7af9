/*
 * Checks a vector that is filled from local contributions: it must be initialized before use,
 * negative indices are skipped, and indices past its end are refused.
 */
#include "femlib/VectorManager.h"

#include "ErrorText.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

using quarix::test::runtimeErrorOf;
using vomra2mr::la::VectorManager;

TEST(VectorManager, UseBeforeInitializeFails)
{
    VectorManager manager;
    const std::array<std::int32_t, 1> dofs = {0};
    const std::string message = "vomra2mr::la::VectorManager not initialized";
    EXPECT_EQ(runtimeErrorOf([&] { manager.vector(); }), message);
    EXPECT_EQ(runtimeErrorOf([&] { manager.addLocal(dofs, Eigen::VectorXd::Ones(1)); }), message);
}

TEST(VectorManager, AddLocalSkipsNegativeDofs)
{
    VectorManager manager;
    manager.initialize(4);
    EXPECT_EQ(manager.vector(), Eigen::Vector4d::Zero());
    // The value 2 belongs to index -1 and vanishes, so entry 1 stays zero.
    const std::array<std::int32_t, 3> dofs = {0, -1, 2};
    manager.addLocal(dofs, Eigen::Vector3d(1, 2, 3));
    EXPECT_EQ(manager.vector(), Eigen::Vector4d(1, 0, 3, 0));
}

TEST(VectorManager, InitializeStartsAFreshVectorAndCopiesKeepTheirValues)
{
    VectorManager manager;
    manager.initialize(2);
    const std::vector<std::int32_t> dofs = {1};
    manager.addLocal(dofs, Eigen::VectorXd::Constant(1, 5.0));
    const VectorManager copy = manager;
    const Eigen::VectorXd before = manager.vector();
    // Starting again with another length must not reach the copied manager or the vector read
    // earlier; both still hold 5 at index 1.
    manager.initialize(3);
    EXPECT_EQ(before, Eigen::Vector2d(0, 5));
    EXPECT_EQ(copy.vector(), Eigen::Vector2d(0, 5));
    EXPECT_EQ(manager.vector(), Eigen::Vector3d::Zero());
    // A length of zero counts as initialized, so reading gives an empty vector instead of the
    // error.
    manager.initialize(0);
    EXPECT_EQ(manager.vector().size(), 0);
}

TEST(VectorManager, DofsOutsideTheVectorAreRefused)
{
    VectorManager manager;
    manager.initialize(2);
    // Valid indices are 0 and 1, so 2 is the first to be refused.
    const std::array<std::int32_t, 1> dofs = {2};
    EXPECT_THROW(manager.addLocal(dofs, Eigen::VectorXd::Ones(1)), std::out_of_range);
}
