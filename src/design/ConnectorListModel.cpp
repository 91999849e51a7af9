/*
 * Holds connector records as the rows of a Qt list model and derives condensed lists from them:
 * parts, insulation elements, sketches and the rows of one boundary. A filter selects rows of a
 * source model, copies them, lets mergeGroups join equal records where it condenses, and hands the
 * outcome to replaceRows. Because the copies are complete before the first row is dropped, source
 * and target may be the same model. Stored rows carry zero-based positions, merged rows one-based
 * ones, so insulatedPositions belongs on an unmerged list whose numIntervals has been set.
 */
#include "design/ConnectorListModel.h"

#include "design/ReversalRemarks.h"
#include "model/ConnectorName.h"
#include "model/ConnectorSettings.h"
#include "model/TextModules.h"

#include <QQmlEngine>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zeb::interface {
namespace {

// A sketch groups connectors whatever their ribs and rib height.
constexpr int sketchRibs = 2;
constexpr int sketchRibHeight = 110;

// A multiplicity of exactly -1 marks one half-size piece in an unmerged record. In merged rows
// negative values have other meanings, so the merge functions expect unmerged input.
bool isHalfSize(const Connector& connector)
{
    return connector.multiplicity() == -1;
}

bool isNegative(const Connector& connector)
{
    return connector.multiplicity() < 0;
}

// Refines the connector ordering: only where neither record is less than the other does the sign
// decide, and a negative multiplicity then goes first. Half-size and whole pieces of the same
// connector thus end up in neighbouring groups instead of one.
bool lessBySize(const Connector& a, const Connector& b)
{
    if (a < b)
        return true;
    if (b < a)
        return false;
    return isNegative(a) && !isNegative(b);
}

template <typename Iterator>
std::vector<int> oneBasedPositions(Iterator first, Iterator last)
{
    std::vector<int> positions;
    positions.reserve(static_cast<std::size_t>(last - first));
    // Only the first position of each member counts, so every record needs a non-empty position
    // list. Members first placed at 0, 3 and 4 give 1, 4, 5.
    for (auto it = first; it != last; ++it)
        positions.push_back((*it)->positionList().front() + 1);
    return positions;
}

// Half-size pieces count as halves; n and a half pieces are stored as -n.
template <typename Iterator>
int accumulatedMultiplicity(Iterator first, Iterator last)
{
    // Two whole pieces and one half-size piece sum to 2.5; the floor is 2 and the remainder 0.5,
    // so the result is -2. Two half-size pieces sum to 1.0 and give 1. The tolerance of 0.1
    // separates a remaining half from a whole sum.
    double sum = 0.0;
    for (auto it = first; it != last; ++it)
        sum += isHalfSize(**it) ? 0.5 : (*it)->multiplicity();
    const double whole = std::floor(sum);
    const int n = static_cast<int>(whole);
    return std::abs(sum - whole) > 0.1 ? -n : n;
}

// Every half-size piece counts as one; a group of half-size pieces keeps the sign.
template <typename Iterator>
int sizedMultiplicity(Iterator first, Iterator last)
{
    // Three half-size records count 1 + 1 + 1 and are returned as -3. The first member can speak
    // for the whole group because lessBySize never leaves both signs in one group; another
    // ordering would break that.
    int sum = 0;
    for (auto it = first; it != last; ++it)
        sum += isHalfSize(**it) ? 1 : (*it)->multiplicity();
    return isNegative(**first) ? -sum : sum;
}

// Sorts stably by less and merges every run of records that are neither less
// nor greater than each other into a copy of its first record, whose
// positions become the members' first positions plus one.
template <typename Less, typename Multiplicity>
std::vector<Connector> mergeGroups(const std::vector<Connector>& list, Less less, Multiplicity multiplicity)
{
    // Sorting pointers avoids moving whole records about. They point into list, which therefore
    // has to stay unchanged until the merged copies are made.
    std::vector<const Connector*> sorted;
    sorted.reserve(list.size());
    for (const Connector& connector : list)
        sorted.push_back(&connector);
    // Stability keeps equal records in their source order, so the copied first record and the
    // order of the merged positions follow the source list.
    std::stable_sort(sorted.begin(), sorted.end(),
        [less](const Connector* a, const Connector* b) { return less(*a, *b); });

    std::vector<Connector> merged;
    merged.reserve(list.size());
    // In sorted order a group ends at the first record that its first member is less than. The
    // first member is not less than itself, so last lies at least one step ahead and the loop
    // advances. The sort and this search must use the same ordering, or groups would be split.
    for (auto first = sorted.begin(); first != sorted.end();) {
        const auto last = std::find_if(
            first, sorted.end(), [&](const Connector* c) { return less(**first, *c); });
        Connector& row = merged.emplace_back(**first);
        row.setPositionList(oneBasedPositions(first, last));
        row.setMultiplicity(multiplicity(first, last));
        first = last;
    }
    merged.shrink_to_fit();
    return merged;
}

// Counts the matches in a first pass so that the result is allocated once at its exact size. The
// rows come out ascending because the second pass runs in stored order.
template <typename Select>
std::vector<int> selectRows(const std::vector<Connector>& connectors, Select select)
{
    const auto count = std::count_if(connectors.begin(), connectors.end(), select);
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::size_t row = 0; row < connectors.size(); ++row) {
        if (select(connectors[row]))
            rows.push_back(static_cast<int>(row));
    }
    return rows;
}

// Qt's roles for fonts, colours, sizes and the like: a view must not read
// the designation as one of them.
bool isNonTextRole(int role)
{
    switch (role) {
    case Qt::DecorationRole:
    case Qt::FontRole:
    case Qt::TextAlignmentRole:
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::CheckStateRole:
    case Qt::SizeHintRole:
    case Qt::InitialSortOrderRole:
        return true;
    default:
        return false;
    }
}

QString prefixLabel(const Connector& connector)
{
    const QString prefix = connector.info(Connector::PREFIX);
    return (prefix.isEmpty() ? prefix : prefix + QLatin1Char(' ')) + ConnectorName::create(connector);
}

// Merging leaves rows in connector order; this brings them back into the order of their first
// positions. Rows with the same first position keep their relative order, and each row needs at
// least one position.
std::vector<Connector> sortedByFirstPosition(const std::vector<Connector>& rows)
{
    std::vector<const Connector*> sorted;
    sorted.reserve(rows.size());
    for (const Connector& connector : rows)
        sorted.push_back(&connector);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Connector* a, const Connector* b) {
        return a->positionList().front() < b->positionList().front();
    });
    std::vector<Connector> result;
    result.reserve(sorted.size());
    for (const Connector* connector : sorted)
        result.push_back(*connector);
    return result;
}

} // namespace

ConnectorListModel::ConnectorListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

// A row has no children: a view that asked the rows of a row for their rows
// would otherwise never stop.
int ConnectorListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_connectors.size());
}

// Roles without a case of their own, among them LabelRole and Qt's display role, yield the plain
// designation. An invalid index, a row outside the list or a purely visual role yields an empty
// QVariant.
QVariant ConnectorListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount() || isNonTextRole(role))
        return QVariant();
    const Connector& connector = m_connectors[static_cast<std::size_t>(index.row())];
    switch (role) {
    case PositionRole:
        return connector.positionList().front();
    case PositionsRole: {
        QStringList texts;
        for (int position : connector.positionList())
            texts.append(QString::number(position));
        return texts.join(QStringLiteral(", "));
    }
    case SketchRole:
        return connector.info(Connector::SKETCH);
    case PrefixLabelRole:
        return prefixLabel(connector);
    case PrefixLabelPostfixRole:
    case CapacityRole:
        return capacityText(connector);
    case PositionCapacityRole:
        // The number is that of the row in this model, not the record's stored position: row 0
        // reads as position 1 even if its connector sits in a later interval.
        return TextModules::labelled(QStringLiteral("Pos. %1").arg(index.row() + 1)) + QLatin1Char(' ')
            + capacityText(connector);
    default:
        return ConnectorName::create(connector);
    }
}

// The role texts print the utilisation with QString::number, which ignores
// the locale: always a point as decimal mark.
QString ConnectorListModel::capacityText(const Connector& connector)
{
    // The larger of the two ratios governs: 0.853 overall and 0.91 for the anchor force print as
    // 91.0.
    const double utilisation =
        100.0 * std::max(connector.capacity(Connector::ALL), connector.capacity(Connector::ANCHOR_FORCE));
    return prefixLabel(connector) + QLatin1Char(' ') + connector.info(Connector::POSTFIX) + QStringLiteral(" (")
        + TextModules::labelled(tr("Auslastung")) + QLatin1Char(' ') + QString::number(utilisation, 'f', 1)
        + QStringLiteral("%)");
}

Qt::ItemFlags ConnectorListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QHash<int, QByteArray> ConnectorListModel::roleNames() const
{
    // Several names contain a plus sign and are therefore no QML identifiers; a delegate has to
    // reach them by subscript, as in model["prefix+label"].
    return {{PositionRole, "pos"}, {PositionsRole, "positions"}, {LabelRole, "label"},
        {SketchRole, "sketch"}, {PrefixLabelRole, "prefix+label"},
        {PrefixLabelPostfixRole, "prefix+label+postfix"},
        {CapacityRole, "prefix+label+postfix+capacity"},
        {PositionCapacityRole, "pos+prefix+label+postfix+capacity"}};
}

void ConnectorListModel::setNumIntervals(int numIntervals)
{
    // An unchanged value emits nothing, so bindings that write the property back do not trigger
    // each other endlessly.
    if (m_numIntervals == numIntervals)
        return;
    m_numIntervals = numIntervals;
    emit numIntervalsChanged();
}

void ConnectorListModel::setFreeLength(int freeLength)
{
    if (m_freeLength == freeLength)
        return;
    m_freeLength = freeLength;
    emit freeLengthChanged();
}

const Connector& ConnectorListModel::connector(int row) const
{
    if (row < 0 || row >= rowCount())
        throw std::logic_error("Connector not found");
    return m_connectors[static_cast<std::size_t>(row)];
}

void ConnectorListModel::append(const Connector& connector)
{
    const int row = rowCount();
    // The new row takes the index of the old row count, and it has to be announced before the
    // record is stored, as Qt requires of a model that inserts rows.
    beginInsertRows(QModelIndex(), row, row);
    m_connectors.push_back(connector);
    endInsertRows();
    emit countChanged();
}

void ConnectorListModel::append(Connector* connector)
{
    if (connector)
        append(*connector);
}

std::vector<int> ConnectorListModel::connectorRows(const ConnectorListModel& cl)
{
    return selectRows(cl.m_connectors, [](const Connector& c) {
        return c.support() == Connector::FIXED || c.support() == Connector::HINGED;
    });
}

std::vector<int> ConnectorListModel::insulationRows(const ConnectorListModel& cl)
{
    return selectRows(cl.m_connectors, [](const Connector& c) {
        return c.support() == Connector::FREE || c.support() == Connector::CORNER;
    });
}

std::vector<int> ConnectorListModel::insulatedPositions() const
{
    // A negative interval count is treated as zero. With numIntervals 4 and connector rows first
    // placed at 0 and 2, the result is 1 and 3. Only the first position of a row marks an interval
    // as held, and positions outside the range are passed over.
    std::vector<bool> held(static_cast<std::size_t>(std::max(0, m_numIntervals)), false);
    for (int row : connectorRows()) {
        const std::vector<int>& positions = m_connectors[static_cast<std::size_t>(row)].positionList();
        if (!positions.empty() && positions.front() >= 0 && positions.front() < m_numIntervals)
            held[static_cast<std::size_t>(positions.front())] = true;
    }
    std::vector<int> insulated;
    for (std::size_t label = 0; label < held.size(); ++label) {
        if (!held[label])
            insulated.push_back(static_cast<int>(label));
    }
    return insulated;
}

QStringList ConnectorListModel::resultRemarks(const BalconyLoad* loads, const TextModules& texts,
    int balconyType) const
{
    return ReversalRemarks::of(*this, loads) + texts.resultRemarks(balconyType);
}

QStringList ConnectorListModel::resultRemarks(BalconyLoad* loads, int balconyType) const
{
    return resultRemarks(loads, *TextModules::instance(), balconyType);
}

QString ConnectorListModel::noShearResistance(Connector* record) const
{
    return record ? ReversalRemarks::noShearResistance(*record) : QString();
}

QString ConnectorListModel::insulatedNumbers() const
{
    QStringList numbers;
    for (int label : insulatedPositions())
        numbers << QString::number(label + 1);
    return numbers.join(QStringLiteral(", "));
}

std::vector<Connector> ConnectorListModel::mergeParts(const std::vector<Connector>& list)
{
    return mergeGroups(
        list, [](const Connector& a, const Connector& b) { return a < b; },
        [](auto first, auto last) { return accumulatedMultiplicity(first, last); });
}

std::vector<Connector> ConnectorListModel::mergePartsBySize(const std::vector<Connector>& list)
{
    return mergeGroups(
        list, lessBySize, [](auto first, auto last) { return sizedMultiplicity(first, last); });
}

void ConnectorListModel::clear()
{
    beginResetModel();
    m_connectors.clear();
    endResetModel();
    emit countChanged();
}

Connector* ConnectorListModel::get(int row)
{
    if (row < 0 || row >= rowCount())
        return nullptr;
    Connector* connector = &m_connectors[static_cast<std::size_t>(row)];
    // A parentless QObject returned from a slot would otherwise fall to the JavaScript engine,
    // whose garbage collector would delete an element in the middle of the vector's storage.
    QQmlEngine::setObjectOwnership(connector, QQmlEngine::CppOwnership);
    return connector;
}

QVariant ConnectorListModel::show(int row, const QString& /*textRoles*/) const
{
    // For a row outside the list, index() gives an invalid index, and data() answers that with an
    // empty QVariant.
    return data(index(row), PositionCapacityRole);
}

void ConnectorListModel::filterParts(ConnectorListModel* cl, bool accumulateHalfSize)
{
    // A null source gives an empty parts list rather than leaving the old rows. The flag picks the
    // counting: two whole pieces and one half-size piece of a connector become one row with -2, or
    // two rows with -1 and 2.
    std::vector<Connector> parts = cl ? cl->copyRows(connectorRows(*cl)) : std::vector<Connector>();
    replaceRows(accumulateHalfSize ? mergeParts(parts) : mergePartsBySize(parts));
}

void ConnectorListModel::filterParts(ConnectorListModel* cl)
{
    filterParts(cl, true);
}

void ConnectorListModel::filterInsulations(ConnectorListModel* cl)
{
    std::vector<Connector> insulations = cl ? cl->copyRows(insulationRows(*cl)) : std::vector<Connector>();
    replaceRows(mergePartsBySize(insulations));
}

void ConnectorListModel::filterSketches(ConnectorListModel* cl)
{
    std::vector<Connector> connectors = cl ? cl->copyRows(connectorRows(*cl)) : std::vector<Connector>();
    // Undesignable records go first, while each still has the ribs and rib height it was designed
    // with; the loop below overwrites both. Equalising them is what lets connectors that differ
    // only there merge into one sketch row.
    connectors.erase(std::remove_if(connectors.begin(), connectors.end(),
                         [](const Connector& c) { return !isDesignable(c); }),
        connectors.end());
    for (Connector& connector : connectors) {
        connector.setRibs(sketchRibs);
        connector.setDimension(Connector::RIBHEIGHT, sketchRibHeight);
    }
    std::vector<Connector> sketches = mergeParts(connectors);
    for (Connector& sketch : sketches)
        sketch.setInfo(Connector::SKETCH, QString::number(sketch.sketchId()));
    replaceRows(sortedByFirstPosition(sketches));
}

void ConnectorListModel::filterBoundary(ConnectorListModel* cl, int boundaryID)
{
    std::vector<Connector> rows;
    if (cl) {
        rows.reserve(cl->m_connectors.size());
        for (const Connector& connector : cl->m_connectors) {
            const std::vector<int>& boundaries = connector.boundaryList();
            if (std::find(boundaries.begin(), boundaries.end(), boundaryID) == boundaries.end())
                continue;
            // The record is copied before its boundary list is narrowed, so a connector shared by
            // two boundaries keeps both of them in the source.
            rows.emplace_back(connector).setBoundaryList({boundaryID});
        }
    }
    replaceRows(std::move(rows));
}

Connector* ConnectorListModel::createConnector(
    const QString& vendor, const QString& type, const QString& version, ConnectorSettings* settings)
{
    if (!settings)
        return nullptr;
    auto* connector = new Connector(vendor, type, version, *settings);
    // The object has no parent, so the JavaScript engine is made its owner and frees it once no
    // script refers to it.
    QQmlEngine::setObjectOwnership(connector, QQmlEngine::JavaScriptOwnership);
    return connector;
}

// getType answers the same text for every name without a known type,
// whatever text the program uses elsewhere to mark an unknown type.
bool ConnectorListModel::isDesignable(const Connector& connector)
{
    return ConnectorName::getType(ConnectorName::create(connector)) != ConnectorName::getType(QString());
}

std::vector<Connector> ConnectorListModel::copyRows(const std::vector<int>& rows) const
{
    std::vector<Connector> copies;
    copies.reserve(m_connectors.size());
    for (int row : rows)
        copies.push_back(connector(row));
    return copies;
}

// Observers hear of two counts, first zero and then the new one. The rows arrive by value,
// independent of m_connectors, so clearing the model cannot destroy them even if they were copied
// from it. Pointers from get() are dead after the clear.
void ConnectorListModel::replaceRows(std::vector<Connector> rows)
{
    beginResetModel();
    m_connectors.clear();
    endResetModel();
    emit countChanged();
    emit layoutAboutToBeChanged();
    m_connectors = std::move(rows);
    emit layoutChanged();
    emit countChanged();
}

} // namespace zeb::interface
