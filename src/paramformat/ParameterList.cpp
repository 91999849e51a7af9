/*
 * Holds the parts of the list format that need no template: the exceptions thrown by the templated
 * read, and the conversion of a text table into nested lists.
 */
#include "paramformat/ParameterList.h"

#include <stdexcept>
#include <string>

namespace mrbase::io::cmdl {

namespace detail_ {

void throwMissingBeginSymbol()
{
    throw std::runtime_error("Expect the begin symbol here");
}

void throwTypeMismatch(const char* typeName)
{
    throw std::runtime_error(
        std::string("mrbase::io::cmdl::ParameterList::read: Possible type mismatch. Expexcted type '")
        + typeName + "'.");
}

void throwTooManyElements()
{
    throw std::runtime_error("Reached limit of tokens for ParameterList");
}

} // namespace detail_

ParameterList<ParameterList<ParameterString>> toParameterStringLists(
    const std::vector<std::vector<std::string>>& texts)
{
    ParameterList<ParameterList<ParameterString>> lists;
    lists.values.reserve(texts.size());
    // Rows and texts keep their order, and an empty row still gives an empty inner list. Bounds
    // are not checked here; they limit reading alone.
    for (const auto& row : texts) {
        auto& inner = lists.values.emplace_back();
        for (const auto& text : row) {
            inner.values.emplace_back(text);
        }
    }
    return lists;
}

} // namespace mrbase::io::cmdl
