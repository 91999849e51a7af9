#ifndef QUARIX_FEMLIB_ELEMENTMATRICES_H
#define QUARIX_FEMLIB_ELEMENTMATRICES_H

#include "femlib/PlateMaterial.h"
#include "vomra2/grid/ElementType.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace vomra2mr::karvel::plate {

// The stiffness matrices of one material's elements, each computed once per
// distinct element. A slab's mesh repeats few elements: the spacing is
// uniform along the slab and the thickness varies across it alone, so a
// row of elements shares a few matrices (105 of 1,764 elements are distinct
// on a 12 x 3 m slab at 15 cm). Two elements are the same when their type,
// their node coordinates relative to the first node and their thicknesses
// at the integration points are the same to the last bit: on these and the
// material alone the matrix depends (elementStiffness), so a shared matrix
// is the one the element would get by itself. Equal spacings whose
// coordinate differences round apart count as distinct: sharing them would
// give up that identity for little time.
class ElementMatrices
{
public:
    // share false gives every element a matrix of its own, computed afresh:
    // the same matrices, to compare.
    explicit ElementMatrices(const Material& material, bool share = true);

    // The number of the element's matrix, in the order the distinct elements
    // came; computes the matrix for an element unlike all before. Throws what
    // elementStiffness throws.
    std::size_t find(mrbase::grid::ElementType type, const double* coordinates);
    const Eigen::MatrixXd& matrix(std::size_t number) const { return matrices_[number]; }
    std::size_t size() const { return matrices_.size(); }

private:
    const Material& material_;
    bool share_;
    // The key's bits: the type, the relative coordinates, the thicknesses.
    std::map<std::vector<std::uint64_t>, std::size_t> numbers_;
    std::vector<Eigen::MatrixXd> matrices_;
};

} // namespace vomra2mr::karvel::plate

#endif
