#ifndef QUARIX_ANALYSIS_DEBUGOUTPUTS_H
#define QUARIX_ANALYSIS_DEBUGOUTPUTS_H

#include "analysis/BoundarySupports.h"
#include "analysis/PlateModel.h"
#include "analysis/PlateSystem.h"
#include "analysis/ReactionLists.h"
#include "analysis/SideFiles.h"

#include <ostream>
#include <string>

// The files with which a debugged analysis can be inspected, all named from
// the prefix debugFile and opened as SideFiles: a file of the user's under
// such a name stays as it is. A file that is kept or cannot be opened is not
// written: the analysis goes on with unchanged results and logs one line
// after the line that announced the file.
namespace zeb::fem {

// debugFile + ".react." + b + ".dat".
std::string reactionTableName(const std::string& debugFile, unsigned int b);
// debugFile, or "balcony" when it is empty, + ".clamped.txt".
std::string clampedListName(const std::string& debugFile);

// The table of supported boundary b: columns "X", "V", "M" of widths 20, 16,
// 16, one row per point of its result lists (as the caller receives them).
void writeReactionTable(const SideFiles& files, unsigned int b, const ReactionLists& results, std::ostream& log);

// Every supported boundary's points as lines "X V M", blank-separated, each
// boundary followed by an empty line.
void writeClampedList(const SideFiles& files, const BoundarySupports& supports, const ReactionLists& results,
    std::ostream& log);

// The outputs after the sums: smooths the stress resultants of the solution,
// then writes the VTK file and the clamped list. The smoothing's and the
// exporter's errors leave the function.
void writeDebugOutputs(PlateSystem& system, const PlateModel& model, const BoundarySupports& supports,
    const ReactionLists& results, const SideFiles& files, std::ostream& log);

// debugFile + ".vtu" with quadratic cells (the grid's vertices, then one
// point per edge midpoint) and the point data w, alpha, beta (solution u),
// rfz, rmx, rmy (spring reactions r), afz, amx, amy (applied loads f), qx,
// qy, mxx, myy, mxy (the smoothed resultants) and thick (t at each point).
void writeVtkFile(const PlateSystem& system, const PlateModel& model, const SideFiles& files, std::ostream& log);

} // namespace zeb::fem

#endif
