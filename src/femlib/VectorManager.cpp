/*
 * Sums local contributions into one shared dense vector, checking before each access that it
 * exists; entries with a negative index are left out of the sum.
 */
#include "femlib/VectorManager.h"

#include <stdexcept>
#include <string>

namespace vomra2mr::la {

void VectorManager::initialize(std::uint32_t n)
{
    // A new vector instead of a reset in place, so copies of the manager keep the old values.
    vector_ = std::make_shared<Eigen::VectorXd>(Eigen::VectorXd::Zero(n));
}

const Eigen::VectorXd& VectorManager::initialized_() const
{
    if (!vector_)
        throw std::runtime_error("vomra2mr::la::VectorManager not initialized");
    return *vector_;
}

void VectorManager::addLocal_(const std::int32_t* dofs, std::int64_t n, const Eigen::Ref<const Eigen::VectorXd>& local)
{
    // Called for its check alone, before vector_ is dereferenced below.
    initialized_();
    if (local.size() != n)
        throw std::runtime_error("vomra2mr::la::VectorManager::addLocal: local vector does not fit the dof list");
    Eigen::VectorXd& values = *vector_;
    for (std::int64_t i = 0; i < n; ++i) {
        if (dofs[i] < 0)
            continue;
        if (dofs[i] >= values.size())
            throw std::out_of_range("vomra2mr::la::VectorManager::addLocal: dof " + std::to_string(dofs[i]) +
                                    " outside the vector");
        values(dofs[i]) += local(i);
    }
}

Eigen::VectorXd VectorManager::vector() const
{
    return initialized_();
}

} // namespace vomra2mr::la
