#include "ListMutation.h"

#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<std::size_t, std::size_t>;

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The position of the "}" that closes the list opened at open; npos when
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
    return std::string::npos;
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

} // namespace

bool ListMutation::apply(std::string& text, std::minstd_rand& random)
{
    std::vector<std::size_t> opens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{')
            opens.push_back(i);
    }
    if (opens.empty())
        return false;
    const std::size_t open = opens[random() % opens.size()];
    const std::size_t close = closing(text, open);
    if (close == std::string::npos)
        return false;
    const std::vector<Range> list = elements(text, open, close);
    if (list.empty()) {
        text.insert(open + 1, " 0");
        return true;
    }
    const Range element = list[random() % list.size()];
    switch (random() % 3) {
    case 0:
        text.erase(element.first, element.second - element.first);
        break;
    case 1:
        text.insert(element.second, " " + text.substr(element.first, element.second - element.first));
        break;
    default:
        text.replace(open, close - open + 1, "{ }");
    }
    return true;
}
