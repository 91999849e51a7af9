#include "ListMutation.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<std::size_t, std::size_t>;
using Path = std::vector<std::size_t>;

constexpr std::size_t none = std::string::npos;

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The position of the "}" that closes the list opened at open; none when
// the text ends first.
std::size_t closing(const std::string& text, std::size_t open)
{
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i;
    }
    return none;
}

// The elements of the list between open and close, each from its first
// character to the one after its last.
std::vector<Range> elements(const std::string& text, std::size_t open, std::size_t close)
{
    std::vector<Range> found;
    std::size_t i = open + 1;
    while (i < close) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        if (text[i] == '{') {
            i = closing(text, i) + 1;
        } else {
            while (i < close && !isBlank(text[i]) && text[i] != '{')
                ++i;
        }
        found.emplace_back(start, i);
    }
    return found;
}

// The elements of the closed list opened at open; nothing when it is not closed.
std::optional<std::vector<Range>> elementsOf(const std::string& text, std::size_t open)
{
    const std::size_t close = closing(text, open);
    if (close == none)
        return std::nullopt;
    return elements(text, open, close);
}

// The first three change a list that holds elements, the last an empty one.
enum class Change { Drop, Copy, Empty, Fill };

// One change of a list: its element of that index is dropped or copied, the
// list is emptied, or an empty list gains a 0.
struct Edit
{
    Change change;
    std::size_t element;
};

// Makes edit on the list opened at open; false, with text unchanged, when
// the list is not closed, lacks the element or is not empty to be filled.
bool changeList(std::string& text, std::size_t open, Edit edit)
{
    const std::optional<std::vector<Range>> list = elementsOf(text, open);
    if (!list)
        return false;
    if (edit.change == Change::Empty) {
        text.replace(open, closing(text, open) - open + 1, "{ }");
        return true;
    }
    if (edit.change == Change::Fill) {
        if (!list->empty())
            return false;
        text.insert(open + 1, " 0");
        return true;
    }
    if (edit.element >= list->size())
        return false;
    const Range element = (*list)[edit.element];
    if (edit.change == Change::Drop)
        text.erase(element.first, element.second - element.first);
    else
        text.insert(element.second, " " + text.substr(element.first, element.second - element.first));
    return true;
}

// The lists of a project file nest at most this deep: a list per boundary
// of a value per interval.
constexpr std::size_t deepest = 2;

// The indices of the elements that lead from the list opened at outer down
// to the one opened at inner, outermost first; nothing when inner does not
// stand in outer or stands deeper than a project file's lists nest.
std::optional<Path> pathBetween(const std::string& text, std::size_t outer, std::size_t inner)
{
    Path path;
    for (std::size_t at = outer; at != inner;) {
        if (path.size() == deepest)
            return std::nullopt;
        const std::optional<std::vector<Range>> list = elementsOf(text, at);
        if (!list)
            return std::nullopt;
        const auto holds = [inner](const Range& element) { return element.first <= inner && inner < element.second; };
        const auto element = std::find_if(list->begin(), list->end(), holds);
        if (element == list->end())
            return std::nullopt;
        path.push_back(static_cast<std::size_t>(element - list->begin()));
        at = element->first;
    }
    return path;
}

// The list reached from the list opened at outer along path; none when
// there is no list at that place.
std::size_t follow(const std::string& text, std::size_t outer, const Path& path)
{
    std::size_t at = outer;
    for (const std::size_t index : path) {
        const std::optional<std::vector<Range>> list = elementsOf(text, at);
        if (!list || index >= list->size() || text[(*list)[index].first] != '{')
            return none;
        at = (*list)[index].first;
    }
    return at;
}

// The first "{" of the line that holds position: the value of its key.
std::size_t valueOnLine(const std::string& text, std::size_t position)
{
    const std::size_t feed = text.rfind('\n', position);
    return text.find('{', feed == none ? 0 : feed + 1);
}

// The value lists of the keys of the section that holds position, in the
// order of the text: the first "{" of every line between the comment lines
// before and after it, unless it stands in the value of a line before. The
// lists found do not overlap, so that finding them takes one pass.
std::vector<std::size_t> sectionValues(const std::string& text, std::size_t position)
{
    const std::size_t before = text.rfind("\n#", position);
    const std::size_t after = text.find("\n#", position);
    const std::size_t end = after == none ? text.size() : after;
    std::vector<std::size_t> values;
    std::size_t line = before == none ? 0 : before + 1;
    while (line < end) {
        const std::size_t feed = std::min(text.find('\n', line), end);
        const auto open = std::find(text.begin() + std::ptrdiff_t(line), text.begin() + std::ptrdiff_t(feed), '{');
        std::size_t next = feed + 1;
        if (text[line] != '#' && open != text.begin() + std::ptrdiff_t(feed)) {
            const auto value = static_cast<std::size_t>(open - text.begin());
            const std::size_t close = closing(text, value);
            if (close == none)
                break;
            values.push_back(value);
            const std::size_t rest = text.find('\n', close);
            next = rest == none ? end : rest + 1;
        }
        line = next;
    }
    return values;
}

// Makes edit on the list opened at open and on the list at the same place
// in the value of every key of its section.
bool changeSection(std::string& text, std::size_t open, Edit edit)
{
    const std::optional<Path> path = pathBetween(text, valueOnLine(text, open), open);
    if (!path)
        return changeList(text, open, edit);
    std::vector<std::size_t> lists;
    for (const std::size_t value : sectionValues(text, open)) {
        const std::size_t list = follow(text, value, *path);
        if (list != none)
            lists.push_back(list);
    }
    // From the end of the text, so that each change leaves the places of the
    // lists before it as they were.
    std::sort(lists.rbegin(), lists.rend());
    lists.erase(std::unique(lists.begin(), lists.end()), lists.end());
    bool changed = false;
    for (const std::size_t list : lists)
        changed = changeList(text, list, edit) || changed;
    return changed;
}

} // namespace

bool ListMutation::apply(std::string& text, std::minstd_rand& random)
{
    std::vector<std::size_t> opens;
    std::vector<std::size_t> values;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{')
            continue;
        opens.push_back(i);
        const std::size_t feed = text.rfind('\n', i);
        const std::size_t line = feed == none ? 0 : feed + 1;
        if (text[line] != '#' && valueOnLine(text, i) == i)
            values.push_back(i);
    }
    if (opens.empty())
        return false;
    // Half the picks take a key's whole value, whose elements are the
    // boundaries where it is a list of lists, however many inner lists the
    // text holds.
    const std::vector<std::size_t>& from = !values.empty() && random() % 2 == 0 ? values : opens;
    const std::size_t open = from[random() % from.size()];
    const std::optional<std::vector<Range>> list = elementsOf(text, open);
    if (!list)
        return false;
    const Edit edit = list->empty() ? Edit{Change::Fill, 0}
                                    : Edit{static_cast<Change>(random() % 3), random() % list->size()};
    if (random() % 2 == 0)
        return changeList(text, open, edit);
    return changeSection(text, open, edit);
}
