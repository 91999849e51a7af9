#ifndef QUARIX_DESIGN_CONNECTORLISTMODEL_H
#define QUARIX_DESIGN_CONNECTORLISTMODEL_H

#include "model/Connector.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace zeb::interface {

class BalconyLoad;
class ConnectorSettings;
class TextModules;

// The connector records a page shows and prints, one row per record, and the
// condensed lists the reports and sketches derive from such a list.
//
// Rows are values: append stores a copy, the filters copy their source's
// records, and no stored record has a parent. The filters replace every row
// of the model they are called on and only read their source, which may be
// the model itself.
//
// Records handed out by get() live inside the model's storage. The model
// keeps their ownership, so QML never deletes them, but a pointer is valid
// only until the rows change: any append, clear or filter call destroys or
// moves the records, and QML then sees null where it kept the record.
// Callers that need a record longer take a copy.
class ConnectorListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int numIntervals READ numIntervals WRITE setNumIntervals NOTIFY numIntervalsChanged)
    Q_PROPERTY(int freeLength READ freeLength WRITE setFreeLength NOTIFY freeLengthChanged)

public:
    enum Role {
        PositionRole = Qt::UserRole + 1,
        PositionsRole,
        LabelRole,
        SketchRole,
        PrefixLabelRole,
        PrefixLabelPostfixRole,
        CapacityRole,
        PositionCapacityRole
    };

    explicit ConnectorListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return rowCount(); }
    // Number of intervals the list was exported from; only its owner reads it.
    int numIntervals() const { return m_numIntervals; }
    void setNumIntervals(int numIntervals);
    // Millimetres of the intervals that hold insulation elements.
    int freeLength() const { return m_freeLength; }
    void setFreeLength(int freeLength);

    // The rows in stored order.
    const std::vector<Connector>& connectors() const { return m_connectors; }
    // Throws std::logic_error "Connector not found" for a row outside the list.
    const Connector& connector(int row) const;

    void append(const Connector& connector);

    // Ascending rows whose support is FIXED or HINGED.
    static std::vector<int> connectorRows(const ConnectorListModel& cl);
    std::vector<int> connectorRows() const { return connectorRows(*this); }
    // Ascending rows of insulation elements: support FREE or CORNER. A corner
    // shared by two boundaries is one record, listed under both, and one
    // piece of the joint that needs its insulation like any other.
    static std::vector<int> insulationRows(const ConnectorListModel& cl);
    // Ascending zero-based interval numbers below numIntervals that no
    // connector row holds: the intervals with insulation elements.
    std::vector<int> insulatedPositions() const;

    // Whether the record's designation names a known type: false for an
    // interval for which no connector could be designed.
    static bool isDesignable(const Connector& connector);

    // Equal records (connector ordering) merged into the first of them in
    // sorted order, positions one-based. mergeParts counts a half-size piece
    // as a half and stores n pieces as n, n and a half as -n; mergePartsBySize
    // keeps half-size pieces in groups of their own and stores their count
    // negated.
    static std::vector<Connector> mergeParts(const std::vector<Connector>& list);
    static std::vector<Connector> mergePartsBySize(const std::vector<Connector>& list);

    // The remarks under the results, in the order page and report show
    // them: those on reversed and lifting design values (ReversalRemarks),
    // their situations named by the actions loads carries, then the texts'
    // remarks for the BalconyType value.
    QStringList resultRemarks(const BalconyLoad* loads, const TextModules& texts, int balconyType) const;

public slots:
    void clear();
    // The stored record or null for a row outside the list; see the class note.
    zeb::interface::Connector* get(int row);
    // The position text of the row; textRoles selects nothing.
    QVariant show(int row, const QString& textRoles) const;
    // A null record is ignored.
    void append(zeb::interface::Connector* connector);
    // Parts list of the connector rows of cl.
    void filterParts(zeb::interface::ConnectorListModel* cl, bool accumulateHalfSize);
    void filterParts(zeb::interface::ConnectorListModel* cl);
    // Insulation elements of cl, by size.
    void filterInsulations(zeb::interface::ConnectorListModel* cl);
    // One row per sketch of the designable connectors of cl, by first position.
    void filterSketches(zeb::interface::ConnectorListModel* cl);
    // The rows of cl that touch boundaryID, in cl's order, narrowed to it.
    void filterBoundary(zeb::interface::ConnectorListModel* cl, int boundaryID);
    // The one-based numbers of insulatedPositions, joined by ", ".
    QString insulatedNumbers() const;
    // The remarks under the results in the process-wide texts, as the page
    // shows them (see the other resultRemarks).
    QStringList resultRemarks(zeb::interface::BalconyLoad* loads, int balconyType) const;
    // What stands in the place of the record's shear resistance and
    // utilisation where its design shear force lifts the slab (ReversalRemarks).
    QString noShearResistance(zeb::interface::Connector* record) const;
    // A new record without parent that the caller (QML) owns; null without settings.
    zeb::interface::Connector* createConnector(const QString& vendor, const QString& type,
        const QString& version, zeb::interface::ConnectorSettings* settings);

signals:
    void countChanged();
    void numIntervalsChanged();
    void freeLengthChanged();

private:
    std::vector<Connector> copyRows(const std::vector<int>& rows) const;
    // Empties the model, then shows the given rows as one layout change.
    void replaceRows(std::vector<Connector> rows);
    // Prefix, designation, postfix and utilisation.
    static QString capacityText(const Connector& connector);

    std::vector<Connector> m_connectors;
    int m_numIntervals = 0;
    int m_freeLength = 0;
};

} // namespace zeb::interface

#endif
