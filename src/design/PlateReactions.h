#ifndef QUARIX_DESIGN_PLATEREACTIONS_H
#define QUARIX_DESIGN_PLATEREACTIONS_H

#include "analysis/ReactionLists.h"

namespace zeb::interface {

// The reactions the plate analysis returns, as the interval design reads them.
using PlateReactions = fem::ReactionLists;

} // namespace zeb::interface

#endif
