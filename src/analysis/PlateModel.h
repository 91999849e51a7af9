#ifndef QUARIX_ANALYSIS_PLATEMODEL_H
#define QUARIX_ANALYSIS_PLATEMODEL_H

#include "analysis/AnalysisInput.h"
#include "analysis/EdgeLoad.h"
#include "analysis/ElementPoint.h"
#include "analysis/Grid.h"
#include "femlib/PlateMaterial.h"
#include "vomra2/grid/HybridGrid.h"

#include <memory>
#include <ostream>
#include <vector>

namespace zeb::fem {

// The slab of one analysis before any degree of freedom exists: the balcony
// mesh and the hybrid grid built from it, the thickness function and
// material, the column supports and the line loads per boundary.
class PlateModel
{
public:
    using HybridGrid = vomra2::volume2dGrid::hybrid::Grid;

    // Meshes the slab (logging the element count and the mesh), builds the
    // linear thickness t = thickIn + (thickOut - thickIn) / width1 y and the
    // material, then the column points (corner columns first) and the edge
    // loads. Throws, in this order, the grid's errors, the material's
    // std::domain_error for E <= 0 or nu outside (-1, 0.5), std::runtime_error
    // "Wrong size of corner columns container: <n>" / "Wrong size of boundary
    // columns container: <n>" for a column list that is neither empty nor one
    // entry per boundary, and the grid's errors for unknown corners or
    // arclengths outside [0, 1]. numBoundaries must be 4 or 6 and the
    // interval and load lists must hold one entry per boundary (checkInput).
    PlateModel(const AnalysisInput& input, std::ostream& log);

    const Grid& grid() const { return *grid_; }
    const std::shared_ptr<const HybridGrid>& hybridGrid() const { return hybridGrid_; }
    const vomra2mr::karvel::plate::Material& material() const { return material_; }
    const std::vector<ElementPoint>& columnPoints() const { return columnPoints_; }
    // One entry per entry of lineLoads.
    const std::vector<EdgeLoad>& edgeLoads() const { return edgeLoads_; }
    // The edge loads of other line loads and moments, one entry per entry of
    // lineLoads.
    std::vector<EdgeLoad> edgeLoadsOf(const std::vector<double>& lineLoads,
        const std::vector<double>& lineMoments) const;

private:
    static std::unique_ptr<Grid> makeGrid(const AnalysisInput& input, std::ostream& log);
    static vomra2mr::karvel::plate::Material makeMaterial(const AnalysisInput& input, std::ostream& log);
    std::vector<ElementPoint> makeColumnPoints(const AnalysisInput& input) const;

    // The balcony mesh outlives the hybrid grid built from its proxy.
    std::unique_ptr<Grid> grid_;
    std::shared_ptr<const HybridGrid> hybridGrid_;
    vomra2mr::karvel::plate::Material material_;
    std::vector<ElementPoint> columnPoints_;
    std::vector<EdgeLoad> edgeLoads_;
};

} // namespace zeb::fem

#endif
