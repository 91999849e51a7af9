#include "analysis/BoundaryReactions.h"

#include "analysis/AnalysisLog.h"
#include "femlib/FeFunction.h"
#include "femlib/GeometryMaps.h"
#include "femlib/LineEvaluation.h"
#include "femlib/LineMeasures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zeb::fem {
namespace {

using Line = BoundarySupports::Line;

// The evaluation points of a line and their Simpson weights.
constexpr double evaluationPoints[3] = {-1.0, 0.0, 1.0};
constexpr double simpsonWeights[3] = {1.0 / 6.0, 2.0 / 3.0, 1.0 / 6.0};

struct BoundaryLists
{
    std::vector<double>& positions;
    std::vector<double>& forces;
    std::vector<double>& moments;
    std::vector<double>& peakForces;
    std::vector<double>& peakMoments;
    std::vector<double>& forceIntegrals;
    std::vector<double>& momentIntegrals;
};

BoundaryLists listsOf(ReactionLists& results, unsigned int b)
{
    return {results.positions[b], results.forces[b], results.moments[b], results.peakForces[b],
        results.peakMoments[b], results.forceIntegrals[b], results.momentIntegrals[b]};
}

void clear(BoundaryLists& lists)
{
    for (std::vector<double>* list : {&lists.positions, &lists.forces, &lists.moments, &lists.peakForces,
             &lists.peakMoments, &lists.forceIntegrals, &lists.momentIntegrals}) {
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

// The reactions of one line of boundary b at its three evaluation points.
void evaluateLine(const BoundarySupports& supports, unsigned int b, const Line& line,
    const Eigen::VectorXd& curveValues, BoundaryLists& lists, ReactionSums& sums, std::ostream& log)
{
    const auto& curveSpace = supports.boundary(b)->curveSpace();
    const unsigned int axis = supports.tangentAxis(b);
    const unsigned int j = supports.intervalOf(b, line);
    const double intervalLength = supports.intervalLengths(b)[j];
    const Eigen::Vector3d springs = supports.springVector(b, j);
    const double length = lineLength(line);
    const auto points = vomra2::grid::mapLinePoints<3>(line.type(), line.geometry.coordinates(),
        Eigen::Matrix<double, 1, 3>(evaluationPoints[0], evaluationPoints[1], evaluationPoints[2]));
    const auto coefficients = vomra2addon::fe::lineCoefficients(line, curveSpace, curveValues);
    double forceTimesLength[3];
    double momentTimesLength[3];
    for (int k = 0; k < 3; ++k) {
        const double x = points(axis, k);
        const Eigen::Vector3d values = vomra2addon::fe::evaluateOnLine(line, evaluationPoints[k], coefficients);
        const double force = springs(0) * values(0);
        const double moment = springs(1 + axis) * values(1 + axis);
        logLine(log) << "   - Element xi=" << evaluationPoints[k] << ", X=" << x << ", F=" << force << std::endl;
        lists.positions.push_back(x);
        lists.forces.push_back(force);
        lists.moments.push_back(moment);
        forceTimesLength[k] = force * intervalLength;
        momentTimesLength[k] = moment * intervalLength;
        const double weight = simpsonWeights[k] * length;
        lists.forceIntegrals[j] += std::abs(force) * weight;
        lists.momentIntegrals[j] += std::abs(moment) * weight;
        sums.force += force * weight;
        sums.momentX += springs(1) * values(1) * weight;
        sums.momentY += springs(2) * values(2) * weight;
    }
    for (int k = 0; k < 3; ++k) {
        lists.peakForces[j] = peakOf(lists.peakForces[j], forceTimesLength[k]);
        lists.peakMoments[j] = peakOf(lists.peakMoments[j], momentTimesLength[k]);
    }
}

// Returns whether the boundary's points were re-sorted.
bool evaluateBoundary(const PlateSystem& system, const BoundarySupports& supports, unsigned int b,
    BoundaryLists& lists, ReactionSums& sums, std::ostream& log)
{
    const auto& boundary = *supports.boundary(b);
    const Eigen::VectorXd curveValues = boundary.coupling().multiply(system.u);
    const std::size_t intervals = supports.intervalLengths(b).size();
    lists.peakForces.assign(intervals, 0.0);
    lists.peakMoments.assign(intervals, 0.0);
    lists.forceIntegrals.assign(intervals, 0.0);
    lists.momentIntegrals.assign(intervals, 0.0);
    for (const Line& line : boundary.curveSpace().elements()) {
        evaluateLine(supports, b, line, curveValues, lists, sums, log);
    }
    if (!resortAscending(lists.positions, lists.forces, lists.moments)) {
        return false;
    }
    logLine(log) << "# Resort results from boundary " << b << std::endl;
    return true;
}

} // namespace

void evaluateReactions(const PlateSystem& system, const BoundarySupports& supports, ReactionLists& results,
    ReactionSums& sums, std::ostream& log, const std::function<void(unsigned int)>& boundaryDone)
{
    results.resorted.assign(supports.size(), false);
    for (unsigned int b = 0; b < supports.size(); ++b) {
        BoundaryLists lists = listsOf(results, b);
        clear(lists);
        if (supports.boundary(b) != nullptr) {
            results.resorted[b] = evaluateBoundary(system, supports, b, lists, sums, log);
            if (boundaryDone) {
                boundaryDone(b);
            }
        }
    }
}

double peakOf(double current, double candidate)
{
    return std::abs(current) > std::abs(candidate) ? current : candidate;
}

bool resortAscending(std::vector<double>& positions, std::vector<double>& forces, std::vector<double>& moments)
{
    if (!(positions[0] > positions[1])) {
        return false;
    }
    std::vector<std::size_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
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
    for (Eigen::Index i = 0; i + 2 < system.f.size(); i += 3) {
        applied += system.f.segment<3>(i);
    }
    const vomra2addon::fe::FeFunction solution(system.space, system.u);
    double columns = 0.0;
    for (const ElementPoint& column : model.columnPoints()) {
        const auto& element = system.space.elements()[static_cast<std::size_t>(column.element)];
        columns += columnStiffness * solution.evaluate(column.local, element)(0);
    }
    logLine(log) << "# Sum of applied forces: Q=" << applied(0) << ", Mx=" << applied(1) << ", My=" << applied(2)
                 << std::endl;
    logLine(log) << "# Sum of reactions:      Q=" << sums.force << ", Mx=" << sums.momentX << ", My=" << sums.momentY
                 << ", Fcol=" << columns << std::endl;
}

} // namespace zeb::fem
