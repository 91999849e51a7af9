/*
 * Provides a non-template entry point for the physicalGradients case of nine functions at nine
 * points.
 */
#include "femlib/PhysicalGradients.h"

namespace vomra2::fe {

GradientTable<9, 9> physicalGradientsQuad9(const grid::JacobianBlock<9>& jacobians,
                                           const GradientTable<9, 9>& reference)
{
    return physicalGradients<9, 9>(jacobians, reference);
}

} // namespace vomra2::fe
