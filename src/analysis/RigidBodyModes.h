#ifndef QUARIX_ANALYSIS_RIGIDBODYMODES_H
#define QUARIX_ANALYSIS_RIGIDBODYMODES_H

#include <Eigen/Core>

#include <vector>

namespace vomra2mr::karvel::shell {

// Collects one row per support and counts the rigid-body motions of the plate that the rows
// leave free. A motion (c0, c1, c2) deflects the plate by w = c0 + c1 y - c2 x and rotates
// it by alpha = c1, beta = c2; a row (a0, a1, a2) is the condition a0 c0 + a1 c1 + a2 c2 = 0
// a support puts on it:
//   deflection held at (x, y)         (1, y, -x)
//   rotation held about (a, b)        (0, a, b)
// The object is open until analyse() counts the modes; afterwards no row can be added.
class RigidBodyModes
{
public:
    using Rows = Eigen::Matrix<double, Eigen::Dynamic, 3>;

    // Appends the rows below the collected ones, in their order, in amortised constant time
    // per row. std::runtime_error "RBM has already been invalidated by calling analyse" after
    // analyse(); the rows stay as they were then, and when an allocation fails.
    void addRows(const Rows& rows);
    // The rows (1, y_i, -x_i) of the points (x0, y0, x1, y1, ...); an odd last value is
    // ignored.
    void addPoints(std::vector<double> coordinates);
    // The rows (0, a_i, b_i) of the directions (a_i, b_i).
    void addDirections(const std::vector<Eigen::Vector2d>& directions);

    // Closes the object and returns the number of motions the rows leave free, 0 to 3: three
    // minus the rank of the rows, where a singular value counts towards the rank when it is
    // at least `tolerance` times the largest one and that one is not zero.
    int analyse(double tolerance);

    // A copy of the collected rows.
    Rows rows() const;
    bool invalidated() const { return invalidated_; }

private:
    // The collected rows are the first count_ of rows_; the others are room for more.
    Rows rows_;
    Eigen::Index count_ = 0;
    bool invalidated_ = false;
};

} // namespace vomra2mr::karvel::shell

#endif
