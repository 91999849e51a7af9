#ifndef QUARIX_DESIGN_COMPARISONLISTMODEL_H
#define QUARIX_DESIGN_COMPARISONLISTMODEL_H

#include "design/ComparisonListFilter.h"
#include "design/ForeignConnector.h"
#include "model/Connector.h"

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QStringListModel>
#include <QVariantMap>

#include <functional>
#include <tuple>
#include <vector>

namespace zeb::interface {

// The comparison table: one row per product of another vendor with the own
// connector that replaces it, a filtered view of the rows and the choice
// lists of the filter's four levels (vendor, type, version, thickness).
//
// Table layout, one line per product after a header, cells separated by ";":
//   1 vendor, 2 type, 3 version (an empty cell repeats the one above),
//   4 slab thickness (below 1 repeats the one above), 5 element length,
//   6 concrete grade, 7 concrete cover, 8 MRd, 9 VRd, 10 own type,
//   11 theoretical axis distance in m, 12 alternative own type,
//   13 VRd of the alternative, 14 and on remarks, joined.
// Decimals take a comma or a point, text in a number cell reads as 0 and
// lines of fewer than 13 cells are skipped.
//
// The model owns the filter and the four choice lists as its children; QML
// never deletes them. The built-in table is loaded at construction.
class ComparisonListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(zeb::interface::ComparisonListFilter* filtered READ filtered NOTIFY filterChanged)
    Q_PROPERTY(QString log READ log WRITE setLog NOTIFY logChanged)
    Q_PROPERTY(QStringListModel* vendors READ vendors NOTIFY vendorsChanged)
    Q_PROPERTY(QStringListModel* types READ types NOTIFY typesChanged)
    Q_PROPERTY(QStringListModel* versions READ versions NOTIFY versionsChanged)
    Q_PROPERTY(QStringListModel* thicknesses READ thicknesses NOTIFY thicknessesChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using Row = std::tuple<ForeignConnector, Connector>;

    enum Role {
        PosRole = Qt::UserRole + 1,
        VendorRole,
        TypeRole,
        VersionRole,
        ConcreteRole,
        ThicknessRole,
        PropertiesRole,
        LabelRole,
        ZebTypeRole,
        ZebAxisRole,
        ZebForceRole,
        ZebRemarkRole,
        ZebAltRole
    };

    static constexpr const char* builtInTable = ":/data/Competitors.csv";

    explicit ComparisonListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    ComparisonListFilter* filtered() const { return m_filtered; }
    QString log() const { return m_log; }
    // Stores and signals only a different text.
    void setLog(const QString& log);
    QStringListModel* vendors() const { return m_vendors; }
    QStringListModel* types() const { return m_types; }
    QStringListModel* versions() const { return m_versions; }
    QStringListModel* thicknesses() const { return m_thicknesses; }
    int count() const { return rowCount(); }
    const std::vector<Row>& rows() const { return m_rows; }

public slots:
    // Replaces the rows by the table in fileName in one model reset and
    // rebuilds the vendor list. Sets log to "Read database from <file>" and
    // the reader's messages. A file that cannot be read or holds no data
    // line gives false and leaves rows, choice lists and filter as they were.
    bool load(const QString& fileName);
    // Every role name mapped to the row's value; empty values outside the model.
    QVariantMap get(int row) const;
    void update();
    // Set the filter's level and rebuild the choice list of the next level
    // from the rows that pass the levels set so far.
    void filterVendor(const QString& vendor);
    void filterType(const QString& type);
    void filterVersion(const QString& version);

signals:
    void filterChanged();
    void logChanged(const QString& log);
    void vendorsChanged();
    void typesChanged();
    void versionsChanged();
    void thicknessesChanged();
    void countChanged(int count);

private:
    using RowTest = std::function<bool(const Row&, const Row&)>;
    using RowKey = std::function<QString(const Row&)>;

    bool readRows(const QString& fileName, std::vector<Row>& rows);
    void rebuildVendors();
    QStringList uniqueKeys(const std::function<bool(const Row&)>& accept, const RowTest& same,
        const RowKey& key) const;

    QString m_log;
    std::vector<Row> m_rows;
    ComparisonListFilter* m_filtered;
    QStringListModel* m_vendors;
    QStringListModel* m_types;
    QStringListModel* m_versions;
    QStringListModel* m_thicknesses;
};

} // namespace zeb::interface

#endif
