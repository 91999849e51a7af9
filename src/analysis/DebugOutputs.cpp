/*
 * Writes reactions, the plate solution and the slab thickness to side files for inspection.
 * writeDebugOutputs recovers the stress resultants into the system first, then writes the VTU
 * file, which exports them, and last the list of reactions at the supports. The reaction table of
 * a single boundary is written separately by writeReactionTable. SideFiles supplies the name
 * prefix and opens each file, and progress goes to the log.
 */
#include "analysis/DebugOutputs.h"

#include "analysis/AnalysisLog.h"
#include "analysis/TableWriter.h"
#include "femlib/FeFunction.h"
#include "femlib/GeometryMaps.h"
#include "postproc/Exporter.h"
#include "postproc/VtuNode2LocaEdgeIDs.h"
#include "vomra2/grid/ReferenceElementTopology.h"

#include <fstream>
#include <memory>

namespace zeb::fem {
namespace {

using PlateFunction = vomra2addon::fe::FeFunction<vomra2mr::karvel::plate::PlateSpace>;

// The reference midpoint of local edge j of a shape.
Eigen::Vector2d referenceEdgeMidpoint(mrbase::grid::ReferenceElementType shape, std::int32_t j)
{
    const auto ends = vomra2::ReferenceElementTopology::subEntity(shape, 1, static_cast<std::uint32_t>(j));
    // Reference edges are straight, so the mean of the two end vertices is the midpoint.
    return 0.5 * (vomra2::ReferenceElementTopology::vertex(shape, static_cast<std::uint32_t>(ends[0]))
                     + vomra2::ReferenceElementTopology::vertex(shape, static_cast<std::uint32_t>(ends[1])));
}

// t(y) at every point of the quadratic file: the vertices by index, then the
// edge midpoints at the vertex count + edge index.
std::vector<double> thicknessAtPoints(const PlateModel& model)
{
    // The material must have a thickness function.
    const auto& thickness = *model.material().thickness;
    const auto view = model.hybridGrid()->leafView();
    const std::size_t firstEdgePoint = view.numVertices();
    // With 100 vertices, the midpoint of edge 7 goes to slot 107.
    std::vector<double> values(firstEdgePoint + view.leafLevel().edges.size(), 0.0);
    for (const auto& element : view.leafLevel().elements) {
        for (const auto* vertex : element.vertices) {
            // A vertex or edge shared by several elements is evaluated once per element and simply
            // overwritten.
            values[static_cast<std::size_t>(vertex->index)] = thickness(vertex->coordinates);
        }
        const auto shape = mrbase::grid::referenceElementTypeOf(element.type);
        for (const std::int32_t j : *vtu::VtuNode2LocaEdgeIDs::get(shape)) {
            // The thickness is evaluated at the mapped midpoint rather than averaged from the
            // edge's ends, so a thickness that varies nonlinearly along the edge is kept.
            const Eigen::Vector2d midpoint =
                vomra2::grid::geometryGlobal(element.geometry, referenceEdgeMidpoint(shape, j));
            values[firstEdgePoint + static_cast<std::size_t>(element.edges[static_cast<std::size_t>(j)]->index)] =
                thickness(midpoint);
        }
    }
    return values;
}

// Components 0, 1, 2 of a plate vector under three names.
void addComponents(vtu::Exporter& exporter, const PlateFunction& function, const char* const (&names)[3])
{
    // Each call returns an object that takes the next field, so the chain fixes the order of the
    // three names.
    exporter(names[0], vtu::Component<0>(function), vtu::POINT_DATA)(
        names[1], vtu::Component<1>(function), vtu::POINT_DATA)(names[2], vtu::Component<2>(function), vtu::POINT_DATA);
}

// The plate solution, spring reactions, applied loads, smoothed resultants
// and thickness as point data, in this order.
void addPointData(vtu::Exporter& exporter, const PlateSystem& system, const PlateModel& model)
{
    addComponents(exporter, PlateFunction(system.space, system.u), {"w", "alpha", "beta"});
    addComponents(exporter, PlateFunction(system.space, system.r), {"rfz", "rmx", "rmy"});
    addComponents(exporter, PlateFunction(system.space, system.f), {"afz", "amx", "amy"});
    const auto& fields = system.resultants;
    // Pointers spare a copy of each resultant vector, and the order of the pairs is the order of
    // export.
    const std::pair<const char*, const Eigen::VectorXd*> smoothed[] = {
        {"qx", &fields.qx}, {"qy", &fields.qy}, {"mxx", &fields.mxx}, {"myy", &fields.myy}, {"mxy", &fields.mxy}};
    for (const auto& [name, values] : smoothed) {
        exporter(name, vtu::ScalarFunction(system.scalarSpace, *values), vtu::POINT_DATA);
    }
    vtu::Data* thick = exporter.appendData(vtu::POINT_DATA);
    thick->setDim(1);
    thick->setDescriptor("thick");
    thick->setRealData(thicknessAtPoints(model));
}

} // namespace

std::string reactionTableName(const std::string& debugFile, unsigned int b)
{
    // The prefix "slab" and boundary 2 give "slab.react.2.dat".
    return debugFile + ".react." + std::to_string(b) + ".dat";
}

std::string clampedListName(const std::string& debugFile)
{
    return (debugFile.empty() ? std::string("balcony") : debugFile) + ".clamped.txt";
}

void writeReactionTable(const SideFiles& files, unsigned int b, const ReactionLists& results, std::ostream& log)
{
    const std::string name = reactionTableName(files.debugFile(), b);
    logLine(log) << "# Write reactions for boundary " << b << " to " << name << std::endl;
    std::ofstream file = files.open(name, log);
    TableWriter table(file, {20, 16, 16}, "");
    table.header({"X", "V", "M"});
    // Positions, forces and moments of a boundary are parallel lists; the positions set the number
    // of rows, so the other two must be at least as long.
    for (std::size_t i = 0; i < results.positions[b].size(); ++i) {
        table.row(results.positions[b][i], results.forces[b][i], results.moments[b][i]);
    }
}

void writeClampedList(const SideFiles& files, const BoundarySupports& supports, const ReactionLists& results,
    std::ostream& log)
{
    std::ofstream file = files.open(clampedListName(files.debugFile()), log);
    for (unsigned int b = 0; b < supports.size(); ++b) {
        // An unsupported boundary leaves no block at all, so the blocks in the file are not
        // numbered like the boundaries.
        if (supports.boundary(b) == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < results.positions[b].size(); ++i) {
            file << results.positions[b][i] << ' ' << results.forces[b][i] << ' ' << results.moments[b][i] << '\n';
        }
        // Each row already ends its line, so this leaves two blank lines, the separator gnuplot
        // expects between data sets. A supported boundary without positions still writes them.
        file << "\n\n";
    }
}

void writeDebugOutputs(PlateSystem& system, const PlateModel& model, const BoundarySupports& supports,
    const ReactionLists& results, const SideFiles& files, std::ostream& log)
{
    logLine(log) << "# [D] Computing stress resultants ... " << std::endl;
    // Has to come before writeVtkFile, which takes the system as const and exports the resultants
    // as it finds them.
    system.recoverStressResultants(model.material());
    logLine(log) << "# [D] Domain solution" << std::endl;
    const std::string& debugFile = files.debugFile();
    const std::string name = debugFile.empty() ? std::string("balcony") : debugFile;
    logLine(log) << "# [D] Writing debug information to " << name << " and " << debugFile << ".vtu" << std::endl;
    writeVtkFile(system, model, files, log);
    writeClampedList(files, supports, results, log);
}

// Called on its own, it needs recoverStressResultants to have run on the system before, or the
// five smoothed fields do not belong to the current solution.
void writeVtkFile(const PlateSystem& system, const PlateModel& model, const SideFiles& files, std::ostream& log)
{
    vtu::Exporter exporter(model.hybridGrid(), files.open(files.debugFile() + ".vtu", log), true);
    addPointData(exporter, system, model);
}

} // namespace zeb::fem
