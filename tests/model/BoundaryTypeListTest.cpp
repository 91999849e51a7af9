/*
 * Checks that a ParameterList of BoundaryType values, flat or nested, is read from and written to
 * blank-separated text in braces, and that a bad element surfaces with the element's own error
 * text.
 */
#include "model/BoundaryType.h"
#include "paramformat/ParameterList.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using mrbase::io::cmdl::ParameterList;
using zeb::interface::BoundaryType;

namespace {

template <typename T>
ParameterList<T> readList(const std::string& text)
{
    ParameterList<T> list;
    std::istringstream in(text);
    list.read(in);
    return list;
}

template <typename T>
std::string writeList(const ParameterList<T>& list)
{
    std::ostringstream out;
    list.write(out);
    return out.str();
}

// Turns the outcome of a read into text: a read that does not throw gives "no error", which fails
// the comparison, and an exception of another type passes through to the test framework.
std::string errorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "no error";
}

TEST(ParameterList, SupportKindsStandAsTheirTokens)
{
    const std::string text = "{ MV V FREE BLOCKED CORNER }";
    const auto list = readList<BoundaryType>(text);
    EXPECT_EQ(list.values, (std::vector<BoundaryType>{BoundaryType::MV, BoundaryType::V, BoundaryType::FREE,
                                                      BoundaryType::BLOCKED, BoundaryType::CORNER}));
    EXPECT_EQ(writeList(list), text);
    EXPECT_EQ(writeList(ParameterList<ParameterList<BoundaryType>>(
                  std::vector<std::vector<BoundaryType>>{{BoundaryType::FREE, BoundaryType::MV}, {}})),
              "{ { FREE MV } { } }");
}

TEST(ParameterList, UnknownSupportKindThrowsItsOwnError)
{
    // Only blanks end a word, so V} is read as one unknown token; the last text ends before its
    // brace, and the next element finds no word.
    for (const char* text : {"{ MV V}", "{ MV mv }", "{ MV"}) {
        EXPECT_EQ(errorOf([&] { readList<BoundaryType>(text); }), "Unknown connector type") << text;
    }
    for (const char* text : {"{ { MV } { FREE", "{ { 1 } }"}) {
        EXPECT_EQ(errorOf([&] { readList<ParameterList<BoundaryType>>(text); }), "Unknown connector type") << text;
    }
}

} // namespace
