/*
 * Builds connectors of other vendors and sorts them lexicographically: a later field, thickness
 * last, decides only where all the earlier ones are equal.
 */
#include "design/ForeignConnector.h"

#include <tuple>

namespace zeb::interface {

ForeignConnector::ForeignConnector(const QString& vendor, const QString& type, const QString& version)
    : Connector(vendor, type, version)
{
}

bool ForeignConnector::operator<(const ForeignConnector& other) const
{
    return std::make_tuple(info(VENDOR), info(TYPE), info(VERSION), dimension(THICKNESS))
        < std::make_tuple(other.info(VENDOR), other.info(TYPE), other.info(VERSION), other.dimension(THICKNESS));
}

} // namespace zeb::interface
