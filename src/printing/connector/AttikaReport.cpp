/*
 * Assembles the parapet connector's report by calling the shared steps of ConnectorReportBlocks in
 * print order and handing the finished list to the job.
 */
#include "printing/connector/AttikaReport.h"

#include "model/TextModules.h"
#include "printing/PrintJob.h"
#include "printing/connector/ConnectorReportBlocks.h"
#include "printing/connector/ConnectorResults.h"
#include "printing/connector/ConnectorSpecifications.h"

namespace zeb::printing {

AttikaReport::AttikaReport(QObject* parent)
    : Report(parent)
{
}

bool AttikaReport::isComplete() const
{
    return ConnectorReportBlocks::isComplete(*this, m_data, m_connector);
}

void AttikaReport::build(PrintJob& job)
{
    ConnectorReportBlocks report(*this);
    report.addProject();
    ConnectorSpecifications().addAttikaSpecifications(report.blocks(), m_data, material(), connectorSettings());
    report.addSpacer();
    if (showViews())
        report.addSideView({});
    report.addResults(m_connector, ConnectorResults::Attika);
    // Remark and spacer are added together, so without a translated remark no extra gap stands
    // before the sketch.
    if (ConnectorReportBlocks::hasPolishRemark()) {
        report.addSpacer();
        report.addParagraphs({interface::TextModules().polishRibTypeRemark});
    }
    report.addSketch(m_connector);
    // An assignment, not an append: blocks the job's list held before this call are replaced.
    job.blocks() = report.blocks();
}

} // namespace zeb::printing
