/*
 * Offers a table of foreign connectors and their own replacements as a list model, along with the
 * choices for narrowing it step by step. Loading turns each table line into a pair of records,
 * foreign first and own second, and rebuilds the vendor list. The filter methods pass a choice to
 * the proxy in m_filtered and then derive the next level's choices from m_rows, not from the
 * filtered rows. Vendor, type, version and thickness are meant to be chosen in that order, since
 * filterType and filterVersion read the higher levels back from the proxy's criteria.
 */
#include "design/ComparisonListModel.h"

#include "design/CSVReader.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace zeb::interface {
namespace {

// Cells of a table line, counted from 0.
enum Column {
    VENDOR_COLUMN,
    TYPE_COLUMN,
    VERSION_COLUMN,
    THICKNESS_COLUMN,
    LENGTH_COLUMN,
    CONCRETE_COLUMN,
    COVER_COLUMN,
    MOMENT_COLUMN,
    FORCE_COLUMN,
    OWN_TYPE_COLUMN,
    AXIS_COLUMN,
    ALTERNATIVE_COLUMN,
    ALTERNATIVE_FORCE_COLUMN,
    // Cells from here to the end of the line form one remark; a line may also end before this
    // column.
    FIRST_REMARK_COLUMN
};

// Magnitudes up to this bound count as zero, which guards the reciprocals against division by zero
// and hides empty moments and forces in labels.
constexpr double zero = 1e-5;

const ForeignConnector& foreign(const ComparisonListModel::Row& row)
{
    return std::get<0>(row);
}

const Connector& own(const ComparisonListModel::Row& row)
{
    return std::get<1>(row);
}

// A decimal with a comma or a point; 0 for text that is not a number.
double decimal(QString cell)
{
    // The cell is taken by value because replace changes it in place. "1,25" gives 1.25, but
    // "1.250,5" becomes "1.250.5", which is not a number, and gives 0.
    return cell.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Whole numbers in decimal, moments and forces with one decimal place.
QString number(int value)
{
    return QString::number(value);
}

QString number(double value)
{
    return QString::number(value, 'f', 1);
}

// Vendor, type, version and thickness appear in every label, the other values only when set. A
// thickness of 180, no length, a cover of 30 and a moment of 25 with no force end the label in ",
// t=180, c=30, M=25.0".
QString label(const ForeignConnector& product)
{
    QString text = product.info(Connector::VENDOR) + ' ' + product.info(Connector::TYPE) + ' '
        + product.info(Connector::VERSION) + ", t=" + number(product.dimension(Connector::THICKNESS));
    if (product.dimension(Connector::LENGTH) > 0)
        text += ", l=" + number(product.dimension(Connector::LENGTH));
    if (product.dimension(Connector::CONCRETE_COVER) > 0)
        text += ", c=" + number(product.dimension(Connector::CONCRETE_COVER));
    if (std::abs(product.moment(Connector::Y)) > zero)
        text += ", M=" + number(product.moment(Connector::Y));
    if (std::abs(product.force(Connector::Z)) > zero)
        text += ", V=" + number(product.force(Connector::Z));
    return text;
}

// Unlike label, this prints cover, moment and force even when they are zero.
QString properties(const ForeignConnector& product)
{
    return product.info(Connector::CONCRETE) + ", c=" + number(product.dimension(Connector::CONCRETE_COVER))
        + ", M=" + number(product.moment(Connector::Y)) + ", V=" + number(product.force(Connector::Z));
}

// Inverts the capacity per metre that rowOf stored: an axis distance of 0.25 is kept as 4 and
// comes back as 0.25. A missing distance is kept as 0 and comes back as 0.
double axisDistance(const Connector& connector)
{
    const double perMetre = connector.capacity(Connector::ALL);
    return std::abs(perMetre) > zero ? 1.0 / perMetre : 0.0;
}

// The value one cell leaves to the next line: a new value replaces it.
class Carried
{
public:
    // Valid only for the vendor, type and version columns, as m_texts has no slot beyond them.
    // Each column is kept by itself, so a new vendor does not clear the kept type.
    QString text(Column column, const QString& cell)
    {
        QString& kept = m_texts[column];
        if (!cell.isEmpty())
            kept = cell;
        return kept;
    }
    int thickness(int cell)
    {
        // An empty or non-numeric cell arrives as 0 and keeps the earlier thickness: cells of 160,
        // empty and 180 give 160, 160 and 180.
        if (cell >= 1)
            m_thickness = cell;
        return m_thickness;
    }

private:
    QString m_texts[VERSION_COLUMN + 1];
    int m_thickness = 0;
};

// Needs a line that reaches at least ALTERNATIVE_FORCE_COLUMN, which readRows checks. Lines must
// come in table order, because empty cells are filled from the carried values.
ComparisonListModel::Row rowOf(const QStringList& cells, Carried& carried)
{
    const QString vendor = carried.text(VENDOR_COLUMN, cells[VENDOR_COLUMN]);
    const QString type = carried.text(TYPE_COLUMN, cells[TYPE_COLUMN]);
    const QString version = carried.text(VERSION_COLUMN, cells[VERSION_COLUMN]);
    // Joined without a separator and stored in both records; empty when the line has no remark
    // cells.
    const QString remarks = cells.mid(FIRST_REMARK_COLUMN).join(QString());

    ForeignConnector product(vendor, type, version);
    product.setInfo(Connector::CONCRETE, cells[CONCRETE_COLUMN]);
    product.setDimension(Connector::THICKNESS, carried.thickness(cells[THICKNESS_COLUMN].toInt()));
    product.setDimension(Connector::LENGTH, cells[LENGTH_COLUMN].toInt());
    product.setDimension(Connector::CONCRETE_COVER, cells[COVER_COLUMN].toInt());
    product.setMoment(Connector::Y, decimal(cells[MOMENT_COLUMN]));
    product.setForce(Connector::Z, decimal(cells[FORCE_COLUMN]));
    product.setInfo(Connector::REMARK, remarks);

    // A record with every other field empty or zero, as the foreign one starts.
    Connector replacement = ForeignConnector(QStringLiteral("ZEB"), cells[OWN_TYPE_COLUMN], QString());
    const double axis = decimal(cells[AXIS_COLUMN]);
    replacement.setCapacity(Connector::ALL, std::abs(axis) > zero ? 1.0 / axis : 0.0);
    replacement.setForce(Connector::Z, decimal(cells[ALTERNATIVE_FORCE_COLUMN]));
    replacement.setInfo(Connector::REMARK, remarks);
    replacement.setInfo(Connector::ALTERNATIVE, cells[ALTERNATIVE_COLUMN]);
    return {product, replacement};
}

// Rows ordered by the foreign record, ties by the own one.
bool rowLess(const ComparisonListModel::Row& a, const ComparisonListModel::Row& b)
{
    // Only operator< is used, so a tie shows as neither record being less than the other.
    if (foreign(a) < foreign(b))
        return true;
    if (foreign(b) < foreign(a))
        return false;
    return own(a) < own(b);
}

} // namespace

ComparisonListModel::ComparisonListModel(QObject* parent)
    : QAbstractListModel(parent),
      m_filtered(new ComparisonListFilter(this)),
      m_vendors(new QStringListModel(this)),
      m_types(new QStringListModel(this)),
      m_versions(new QStringListModel(this)),
      m_thicknesses(new QStringListModel(this))
{
    for (QObject* owned : std::initializer_list<QObject*>{m_filtered, m_vendors, m_types, m_versions, m_thicknesses})
        QQmlEngine::setObjectOwnership(owned, QQmlEngine::CppOwnership);
    // The proxy is attached and the choice lists exist before the first load, which fills
    // m_vendors and resets the model that the proxy listens to. CppOwnership above keeps the QML
    // engine from deleting these objects, which belong to this model as their parent.
    m_filtered->setSourceModel(this);
    load(QString::fromLatin1(builtInTable));
}

int ComparisonListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent yields 0.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant ComparisonListModel::data(const QModelIndex& index, int role) const
{
    // The row is checked as well, since an index kept from before a load may point past a shorter
    // table.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    const ForeignConnector& product = foreign(row);
    const Connector& replacement = own(row);
    switch (role) {
    case PosRole:
        return index.row();
    case VendorRole:
        return product.info(Connector::VENDOR);
    case TypeRole:
        return product.info(Connector::TYPE);
    case VersionRole:
        return product.info(Connector::VERSION);
    case ConcreteRole:
        return product.dimension(Connector::CONCRETE_COVER);
    case ThicknessRole:
        return product.dimension(Connector::THICKNESS);
    case PropertiesRole:
        return properties(product);
    case LabelRole:
        return label(product);
    case ZebTypeRole:
        return replacement.info(Connector::TYPE);
    case ZebAxisRole:
        return axisDistance(replacement);
    case ZebForceRole:
        return replacement.force(Connector::Z);
    case ZebRemarkRole:
        return replacement.info(Connector::REMARK);
    case ZebAltRole:
        return replacement.info(Connector::ALTERNATIVE);
    default:
        return {};
    }
}

Qt::ItemFlags ComparisonListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QHash<int, QByteArray> ComparisonListModel::roleNames() const
{
    return {{PosRole, "pos"}, {VendorRole, "vendor"}, {TypeRole, "type"}, {VersionRole, "version"},
        {ConcreteRole, "concrete"}, {ThicknessRole, "thickness"}, {PropertiesRole, "properties"},
        {LabelRole, "label"}, {ZebTypeRole, "zebType"}, {ZebAxisRole, "zebAxis"}, {ZebForceRole, "zebForce"},
        {ZebRemarkRole, "zebRemark"}, {ZebAltRole, "zebAlt"}};
}

void ComparisonListModel::setLog(const QString& log)
{
    if (log == m_log)
        return;
    m_log = log;
    emit logChanged(m_log);
}

// Reads into a separate vector first, so a failed read leaves the present rows and vendors in
// place and changes only the log. The log is announced in both cases. The proxy's criteria are not
// reset by a load; they apply to the new rows too.
bool ComparisonListModel::load(const QString& fileName)
{
    m_log = QStringLiteral("Read database from ") + fileName;
    std::vector<Row> rows;
    const bool read = readRows(fileName, rows);
    emit logChanged(m_log);
    if (!read)
        return false;
    // Rows and vendors change between begin and end of the reset, so attached views and the proxy
    // reread only once both are new.
    beginResetModel();
    m_rows = std::move(rows);
    rebuildVendors();
    endResetModel();
    emit countChanged(count());
    return true;
}

// A row outside the table still returns a map with all role names as keys, but with invalid
// values.
QVariantMap ComparisonListModel::get(int row) const
{
    QVariantMap values;
    const QHash<int, QByteArray> names = roleNames();
    for (auto name = names.begin(); name != names.end(); ++name)
        values.insert(QString::fromLatin1(name.value()), data(index(row, 0), name.key()));
    return values;
}

void ComparisonListModel::update()
{
    emit filterChanged();
}

// The types are picked by exact comparison with the vendor, so an empty text selects only rows
// without a vendor here, although the proxy then lets every row pass.
void ComparisonListModel::filterVendor(const QString& vendor)
{
    m_filtered->setVendor(vendor);
    m_types->setStringList(uniqueKeys(
        [&](const Row& row) { return foreign(row).info(Connector::VENDOR) == vendor; },
        [](const Row& a, const Row& b) { return foreign(a).info(Connector::TYPE) == foreign(b).info(Connector::TYPE); },
        [](const Row& row) { return foreign(row).info(Connector::TYPE); }));
    emit typesChanged();
}

void ComparisonListModel::filterType(const QString& type)
{
    m_filtered->setType(type);
    // The vendor comes from the proxy, which keeps it when a type is set. Testing it too keeps out
    // an equally named type of another vendor.
    const QString vendor = m_filtered->criteria().info(Connector::VENDOR);
    m_versions->setStringList(uniqueKeys(
        [&](const Row& row) {
            return foreign(row).info(Connector::TYPE) == type && foreign(row).info(Connector::VENDOR) == vendor;
        },
        [](const Row& a, const Row& b) {
            return foreign(a).info(Connector::VERSION) == foreign(b).info(Connector::VERSION);
        },
        [](const Row& row) { return foreign(row).info(Connector::VERSION); }));
    emit versionsChanged();
}

void ComparisonListModel::filterVersion(const QString& version)
{
    m_filtered->setVersion(version);
    // Read after setVersion, which leaves the vendor and type criteria as they were.
    const ForeignConnector& criteria = m_filtered->criteria();
    m_thicknesses->setStringList(uniqueKeys(
        [&](const Row& row) {
            const ForeignConnector& product = foreign(row);
            return product.info(Connector::VERSION) == version
                && product.info(Connector::TYPE) == criteria.info(Connector::TYPE)
                && product.info(Connector::VENDOR) == criteria.info(Connector::VENDOR);
        },
        [](const Row& a, const Row& b) {
            return foreign(a).dimension(Connector::THICKNESS) == foreign(b).dimension(Connector::THICKNESS);
        },
        [](const Row& row) { return number(foreign(row).dimension(Connector::THICKNESS)); }));
    emit thicknessesChanged();
}

// Fills rows from the file; false when the reader finds no data line.
bool ComparisonListModel::readRows(const QString& fileName, std::vector<Row>& rows)
{
    CSVReader reader;
    if (!reader.read(fileName, m_log))
        return false;
    Carried carried;
    for (const QStringList& cells : reader.rows()) {
        // Shorter lines are skipped before they reach carried, so they neither add a row nor
        // change the values passed on to later lines.
        if (cells.size() > ALTERNATIVE_FORCE_COLUMN)
            rows.push_back(rowOf(cells, carried));
    }
    return true;
}

// One entry per run of rows with the same vendor, in table order.
void ComparisonListModel::rebuildVendors()
{
    QStringList vendors;
    for (const Row& row : m_rows) {
        const QString vendor = foreign(row).info(Connector::VENDOR);
        // Compares with the last entry only: rows of vendors A, A, B, A give the entries A, B, A.
        if (vendors.isEmpty() || vendors.last() != vendor)
            vendors.append(vendor);
    }
    m_vendors->setStringList(vendors);
    emit vendorsChanged();
    emit filterChanged();
}

// The keys of the accepted rows in the row ordering, the first of every run of
// rows that are the same.
QStringList ComparisonListModel::uniqueKeys(const std::function<bool(const Row&)>& accept, const RowTest& same,
    const RowKey& key) const
{
    // Sorts pointers into m_rows, so the table keeps its own order and no records are copied;
    // m_rows must not change until the keys are taken.
    std::vector<const Row*> accepted;
    for (const Row& row : m_rows) {
        if (accept(row))
            accepted.push_back(&row);
    }
    std::stable_sort(accepted.begin(), accepted.end(), [](const Row* a, const Row* b) { return rowLess(*a, *b); });
    QStringList keys;
    const Row* kept = nullptr;
    for (const Row* row : accepted) {
        // Each row is compared with the last one kept, so equal keys merge only where the sorting
        // has put them side by side.
        if (kept && same(*kept, *row))
            continue;
        kept = row;
        keys.append(key(*row));
    }
    return keys;
}

} // namespace zeb::interface
