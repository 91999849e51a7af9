#ifndef QUARIX_VOMRA2_GRID_SPAN_H
#define QUARIX_VOMRA2_GRID_SPAN_H

#include <cstddef>
#include <type_traits>

namespace vomra2::grid {

// A view of consecutive entries owned elsewhere (T may be const): an element's
// node list, a node's coordinates, a row of a dof table.
template <class T>
class Span
{
public:
    Span() = default;
    Span(T* begin, T* end) : begin_(begin), end_(end) {}
    // A writable span reads as a read-only one.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U (*)[], T (*)[]>>>
    Span(const Span<U>& other) : begin_(other.begin()), end_(other.end())
    {
    }

    T* begin() const { return begin_; }
    T* end() const { return end_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    T& operator[](std::size_t j) const { return begin_[j]; }

private:
    T* begin_ = nullptr;
    T* end_ = nullptr;
};

} // namespace vomra2::grid

#endif
