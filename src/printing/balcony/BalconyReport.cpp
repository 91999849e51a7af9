/*
 * Supplies what Report::print asks of a subclass: the completeness test, and the blocks, which
 * buildBalconyReport makes.
 */
#include "printing/balcony/BalconyReport.h"

#include "printing/balcony/BalconyReportBuild.h"

namespace zeb::printing {

BalconyReport::BalconyReport(QObject* parent)
    : Report(parent)
{
}

void BalconyReport::build(PrintJob& job)
{
    buildBalconyReport(job, *this, m_geometry, tr("Ansicht"), tr("Grundriss"));
}

bool BalconyReport::isComplete() const
{
    // Calculation parameters and connector model are tested by buildBalconyReport, whose exception
    // print turns into -3 as well.
    return connectorSettings() && loads() && material() && project() && m_geometry;
}

} // namespace zeb::printing
