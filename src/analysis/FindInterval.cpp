/*
 * Maps a position to its interval by binary search, which needs ascending ends.
 */
#include "analysis/FindInterval.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace zeb::fem {

unsigned int findInterval(const std::vector<std::vector<double>>& intervalEnds, double x, unsigned int b)
{
    const std::vector<double>& ends = intervalEnds[b];
    // Ends {1, 2.5, 2.5, 4}: 2.5 gives interval 1, the first of the equal ends, and 2.6 gives 3.
    const auto found = std::lower_bound(ends.begin(), ends.end(), x);
    if (found == ends.end()) {
        char text[512];
        std::snprintf(text, sizeof text, "%f", x);
        throw std::runtime_error("Failed to find x =" + std::string(text) + " at boundary " + std::to_string(b));
    }
    return static_cast<unsigned int>(found - ends.begin());
}

} // namespace zeb::fem
