#ifndef QUARIX_PROJECTFILE_CASESECTIONS_H
#define QUARIX_PROJECTFILE_CASESECTIONS_H

#include "cases/CommonData.h"
#include "design/ConnectorListModel.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "model/Project.h"
#include "projectfile/FreshCopies.h"
#include "projectfile/ProjectText.h"

#include <QVersionNumber>

#include <ostream>
#include <string>

namespace zeb::interface {

// The data objects of a section-force page in the order of their sections in
// the project file. Case is the page's case class.
template <typename Case>
struct CaseSections
{
    Project* project;
    Material* material;
    ConnectorSettings* connectorSettings;
    Case* caseData;

    void write(std::ostream& os) const
    {
        project->writeSection(os);
        material->writeSection(os);
        connectorSettings->writeSection(os);
        caseData->writeSection(os);
    }

    // Stops at the first section that fails, with its line on err. The
    // case's own reader decides what withResults brings back.
    bool read(const std::string& text, const QVersionNumber& fileVersion, bool withResults, std::ostream& err) const
    {
        ProjectText source(text);
        return source.read(*project, err, "Error reading project data", fileVersion)
            && source.read(*material, err, "Error reading material", fileVersion)
            && source.read(*connectorSettings, err, "Error reading settings", fileVersion)
            && source.read(*caseData, err, "Error reading case data", fileVersion, withResults);
    }

    // The copy of the case is linked as the page's case is: to the copies of
    // material and settings and to a connector list of its own, each only
    // where the page's case has one. So the copy refuses what the page's case
    // would refuse, before anything on the page changes.
    CaseSections copyInto(FreshCopies& copies) const
    {
        CaseSections copy{
            copies.of(*project), copies.of(*material), copies.of(*connectorSettings), copies.of(*caseData)};
        if (caseData->model())
            copy.caseData->setModel(copies.fresh<ConnectorListModel>());
        if (caseData->material())
            copy.caseData->setMaterial(copy.material);
        if (caseData->connectorSettings())
            copy.caseData->setConnectorSettings(copy.connectorSettings);
        return copy;
    }
};

} // namespace zeb::interface

#endif
