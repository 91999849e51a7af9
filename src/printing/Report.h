#ifndef QUARIX_PRINTING_REPORT_H
#define QUARIX_PRINTING_REPORT_H

#include "design/ConnectorListModel.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorSettings.h"
#include "model/Material.h"
#include "model/Project.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <vector>

namespace zeb::printing {

class PrintJob;

// What a page prints its PDF report through. The page sets the data pointers,
// the views (image sources) and picture lists right before it calls print;
// widths and show flags it binds. A subclass names the data it needs
// (isComplete) and appends the report's blocks (build). The report owns its
// texts and lists and none of the objects behind its pointers; it keeps
// nothing between print runs. Its remark texts (TextModules) are built for
// each print, so they follow the catalogue installed at that time.
class Report : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::Project* project READ project WRITE setProject)
    Q_PROPERTY(zeb::interface::CalculationParameters* calculationParameters READ calculationParameters WRITE
            setCalculationParameters)
    Q_PROPERTY(zeb::interface::Material* material READ material WRITE setMaterial)
    Q_PROPERTY(zeb::interface::BalconyLoad* loads READ loads WRITE setLoads)
    Q_PROPERTY(zeb::interface::ConnectorSettings* connectorSettings READ connectorSettings WRITE setConnectorSettings)
    Q_PROPERTY(zeb::interface::ConnectorListModel* connectorModel READ connectorModel WRITE setConnectorModel)
    Q_PROPERTY(QVariant sideView READ sideView WRITE setSideView)
    Q_PROPERTY(QVariant topView READ topView WRITE setTopView)
    Q_PROPERTY(QVariant reactionPlots READ reactionPlots WRITE setReactionPlots)
    Q_PROPERTY(QVariant arrangementsView READ arrangementsView WRITE setArrangementsView)
    Q_PROPERTY(QVariant boundaryLayoutsView READ boundaryLayoutsView WRITE setBoundaryLayoutsView)
    // The names of the slab's boundaries as the page shows them ("Rand 4"),
    // by boundary index.
    Q_PROPERTY(QStringList boundaryNames READ boundaryNames WRITE setBoundaryNames)
    Q_PROPERTY(int sideViewWidth READ sideViewWidth WRITE setSideViewWidth NOTIFY sideViewWidthChanged)
    Q_PROPERTY(int topViewWidth READ topViewWidth WRITE setTopViewWidth NOTIFY topViewWidthChanged)
    Q_PROPERTY(int arrangementsWidth READ arrangementsWidth WRITE setArrangementsWidth NOTIFY arrangementsWidthChanged)
    Q_PROPERTY(int boundaryLayoutsWidth READ boundaryLayoutsWidth WRITE setBoundaryLayoutsWidth NOTIFY
            boundaryLayoutsWidthChanged)
    Q_PROPERTY(bool showViews READ showViews WRITE setShowViews NOTIFY showViewsChanged)
    Q_PROPERTY(bool showReactions READ showReactions WRITE setShowReactions NOTIFY showReactionsChanged)
    Q_PROPERTY(bool showArrangements READ showArrangements WRITE setShowArrangements NOTIFY showArrangementsChanged)
    Q_PROPERTY(bool showSketches READ showSketches WRITE setShowSketches NOTIFY showSketchesChanged)
    Q_PROPERTY(bool showBoundaryLayout READ showBoundaryLayout WRITE setShowBoundaryLayout NOTIFY
            showBoundaryLayoutChanged)
    // Blocks that the last print left out beyond the last page; 0 after a
    // complete print, so the page can tell the user that content is missing.
    Q_PROPERTY(int droppedBlocks READ droppedBlocks NOTIFY droppedBlocksChanged)
    // Why the last print failed, with the file it concerns, in the file
    // system's words (English); empty after a print that succeeded.
    Q_PROPERTY(QString failure READ failure NOTIFY failureChanged)
    // The system's error number of a print that could not write its file
    // (see interface::WriteError), for StandardPaths.writeCause; else 0.
    Q_PROPERTY(int writeError READ writeError NOTIFY failureChanged)

public:
    using TextLists = std::vector<std::vector<QString>>;

    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // Appends the report's blocks, and any further image resources, to job.
    virtual void build(PrintJob& job) = 0;
    // Whether every data pointer the build needs is set.
    virtual bool isComplete() const = 0;

    interface::Project* project() const { return m_project; }
    interface::CalculationParameters* calculationParameters() const { return m_calculationParameters; }
    interface::Material* material() const { return m_material; }
    interface::BalconyLoad* loads() const { return m_loads; }
    interface::ConnectorSettings* connectorSettings() const { return m_connectorSettings; }
    interface::ConnectorListModel* connectorModel() const { return m_connectorModel; }
    void setProject(interface::Project* value) { m_project = value; }
    void setCalculationParameters(interface::CalculationParameters* value) { m_calculationParameters = value; }
    void setMaterial(interface::Material* value) { m_material = value; }
    void setLoads(interface::BalconyLoad* value) { m_loads = value; }
    void setConnectorSettings(interface::ConnectorSettings* value) { m_connectorSettings = value; }
    void setConnectorModel(interface::ConnectorListModel* value) { m_connectorModel = value; }

    // Views are image sources: a file address (DrawingFiles), a data URL or a
    // resource address.
    QVariant sideView() const { return m_sideView; }
    QVariant topView() const { return m_topView; }
    void setSideView(const QVariant& value) { m_sideView = value.toString(); }
    void setTopView(const QVariant& value) { m_topView = value.toString(); }

    // Lists of lists of texts; writing replaces the whole content, and an
    // element that is no list becomes an empty inner list.
    QVariant reactionPlots() const;
    QVariant arrangementsView() const;
    QVariant boundaryLayoutsView() const;
    void setReactionPlots(const QVariant& value);
    void setArrangementsView(const QVariant& value);
    void setBoundaryLayoutsView(const QVariant& value);
    TextLists reactionPlotsList() const { return m_reactionPlots; }
    TextLists arrangementsViewList() const { return m_arrangementsView; }
    QStringList boundaryNames() const { return m_boundaryNames; }
    void setBoundaryNames(const QStringList& value) { m_boundaryNames = value; }

    int sideViewWidth() const { return m_sideViewWidth; }
    int topViewWidth() const { return m_topViewWidth; }
    int arrangementsWidth() const { return m_arrangementsWidth; }
    int boundaryLayoutsWidth() const { return m_boundaryLayoutsWidth; }
    bool showViews() const { return m_showViews; }
    bool showReactions() const { return m_showReactions; }
    bool showArrangements() const { return m_showArrangements; }
    bool showSketches() const { return m_showSketches; }
    bool showBoundaryLayout() const { return m_showBoundaryLayout; }
    void setSideViewWidth(int value);
    void setTopViewWidth(int value);
    void setArrangementsWidth(int value);
    void setBoundaryLayoutsWidth(int value);
    void setShowViews(bool value);
    void setShowReactions(bool value);
    void setShowArrangements(bool value);
    void setShowSketches(bool value);
    void setShowBoundaryLayout(bool value);

    int droppedBlocks() const { return m_droppedBlocks; }
    QString failure() const { return m_failure; }
    int writeError() const { return m_writeError; }

    // The stand-in for a view that a page has not set: a 24 x 24 PNG data URL.
    static QString placeholderView();

signals:
    void sideViewWidthChanged();
    void topViewWidthChanged();
    void arrangementsWidthChanged();
    void boundaryLayoutsWidthChanged();
    void showViewsChanged();
    void showReactionsChanged();
    void showArrangementsChanged();
    void showSketchesChanged();
    void showBoundaryLayoutChanged();
    void droppedBlocksChanged();
    void failureChanged();

public slots:
    // One print run into the local file fileUrl. Returns the number of pages
    // (at most PrintJob::maxPages), -1 when painting cannot begin or finish
    // or the file was not written completely (the file is held by another
    // program or the disk is full, say), -2 when the target is not writable
    // (tested first) and -3 when the report lacks a data object or its build
    // fails; on -2 and -3 no file is touched. failure tells why. Throws
    // nothing.
    int print(const QUrl& fileUrl);
    // The flags, the connector count and the sections of the set data objects.
    QString debug();

private:
    void setDroppedBlocks(int value);
    void setFailure(const QString& value, int writeError = 0);
    // Keeps reason as failure and writes it to the debug output; returns code.
    int fail(int code, const QString& reason, int writeError = 0);
    // Runs build; the reason when it throws, else empty.
    QString buildInto(PrintJob& job);

    interface::Project* m_project = nullptr;
    interface::CalculationParameters* m_calculationParameters = nullptr;
    interface::Material* m_material = nullptr;
    interface::BalconyLoad* m_loads = nullptr;
    interface::ConnectorSettings* m_connectorSettings = nullptr;
    interface::ConnectorListModel* m_connectorModel = nullptr;
    QString m_sideView;
    QString m_topView;
    TextLists m_reactionPlots;
    TextLists m_arrangementsView;
    TextLists m_boundaryLayoutsView;
    QStringList m_boundaryNames;
    int m_sideViewWidth = 0;
    int m_topViewWidth = 0;
    int m_arrangementsWidth = 800;
    int m_boundaryLayoutsWidth = 400;
    bool m_showViews = true;
    bool m_showReactions = true;
    bool m_showArrangements = true;
    bool m_showSketches = true;
    bool m_showBoundaryLayout = true;
    int m_droppedBlocks = 0;
    QString m_failure;
    int m_writeError = 0;
};

} // namespace zeb::printing

#endif
