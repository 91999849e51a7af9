#ifndef QUARIX_PARAMFORMAT_VALUERULE_H
#define QUARIX_PARAMFORMAT_VALUERULE_H

#include "paramformat/ParameterString.h"

#include <istream>
#include <ostream>
#include <string>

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

// General format with the stream's precision.
template <>
struct ValueRule<double> : StreamRule<double>
{
    static constexpr const char* name = "double";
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
