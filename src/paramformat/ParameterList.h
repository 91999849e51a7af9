#ifndef QUARIX_PARAMFORMAT_PARAMETERLIST_H
#define QUARIX_PARAMFORMAT_PARAMETERLIST_H

#include "paramformat/SkipComments.h"
#include "paramformat/ValueRule.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <type_traits>
#include <vector>

namespace mrbase::io::cmdl {

namespace detail_ {

[[noreturn]] void throwMissingBeginSymbol();
[[noreturn]] void throwTypeMismatch(const char* typeName);
[[noreturn]] void throwTooManyElements();

} // namespace detail_

// A list value: the elements between "{" and "}", each followed by a blank
// when written, for example "{ 1 2 }", "{ }" or "{ { 1 2 } { } }". Element
// types are those with a value rule, lists of them included.
template <typename T>
class ParameterList
{
public:
    static constexpr char beginSymbol = '{';
    static constexpr char endSymbol = detail_::listEndSymbol;
    // Most elements one list takes when read; every nested list counts its own.
    static constexpr std::size_t maxElements = 10000;

    ParameterList() = default;

    explicit ParameterList(const std::vector<T>& elements)
        : values(elements)
    {
    }

    // One inner list per inner vector, in order.
    template <typename U, typename = std::enable_if_t<std::is_same_v<T, ParameterList<U>>>>
    explicit ParameterList(const std::vector<std::vector<U>>& nested)
    {
        values.reserve(nested.size());
        for (const auto& inner : nested) {
            values.emplace_back(inner);
        }
    }

    // Replaces the elements by the list read from the stream. Throws
    // std::runtime_error when the list does not start with the begin symbol,
    // when an element cannot be read (the input ending inside the list
    // included) and when the list holds more than maxElements elements; the
    // elements read before the failure stay in values.
    std::istream& read(std::istream& is);

    // Writes the list on the current line.
    void write(std::ostream& os) const;

    std::vector<T> values;
};

// The texts of a table as a list of lists of quoted strings.
ParameterList<ParameterList<ParameterString>> toParameterStringLists(
    const std::vector<std::vector<std::string>>& texts);

namespace detail_ {

template <typename T>
struct ValueRule<ParameterList<T>>
{
    static constexpr const char* name = "mrbase::io::cmdl::ParameterList";
    static void read(std::istream& is, ParameterList<T>& list) { list.read(is); }
    static void write(std::ostream& os, const ParameterList<T>& list) { list.write(os); }
};

} // namespace detail_

template <typename T>
std::istream& ParameterList<T>::read(std::istream& is)
{
    values.clear();
    char c = 0;
    if (!(is >> std::ws).get(c) || c != beginSymbol) {
        detail_::throwMissingBeginSymbol();
    }
    is >> std::ws;
    while (is.peek() != endSymbol) {
        T element{};
        detail_::ValueRule<T>::read(skipComments(is), element);
        if (is.fail()) {
            detail_::throwTypeMismatch(detail_::ValueRule<T>::name);
        }
        values.push_back(std::move(element));
        is >> std::ws;
        if (values.size() > maxElements) {
            detail_::throwTooManyElements();
        }
    }
    is.get();
    return is;
}

template <typename T>
void ParameterList<T>::write(std::ostream& os) const
{
    os << beginSymbol << ' ';
    for (const T& element : values) {
        detail_::ValueRule<T>::write(os, element);
        os << ' ';
    }
    os << endSymbol;
}

} // namespace mrbase::io::cmdl

#endif
