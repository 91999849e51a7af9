/*
 * Holds the settings and data a report is printed from and turns one call of print into a PDF. The
 * page writes the properties first; print then clears the result of the previous run, checks
 * target and data, and sets up a PrintJob. The subclass fills that job through build, and render
 * paints it. Whatever stops a run ends as a negative return code with its reason in failure, since
 * exceptions from build are caught here.
 */
#include "printing/Report.h"

#include "settings/StandardPaths.h"
#include "sections/ChangedValue.h"
#include "printing/ExceptionText.h"
#include "printing/Html.h"
#include "printing/PrintJob.h"
#include "printing/StyleSheet.h"

#include <QDebug>

#include <sstream>

namespace zeb::printing {
namespace {

using settings::assignChanged;

// 24 x 24 black pixels, grey with alpha: an opaque corner angle over a
// half-transparent edge.
const char* const placeholderPng = "iVBORw0KGgoAAAANSUhEUgAAABgAAAAYCAQAAABKfvVzAAAAI0lEQVR42mNg+E8iHNVAhoY/DI8IQDQ"
                                   "NDxgIglENoxqGrQYANO87DacOtrIAAAAASUVORK5CYII=";

// Each inner list is wrapped in a QVariant of its own before it is appended. Appending the bare
// list would splice its elements into outer, so {{a, b}, {c}} would arrive as three texts instead
// of two lists.
QVariant toVariant(const Report::TextLists& lists)
{
    QVariantList outer;
    for (const auto& list : lists) {
        QVariantList inner;
        for (const QString& text : list)
            inner.append(text);
        outer.append(QVariant(inner));
    }
    return outer;
}

// The inverse of toVariant. A value that is no list yields no lists at all, so writing one clears
// the property.
Report::TextLists fromVariant(const QVariant& value)
{
    Report::TextLists lists;
    for (const QVariant& element : value.toList()) {
        std::vector<QString> list;
        for (const QVariant& text : element.toList())
            list.push_back(text.toString());
        lists.push_back(list);
    }
    return lists;
}

} // namespace

// The placeholder is only the initial value of both views: their setters store whatever text they
// are given, an empty one included.
Report::Report(QObject* parent)
    : QObject(parent)
    , m_sideView(placeholderView())
    , m_topView(placeholderView())
{
}

Report::~Report() = default;

QString Report::placeholderView()
{
    return imageDataUrl(QString::fromLatin1(placeholderPng), QStringLiteral("png"));
}

QVariant Report::reactionPlots() const { return toVariant(m_reactionPlots); }

QVariant Report::arrangementsView() const { return toVariant(m_arrangementsView); }

QVariant Report::boundaryLayoutsView() const { return toVariant(m_boundaryLayoutsView); }

// The three list setters emit nothing, as their properties have no NOTIFY signal; a binding that
// reads them is not told of a new value.
void Report::setReactionPlots(const QVariant& value) { m_reactionPlots = fromVariant(value); }

void Report::setArrangementsView(const QVariant& value) { m_arrangementsView = fromVariant(value); }

void Report::setBoundaryLayoutsView(const QVariant& value) { m_boundaryLayoutsView = fromVariant(value); }

// Like the setters below, signals only when the value differs, so a binding that writes the same
// value back ends here.
void Report::setSideViewWidth(int value)
{
    if (assignChanged(m_sideViewWidth, value))
        emit sideViewWidthChanged();
}

void Report::setTopViewWidth(int value)
{
    if (assignChanged(m_topViewWidth, value))
        emit topViewWidthChanged();
}

void Report::setArrangementsWidth(int value)
{
    if (assignChanged(m_arrangementsWidth, value))
        emit arrangementsWidthChanged();
}

void Report::setBoundaryLayoutsWidth(int value)
{
    if (assignChanged(m_boundaryLayoutsWidth, value))
        emit boundaryLayoutsWidthChanged();
}

void Report::setShowViews(bool value)
{
    if (assignChanged(m_showViews, value))
        emit showViewsChanged();
}

void Report::setShowReactions(bool value)
{
    if (assignChanged(m_showReactions, value))
        emit showReactionsChanged();
}

void Report::setShowArrangements(bool value)
{
    if (assignChanged(m_showArrangements, value))
        emit showArrangementsChanged();
}

void Report::setShowSketches(bool value)
{
    if (assignChanged(m_showSketches, value))
        emit showSketchesChanged();
}

void Report::setShowBoundaryLayout(bool value)
{
    if (assignChanged(m_showBoundaryLayout, value))
        emit showBoundaryLayoutChanged();
}

void Report::setDroppedBlocks(int value)
{
    if (assignChanged(m_droppedBlocks, value))
        emit droppedBlocksChanged();
}

// Both properties share failureChanged, so both fields are stored before it is emitted, once at
// most. The text is compared in a statement of its own: as the left side of the || it would, when
// changed, keep writeError from being assigned.
void Report::setFailure(const QString& value, int writeError)
{
    const bool textChanged = assignChanged(m_failure, value);
    if (assignChanged(m_writeError, writeError) || textChanged)
        emit failureChanged();
}

int Report::print(const QUrl& fileUrl)
{
    // Reset before any early return, so that a print that fails its checks does not show the
    // counts or the error of the run before.
    setDroppedBlocks(0);
    setFailure(QString());
    const bool complete = isComplete();
    int writeError = 0;
    const QString problem = interface::StandardPaths::writeProblem(fileUrl, &writeError);
    // The target is reported ahead of missing data: a print with both problems returns -2, not -3.
    if (!problem.isEmpty())
        return fail(-2, QStringLiteral("Cannot write the report: ") + problem, writeError);
    if (!complete)
        return fail(-3, QStringLiteral("Report objects missing"));
    // The project may be null here, because isComplete belongs to the subclass and need not ask
    // for it; the name is then empty.
    PrintJob job(fileUrl.toLocalFile(), m_project ? m_project->name() : QString(), styleSheet());
    job.addDefaultResources();
    job.setMarginals();
    const QString buildProblem = buildInto(job);
    // Returning before render drops the job unpainted, so an existing report file stays as it was.
    if (!buildProblem.isEmpty())
        return fail(-3, QStringLiteral("Report build failed: ") + buildProblem);
    const int pages = job.render();
    setDroppedBlocks(job.droppedBlocks());
    // The job has already written its reason to the debug output, so the failure is only stored
    // here; fail would write it a second time.
    if (pages < 0)
        setFailure(job.failure(), job.writeError());
    return pages;
}

int Report::fail(int code, const QString& reason, int writeError)
{
    qDebug().noquote() << reason;
    setFailure(reason, writeError);
    return code;
}

// An empty result means success to print. The text is fetched inside the handler, while the
// exception is still the current one.
QString Report::buildInto(PrintJob& job)
{
    try {
        build(job);
        return QString();
    } catch (...) {
        return currentExceptionText();
    }
}

// Works on an incomplete report too: a null data object is skipped, and without a connector model
// the count is 0.
QString Report::debug()
{
    std::ostringstream text;
    text << "Settings for report" << ": show views=" << m_showViews << ", show reactions=" << m_showReactions
         << ", show arrangements=" << m_showArrangements << ", show boundary layouts=" << m_showBoundaryLayout
         << ", num connectors=" << (m_connectorModel ? m_connectorModel->rowCount() : 0) << "\n";
    if (m_project)
        m_project->writeSection(text);
    if (m_material)
        m_material->writeSection(text);
    if (m_loads)
        m_loads->writeSection(text);
    if (m_connectorSettings)
        m_connectorSettings->writeSection(text);
    return QString::fromStdString(text.str());
}

} // namespace zeb::printing
