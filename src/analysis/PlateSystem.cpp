/*
 * Lays out one plate analysis: which numbering the active dofs follow, the matrix pattern of the
 * whole form, and zeroed vectors. Either constraints or condensed is set, never both, and
 * activeNumbering() returns whichever it is. activeMap is built from that result, so both pointers
 * must stay declared before it in the class.
 */
#include "analysis/PlateSystem.h"

#include "analysis/AnalysisLog.h"
#include "analysis/SpareSolutions.h"
#include "vomra2/grid/EntityDofIndices.h"
#include "vomra2/grid/SparsityPattern.h"

#include <utility>

namespace zeb::fem {

PlateSystem::PlateSystem(std::shared_ptr<const vomra2addon::fe::Grid> grid, std::ostream& log, Form form)
    : factory(std::move(grid))
    , space(factory)
    , scalarSpace(factory)
    , constraints(form == Form::Whole ? noConstraints(space) : nullptr)
    , condensed(form == Form::Condensed ? std::make_unique<CondensedSystem>(space) : nullptr)
    , activeMap(space, activeNumbering())
{
    // A condensed system brings its own matrix, so this one stays empty there.
    if (form == Form::Whole) {
        matrix.initCompressed(vomra2addon::fe::SparsityPattern::fromDofMaps(activeMap, activeMap));
    }
    const Eigen::Index active = activeMap.size();
    const Eigen::Index total = space.numDofs();
    // The right-hand side follows the active rows, while u, f and r cover every plate dof; the two
    // lengths can differ once centres are eliminated.
    rhs = Eigen::VectorXd::Zero(active);
    bedding = Eigen::VectorXd::Zero(active);
    u = Eigen::VectorXd::Zero(total);
    f = Eigen::VectorXd::Zero(total);
    r = Eigen::VectorXd::Zero(total);
    logLine(log) << "# total  DoFs: " << total << std::endl;
    log << "# active DoFs: " << active << std::endl;
}

PlateSystem::~PlateSystem()
{
    SpareSolutions::keep(std::move(solutions));
}

void PlateSystem::recoverStressResultants(const vomra2mr::karvel::plate::Material& material)
{
    vomra2mr::karvel::plate::smoothStressResultants({space, u, material}, scalarSpace, resultants);
}

const Eigen::VectorXd& PlateSystem::loads(std::size_t c) const
{
    // Case 1 reads furtherRhs[0]; c is not checked, so it may be at most furtherRhs.size().
    return c == 0 ? rhs : furtherRhs[c - 1];
}

const vomra2addon::fe::DofNumbering& PlateSystem::activeNumbering() const
{
    if (condensed) {
        return condensed->numbering();
    }
    return *constraints;
}

std::unique_ptr<vomra2addon::fe::Constraints> PlateSystem::noConstraints(const vomra2mr::karvel::plate::PlateSpace& space)
{
    std::unique_ptr<vomra2addon::fe::Constraints> constraints;
    vomra2addon::fe::Constraints::build(space, {}, vomra2addon::fe::vertexDofIndices(space),
        vomra2addon::fe::edgeDofIndices(space), constraints);
    return constraints;
}

} // namespace zeb::fem
