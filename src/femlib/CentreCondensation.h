#ifndef QUARIX_FEMLIB_CENTRECONDENSATION_H
#define QUARIX_FEMLIB_CENTRECONDENSATION_H

#include <Eigen/Core>
#include <Eigen/LU>

#include <cstddef>

namespace vomra2mr::karvel::plate {

// Static condensation of the centre node of a nine-node element. The centre's
// three dofs (local 24, 25, 26: node 8's w, alpha, beta) belong to this
// element alone, so they can be eliminated from the element's 27 x 27 matrix K
// before assembly and recovered from the element's other 24 dofs after the
// solution. With b the dofs of the vertices and mid-edge nodes and i the
// centre's:
//   condensed matrix  S  = Kbb - Kbi Kii^-1 Kib,
//   load transfer     t  = -Kbi Kii^-1 fi        (added to the load of b),
//   recovered centre  ui = Kii^-1 (fi - Kib ub).
// K u = f then holds for the whole element exactly when S ub = fb + t and ui
// is recovered from ub. Kii need not be positive definite, only regular: a
// slab whose thickness the input lets fall below zero somewhere condenses as
// the whole system would solve. Kii is factorised once, with its rows and
// columns scaled to comparable size and with full pivoting, which takes any
// regular block, whatever the signs of its pivots.
class CentreCondensation
{
public:
    static constexpr int kept = 24;
    using Matrix = Eigen::Matrix<double, kept, kept>;
    using Kept = Eigen::Matrix<double, kept, 1>;

    // A centre block whose reciprocal condition number, after scaling its
    // rows and columns by the square root of their largest entry (the
    // deflection's row and the rotations' rows differ in unit and in size by
    // the element's size squared), lies below this is refused as singular.
    // Kii^-1 carries the rounding of the factorisation, amplified by the
    // condition number, into S, t and ui: at 1e-8 that is 1e8 x 2.2e-16 =
    // 2e-8 of their size, still fifty times below the 1e-6 to which the
    // solution of the plate system is checked; a block one rounding away from
    // singular (a condition number near 1e15) would pass its rounding on as
    // entries 1e15 times its stiffness. The plate elements' own blocks lie
    // above 5e-2, also in elements 5e7 times as long as wide and where the
    // thickness falls below zero.
    static constexpr double smallestReciprocalCondition = 1e-8;

    // Keeps the centre rows of the symmetric element matrix k (27 x 27) and
    // factorises its centre block. Throws std::runtime_error "The centre block
    // of element <element> is singular" when the block is singular relative to
    // its own scale (smallestReciprocalCondition) or not finite; element is
    // the element's number, for the message.
    CentreCondensation(const Eigen::Ref<const Eigen::MatrixXd>& k, std::size_t element);

    // S of the same element matrix k.
    Matrix condensedMatrix(const Eigen::Ref<const Eigen::MatrixXd>& k) const;
    // t for the centre's load fi.
    Kept loadTransfer(const Eigen::Vector3d& fi) const;
    // ui from the other dofs' values ub and the centre's load fi.
    Eigen::Vector3d centreValues(const Kept& ub, const Eigen::Vector3d& fi) const;
    // Kib ub + Kii ui - fi: what the centre's rows of K u = f leave.
    Eigen::Vector3d centreResidual(const Kept& ub, const Eigen::Vector3d& ui, const Eigen::Vector3d& fi) const;

private:
    // Kii^-1 x.
    template <class Right>
    Right solve_(const Right& x) const
    {
        return scale_.asDiagonal() * factor_.solve(scale_.asDiagonal() * x);
    }

    Eigen::Matrix3d centre_;
    Eigen::Matrix<double, 3, kept> coupling_;
    // Kii = D^-1 (D Kii D) D^-1 with D = diag(scale_), the scaled block
    // factorised.
    Eigen::Vector3d scale_;
    Eigen::FullPivLU<Eigen::Matrix3d> factor_;
};

} // namespace vomra2mr::karvel::plate

#endif
