/*
 * Builds the distinct edges of a two-dimensional mesh from its element list. create checks the
 * proxy, appends one record per element side and then merges the records, because a side shared by
 * two elements is appended once from each. Merging compares sorted copies of the records, so the
 * direction in which an element runs along the edge does not matter, while the stored record keeps
 * its own direction.
 */
#include "vomra2/grid/Connectivity.h"

#include "vomra2/grid/ElementType.h"
#include "vomra2/grid/GeometryElement.h"
#include "vomra2/grid/ReferenceElementTopology.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <sstream>
#include <stdexcept>

namespace vomra2::grid {

namespace {

using Record = Connectivity::Record;

// Stops at the first empty slot, so records must be filled from the front without gaps; a full
// record yields its whole length.
std::size_t filledSlots(const Record& record)
{
    return static_cast<std::size_t>(std::find(record.begin(), record.end(), Connectivity::emptySlot) - record.begin());
}

// Sorts the first n slots of a copy. When a record has fewer than n nodes, its empty slots move to
// the front: (7, 3, -1, -1) with n = 3 becomes (-1, 3, 7, -1), still the same key for the same
// nodes.
Record sortedKey(const Record& record, std::size_t n)
{
    Record key = record;
    const std::size_t count = std::min(n, key.size());
    std::sort(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(count));
    return key;
}

// Edges per element of the widest shape present; rejects every shape the
// records cannot describe.
std::size_t edgesPerElement(const proxy::GridProxy& proxy)
{
    std::size_t widest = 0;
    for (std::uint64_t k = 0; k < proxy.numElements; ++k) {
        const auto shape = GeometryElement::refElType(proxy::elementType(k, proxy));
        if (shape != mrbase::grid::TRIA && shape != mrbase::grid::QUAD) {
            std::ostringstream message;
            message << "Connectivity::create: Element " << k << " of type "
                    << static_cast<mrbase::grid::ElementType>(proxy::elementType(k, proxy))
                    << " is neither a triangle nor a quadrilateral!";
            throw std::runtime_error(message.str());
        }
        widest = std::max(widest, static_cast<std::size_t>(mrbase::grid::subEntityCount(shape, 1)));
    }
    return widest;
}

} // namespace

Connectivity Connectivity::create(const proxy::GridProxy& proxy)
{
    if (proxy.dim != 2)
        throw std::runtime_error("Connectivity::create: Dimensions do not fit!");
    if (proxy::isEmpty(proxy))
        throw std::runtime_error("Connectivity::create: gridData contains no information!");
    Connectivity connectivity;
    // The product is an upper bound: two triangles and one quadrilateral reserve 12 records and
    // append 10. Computing it also rejects unsupported shapes before any record is built.
    connectivity.entities_.reserve(proxy.numElements * edgesPerElement(proxy));
    const std::uint64_t order = proxy::approxOrder(proxy);
    for (std::uint64_t k = 0; k < proxy.numElements; ++k)
        connectivity.appendEdges_(proxy, k, order);
    connectivity.removeDuplicates_();
    return connectivity;
}

void Connectivity::appendEdges_(const proxy::GridProxy& proxy, std::uint64_t k, std::uint64_t order)
{
    const std::uint64_t type = proxy::elementType(k, proxy);
    const auto shape = mrbase::grid::referenceElementTypeOf(type);
    const proxy::NodeRange nodes = proxy::nodeRange(k, proxy);
    for (std::int32_t i = 0; i < mrbase::grid::subEntityCount(shape, 1); ++i) {
        Record record;
        record.fill(emptySlot);
        std::size_t slot = 0;
        // The two vertices take the first slots, ahead of the inner nodes; nodes turns
        // element-local numbers into grid node numbers.
        for (std::int32_t local : ReferenceElementTopology::subEntity(shape, 1, static_cast<std::uint32_t>(i)))
            record[slot++] = static_cast<std::int64_t>(nodes[static_cast<std::uint64_t>(local)]);
        if (order > 1) {
            // Entries offsets[i] up to, but not including, offsets[i + 1] of inner are the local
            // numbers of the nodes inside edge i.
            const auto& inner = GeometryElement::nodesOnEntity(type, static_cast<std::int32_t>(order));
            const auto& offsets = GeometryElement::entityOffsets(type, static_cast<std::int32_t>(order));
            for (std::int32_t j = offsets[i]; j < offsets[i + 1]; ++j)
                record[slot++] = static_cast<std::int64_t>(nodes[static_cast<std::uint64_t>(inner[j])]);
        }
        entities_.push_back(record);
    }
}

void Connectivity::removeDuplicates_()
{
    // One n for all keys, the longest filled length, keeps the keys comparable with each other.
    std::size_t n = 0;
    for (const Record& record : entities_)
        n = std::max(n, filledSlots(record));
    // Each record's key is sorted once, not once per comparison.
    std::vector<Record> keys;
    keys.reserve(entities_.size());
    for (const Record& record : entities_)
        keys.push_back(sortedKey(record, n));
    std::vector<std::size_t> order(entities_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stability keeps creation order among equal keys. If element 0 gives (5, 2) and element 1
    // gives (2, 5), both have key (2, 5) and (5, 2) stays in front, so it is the one kept below.
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    std::vector<Record> unique;
    // Equal keys are adjacent after the sort, so comparing with the predecessor finds every
    // duplicate.
    for (std::size_t k = 0; k < order.size(); ++k)
        if (k == 0 || keys[order[k]] != keys[order[k - 1]])
            unique.push_back(entities_[order[k]]);
    entities_ = std::move(unique);
}

} // namespace vomra2::grid
