#include "analysis/DebugOutputs.h"

#include "analysis/AnalysisLog.h"
#include "analysis/TableWriter.h"

#include <fstream>

namespace zeb::fem {
namespace {

// Opens a debug file for writing; logs the failure.
std::ofstream openDebugFile(const std::string& name, std::ostream& log)
{
    std::ofstream file(name, std::ios::out | std::ios::trunc);
    if (!file) {
        logLine(log) << "[E] Cannot open " << name << std::endl;
    }
    return file;
}

} // namespace

std::string reactionTableName(const std::string& debugFile, unsigned int b)
{
    return debugFile + ".react." + std::to_string(b) + ".dat";
}

std::string clampedListName(const std::string& debugFile)
{
    return (debugFile.empty() ? std::string("balcony") : debugFile) + ".clamped.txt";
}

void writeReactionTable(const std::string& debugFile, unsigned int b, const ReactionLists& results,
    std::ostream& log)
{
    const std::string name = reactionTableName(debugFile, b);
    logLine(log) << "# Write reactions for boundary " << b << " to " << name << std::endl;
    std::ofstream file = openDebugFile(name, log);
    TableWriter table(file, {20, 16, 16}, "");
    table.header({"X", "V", "M"});
    for (std::size_t i = 0; i < results.positions[b].size(); ++i) {
        table.row(results.positions[b][i], results.forces[b][i], results.moments[b][i]);
    }
}

void writeClampedList(const std::string& debugFile, const BoundarySupports& supports, const ReactionLists& results,
    std::ostream& log)
{
    std::ofstream file = openDebugFile(clampedListName(debugFile), log);
    for (unsigned int b = 0; b < supports.size(); ++b) {
        if (supports.boundary(b) == nullptr) {
            continue;
        }
        for (std::size_t i = 0; i < results.positions[b].size(); ++i) {
            file << results.positions[b][i] << ' ' << results.forces[b][i] << ' ' << results.moments[b][i] << '\n';
        }
        file << "\n\n";
    }
}

void writeDebugOutputs(PlateSystem& system, const PlateModel& model, const BoundarySupports& supports,
    const ReactionLists& results, const std::string& debugFile, std::ostream& log)
{
    logLine(log) << "# [D] Computing stress resultants ... " << std::endl;
    system.recoverStressResultants(model.material());
    logLine(log) << "# [D] Domain solution" << std::endl;
    const std::string name = debugFile.empty() ? std::string("balcony") : debugFile;
    logLine(log) << "# [D] Writing debug information to " << name << " and " << debugFile << ".vtu" << std::endl;
    writeClampedList(debugFile, supports, results, log);
}

} // namespace zeb::fem
