/*
 * Builds the shared constants on first use; concurrent first callers still get one object.
 */
#include "model/Constants.h"

namespace zeb::interface {

Constants* Constants::instance()
{
    static Constants* const constants = new Constants;
    return constants;
}

} // namespace zeb::interface
