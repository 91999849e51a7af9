#ifndef QUARIX_PARAMFORMAT_VALUERULE_H
#define QUARIX_PARAMFORMAT_VALUERULE_H

#include "paramformat/ParameterString.h"
#include "paramformat/Token.h"

#include <charconv>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace mrbase::io::cmdl::detail_ {

// Reads a number from a token of at most maxNumberLength characters and
// fails the stream unless the number was the whole token, so that "12abc",
// "1,5" or "0x10" never read as 12, 1 or 0. The token is read by the
// stream's own extraction in the classic locale. An unsigned type takes no
// minus sign, which extraction would wrap around.
template <typename T>
void readNumber(std::istream& is, T& value)
{
    thread_local std::string token;
    readToken(is, maxNumberLength, true, token);
    if (is.fail())
        return;
    if constexpr (std::is_unsigned_v<T>) {
        if (token.front() == '-') {
            is.setstate(std::ios_base::failbit);
            return;
        }
    }
    thread_local std::istringstream number = [] {
        std::istringstream stream;
        stream.imbue(std::locale::classic());
        return stream;
    }();
    number.clear();
    number.str(token);
    T read{};
    if (number >> read && number.peek() == std::istream::traits_type::eof())
        value = read;
    else
        is.setstate(std::ios_base::failbit);
}

// How a value of type T stands in the text: how it is read, how it is written
// and the type name that a list's type-mismatch message gives. Only the types
// that sections bind have a rule, so binding any other type does not compile.
template <typename T>
struct ValueRule;

// The stream's own extraction and insertion, for the types read as one
// whitespace-delimited token.
template <typename T>
struct StreamRule
{
    static void read(std::istream& is, T& value) { is >> value; }
    static void write(std::ostream& os, const T& value) { os << value; }
};

// A whole number token read, the stream's own insertion.
template <typename T>
struct NumberRule
{
    static void read(std::istream& is, T& value) { readNumber(is, value); }
    static void write(std::ostream& os, const T& value) { os << value; }
};

template <>
struct ValueRule<int> : NumberRule<int>
{
    static constexpr const char* name = "int";
};

template <>
struct ValueRule<unsigned int> : NumberRule<unsigned int>
{
    static constexpr const char* name = "unsigned int";
};

template <>
struct ValueRule<long long> : NumberRule<long long>
{
    static constexpr const char* name = "long long";
};

// Read as a number, so only 0 and 1 are truth values; always written as 0 or 1,
// whatever the caller's stream flags say.
template <>
struct ValueRule<bool>
{
    static constexpr const char* name = "bool";
    static void read(std::istream& is, bool& value) { readNumber(is, value); }
    static void write(std::ostream& os, bool value) { os << (value ? '1' : '0'); }
};

// Read as a whole token by the stream. Written in the general format with the fewest
// significant digits, at least six, that read back to the same double, so a
// save keeps every digit, and a value that six digits hold stands as it
// always has; the stream's own precision does not count.
template <>
struct ValueRule<double>
{
    static constexpr const char* name = "double";
    static void read(std::istream& is, double& value) { readNumber(is, value); }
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

// One whitespace-delimited token of at most maxWordLength characters.
template <>
struct ValueRule<std::string>
{
    static constexpr const char* name = "std::string";
    static void read(std::istream& is, std::string& value)
    {
        std::string word;
        readToken(is, maxWordLength, false, word);
        if (!is.fail())
            value = std::move(word);
    }
    static void write(std::ostream& os, const std::string& value) { os << value; }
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
