/*
 * Turns solved plate displacements into reaction forces and moments along the supported
 * boundaries. For each boundary the displacements are first evaluated once per load case at three
 * points of every line and multiplied by the spring stiffnesses; each situation then combines
 * these point values and derives its own peaks, integrals and largest moments. The order matters,
 * because peaks and absolute values are not linear and so must come after the combination. Point
 * values leave in ascending position, with their signs flipped where the evaluation ran the other
 * way. The sums gathered on the way are logged beside the applied loads at the end.
 */
#include "analysis/BoundaryReactions.h"

#include "analysis/AnalysisLog.h"
#include "femlib/FeFunction.h"
#include "femlib/GeometryMaps.h"
#include "femlib/LineEvaluation.h"
#include "femlib/LineMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zeb::fem {
namespace {

using Line = BoundarySupports::Line;

// The evaluation points of a line and their Simpson weights.
constexpr double evaluationPoints[3] = {-1.0, 0.0, 1.0};
// The weights add up to 1, so multiplying them by a line's length gives integration weights: a
// line of 0.3 m gets 0.05, 0.2 and 0.05.
constexpr double simpsonWeights[3] = {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0};

// References to the lists of one boundary in one situation, so writing here writes the results
// directly. The outer vectors must not be resized while an instance is in use.
struct BoundaryLists
{
    std::vector<double>& positions;
    std::vector<double>& forces;
    std::vector<double>& moments;
    std::vector<double>& peakForces;
    std::vector<double>& peakMoments;
    std::vector<double>& forceIntegrals;
    std::vector<double>& momentIntegrals;
    std::vector<double>& momentMaxima;
};

// The smallest and the largest moment of every interval among its points, as
// evaluated (before any re-sorting).
struct MomentRange
{
    // The infinities are the neutral starting values for min and max. An interval that receives no
    // point keeps smallest above largest, which is how maxima() recognises it.
    explicit MomentRange(std::size_t intervals)
        : smallest(intervals, std::numeric_limits<double>::infinity()),
          largest(intervals, -std::numeric_limits<double>::infinity())
    {
    }

    void add(std::size_t j, double moment)
    {
        smallest[j] = std::min(smallest[j], moment);
        largest[j] = std::max(largest[j], moment);
    }

    // The largest moment of every interval once re-sorting has negated them
    // or not; zero for an interval without points.
    std::vector<double> maxima(bool negated) const
    {
        std::vector<double> values(largest.size(), 0.0);
        for (std::size_t j = 0; j < values.size(); ++j) {
            if (smallest[j] <= largest[j]) {
                // Negation reverses the order, so the largest negated value comes from the
                // smallest original: moments -5 and 2 become 5 and -2, and the maximum is 5.
                values[j] = negated ? -smallest[j] : largest[j];
            }
        }
        return values;
    }

    std::vector<double> smallest;
    std::vector<double> largest;
};

// The initialiser follows the member order of BoundaryLists; since all members have the same type,
// a swapped pair would still compile. Entry b must exist in every list.
BoundaryLists listsOf(ReactionLists& results, unsigned int b)
{
    return {results.positions[b], results.forces[b], results.moments[b], results.peakForces[b],
        results.peakMoments[b], results.forceIntegrals[b], results.momentIntegrals[b], results.momentMaxima[b]};
}

void clear(BoundaryLists& lists)
{
    for (std::vector<double>* list : {&lists.positions, &lists.forces, &lists.moments, &lists.peakForces,
             &lists.peakMoments, &lists.forceIntegrals, &lists.momentIntegrals, &lists.momentMaxima}) {
        list->clear();
    }
}

double lineLength(const Line& line)
{
    if (line.type() == mrbase::grid::Segment2) {
        return vomra2::grid::straightLineLength(line.geometry.coordinates())(0, 0);
    }
    return vomra2::grid::curvedLineLength(line.type(), line.geometry.coordinates());
}

// The evaluation points of one supported boundary, three per line in the
// order of its lines, and the reactions of every load case there.
struct BoundaryPoints
{
    unsigned int axis = 0;
    std::vector<double> positions;
    // The interval holding the centre of the point's line, and the point's
    // Simpson weight times the line's length.
    std::vector<unsigned int> intervals;
    // The weights of a line's three points add up to its length.
    std::vector<double> weights;
    // Per load case F and M at every point.
    std::vector<Eigen::VectorXd> forces;
    std::vector<Eigen::VectorXd> moments;
};

// The points of supported boundary b with the reactions of every load case's
// displacement (over all plate dofs) there.
BoundaryPoints evaluatePoints(
    const BoundarySupports& supports, unsigned int b, const std::vector<Eigen::VectorXd>& displacements)
{
    // Requires a supported boundary, since the pointer is dereferenced unchecked;
    // evaluateReactions skips the null ones first.
    const auto& boundary = *supports.boundary(b);
    const auto& curveSpace = boundary.curveSpace();
    const auto& lines = curveSpace.elements();
    BoundaryPoints points;
    points.axis = supports.tangentAxis(b);
    std::vector<Eigen::VectorXd> curveValues;
    for (const Eigen::VectorXd& u : displacements) {
        curveValues.push_back(boundary.coupling().multiply(u));
        // Three entries per line, left uninitialised by Eigen; the loop over the lines below
        // writes each of them.
        points.forces.emplace_back(3 * static_cast<Eigen::Index>(lines.size()));
        points.moments.emplace_back(3 * static_cast<Eigen::Index>(lines.size()));
    }
    for (const Line& line : lines) {
        // One interval serves all three points, so an end point lying on the border of two
        // intervals still takes the springs of its own line's interval.
        const unsigned int j = supports.intervalOf(b, line);
        const Eigen::Vector3d springs = supports.springVector(b, j);
        const double length = lineLength(line);
        const auto x = vomra2::grid::mapLinePoints<3>(line.type(), line.geometry.coordinates(),
            Eigen::Matrix<double, 1, 3>(evaluationPoints[0], evaluationPoints[1], evaluationPoints[2]));
        for (std::size_t c = 0; c < displacements.size(); ++c) {
            const auto coefficients = vomra2addon::fe::lineCoefficients(line, curveSpace, curveValues[c]);
            for (int k = 0; k < 3; ++k) {
                const Eigen::Vector3d values = vomra2addon::fe::evaluateOnLine(line, evaluationPoints[k], coefficients);
                // The positions grow only after all cases are done, so their size is the line's
                // first index for every case: on the third line it is 6, and the points are 6, 7
                // and 8.
                const auto i = static_cast<Eigen::Index>(points.positions.size()) + k;
                points.forces[c](i) = springs(0) * values(0);
                // Component 0 is the deflection and components 1 and 2 are the rotations, so axis
                // 1 picks component 2 of both the springs and the values.
                points.moments[c](i) = springs(1 + points.axis) * values(1 + points.axis);
            }
        }
        for (int k = 0; k < 3; ++k) {
            points.positions.push_back(x(points.axis, k));
            points.intervals.push_back(j);
            points.weights.push_back(simpsonWeights[k] * length);
        }
    }
    return points;
}

// Fills boundary b's lists of one situation from its reactions F and M at the
// boundary's points; returns whether the points were re-sorted.
bool fillLists(unsigned int b, const BoundaryPoints& points, const Eigen::VectorXd& forces,
    const Eigen::VectorXd& moments, const std::vector<double>& intervalLengths, BoundaryLists& lists,
    ReactionSums& sums, std::ostream& log)
{
    const std::size_t intervals = intervalLengths.size();
    lists.peakForces.assign(intervals, 0.0);
    lists.peakMoments.assign(intervals, 0.0);
    lists.forceIntegrals.assign(intervals, 0.0);
    lists.momentIntegrals.assign(intervals, 0.0);
    MomentRange range(intervals);
    // The springs turn about the tangent alone.
    double& tangentMoments = points.axis == 0 ? sums.momentX : sums.momentY;
    for (std::size_t i = 0; i < points.positions.size(); ++i) {
        const double x = points.positions[i];
        const double force = forces(static_cast<Eigen::Index>(i));
        const double moment = moments(static_cast<Eigen::Index>(i));
        const unsigned int j = points.intervals[i];
        const double weight = points.weights[i];
        logLine(log) << "   - Element xi=" << evaluationPoints[i % 3] << ", X=" << x << ", F=" << force << std::endl;
        lists.positions.push_back(x);
        lists.forces.push_back(force);
        lists.moments.push_back(moment);
        range.add(j, moment);
        // The signed value is kept and only the magnitude decides: with an interval of 0.5 m,
        // forces -10 and 8 give -5 and 4, and the peak stays -5.
        lists.peakForces[j] = peakOf(lists.peakForces[j], force * intervalLengths[j]);
        lists.peakMoments[j] = peakOf(lists.peakMoments[j], moment * intervalLengths[j]);
        // Integrals take magnitudes while the sums below keep signs. Forces 6, 0 and -6 on a line
        // of 0.3 m add 0.6 to the integral but nothing to the sum.
        lists.forceIntegrals[j] += std::abs(force) * weight;
        lists.momentIntegrals[j] += std::abs(moment) * weight;
        sums.force += force * weight;
        tangentMoments += moment * weight;
    }
    // Must follow the loop, because points.intervals and points.weights are in evaluation order.
    // Re-sorting flips only the point lists and, through the range, the moment maxima; peaks,
    // integrals and sums keep the evaluated signs.
    const bool resorted = resortAscending(lists.positions, lists.forces, lists.moments);
    lists.momentMaxima = range.maxima(resorted);
    if (resorted) {
        logLine(log) << "# Resort results from boundary " << b << std::endl;
    }
    return resorted;
}

} // namespace

void evaluateReactions(const PlateSystem& system, const BoundarySupports& supports, const LoadSituations& situations,
    std::vector<ReactionLists>& results, ReactionSums& sums, std::ostream& log,
    const std::function<void(unsigned int)>& boundaryDone)
{
    for (ReactionLists& lists : results) {
        lists.resorted.assign(supports.size(), false);
    }
    // The other situations' points and sums go nowhere.
    std::ostream quiet(nullptr);
    ReactionSums otherSums;
    for (unsigned int b = 0; b < supports.size(); ++b) {
        for (ReactionLists& lists : results) {
            // Done before the check for support, so an unsupported boundary ends with empty lists
            // rather than earlier contents.
            BoundaryLists boundaryLists = listsOf(lists, b);
            clear(boundaryLists);
        }
        if (supports.boundary(b) == nullptr) {
            continue;
        }
        const BoundaryPoints points = evaluatePoints(supports, b, system.solutions);
        for (std::size_t s = 0; s < results.size(); ++s) {
            // Reactions are linear in the displacement, so combining them per point replaces a new
            // evaluation per situation. Cases with F of 10 and -4 at factors 1 give 6, whose
            // magnitude is then integrated, not 14.
            const Eigen::VectorXd forces = situations.combined(
                s, [&](std::size_t c) -> const Eigen::VectorXd& { return points.forces[c]; });
            const Eigen::VectorXd moments = situations.combined(
                s, [&](std::size_t c) -> const Eigen::VectorXd& { return points.moments[c]; });
            BoundaryLists lists = listsOf(results[s], b);
            results[s].resorted[b] = fillLists(b, points, forces, moments, supports.intervalLengths(b), lists,
                s == 0 ? sums : otherSums, s == 0 ? log : quiet);
        }
        if (boundaryDone) {
            boundaryDone(b);
        }
    }
}

double peakOf(double current, double candidate)
{
    return std::abs(current) > std::abs(candidate) ? current : candidate;
}

bool resortAscending(std::vector<double>& positions, std::vector<double>& forces, std::vector<double>& moments)
{
    // Only the first two positions decide the direction, so the caller must pass points that run
    // one way along the boundary.
    if (!(positions[0] > positions[1])) {
        return false;
    }
    std::vector<std::size_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    // Copies are needed because the loop overwrites the lists it would otherwise still read from.
    // Positions 0.4, 0.2, 0 with forces 1, 2, 3 become 0, 0.2, 0.4 with -3, -2, -1.
    const std::vector<double> x = positions;
    const std::vector<double> f = forces;
    const std::vector<double> m = moments;
    for (std::size_t i = 0; i < order.size(); ++i) {
        positions[i] = x[order[i]];
        forces[i] = -f[order[i]];
        moments[i] = -m[order[i]];
    }
    return true;
}

void logSums(const PlateSystem& system, const PlateModel& model, double columnStiffness, const ReactionSums& sums,
    std::ostream& log)
{
    Eigen::Vector3d applied = Eigen::Vector3d::Zero();
    // The load vector holds consecutive triples of force, x moment and y moment, so whole segments
    // can be added.
    for (Eigen::Index i = 0; i + 2 < system.f.size(); i += 3) {
        applied += system.f.segment<3>(i);
    }
    const vomra2addon::fe::FeFunction solution(system.space, system.u);
    double columns = 0.0;
    for (const ElementPoint& column : model.columnPoints()) {
        const auto& element = system.space.elements()[static_cast<std::size_t>(column.element)];
        // Component 0 of the solution is the deflection at the column. These forces are not part
        // of sums.force, which covers the line springs alone, and are therefore logged separately
        // as Fcol.
        columns += columnStiffness * solution.evaluate(column.local, element)(0);
    }
    logLine(log) << "# Sum of applied forces: Q=" << applied(0) << ", Mx=" << applied(1) << ", My=" << applied(2)
                 << std::endl;
    logLine(log) << "# Sum of reactions:      Q=" << sums.force << ", Mx=" << sums.momentX << ", My=" << sums.momentY
                 << ", Fcol=" << columns << std::endl;
}

} // namespace zeb::fem
