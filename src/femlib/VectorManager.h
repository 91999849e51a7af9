#ifndef QUARIX_FEMLIB_VECTORMANAGER_H
#define QUARIX_FEMLIB_VECTORMANAGER_H

#include <Eigen/Core>

#include <cstdint>
#include <memory>

namespace vomra2mr::la {

// One dense vector of doubles that must be sized before anything is added to it or read
// from it: construct -> initialize -> addLocal ... -> vector. Copies of a manager share
// the vector until one of them is initialised again.
class VectorManager
{
public:
    // Drops this manager's reference to its vector and starts a fresh one of n zeros.
    void initialize(std::uint32_t n);

    // Adds local[i] to entry dofs[i] for every non-negative dofs[i], in increasing i. Throws
    // std::runtime_error "vomra2mr::la::VectorManager not initialized" before initialize.
    // Dofs is a contiguous list of 32-bit indices (a dof row, std::array, std::vector).
    template <class Dofs>
    void addLocal(const Dofs& dofs, const Eigen::Ref<const Eigen::VectorXd>& local)
    {
        addLocal_(dofs.size() == 0 ? nullptr : &dofs[0], static_cast<std::int64_t>(dofs.size()), local);
    }

    // A copy of the values; throws like addLocal before initialize.
    Eigen::VectorXd vector() const;

private:
    void addLocal_(const std::int32_t* dofs, std::int64_t n, const Eigen::Ref<const Eigen::VectorXd>& local);
    const Eigen::VectorXd& initialized_() const;

    // Empty until initialize.
    std::shared_ptr<Eigen::VectorXd> vector_;
};

} // namespace vomra2mr::la

#endif
