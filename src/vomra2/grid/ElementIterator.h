#ifndef QUARIX_VOMRA2_GRID_ELEMENTITERATOR_H
#define QUARIX_VOMRA2_GRID_ELEMENTITERATOR_H

#include "vomra2/grid/GridProxy.h"

#include <cstdint>

namespace vomra2::grid::proxy {

// Walks the elements of one grid proxy: a position (0..numElements, the
// latter being the end) and the proxy walked. Iterators of different proxies
// (told apart by address, not content) cannot be compared or assigned.
// Dereferencing gives the element at the position, which answers type(),
// nodesBegin() and nodesEnd().
class ElementIterator
{
public:
    ElementIterator(std::uint64_t index, const GridProxy* proxy);
    ElementIterator(const ElementIterator& other) = default;

    // Throws std::runtime_error "Interfaces do not match" for an iterator of
    // another proxy; the target keeps its position.
    ElementIterator& operator=(const ElementIterator& other);

    // Throw std::logic_error for iterators of different proxies.
    bool operator==(const ElementIterator& other) const;
    bool operator!=(const ElementIterator& other) const;

    ElementIterator& operator++();
    ElementIterator& operator+=(std::uint64_t n);
    // Positions apart; the proxies are not compared.
    std::int64_t operator-(const ElementIterator& other) const;

    const ElementIterator& operator*() const { return *this; }

    std::uint64_t index() const { return index_; }
    std::uint64_t type() const;
    const std::uint64_t* nodesBegin() const;
    const std::uint64_t* nodesEnd() const;

private:
    void requireSameProxy_(const ElementIterator& other) const;

    std::uint64_t index_;
    const GridProxy* proxy_;
};

ElementIterator begin(const GridProxy& proxy);
ElementIterator end(const GridProxy& proxy);

} // namespace vomra2::grid::proxy

#endif
