#ifndef QUARIX_POSTPROC_PATCHVERTEXINFO_H
#define QUARIX_POSTPROC_PATCHVERTEXINFO_H

#include <cstdint>
#include <vector>

namespace vomra2mr::karvel::plate {

// How the smoothing finds the value of one vertex.
enum PatchVertexType : std::int32_t {
    // On no boundary edge: its own quadratic fit (6 coefficients).
    INTERIOR = 0,
    // A boundary vertex that reaches interior vertices: the mean of their fits, evaluated at
    // this vertex.
    BORROWING = 1,
    // A boundary vertex that reaches none: its own linear fit (3 coefficients).
    LINEAR = 2
};

struct PatchVertexInfo
{
    PatchVertexType type = INTERIOR;
    // The interior vertices whose fits a BORROWING vertex uses, in the order they were found;
    // a vertex found twice is listed twice. Empty for INTERIOR and LINEAR.
    std::vector<std::int32_t> neighbours;
};

} // namespace vomra2mr::karvel::plate

#endif
