#ifndef QUARIX_VOMRA2_GRID_GEOMETRYSTORAGE_H
#define QUARIX_VOMRA2_GRID_GEOMETRYSTORAGE_H

#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/FatalAssertion.h"

#include <Eigen/Core>

#include <cstdint>
#include <utility>
#include <vector>

namespace vomra2::grid {

// The geometry of an entity: its element type and the (x, y) of each of its
// geometry nodes, one pair after another in the type's local node order. Only
// the types firstType..lastType have geometry; creating one of another type,
// or with a coordinate count that does not fit the type, is a fatal assertion.
template <std::uint64_t firstType, std::uint64_t lastType>
class GeometryStorage
{
public:
    GeometryStorage(mrbase::grid::ElementType type, std::vector<double> coordinates)
        : type_(type), coordinates_(std::move(coordinates))
    {
        if (type < firstType || type > lastType || coordinates_.size() != 2 * mrbase::grid::numberOfNodesOf(type))
            reachedEndOfTypelist();
    }

    mrbase::grid::ElementType type() const { return type_; }
    // Node after node (x, y); 2 * numNodes() values.
    const double* coordinates() const { return coordinates_.data(); }
    std::uint64_t numNodes() const { return coordinates_.size() / 2; }
    Eigen::Vector2d node(std::uint64_t i) const { return {coordinates_[2 * i], coordinates_[2 * i + 1]}; }

private:
    mrbase::grid::ElementType type_;
    std::vector<double> coordinates_;
};

// The geometry of a line: Segment2, Segment3 or Segment4, nodes in the line's
// node order (end vertices first).
using LineGeometry = GeometryStorage<mrbase::grid::Segment2, mrbase::grid::Segment4>;

} // namespace vomra2::grid

#endif
