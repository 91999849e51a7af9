#ifndef QUARIX_POSTPROC_ENTITY_H
#define QUARIX_POSTPROC_ENTITY_H

#include <cstdint>

namespace vtu {

// Where the samples of a data entry live: one per point of the file or one
// per cell. No other value is valid.
enum Entity : std::uint8_t { POINT_DATA = 0, CELL_DATA = 1 };

} // namespace vtu

#endif
