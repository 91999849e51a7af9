/*
 * Computes the strain-displacement matrix of a degenerated shell element at one point. The base
 * vectors from shellJacobian are the input of covariantStrainMatrix, which forms the displacement
 * gradient of one unit nodal value at a time and projects it on that base to get one column. Shape
 * values, derivatives and offsets must therefore belong to the same point in both calls.
 */
#include "postproc/ShellKinematics.h"

namespace vomra2mr::karvel::plate {
namespace {

// The derivatives of the displacement by xi, eta and zeta (columns 0, 1, 2) that one
// displacement value of one node causes per unit of that value.
using DisplacementGradient = Eigen::Matrix3d;

// The six covariant strains of a displacement gradient in the base g_xi, g_eta, g_zeta.
Eigen::Matrix<double, 6, 1> covariantStrains(const Eigen::Matrix3d& g, const DisplacementGradient& du)
{
    Eigen::Matrix<double, 6, 1> strains;
    // The last three entries add both mixed products without a factor 1/2. With g the identity and
    // du zero except for 0.01 in row 0, column 1, the fourth entry is 0.01, the full shear angle.
    strains << g.col(0).dot(du.col(0)), g.col(1).dot(du.col(1)), g.col(2).dot(du.col(2)),
        g.col(0).dot(du.col(1)) + g.col(1).dot(du.col(0)), g.col(0).dot(du.col(2)) + g.col(2).dot(du.col(0)),
        g.col(1).dot(du.col(2)) + g.col(2).dot(du.col(1));
    return strains;
}

// A translation along the unit vector `direction`.
DisplacementGradient translationGradient(double dNdxi, double dNdeta, const Eigen::Vector3d& direction)
{
    DisplacementGradient du;
    // The comma initializer sets three column vectors side by side. The zeta column is zero
    // because a translation is the same at every height.
    du << dNdxi * direction, dNdeta * direction, Eigen::Vector3d::Zero();
    return du;
}

// A rotation that moves the point at zeta along `vector` by zeta t_i / 2.
DisplacementGradient rotationGradient(double value, double dNdxi, double dNdeta, double thickness, double offset,
                                      const Eigen::Vector3d& vector)
{
    DisplacementGradient du;
    // The offset already contains zeta, so the surface derivatives scale with it, while the
    // derivative by zeta leaves t_i / 2 times the shape value. On the midsurface the offset is 0
    // and only the third column remains, which feeds the zeta strain and the transverse shears.
    du << offset * dNdxi * vector, offset * dNdeta * vector, (0.5 * thickness * value) * vector;
    return du;
}

} // namespace

template <int n>
Eigen::Matrix<double, 3, 2> parametricDerivatives(const NodeDerivatives<n>& derivatives,
                                                  const NodeVectors<n>& vectors)
{
    return vectors * derivatives;
}

template <int n>
Eigen::Matrix3d shellJacobian(const NodeScalars<n>& values, const NodeDerivatives<n>& derivatives,
                              const NodeVectors<n>& positions, const NodeScalars<n>& thicknesses,
                              const NodeScalars<n>& offsets, const NodeVectors<n>& directors)
{
    // An interpolated director is generally shorter than 1: equal parts of two unit directors 60
    // degrees apart give a length of about 0.866. It is therefore normalised here, and it must not
    // vanish since the length is a divisor.
    const Eigen::Vector3d m = directors * values;
    const double length = m.norm();
    const Eigen::Vector3d director = m / length;
    const Eigen::Matrix<double, 3, 2> dm = parametricDerivatives<n>(derivatives, directors);
    const Eigen::Matrix<double, 3, 2> dx = parametricDerivatives<n>(derivatives, positions);
    const double offset = values.dot(offsets);
    Eigen::Matrix3d jacobian;
    for (int c = 0; c < 2; ++c) {
        // Quotient rule for m / |m|: the part of dm along m drops out, as a unit vector can only
        // turn. For m = (0, 0, 2) and dm = (1, 0, 3) this gives (0.5, 0, 1.5) - (0, 0, 1.5) =
        // (0.5, 0, 0).
        const Eigen::Vector3d dDirector =
            dm.col(c) / length - m * (m.dot(dm.col(c)) / (length * length * length));
        jacobian.col(c) = dx.col(c) + offset * dDirector;
    }
    // Half the thickness, because zeta runs over a length of 2 from the bottom face to the top
    // face.
    jacobian.col(2) = (0.5 * values.dot(thicknesses)) * director;
    return jacobian;
}

template <int n>
CovariantStrainMatrix<n> covariantStrainMatrix(const Eigen::Matrix3d& jacobian, const NodeScalars<n>& thicknesses,
                                               const NodeScalars<n>& offsets, const NodeVectors<n>& rotationsA,
                                               const NodeVectors<n>& rotationsB, const NodeScalars<n>& values,
                                               const NodeDerivatives<n>& derivatives)
{
    CovariantStrainMatrix<n> b;
    for (int i = 0; i < n; ++i) {
        const double dNdxi = derivatives(i, 0);
        const double dNdeta = derivatives(i, 1);
        // Node i owns columns 5 i to 5 i + 4, so node 2 fills 10 to 14. The first three are unit
        // translations along the global axes.
        for (int k = 0; k < 3; ++k)
            b.col(5 * i + k) = covariantStrains(jacobian, translationGradient(dNdxi, dNdeta, Eigen::Vector3d::Unit(k)));
        // The minus sign of alpha in the displacement formula is put into the vector, so both
        // rotations share rotationGradient.
        const Eigen::Vector3d alphaVector = -rotationsB.col(i);
        const Eigen::Vector3d betaVector = rotationsA.col(i);
        b.col(5 * i + 3) = covariantStrains(
            jacobian, rotationGradient(values(i), dNdxi, dNdeta, thicknesses(i), offsets(i), alphaVector));
        b.col(5 * i + 4) = covariantStrains(
            jacobian, rotationGradient(values(i), dNdxi, dNdeta, thicknesses(i), offsets(i), betaVector));
    }
    return b;
}

// The template bodies are visible in this source alone, so a further node count needs its own
// instantiations here to link.
template Eigen::Matrix<double, 3, 2> parametricDerivatives<9>(const NodeDerivatives<9>&, const NodeVectors<9>&);
template Eigen::Matrix<double, 3, 2> parametricDerivatives<6>(const NodeDerivatives<6>&, const NodeVectors<6>&);
template Eigen::Matrix3d shellJacobian<9>(const NodeScalars<9>&, const NodeDerivatives<9>&, const NodeVectors<9>&,
                                          const NodeScalars<9>&, const NodeScalars<9>&, const NodeVectors<9>&);
template Eigen::Matrix3d shellJacobian<6>(const NodeScalars<6>&, const NodeDerivatives<6>&, const NodeVectors<6>&,
                                          const NodeScalars<6>&, const NodeScalars<6>&, const NodeVectors<6>&);
template CovariantStrainMatrix<9> covariantStrainMatrix<9>(const Eigen::Matrix3d&, const NodeScalars<9>&,
                                                           const NodeScalars<9>&, const NodeVectors<9>&,
                                                           const NodeVectors<9>&, const NodeScalars<9>&,
                                                           const NodeDerivatives<9>&);
template CovariantStrainMatrix<6> covariantStrainMatrix<6>(const Eigen::Matrix3d&, const NodeScalars<6>&,
                                                           const NodeScalars<6>&, const NodeVectors<6>&,
                                                           const NodeVectors<6>&, const NodeScalars<6>&,
                                                           const NodeDerivatives<6>&);

} // namespace vomra2mr::karvel::plate
