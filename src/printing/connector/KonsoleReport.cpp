/*
 * Puts together the printed report for one connector, block by block in print order, and hands the
 * blocks to the print job as the last step, so an exception on the way leaves the job's blocks as
 * they were. The pointers to data and connector are used unchecked, so isComplete has to hold
 * before build.
 */
#include "printing/connector/KonsoleReport.h"

#include "model/TextModules.h"
#include "printing/PrintJob.h"
#include "printing/connector/ConnectorReportBlocks.h"
#include "printing/connector/ConnectorResults.h"
#include "printing/connector/ConnectorSpecifications.h"

#include <stdexcept>

namespace zeb::printing {

KonsoleReport::KonsoleReport(QObject* parent)
    : Report(parent)
{
}

bool KonsoleReport::isComplete() const
{
    return ConnectorReportBlocks::isComplete(*this, m_data, m_connector);
}

void KonsoleReport::build(PrintJob& job)
{
    ConnectorReportBlocks report(*this);
    report.addProject();
    // Works on the same block list as the report's own calls, so the place of this call decides
    // where the inputs are printed.
    ConnectorSpecifications().addKonsoleSpecifications(report.blocks(), m_data, material(), connectorSettings());
    report.addSpacer();
    if (showViews()) {
        report.addSideView(boundaryGapNote());
        report.addSpacer();
    }
    report.addResults(m_connector, ConnectorResults::Konsole);
    const interface::TextModules texts;
    std::vector<QString> remarks{texts.limitDistanceOfReinforcement1};
    if (ConnectorReportBlocks::hasPolishRemark())
        remarks.push_back(texts.polishRibTypeRemark);
    report.addParagraphs(remarks);
    report.addSpacer();
    report.addSketch(m_connector);
    job.blocks() = report.blocks();
}

std::string KonsoleReport::boundaryGapNote() const
{
    const int ribs = m_connector->ribs();
    // Checked before the rib count goes into the gap lookup: 10 passes, 11 throws.
    if (ribs < 0 || ribs > 10)
        throw std::logic_error("KonsoleReport: no boundary gap for " + std::to_string(ribs) + " ribs");
    const int gap = m_data->getBoundaryGap(ribs, m_connector->flag(interface::Connector::RIBTYPE),
        m_connector->flag(interface::Connector::FIREPROTECTION));
    // The side view is still added then, with an empty note.
    if (gap <= 0)
        return {};
    // Texts of the language installed now, like every other text of the print.
    const interface::TextModules texts;
    return texts.boundaryGapKonsole.arg(QString::number(gap)).toStdString();
}

} // namespace zeb::printing
