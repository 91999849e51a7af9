/*
 * Reduces a shear force and moment to magnitudes and derives from them the force one rib resists.
 */
#include "design/RibCheckLoad.h"

#include "design/ConnectorChoice.h"

#include <algorithm>
#include <cmath>

namespace zeb::interface {

RibCheckLoad::RibCheckLoad(double force, double moment, double lever)
    : Q(std::abs(force))
    , M(std::abs(moment))
    , lever(lever)
    , Meff(std::max(1.01 * Q * lever, M))
    , QRVF(2.0 * Q)
    , MRVF(std::max(1.01 * QRVF * lever, M))
{
}

double RibCheckLoad::forcePerRib(const ConnectorChoice& choice, bool rvf, std::ostream& log) const
{
    const ConnectorChoice::RibFactors factors = rvf ? choice.ribFactors(MRVF, QRVF, log) : choice.ribFactors(Meff, Q, log);
    // Q is divided even for rvf, whose factor comes from the doubled force, so the result stays in
    // terms of the single force.
    return factors.etaV > 0.0 ? Q / factors.etaV : 0.0;
}

} // namespace zeb::interface
