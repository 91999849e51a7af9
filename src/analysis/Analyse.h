#ifndef QUARIX_ANALYSIS_ANALYSE_H
#define QUARIX_ANALYSIS_ANALYSE_H

#include "analysis/AnalysisInput.h"
#include "analysis/ReactionLists.h"

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zeb::fem {

// Analyses a balcony slab as a Reissner-Mindlin plate: meshes the
// rectangular (numBoundaries 4) or L-shaped (6) slab along its connector
// intervals, supports it by lumped line springs on the intervals of every
// boundary with a spring list and by point springs at the columns, loads it
// with the surface load, its dead weight and the line loads and moments,
// refuses a slab that can move as a rigid body, solves, and writes per
// supported boundary b the reactions into the seven result lists (see
// ReactionLists). All values are SI; the meaning of every argument is that of
// the AnalysisInput field of the same name.
//
// Nothing survives the call. Every failure is an exception:
// - std::runtime_error for lists of the wrong size, std::invalid_argument
//   for a number that is not finite or has the wrong sign,
//   zeb::fem::MeshTooFineException ("analysis/MeshTooFineException.h") for a
//   mesh above maxCells (all checkInput), before anything is logged or
//   written;
// - the mesh's errors (MeshTooFineException for counts beyond the grid's
//   int indices), std::domain_error for E <= 0 or nu outside (-1, 0.5),
//   std::runtime_error for column lists of the wrong size;
// - vomra2mr::karvel::shell::RigidBodyModeException
//   ("analysis/RigidBodyModeException.h") when the supports leave rigid-body
//   modes, before any load is assembled;
// - zeb::fem::SlenderMeshException ("analysis/SlenderMeshException.h")
//   when the solution of a regular system is inaccurate
//   (InaccurateSolutionException) beside an interval shorter than the mesh
//   size allows;
// - std::runtime_error when the factorisation or the solution fails
//   otherwise (a singular system, a factorisation that broke down, a
//   solution that is not finite, an inaccurate one beside no short
//   interval), and when a result is not finite (checkResults): no caller
//   receives NaN or infinity.
// Result lists are touched only from the result phase on, boundary by
// boundary; entry b of each list for every b below springs.size().
//
// The log receives the analysis's lines, each beginning "{VUVAVU::analyse} "
// and ending with a flush, the last one "# Analysis done"; the residual norm
// of the solution goes to the standard output. With `debug` set the analysis
// also writes the debug files named from `debugFile` (DebugOutputs.h): the
// reaction table of each supported boundary as soon as its results are
// complete, then, after the sums, the smoothed stress resultants with the
// solution in a VTK file and the clamped list; their lines begin "# [D] " or
// "# Write reactions". A debug file that cannot be opened only costs its
// contents and one "[E] " line in the log; one that would replace a file
// that no earlier calculation made is not written either (SideFiles.h).
void analyse(unsigned int numBoundaries, double length1, double length2, double width1, double width2,
    double extLeft, double extRight, double extTop, double extBottom, double thickIn, double thickOut,
    const std::vector<bool>& cornerColumns, const std::vector<std::vector<double>>& boundaryColumns,
    double meshSize, const std::vector<std::vector<double>>& intervalLengths,
    const std::vector<std::vector<std::tuple<double, double>>>& springs, double youngsModulus, double nu,
    double density, double columnStiffness, double surfaceLoad, const std::vector<double>& lineLoads,
    const std::vector<double>& lineMoments, std::vector<std::vector<double>>& positions,
    std::vector<std::vector<double>>& forces, std::vector<std::vector<double>>& moments,
    std::vector<std::vector<double>>& peakForces, std::vector<std::vector<double>>& peakMoments,
    std::vector<std::vector<double>>& forceIntegrals, std::vector<std::vector<double>>& momentIntegrals,
    bool debug, std::string debugFile, std::ostream& log);

// The same analysis of a bundled input; of an input with several design
// situations (AnalysisInput::situations) the first.
void analyse(const AnalysisInput& input, ReactionLists& results, std::ostream& log);

// The analysis of every design situation of the input, all load cases solved
// with one factorisation: `results` holds one ReactionLists per situation, in
// the order of input.situations (one when it names none), each with one entry
// per entry of springs. A situation's point reactions are the factored sums
// of the load cases'; its peaks, integrals and largest moments are those of
// these sums. The log, the logged sums and the debug files describe the
// first situation. Failures as above; `results` is replaced only once every
// situation's results are complete, and stays as passed when the analysis
// throws.
void analyse(const AnalysisInput& input, std::vector<ReactionLists>& results, std::ostream& log);

} // namespace zeb::fem

#endif
