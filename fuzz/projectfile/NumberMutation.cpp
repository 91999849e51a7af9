/*
 * Moves one whole number of a text by one. wholeNumbers walks the lines, addNumbers splits each
 * line that does not start with "#" into words, and isWholeNumber decides which of them count;
 * they are kept as begin and end offsets into the text. apply picks one of these ranges and
 * replaces just its characters. The replacement can change the text's length, so offsets are
 * collected afresh on every call.
 */
#include "NumberMutation.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<std::size_t, std::size_t>;

bool isBlank(char c)
{
    // The cast keeps bytes above 127 from arriving as negative values, for which isspace is
    // undefined.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A whole number that an int holds: an optional minus sign and up to nine
// digits.
bool isWholeNumber(const std::string& text, Range word)
{
    // For "-12" at 4 to 7, digits is 5 and two digits remain; a lone "-" leaves none and is
    // refused.
    const std::size_t digits = text[word.first] == '-' ? word.first + 1 : word.first;
    return digits < word.second && word.second - digits <= 9
        && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(digits),
            text.begin() + static_cast<std::ptrdiff_t>(word.second), isDigit);
}

// The whole numbers among the words after the key of the line from begin
// to end.
void addNumbers(const std::string& text, std::size_t begin, std::size_t end, std::vector<Range>& numbers)
{
    std::size_t i = begin;
    while (i < end && !isBlank(text[i]))
        ++i;
    while (i < end) {
        if (isBlank(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < end && !isBlank(text[i]))
            ++i;
        if (isWholeNumber(text, {start, i}))
            numbers.emplace_back(start, i);
    }
}

std::vector<Range> wholeNumbers(const std::string& text)
{
    std::vector<Range> numbers;
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t feed = std::min(text.find('\n', line), text.size());
        if (text[line] != '#')
            addNumbers(text, line, feed, numbers);
        // On a last line without a line feed, feed is text.size(), so this step ends the loop.
        line = feed + 1;
    }
    return numbers;
}

} // namespace

bool NumberMutation::apply(std::string& text, std::minstd_rand& random)
{
    const std::vector<Range> numbers = wholeNumbers(text);
    if (numbers.empty())
        return false;
    const Range number = numbers[random() % numbers.size()];
    const long long value = std::stoll(text.substr(number.first, number.second - number.first));
    const long long changed = random() % 2 == 0 ? value + 1 : value - 1;
    // Leading zeros are lost: "007" becomes "8" or "6".
    text.replace(number.first, number.second - number.first, std::to_string(changed));
    return true;
}
