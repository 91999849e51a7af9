#ifndef QUARIX_PROJECTFILE_BALCONYSECTIONS_H
#define QUARIX_PROJECTFILE_BALCONYSECTIONS_H

#include "design/BalconyObjects.h"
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

// The sections of a balcony page's data objects in the project file.
template <typename Geometry>
struct BalconySections
{
    BalconyObjects<Geometry> objects;

    void write(std::ostream& os) const
    {
        objects.project->writeSection(os);
        objects.calculationParameters->writeSection(os);
        objects.geometry->writeSection(os);
        objects.material->writeSection(os);
        objects.load->writeSection(os);
        objects.connectorSettings->writeSection(os);
        objects.connectorIntervals->writeSection(os);
        objects.reactions->writeSection(os);
        objects.connectorResults->writeSection(os);
        objects.connectorResultsRVF->writeSection(os);
    }

    // Reads the sections in the loader's order and stops at the first that
    // fails, with its line on err. The page type is decided before anything
    // else, on a project of its own: a file of another page is refused as
    // one, whatever its other sections hold, where a list that does not fit
    // this page would have been named instead. The page's own project is read
    // after the inputs, since the page takes its inputs' change signals for
    // edits, which leave it not computed. The intervals are read for the
    // geometry's balcony type, the page's. Reactions and results are read only
    // for a computed project when withResults is set, the results for the
    // intervals just read; a project not computed empties them then,
    // whatever the file holds there.
    bool read(const std::string& text, const QVersionNumber& fileVersion, bool withResults, std::ostream& err) const
    {
        ProjectText source(text);
        const auto reads = [&](auto& object, const char* errorLine) {
            return source.read(object, err, errorLine, fileVersion);
        };
        Project pageType;
        pageType.setType(objects.project->type());
        if (!(reads(pageType, "Error reading project data")
                && reads(*objects.calculationParameters, "Error reading calculation parameters")
                && reads(*objects.geometry, "Error reading geometry")
                && reads(*objects.material, "Error reading material") && reads(*objects.load, "Error reading loads")
                && reads(*objects.connectorSettings, "Error reading settings")
                && source.read(*objects.connectorIntervals, err, "Error reading intervals", fileVersion,
                    objects.geometry->balconyType())
                && reads(*objects.project, "Error reading project data")))
            return false;
        if (!withResults)
            return true;
        if (!objects.project->computed()) {
            clearResults();
            return true;
        }
        const ConnectorIntervalsContainer& intervals = *objects.connectorIntervals;
        return reads(*objects.reactions, "Error reading reactions")
            && source.read(*objects.connectorResults, err, "Error reading results", fileVersion, intervals)
            && source.read(*objects.connectorResultsRVF, err, "Error reading RVF results", fileVersion, intervals);
    }

    // A file not calculated leaves no results of an earlier file: the page
    // then saves none of other intervals.
    void clearResults() const
    {
        objects.reactions->clearLists();
        objects.connectorResults->clearResults();
        objects.connectorResultsRVF->clearResults();
    }

    BalconySections copyInto(FreshCopies& copies) const
    {
        return {{copies.of(*objects.project), copies.of(*objects.calculationParameters), copies.of(*objects.geometry),
            copies.of(*objects.material), copies.of(*objects.load), copies.of(*objects.connectorSettings),
            copies.of(*objects.connectorIntervals), copies.of(*objects.reactions), copies.of(*objects.connectorResults),
            copies.of(*objects.connectorResultsRVF)}};
    }
};

} // namespace zeb::interface

#endif
