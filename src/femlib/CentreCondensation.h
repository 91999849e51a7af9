#ifndef QUARIX_FEMLIB_CENTRECONDENSATION_H
#define QUARIX_FEMLIB_CENTRECONDENSATION_H

#include <Eigen/Cholesky>
#include <Eigen/Core>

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
// is recovered from ub. Keeps Kii and Kib (81 doubles). Kii need not be
// positive definite, only regular: a slab whose thickness the input lets fall
// below zero somewhere condenses as the whole system would solve.
class CentreCondensation
{
public:
    static constexpr int kept = 24;
    using Matrix = Eigen::Matrix<double, kept, kept>;
    using Kept = Eigen::Matrix<double, kept, 1>;

    // Keeps the centre rows of the symmetric element matrix k (27 x 27).
    // Throws std::runtime_error "Element centre block is singular" unless Kii
    // is regular, as every element of positive stiffness has it.
    explicit CentreCondensation(const Eigen::Ref<const Eigen::MatrixXd>& k);

    // S of the same element matrix k.
    Matrix condensedMatrix(const Eigen::Ref<const Eigen::MatrixXd>& k) const;
    // t for the centre's load fi.
    Kept loadTransfer(const Eigen::Vector3d& fi) const;
    // ui from the other dofs' values ub and the centre's load fi.
    Eigen::Vector3d centreValues(const Kept& ub, const Eigen::Vector3d& fi) const;
    // Kib ub + Kii ui - fi: what the centre's rows of K u = f leave.
    Eigen::Vector3d centreResidual(const Kept& ub, const Eigen::Vector3d& ui, const Eigen::Vector3d& fi) const;

private:
    // The symmetric factorisation of Kii, with pivoting.
    Eigen::LDLT<Eigen::Matrix3d> factor_() const { return Eigen::LDLT<Eigen::Matrix3d>(centre_); }

    Eigen::Matrix3d centre_;
    Eigen::Matrix<double, 3, kept> coupling_;
};

} // namespace vomra2mr::karvel::plate

#endif
