#ifndef QUARIX_CASES_LOADARRAY_H
#define QUARIX_CASES_LOADARRAY_H

#include "paramformat/ParameterList.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace zeb::interface {

// The element of a case's load array at index; an index outside the array
// throws std::out_of_range "invalid array<T, N> subscript" and touches nothing.
template <typename T, std::size_t N>
T& loadAt(std::array<T, N>& loads, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        throw std::out_of_range("invalid array<T, N> subscript");
    return loads[static_cast<std::size_t>(index)];
}

template <typename T, std::size_t N>
const T& loadAt(const std::array<T, N>& loads, int index)
{
    return loadAt(const_cast<std::array<T, N>&>(loads), index);
}

// The first N values of a load list read from a file; false, and loads
// unchanged, when the list is shorter.
template <std::size_t N>
bool copyLoads(const std::vector<double>& values, std::array<double, N>& loads)
{
    if (values.size() < N)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        loads[i] = values[i];
    return true;
}

// The loads of the three kinds (dead, live, design) from their lists read
// from a file; false, and loads unchanged, when a list is shorter.
template <std::size_t N>
bool copyLoads(const std::array<mrbase::io::cmdl::ParameterList<double>, 3>& lists,
    std::array<std::array<double, N>, 3>& loads)
{
    std::array<std::array<double, N>, 3> copied = loads;
    for (std::size_t kind = 0; kind < copied.size(); ++kind) {
        if (!copyLoads(lists[kind].values, copied[kind]))
            return false;
    }
    loads = copied;
    return true;
}

} // namespace zeb::interface

#endif
