#ifndef QUARIX_MODEL_BETWEEN_H
#define QUARIX_MODEL_BETWEEN_H

namespace zeb::interface {

// Strictly between: a point on the bound lies outside.
constexpr bool between(double low, double value, double high)
{
    return low < value && value < high;
}

} // namespace zeb::interface

#endif
