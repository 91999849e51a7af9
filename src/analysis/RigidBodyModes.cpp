/*
 * Gathers support conditions as matrix rows and finds the free motions from their rank.
 * addPoints() and addDirections() only form rows; addRows() stores them all and refuses any after
 * analyse().
 */
#include "analysis/RigidBodyModes.h"

#include <Eigen/SVD>

#include <algorithm>
#include <stdexcept>

namespace vomra2mr::karvel::shell {

void RigidBodyModes::addRows(const Rows& rows)
{
    if (invalidated_)
        throw std::runtime_error("RBM has already been invalidated by calling analyse");
    const Eigen::Index needed = count_ + rows.rows();
    // Growing to at least double keeps copies rare: a fifth row on a store of four makes room for
    // eight.
    if (needed > rows_.rows())
        rows_.conservativeResize(std::max(needed, 2 * rows_.rows()), Eigen::NoChange);
    rows_.middleRows(count_, rows.rows()) = rows;
    count_ = needed;
}

RigidBodyModes::Rows RigidBodyModes::rows() const
{
    return rows_.topRows(count_);
}

void RigidBodyModes::addPoints(std::vector<double> coordinates)
{
    const Eigen::Index n = static_cast<Eigen::Index>(coordinates.size() / 2);
    Rows rows(n, 3);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double x = coordinates[static_cast<std::size_t>(2 * i)];
        const double y = coordinates[static_cast<std::size_t>(2 * i + 1)];
        rows.row(i) << 1.0, y, -x;
    }
    addRows(rows);
}

void RigidBodyModes::addDirections(const std::vector<Eigen::Vector2d>& directions)
{
    Rows rows(static_cast<Eigen::Index>(directions.size()), 3);
    for (std::size_t i = 0; i < directions.size(); ++i)
        rows.row(static_cast<Eigen::Index>(i)) << 0.0, directions[i].x(), directions[i].y();
    addRows(rows);
}

int RigidBodyModes::analyse(double tolerance)
{
    invalidated_ = true;
    if (count_ == 0)
        return 3;
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(rows_.topRows(count_));
    const Eigen::VectorXd& values = svd.singularValues();
    // Without this, rows of zeros would pass the test below, as 0 >= tolerance * 0, and count as
    // full rank.
    if (values(0) == 0.0)
        return 3;
    int rank = 0;
    // Deflections held at (0, 0) and (1, 0) give rank 2 for a small tolerance, leaving one motion:
    // turning about the line through both.
    for (Eigen::Index i = 0; i < values.size(); ++i)
        rank += values(i) >= tolerance * values(0) ? 1 : 0;
    return 3 - rank;
}

} // namespace vomra2mr::karvel::shell
