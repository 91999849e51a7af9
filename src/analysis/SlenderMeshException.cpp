/*
 * Words the error for a mesh whose shortest interval is too small beside the mesh size, taking the
 * limit from shortestAllowed().
 */
#include "analysis/SlenderMeshException.h"

#include <sstream>
#include <string>

namespace zeb::fem {
namespace {

std::string message(double shortestInterval, double meshSize)
{
    std::ostringstream text;
    // Metres are shown as millimetres: 0.005 beside 0.1 reads 5 mm, 100 mm and 20 times.
    text << "Plate system solution failed: an interval of " << shortestInterval * 1000.0
         << " mm beside the mesh size of " << meshSize * 1000.0 << " mm makes elements "
         << meshSize / shortestInterval << " times as long as wide, too slender to be solved; no interval may be "
         << "shorter than " << SlenderMeshException::shortestAllowed(meshSize) * 1000.0 << " mm";
    return text.str();
}

} // namespace

SlenderMeshException::SlenderMeshException(double shortestInterval, double meshSize)
    : std::runtime_error(message(shortestInterval, meshSize))
{
}

} // namespace zeb::fem
