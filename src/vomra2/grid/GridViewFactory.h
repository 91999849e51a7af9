#ifndef QUARIX_VOMRA2_GRID_GRIDVIEWFACTORY_H
#define QUARIX_VOMRA2_GRID_GRIDVIEWFACTORY_H

#include <memory>
#include <utility>

namespace uvo::grids::utils {

// Shares a grid with the spaces built over it: they keep a pointer to the
// factory and take the grid's leaf view from it whenever they need it.
template <class GridType, int dim>
class GridViewFactory
{
public:
    explicit GridViewFactory(std::shared_ptr<const GridType> grid) : grid_(std::move(grid)) {}

    const std::shared_ptr<const GridType>& grid() const { return grid_; }
    auto leafView() const { return grid_->leafView(); }

private:
    std::shared_ptr<const GridType> grid_;
};

} // namespace uvo::grids::utils

#endif
