/*
 * Narrows a comparison list to the rows matching a vendor, type, version and thickness. Each
 * setter stores its level and calls the next one down with an empty value, so every change ends in
 * setThickness, which refilters once.
 */
#include "design/ComparisonListFilter.h"

#include "design/ComparisonListModel.h"

namespace zeb::interface {
namespace {

// Compares whole texts, case included; a part of a name does not match.
bool matches(const QString& criterion, const QVariant& value)
{
    return criterion.isEmpty() || value.toString() == criterion;
}

} // namespace

ComparisonListFilter::ComparisonListFilter(QObject* parent)
    : QSortFilterProxyModel(parent), m_criteria(QString(), QString(), QString())
{
    // These two signals share a signature and fit one list; modelReset and layoutChanged differ
    // and are connected separately. Without them, bindings to count would go stale.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &ComparisonListFilter::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &ComparisonListFilter::countChanged);
    connect(this, &QAbstractItemModel::layoutChanged, this, &ComparisonListFilter::countChanged);
}

int ComparisonListFilter::getGlobalIndex(int localIndex) const
{
    const QModelIndex local = index(localIndex, 0);
    return local.isValid() ? mapToSource(local).row() : -1;
}

void ComparisonListFilter::setVendor(const QString& vendor)
{
    // Vendor and type are written before the cascade starts, so the single refiltering already
    // sees all new criteria.
    m_criteria.setInfo(Connector::VENDOR, vendor);
    m_criteria.setInfo(Connector::TYPE, QString());
    setVersion(QString());
}

void ComparisonListFilter::setType(const QString& type)
{
    m_criteria.setInfo(Connector::TYPE, type);
    setVersion(QString());
}

void ComparisonListFilter::setVersion(const QString& version)
{
    m_criteria.setInfo(Connector::VERSION, version);
    setThickness(0);
}

void ComparisonListFilter::setThickness(int thickness)
{
    m_criteria.setDimension(Connector::THICKNESS, thickness);
    invalidateFilter();
}

bool ComparisonListFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!sourceModel())
        return false;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    if (!row.isValid())
        return false;
    // Thickness is compared as a whole number, with 0 as the open criterion.
    const int thickness = m_criteria.dimension(Connector::THICKNESS);
    return matches(m_criteria.info(Connector::VENDOR), row.data(ComparisonListModel::VendorRole))
        && matches(m_criteria.info(Connector::TYPE), row.data(ComparisonListModel::TypeRole))
        && matches(m_criteria.info(Connector::VERSION), row.data(ComparisonListModel::VersionRole))
        && (thickness == 0 || row.data(ComparisonListModel::ThicknessRole).toInt() == thickness);
}

} // namespace zeb::interface
