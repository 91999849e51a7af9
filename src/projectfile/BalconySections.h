#ifndef QUARIX_PROJECTFILE_BALCONYSECTIONS_H
#define QUARIX_PROJECTFILE_BALCONYSECTIONS_H

#include "design/ConnectorResultsContainer.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/SupportReactions.h"
#include "projectfile/FreshCopies.h"
#include "projectfile/ProjectText.h"

#include <QVersionNumber>

#include <ostream>
#include <string>

namespace zeb::interface {

// The data objects of a balcony page in the order of their sections in the
// project file. Geometry is the page's shape, RectangularGeometry or
// LShapedGeometry.
template <typename Geometry>
struct BalconySections
{
    Project* project;
    CalculationParameters* calculationParameters;
    Geometry* geometry;
    Material* material;
    BalconyLoad* load;
    ConnectorSettings* connectorSettings;
    ConnectorIntervalsContainer* connectorIntervals;
    SupportReactions* reactions;
    ConnectorResultsContainer* connectorResults;
    // The results of the RVF connector; its keys carry a suffix of their own.
    ConnectorResultsContainer* connectorResultsRVF;

    void write(std::ostream& os) const
    {
        project->writeSection(os);
        calculationParameters->writeSection(os);
        geometry->writeSection(os);
        material->writeSection(os);
        load->writeSection(os);
        connectorSettings->writeSection(os);
        connectorIntervals->writeSection(os);
        reactions->writeSection(os);
        connectorResults->writeSection(os);
        connectorResultsRVF->writeSection(os);
    }

    // Reads the sections in the loader's order and stops at the first that
    // fails, with its line on err. Reactions and results are read only for a
    // computed project when withResults is set.
    bool read(const std::string& text, const QVersionNumber& fileVersion, bool withResults, std::ostream& err) const
    {
        ProjectText source(text);
        const auto reads = [&](auto& object, const char* errorLine) {
            if (object.readSection(source.fromStart(), fileVersion))
                return true;
            err << errorLine << '\n';
            return false;
        };
        if (!(reads(*calculationParameters, "Error reading calculation parameters")
                && reads(*geometry, "Error reading geometry") && reads(*material, "Error reading material")
                && reads(*load, "Error reading loads") && reads(*connectorSettings, "Error reading settings")
                && reads(*connectorIntervals, "Error reading intervals")
                && reads(*project, "Error reading project data")))
            return false;
        if (!withResults || !project->computed())
            return true;
        return reads(*reactions, "Error reading reactions") && reads(*connectorResults, "Error reading results")
            && reads(*connectorResultsRVF, "Error reading RVF results");
    }

    BalconySections copyInto(FreshCopies& copies) const
    {
        return {copies.of(*project), copies.of(*calculationParameters), copies.of(*geometry), copies.of(*material),
            copies.of(*load), copies.of(*connectorSettings), copies.of(*connectorIntervals), copies.of(*reactions),
            copies.of(*connectorResults), copies.of(*connectorResultsRVF)};
    }
};

} // namespace zeb::interface

#endif
