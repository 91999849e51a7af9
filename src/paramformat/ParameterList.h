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

template <typename T>
class ParameterList;

namespace detail_ {

template <typename T>
constexpr bool isParameterList = false;
template <typename T>
constexpr bool isParameterList<ParameterList<T>> = true;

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
    // Most elements a list takes when read, unless its reader bounds it;
    // every nested list counts its own.
    static constexpr std::size_t defaultMaxElements = 10000;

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
    // included) and when the list holds more elements than its bound; the
    // elements read before the failure stay in values.
    std::istream& read(std::istream& is);

    // Writes the list on the current line.
    void write(std::ostream& os) const;

    // Bounds what read takes: at most maxElements elements and, in a list of
    // lists, at most maxInnerElements in each inner list, so that a damaged
    // file is refused before it fills the memory. A copy keeps the bounds,
    // and so does every read.
    void bound(std::size_t maxElements)
    {
        m_maxElements = maxElements;
    }
    template <typename U = T, typename = std::enable_if_t<detail_::isParameterList<U>>>
    void bound(std::size_t maxElements, std::size_t maxInnerElements)
    {
        m_maxElements = maxElements;
        m_maxInnerElements = maxInnerElements;
    }
    std::size_t maxElements() const { return m_maxElements; }
    std::size_t maxInnerElements() const { return m_maxInnerElements; }

    std::vector<T> values;

private:
    std::size_t m_maxElements = defaultMaxElements;
    std::size_t m_maxInnerElements = defaultMaxElements;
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
        if constexpr (detail_::isParameterList<T>)
            element.bound(m_maxInnerElements);
        detail_::ValueRule<T>::read(skipComments(is), element);
        if (is.fail()) {
            detail_::throwTypeMismatch(detail_::ValueRule<T>::name);
        }
        values.push_back(std::move(element));
        is >> std::ws;
        if (values.size() > m_maxElements) {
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
