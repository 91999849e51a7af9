#ifndef QUARIX_PARAMFORMAT_VALUERULE_H
#define QUARIX_PARAMFORMAT_VALUERULE_H

#include "paramformat/ParameterString.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

namespace mrbase::io::cmdl::detail_ {

// How a value of type T stands in the text: how it is read, how it is written
// and the type name that a list's type-mismatch message gives. Only the types
// that sections bind have a rule, so binding any other type does not compile.
template <typename T>
struct ValueRule;

// The stream's own extraction and insertion.
template <typename T>
struct StreamRule
{
    static void read(std::istream& is, T& value) { is >> value; }
    static void write(std::ostream& os, const T& value) { os << value; }
};

template <>
struct ValueRule<int> : StreamRule<int>
{
    static constexpr const char* name = "int";
};

template <>
struct ValueRule<unsigned int> : StreamRule<unsigned int>
{
    static constexpr const char* name = "unsigned int";
};

template <>
struct ValueRule<long long> : StreamRule<long long>
{
    static constexpr const char* name = "long long";
};

// Read as a number, so only 0 and 1 are truth values; always written as 0 or 1,
// whatever the caller's stream flags say.
template <>
struct ValueRule<bool>
{
    static constexpr const char* name = "bool";
    static void read(std::istream& is, bool& value) { is >> value; }
    static void write(std::ostream& os, bool value) { os << (value ? '1' : '0'); }
};

// Read by the stream. Written in the general format with the fewest
// significant digits, at least six, that read back to the same double, so a
// save keeps every digit, and a value that six digits hold stands as it
// always has; the stream's own precision does not count.
template <>
struct ValueRule<double>
{
    static constexpr const char* name = "double";
    static void read(std::istream& is, double& value) { is >> value; }
    static void write(std::ostream& os, double value)
    {
        char text[32];
        char* end = text;
        for (int digits = 6; digits <= 17; ++digits) {
            end = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, digits).ptr;
            double back = 0.0;
            std::from_chars(text, end, back);
            if (back == value)
                break;
        }
        os << std::string_view(text, static_cast<std::size_t>(end - text));
    }
};

// One whitespace-delimited token.
template <>
struct ValueRule<std::string> : StreamRule<std::string>
{
    static constexpr const char* name = "std::string";
};

template <>
struct ValueRule<ParameterString>
{
    static constexpr const char* name = "mrbase::io::cmdl::ParameterString";
    static void read(std::istream& is, ParameterString& value) { value.read(is); }
    static void write(std::ostream& os, const ParameterString& value) { value.write(os); }
};

} // namespace mrbase::io::cmdl::detail_

#endif
