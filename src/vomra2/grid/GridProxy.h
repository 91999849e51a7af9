#ifndef QUARIX_VOMRA2_GRID_GRIDPROXY_H
#define QUARIX_VOMRA2_GRID_GRIDPROXY_H

#include "vomra2/grid/Span.h"

#include <cstdint>

namespace vomra2::grid::proxy {

// Plain, non-owning description of a mesh, through which a mesh generator
// hands its elements and nodes to the finite-element library. Element k's
// node list is the numberOfNodesOf(types[k]) entries of `connectivity` from
// offsets[k] on, vertices first in the reference shape's order, then the
// further geometry nodes. Node n's coordinates are coordinates[n * worldDim ..
// n * worldDim + worldDim). The arrays belong to whoever filled the proxy and
// must stay valid and unchanged while it is read; copying copies the words.
struct GridProxy {
    std::uint64_t worldDim = 0;
    std::uint64_t dim = 0; // dimension of the elements
    std::uint64_t numElements = 0;
    std::uint64_t numNodes = 0; // geometry nodes of every order
    const double* coordinates = nullptr;
    const std::uint64_t* types = nullptr; // mrbase::grid::ElementType per element
    const std::uint64_t* offsets = nullptr;
    const std::uint64_t* connectivity = nullptr;
};

// One element's node list or one node's coordinates.
template <class T>
using Range = Span<const T>;

using NodeRange = Range<std::uint64_t>;
using CoordinateRange = Range<double>;

// None of the accessors checks an index: positions 0 <= k < numElements and
// node numbers 0 <= n < numNodes.
bool isEmpty(const GridProxy& proxy);
std::uint64_t elementType(std::uint64_t k, const GridProxy& proxy);
NodeRange nodeRange(std::uint64_t k, const GridProxy& proxy);
CoordinateRange coordinateRange(std::uint64_t n, const GridProxy& proxy);

// Number of leading entries of element k's node list that are its vertices.
std::uint64_t numElementVertices(std::uint64_t k, const GridProxy& proxy);

// The common approximation order of all elements (0 for an empty proxy);
// mixed orders throw "vomra2::grid::proxy::approxOrder: Different approx.
// orders detected!". Quad8 and Quad9 share order 2.
std::uint64_t approxOrder(const GridProxy& proxy);

// True when every vertex node number is below every other node number
// (always for first-order proxies).
bool verticesFirst(const GridProxy& proxy);

// Number of distinct vertex nodes; numNodes for first-order proxies.
std::uint64_t numVertices(const GridProxy& proxy);

} // namespace vomra2::grid::proxy

#endif
