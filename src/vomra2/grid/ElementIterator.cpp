/*
 * Steps through a grid proxy's flat arrays by position and reads an element's type and nodes from
 * them on demand. Both comparisons go through one proxy check, while advancing and distance are
 * plain arithmetic on the position.
 */
#include "vomra2/grid/ElementIterator.h"

#include "vomra2/grid/ElementType.h"

#include <stdexcept>

namespace vomra2::grid::proxy {

ElementIterator::ElementIterator(std::uint64_t index, const GridProxy* proxy) : index_(index), proxy_(proxy) {}

ElementIterator& ElementIterator::operator=(const ElementIterator& other)
{
    if (proxy_ != other.proxy_)
        throw std::runtime_error("Interfaces do not match");
    index_ = other.index_;
    return *this;
}

bool ElementIterator::operator==(const ElementIterator& other) const
{
    requireSameProxy_(other);
    return index_ == other.index_;
}

bool ElementIterator::operator!=(const ElementIterator& other) const
{
    return !(*this == other);
}

ElementIterator& ElementIterator::operator++()
{
    ++index_;
    return *this;
}

ElementIterator& ElementIterator::operator+=(std::uint64_t n)
{
    index_ += n;
    return *this;
}

std::int64_t ElementIterator::operator-(const ElementIterator& other) const
{
    // The unsigned difference wraps when the other iterator is ahead, and the cast turns it
    // negative: positions 2 and 5 give -3.
    return static_cast<std::int64_t>(index_ - other.index_);
}

std::uint64_t ElementIterator::type() const
{
    // The end position has no entry, so type() and the node range need a position below
    // numElements.
    return proxy_->types[index_];
}

const std::uint64_t* ElementIterator::nodesBegin() const
{
    return proxy_->connectivity + proxy_->offsets[index_];
}

const std::uint64_t* ElementIterator::nodesEnd() const
{
    // The length follows from the type, not from the next offset: a Tria6 ends six entries after
    // its first node. An unknown type throws.
    return nodesBegin() + mrbase::grid::numberOfNodesOf(type());
}

void ElementIterator::requireSameProxy_(const ElementIterator& other) const
{
    if (proxy_ != other.proxy_)
        throw std::logic_error("Invalid comparison of iterators holding different grid proxies.");
}

ElementIterator begin(const GridProxy& proxy)
{
    return {0, &proxy};
}

ElementIterator end(const GridProxy& proxy)
{
    return {proxy.numElements, &proxy};
}

} // namespace vomra2::grid::proxy
