#ifndef QUARIX_ANALYSIS_ANALYSISINPUT_H
#define QUARIX_ANALYSIS_ANALYSISINPUT_H

#include <string>
#include <tuple>
#include <vector>

namespace zeb::fem {

// Spring pair of one connector interval: translational stiffness kt on the
// deflection (N/m^2), rotational stiffness kr on the rotation about the
// boundary's tangent (N).
using SpringPair = std::tuple<double, double>;

// Mesh size (m) and Poisson's ratio of a calculation that is not debugged,
// and the defaults of the analysis settings.
constexpr double defaultMeshSize = 0.15;
constexpr double defaultNu = 0.2;

// The slab of one plate analysis in SI units (m, N, Pa, kg), as the entry
// point receives it. b indexes the boundaries counter-clockwise as the grid
// numbers them, j the connector intervals along a boundary.
struct AnalysisInput
{
    // 4: rectangular slab, 6: L-shaped slab.
    unsigned int numBoundaries = 4;
    double length1 = 0.0;
    double length2 = 0.0;
    double width1 = 0.0;
    double width2 = 0.0;
    double extLeft = 0.0;
    double extRight = 0.0;
    double extTop = 0.0;
    double extBottom = 0.0;
    // Thickness at y = 0 and at y = width1; linear in y over the whole slab.
    double thickIn = 0.0;
    double thickOut = 0.0;
    // Empty, or one flag per corner.
    std::vector<bool> cornerColumns;
    // Empty, or per boundary the relative arclengths s in [0, 1] of its columns.
    std::vector<std::vector<double>> boundaryColumns;
    double meshSize = defaultMeshSize;
    // Per boundary the connector interval lengths in boundary order.
    std::vector<std::vector<double>> intervalLengths;
    // Per boundary, per interval the spring pair; empty for an unsupported
    // boundary.
    std::vector<std::vector<SpringPair>> springs;
    double youngsModulus = 0.0;
    double nu = 0.0;
    // Mass density with the load factor applied, unless the situations apply
    // it (kg/m^3).
    double density = 0.0;
    // Stiffness of every column spring (N/m).
    double columnStiffness = 0.0;
    // Uniform surface load, positive downwards (N/m^2).
    double surfaceLoad = 0.0;
    // Per boundary the line load (N/m, positive downwards) and the line
    // moment (N m/m, in the boundary's own sign convention).
    std::vector<double> lineLoads;
    std::vector<double> lineMoments;
    // Writes the debug files: per supported boundary b the reaction table
    // debugFile + ".react." + b + ".dat", the VTK file debugFile + ".vtu" and
    // the clamped list name + ".clamped.txt", name being debugFile or
    // "balcony" when debugFile is empty. A relative prefix starts in the
    // working directory.
    bool debug = false;
    std::string debugFile;
    // The files of those names that the calculation log this one replaced
    // named as its side files: only these are replaced, a file of the user's
    // under such a name stays as it is (SideFiles).
    std::vector<std::string> replaceableDebugFiles;
    // Eliminates every quadrilateral's centre node before the solution and
    // recovers it after (CondensedSystem); false solves the whole plate
    // system, with the same results up to rounding, to compare the two.
    bool condense = true;
    // Computes the stiffness of elements alike once (ElementMatrices); false
    // computes every element's afresh, with the same results to the last
    // bit, to compare the two.
    bool shareElementMatrices = true;

    // Loads of one further load case, characteristic, in the fields' units
    // above.
    struct LoadCase
    {
        double density = 0.0;
        double surfaceLoad = 0.0;
        std::vector<double> lineLoads;
        std::vector<double> lineMoments;
    };

    // The load cases after the input's own loads (density, surfaceLoad,
    // lineLoads, lineMoments), which are load case 0. A case whose loads are
    // all zero is not solved: its displacement is zero.
    std::vector<LoadCase> furtherLoadCases{};
    // Per design situation one factor per load case (1 +
    // furtherLoadCases.size()); its reactions are the factored sum of the
    // cases'. Empty: one situation, every case at factor 1.
    // (Both initialised, so that aggregate initialisations ending before them
    // stay complete.)
    std::vector<std::vector<double>> situations{};
};

} // namespace zeb::fem

#endif
