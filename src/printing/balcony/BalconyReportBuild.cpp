/*
 * Puts the balcony report together as one list of blocks, in the order they are printed. Project,
 * specifications, connector table and parts list are added in every report; the show flags decide
 * on the rest. The list is built locally and handed to the job at the end, so an exception on the
 * way leaves the job's blocks untouched.
 */
#include "printing/balcony/BalconyReportBuild.h"

#include "printing/Elements.h"
#include "printing/PageBreakBlock.h"
#include "printing/ParagraphBlock.h"
#include "printing/PrintJob.h"
#include "printing/Report.h"
#include "printing/balcony/BalconySpecifications.h"
#include "printing/balcony/ListOfConnectors.h"

#include <memory>
#include <stdexcept>

namespace zeb::printing {

void buildBalconyReport(PrintJob& job, const Report& report, const interface::BalconyGeometry* geometry,
    const QString& sideCaption, const QString& topCaption)
{
    if (!report.calculationParameters() || !report.connectorModel())
        throw std::runtime_error("Report objects missing");

    const std::shared_ptr<ContentBlock> spacer = std::make_shared<ParagraphBlock>();
    const std::shared_ptr<ContentBlock> pageBreak = std::make_shared<PageBreakBlock>();
    BlockList blocks;
    // Inserts the same spacer object count times: the list holds shared pointers, so all the gaps
    // in the report are one block.
    auto space = [&blocks, &spacer](int count) { blocks.insert(blocks.end(), count, spacer); };
    // Arrangements are printed once at most. Without the boundary layout they follow the views;
    // with it they move behind the parts list, onto a new page and directly before the laying
    // list.
    const bool arrangementsLast = report.showArrangements() && report.showBoundaryLayout();

    Elements().addProject(blocks, report.project());
    space(2);
    BalconySpecifications().addSpecifications(blocks, report.calculationParameters(), geometry, report.material(),
        report.connectorSettings(), report.loads());
    space(2);
    if (report.showViews()) {
        Elements().addViews(blocks, sideCaption.toStdString(), report.sideViewWidth(),
            report.sideView().toString().toStdString(), {}, topCaption.toStdString(), report.topViewWidth(),
            report.topView().toString().toStdString(), {});
        space(1);
    }
    if (report.showArrangements() && !report.showBoundaryLayout()) {
        Elements().addArrangements(blocks, report.arrangementsViewList(), report.arrangementsWidth());
        space(1);
    }
    if (report.showReactions()) {
        Elements().addReactionPlots(blocks, report.reactionPlotsList());
        space(1);
    }
    ListOfConnectors().addConnectorTable(blocks, geometry, report.connectorModel(), report.loads());
    space(1);
    if (report.showSketches()) {
        ListOfConnectors().addSketches(blocks, report.connectorModel(), true);
        space(1);
    }
    ListOfConnectors().addPartsList(blocks, report.connectorModel(), report.connectorSettings());
    space(1);
    if (arrangementsLast) {
        blocks.push_back(pageBreak);
        Elements().addArrangements(blocks, report.arrangementsViewList(), report.arrangementsWidth());
        space(1);
    }
    if (report.showBoundaryLayout()) {
        ListOfConnectors().addLayingList(blocks, report.connectorModel(), report.boundaryNames());
        space(1);
    }
    // Replaces whatever blocks the job held before instead of appending to them.
    job.blocks() = std::move(blocks);
}

} // namespace zeb::printing
