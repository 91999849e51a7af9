#ifndef QUARIX_DESIGN_COMPARISONLISTFILTER_H
#define QUARIX_DESIGN_COMPARISONLISTFILTER_H

#include "design/ForeignConnector.h"

#include <QSortFilterProxyModel>
#include <QString>

namespace zeb::interface {

// The rows of a comparison list that match four criteria: vendor, type,
// version and slab thickness. An empty text or a thickness of 0 lets every
// value of its level pass; setting a level clears the levels below it.
// Without a source model no row passes.
class ComparisonListFilter : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit ComparisonListFilter(QObject* parent = nullptr);

    int count() const { return rowCount(); }
    // The criteria, kept in a record of the kind they filter.
    const ForeignConnector& criteria() const { return m_criteria; }

public slots:
    // The source row shown at filtered row localIndex; -1 when there is none.
    int getGlobalIndex(int localIndex) const;
    void setVendor(const QString& vendor);
    void setType(const QString& type);
    void setVersion(const QString& version);
    void setThickness(int thickness);

signals:
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    ForeignConnector m_criteria;
};

} // namespace zeb::interface

#endif
