#ifndef QUARIX_SECTIONS_SECTIONTEXT_H
#define QUARIX_SECTIONS_SECTIONTEXT_H

#include "paramformat/ParameterList.h"
#include "paramformat/ParameterString.h"

#include <QString>
#include <QVersionNumber>

#include <cstddef>
#include <ostream>
#include <vector>

// Small conversions shared by the section writers and readers.
namespace zeb::interface {

// Writes "# " and "# " followed by title, each on a line of its own.
void writeSectionComment(std::ostream& os, const QString& title);

// The most bytes a free text of the user (a project's name or remark) takes
// when read: a text field takes 32,767 characters (UTF-16 code units), no
// field of the program sets another limit, and each code unit takes at most
// three bytes of UTF-8.
constexpr std::size_t freeTextLength = 3 * 32767;

// text as a quoted value in UTF-8. A quoted value has no escapes, so line
// breaks become blanks and double quotes single quotes: the saved text then
// reads back as one value, whatever the user typed.
mrbase::io::cmdl::ParameterString quotedText(const QString& text);

// The text of a quoted value read from a file.
QString textOf(const mrbase::io::cmdl::ParameterString& value);

// Files written by version 1.1.0 or earlier hold no calculation parameters,
// and their results are not taken over.
bool isLegacyFileVersion(const QVersionNumber& fileVersion);

// The elements of a list of lists, one vector per inner list.
template <typename T>
std::vector<std::vector<T>> nestedValues(
    const mrbase::io::cmdl::ParameterList<mrbase::io::cmdl::ParameterList<T>>& lists)
{
    std::vector<std::vector<T>> values;
    values.reserve(lists.values.size());
    for (const auto& inner : lists.values)
        values.push_back(inner.values);
    return values;
}

// Bounds lists of lists as a container of `boundaries` boundaries reads
// them: at most one inner list per boundary, at most maxPerBoundary elements
// in each. A container without boundaries, which no page sized, takes as
// many inner lists as any list.
template <typename... Lists>
void boundPerBoundary(std::size_t boundaries, std::size_t maxPerBoundary, Lists&... lists)
{
    const std::size_t outer
        = boundaries > 0 ? boundaries : mrbase::io::cmdl::ParameterList<int>::defaultMaxElements;
    (lists.bound(outer, maxPerBoundary), ...);
}

// True when every list of lists has as many inner lists as the first, and
// the inner lists of each position have equal lengths.
template <typename First, typename... Rest>
bool haveSameShape(const std::vector<std::vector<First>>& first, const std::vector<std::vector<Rest>>&... rest)
{
    if (((rest.size() != first.size()) || ...))
        return false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (((rest[i].size() != first[i].size()) || ...))
            return false;
    }
    return true;
}

} // namespace zeb::interface

#endif
