/*
 * Hands its geometry and two view captions to the shared builder; calling tr() here puts the
 * captions in this class's translation context.
 */
#include "printing/balcony/LShapeReport.h"

#include "printing/balcony/BalconyReportBuild.h"

namespace zeb::printing {

LShapeReport::LShapeReport(QObject* parent)
    : Report(parent)
{
}

void LShapeReport::build(PrintJob& job)
{
    buildBalconyReport(job, *this, m_geometry, tr("Ansicht"), tr("Grundriss"));
}

bool LShapeReport::isComplete() const
{
    return connectorSettings() && loads() && material() && project() && m_geometry;
}

} // namespace zeb::printing
