/*
 * Runs CHOLMOD's analysis on the node graph alone, without matrix values, and turns the resulting
 * permutation into a table of new node numbers.
 */
#include "analysis/FillReducingOrder.h"

#include <cholmod.h>

#include <stdexcept>
#include <string>

namespace zeb::fem {

namespace {

// One CHOLMOD session, finished however the ordering ends.
struct Session {
    Session() { cholmod_start(&common); }
    ~Session() { cholmod_finish(&common); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Holds nothing usable until cholmod_start has filled it; settings have to come after that
    // call, which sets defaults.
    cholmod_common common;
};

// The graph as a symmetric pattern, read in place.
cholmod_sparse patternOf(const vomra2addon::fe::NodeGraph& graph)
{
    cholmod_sparse pattern{};
    pattern.nrow = static_cast<std::size_t>(graph.size());
    pattern.ncol = pattern.nrow;
    pattern.nzmax = graph.nodes().size();
    pattern.p = const_cast<std::int32_t*>(graph.starts().data());
    pattern.i = const_cast<std::int32_t*>(graph.nodes().data());
    // Marks the matrix as symmetric with its lower triangle stored, so CHOLMOD ignores entries
    // above the diagonal.
    pattern.stype = -1;
    pattern.itype = CHOLMOD_INT;
    pattern.xtype = CHOLMOD_PATTERN;
    pattern.dtype = CHOLMOD_DOUBLE;
    pattern.sorted = 1;
    pattern.packed = 1;
    return pattern;
}

} // namespace

std::vector<std::int32_t> fillReducingOrder(const vomra2addon::fe::NodeGraph& graph)
{
    Session session;
    cholmod_common& common = session.common;
    common.print = 0;
    // Restricts the analysis to method[0]; the default strategy may try several orderings.
    common.nmethods = 1;
    common.method[0].ordering = CHOLMOD_AMD;
    common.postorder = 1;
    common.supernodal = CHOLMOD_SIMPLICIAL;
    cholmod_sparse pattern = patternOf(graph);
    cholmod_factor* factor = cholmod_analyze(&pattern, &common);
    if (factor == nullptr)
        throw std::runtime_error("Plate system ordering failed: CHOLMOD status " + std::to_string(common.status));
    const auto* order = static_cast<const std::int32_t*>(factor->Perm);
    std::vector<std::int32_t> name(static_cast<std::size_t>(graph.size()));
    // Perm lists the node at each place, so it is inverted here: Perm {2, 0, 1} gives name {1, 2,
    // 0}.
    for (std::int32_t k = 0; k < graph.size(); ++k)
        name[static_cast<std::size_t>(order[k])] = k;
    // order points into the factor, so this must follow the copying.
    cholmod_free_factor(&factor, &common);
    return name;
}

} // namespace zeb::fem
