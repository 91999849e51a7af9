/*
 * Puts together the printed report for one connector and works out the admissible distances stated
 * in it. build collects the blocks in print order and assigns them to the job last, so an
 * exception from distanceParagraph leaves the job's blocks as they were. distanceParagraph sets a
 * geometric limit against one from the connector's utilisation. Both pointers are used unchecked,
 * so isComplete has to hold before build.
 */
#include "printing/connector/KragReport.h"

#include "settings/Identity.h"
#include "model/TextModules.h"
#include "model/constants/ConnectorGeometry.h"
#include "model/constants/Plate.h"
#include "printing/PrintJob.h"
#include "printing/connector/ConnectorReportBlocks.h"
#include "printing/connector/ConnectorResults.h"
#include "printing/connector/ConnectorSpecifications.h"
#include "sections/Units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace zeb::printing {
namespace {

// Metres with two decimals.
QString metres(double value)
{
    // Formats only: the caller has already converted the value with length.toSI. 1.256 prints as
    // 1.26.
    return interface::withUnit(QString::number(value, 'f', 2), interface::Units::instance()->length.siName);
}

} // namespace

KragReport::KragReport(QObject* parent)
    : Report(parent)
{
}

bool KragReport::isComplete() const
{
    return ConnectorReportBlocks::isComplete(*this, m_data, m_connector);
}

void KragReport::build(PrintJob& job)
{
    ConnectorReportBlocks report(*this);
    report.addProject();
    ConnectorSpecifications().addKragSpecifications(report.blocks(), m_data, material(), connectorSettings());
    report.addSpacer();
    if (showViews())
        report.addSideView({});
    report.addResults(m_connector, ConnectorResults::Krag);
    report.addParagraphs({distanceParagraph()});
    report.addSpacer();
    report.addParagraphs(remarks());
    report.addSketch(m_connector);
    job.blocks() = report.blocks();
}

QString KragReport::distanceParagraph() const
{
    const std::vector<int> centres = interface::constants::ConnectorGeometry::centerRibDistances(
        unsigned(m_connector->ribs()), m_connector->flag(interface::Connector::RIBTYPE));
    // front() and back() below are undefined on an empty vector, so this has to come first.
    if (centres.empty())
        throw std::logic_error("KragReport: no rib positions for " + std::to_string(m_connector->ribs()) + " ribs");

    const interface::TextModules texts;
    // A capacity of 0.8 gives 1.25; one of 0 gives infinity, which the isfinite tests below sort
    // out.
    const double byUtilisation = 1.0 / m_connector->capacity(interface::Connector::DISTANCE);
    // The absolute values keep a negative centre from shortening the sum. A thickness of 200 with
    // first and last centres at -100 and 100 gives 1000 + 100 + 100 = 1200, which a toSI of 0.001
    // turns into 1.20.
    const long long sum = 5LL * m_data->plateThickness() + std::llabs(centres.front()) + std::llabs(centres.back());
    const double geometric = double(sum) * interface::Units::instance()->length.toSI;
    if (m_data->ignoreDistances()) {
        // Without a utilisation distance (a DISTANCE capacity of 0) its sentence is left out.
        const QString first = std::isfinite(byUtilisation)
            ? texts.maximalDistanceRVignoreDist.arg(metres(byUtilisation)) + QStringLiteral("<br/>")
            : QString();
        return first + texts.maximalDistanceKragIgnoreDist.arg(metres(geometric)).arg(metres(geometric * 0.5));
    }
    // The smaller limit governs: 1.20 against 1.25 prints 1.20 and, as its half, 0.60.
    const double distance = std::isfinite(byUtilisation) ? std::min(geometric, byUtilisation) : geometric;
    return texts.maximalDistanceRV.arg(metres(distance)).arg(metres(distance * 0.5));
}

std::vector<QString> KragReport::remarks() const
{
    const interface::TextModules texts;
    const interface::BaseUnit& length = interface::Units::instance()->length;
    std::vector<QString> paragraphs;
    if (app::releaseVersion())
        paragraphs.push_back(texts.maximalDistanceKragNotFulfilled);
    const double joint = interface::constants::Plate().expansionJointDistance() * length.toSI;
    paragraphs.push_back(
        texts.expansionJointDistance.arg(interface::withUnit(QString::number(joint, 'f', 0), length.siName)));
    // Joined into one string, so both sentences stand in a single paragraph.
    paragraphs.push_back(texts.limitDistanceOfReinforcement1 + QStringLiteral(" ") + texts.limitDistanceOfReinforcement2);
    if (ConnectorReportBlocks::hasPolishRemark())
        paragraphs.push_back(texts.polishRibTypeRemark);
    return paragraphs;
}

} // namespace zeb::printing
