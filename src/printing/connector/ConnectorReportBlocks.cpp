/*
 * Supplies the steps from which single-connector reports are put together. Each step appends to
 * m_blocks, so the order of calls is the order in the report. The Report is kept by reference and
 * must outlive this object, while its settings are read only as a step runs.
 */
#include "printing/connector/ConnectorReportBlocks.h"

#include "model/TextModules.h"
#include "printing/Elements.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "printing/ParagraphBlock.h"
#include "printing/balcony/ListOfConnectors.h"
#include "printing/Report.h"
#include "printing/connector/ConnectorResults.h"

namespace zeb::printing {

ConnectorReportBlocks::ConnectorReportBlocks(const Report& report)
    : m_report(report)
    , m_spacer(std::make_shared<ParagraphBlock>())
{
}

bool ConnectorReportBlocks::isComplete(const Report& report, const void* data, const interface::Connector* connector)
{
    // data is only tested for null; its untyped pointer lets each report pass its own data class.
    return connector && report.connectorSettings() && report.material() && report.project() && data;
}

bool ConnectorReportBlocks::hasPolishRemark()
{
    return interface::TextModules().polishRibTypeRemark != QStringLiteral("[polish_ribtype_remark]");
}

void ConnectorReportBlocks::addProject()
{
    Elements().addProject(m_blocks, m_report.project());
    addSpacer();
    addSpacer();
}

void ConnectorReportBlocks::addSpacer()
{
    m_blocks.push_back(m_spacer);
}

// showViews is not tested here; the caller decides, as AttikaReport::build does.
void ConnectorReportBlocks::addSideView(const std::string& remark)
{
    Elements().addViews(m_blocks, {}, m_report.sideViewWidth(), m_report.sideView().toString().toStdString(), remark,
        {}, -1, {}, {});
}

void ConnectorReportBlocks::addResults(const interface::Connector* connector, int caseNumber)
{
    ConnectorResults().addResults(m_blocks, connector, caseNumber);
}

void ConnectorReportBlocks::addParagraphs(const std::vector<QString>& paragraphs)
{
    // All paragraphs share one block, which is appended even when the list is empty.
    auto block = std::make_shared<HtmlBlock>();
    for (const QString& paragraph : paragraphs) {
        block->stream() << htmlParagraphOpen();
        *block << paragraph;
        block->stream() << htmlParagraphClose();
    }
    m_blocks.push_back(block);
}

void ConnectorReportBlocks::addSketch(const interface::Connector* connector)
{
    // Returning before the spacer keeps a report without sketches from ending in an empty gap.
    if (!m_report.showSketches())
        return;
    addSpacer();
    addConnectorSketch(m_blocks, connector);
}

} // namespace zeb::printing
