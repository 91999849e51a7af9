#ifndef QUARIX_ANALYSIS_FILLREDUCINGORDER_H
#define QUARIX_ANALYSIS_FILLREDUCINGORDER_H

#include "vomra2/grid/NodeGraph.h"

#include <cstdint>
#include <vector>

namespace zeb::fem {

// An order of the graph's nodes in which a Cholesky factorisation of a matrix
// with that node graph produces little fill: CHOLMOD's approximate minimum
// degree ordering, postordered along its elimination tree. Returns name[n],
// the place of node n in the order (a permutation of 0 .. size - 1).
//
// Ordering the nodes instead of the dofs costs a ninth of the entries, and
// expanded to the three dofs of every node the order keeps the block
// structure and stays a postorder of the dofs' elimination tree, so the
// factorisation can take the rows as they come. Throws std::runtime_error
// "Plate system ordering failed: " with CHOLMOD's status when it fails (out
// of memory).
std::vector<std::int32_t> fillReducingOrder(const vomra2addon::fe::NodeGraph& graph);

} // namespace zeb::fem

#endif
