/*
 * Passes the geometry and the translated captions to the shared builder, which takes the other
 * data objects from the report passed along with them.
 */
#include "printing/balcony/LShapedReport.h"

#include "printing/balcony/BalconyReportBuild.h"

namespace zeb::printing {

LShapedReport::LShapedReport(QObject* parent)
    : Report(parent)
{
}

void LShapedReport::build(PrintJob& job)
{
    buildBalconyReport(job, *this, m_geometry, tr("Ansicht"), tr("Grundriss"));
}

bool LShapedReport::isComplete() const
{
    return connectorSettings() && loads() && material() && project() && m_geometry;
}

} // namespace zeb::printing
