/*
 * Hands out numbers for element stiffness matrices, computing a matrix when no earlier element had
 * the same bit-exact key. Without sharing, the key and the map are bypassed and each call appends
 * a matrix.
 */
#include "femlib/ElementMatrices.h"

#include "femlib/ElementStiffness.h"

#include <cstring>

namespace vomra2mr::karvel::plate {
namespace {

void appendBits(std::vector<std::uint64_t>& key, const double* values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t bits = 0;
        // Copying the bits makes the comparison exact: 0.0 and -0.0 give different keys, and a NaN
        // cannot upset the map's ordering.
        std::memcpy(&bits, values + i, sizeof bits);
        key.push_back(bits);
    }
}

} // namespace

ElementMatrices::ElementMatrices(const Material& material, bool share) : material_(material), share_(share)
{
}

std::size_t ElementMatrices::find(mrbase::grid::ElementType type, const double* coordinates)
{
    if (!share_) {
        matrices_.push_back(elementStiffness(material_, type, coordinates));
        return matrices_.size() - 1;
    }
    const std::vector<double> relative = relativeCoordinates(type, coordinates);
    const Eigen::VectorXd thicknesses = pointThicknesses(material_, type, coordinates);
    std::vector<std::uint64_t> key{static_cast<std::uint64_t>(type)};
    appendBits(key, relative.data(), relative.size());
    appendBits(key, thicknesses.data(), static_cast<std::size_t>(thicknesses.size()));
    // The number is entered before its matrix exists. If the computation throws, the entry must
    // go, or a later equal element would be given a number with no matrix or another element's.
    const auto [place, added] = numbers_.try_emplace(std::move(key), matrices_.size());
    if (added) {
        try {
            matrices_.push_back(elementStiffness(material_, type, coordinates));
        } catch (...) {
            numbers_.erase(place);
            throw;
        }
    }
    return place->second;
}

} // namespace vomra2mr::karvel::plate
