#include "model/ConnectorIntervalsContainer.h"

#include "model/BalconyType.h"
#include "model/ConnectorBoundaries.h"
#include "model/QmlError.h"
#include "model/RibHeightRule.h"
#include "model/VariantConverters.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

#include <QVariantMap>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace zeb::interface {

namespace {

using mrbase::io::cmdl::ParameterList;

template <typename T>
using NestedList = ParameterList<ParameterList<T>>;

template <typename T>
void checkBoundary(const std::vector<T>& lists, unsigned nb)
{
    if (nb >= lists.size())
        throw std::out_of_range("invalid vector subscript");
}

std::vector<std::vector<bool>> flagsOf(const std::vector<std::vector<int>>& numbers)
{
    std::vector<std::vector<bool>> flags;
    flags.reserve(numbers.size());
    for (const auto& inner : numbers) {
        auto& row = flags.emplace_back();
        for (const int number : inner)
            row.push_back(number != 0);
    }
    return flags;
}

// Whether intervals stand where the page of balconyType lays none out.
bool onFreeBoundary(const std::vector<std::vector<double>>& lengths, int balconyType)
{
    for (std::size_t b = 0; b < lengths.size(); ++b) {
        if (!lengths[b].empty() && !ConnectorBoundaries::carries(balconyType, static_cast<int>(b)))
            return true;
    }
    return false;
}

// Whether an interval has a length no arrangement gives it: a negative one,
// or none at all for a connector. The editor leaves intervals without a
// connector of no length (a free one where the corner gap and the blocked
// corner take a short boundary whole); a connector has a length of the
// catalogue. lengths and types have the same shape.
bool impossibleLength(const std::vector<std::vector<double>>& lengths,
    const std::vector<std::vector<BoundaryType>>& types)
{
    for (std::size_t b = 0; b < lengths.size(); ++b) {
        for (std::size_t j = 0; j < lengths[b].size(); ++j) {
            const bool connector = types[b][j] == BoundaryType::MV || types[b][j] == BoundaryType::V;
            if (lengths[b][j] < 0.0 || (connector && lengths[b][j] == 0.0))
                return true;
        }
    }
    return false;
}

} // namespace

ConnectorIntervalsContainer::ConnectorIntervalsContainer(QObject* parent)
    : QObject(parent)
{
}

int ConnectorIntervalsContainer::numBoundaries() const
{
    return static_cast<int>(m_lengths.size());
}

void ConnectorIntervalsContainer::setNumBoundaries(int count)
{
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    m_lengths.resize(size);
    m_types.resize(size);
    m_alts.resize(size);
    m_ribHeights.resize(size);
}

template <typename T, typename Convert>
QVariant ConnectorIntervalsContainer::get(const Lists<T>& lists, unsigned nb, Convert convert) const
{
    return catchForQml(this, QVariant(QVariantList()), [&] {
        checkBoundary(lists, nb);
        return convert(lists[nb]);
    });
}

// The list is converted before the index is checked, and stored only when both
// succeeded.
template <typename T, typename Convert>
void ConnectorIntervalsContainer::set(Lists<T>& lists, unsigned nb, const QVariant& tmp, Convert convert)
{
    catchForQml(this, false, [&] {
        std::vector<T> values = convert(tmp);
        checkBoundary(lists, nb);
        lists[nb] = std::move(values);
        return true;
    });
}

QVariant ConnectorIntervalsContainer::getLengths(unsigned nb) const
{
    return get(m_lengths, nb, doublesToVariant);
}

QVariant ConnectorIntervalsContainer::getTypes(unsigned nb) const
{
    return get(m_types, nb, boundaryTypesToVariant);
}

QVariant ConnectorIntervalsContainer::getAlts(unsigned nb) const
{
    return get(m_alts, nb, boolsToVariant);
}

QVariant ConnectorIntervalsContainer::getRibHeights(unsigned nb) const
{
    return get(m_ribHeights, nb, doublesToVariant);
}

void ConnectorIntervalsContainer::setLengths(unsigned nb, const QVariant& tmp)
{
    set(m_lengths, nb, tmp, variantToDoubles);
}

void ConnectorIntervalsContainer::setTypes(unsigned nb, const QVariant& tmp)
{
    set(m_types, nb, tmp, variantToBoundaryTypes);
}

void ConnectorIntervalsContainer::setAlts(unsigned nb, const QVariant& tmp)
{
    set(m_alts, nb, tmp, variantToBools);
}

void ConnectorIntervalsContainer::setRibHeights(unsigned nb, const QVariant& tmp)
{
    set(m_ribHeights, nb, tmp, variantToDoubles);
}

std::vector<ConnectorIntervalsContainer::RibHeightChange> ConnectorIntervalsContainer::fitRibHeights(
    const RibHeightRule& rule)
{
    std::vector<RibHeightChange> changes;
    const std::size_t boundaries = std::min({m_ribHeights.size(), m_types.size(), m_alts.size()});
    for (std::size_t b = 0; b < boundaries; ++b) {
        std::vector<double>& heights = m_ribHeights[b];
        const std::size_t count = std::min({heights.size(), m_types[b].size(), m_alts[b].size()});
        RibHeightChange change{static_cast<int>(b), {}, {}};
        for (std::size_t j = 0; j < count; ++j) {
            const BoundaryType type = m_types[b][j];
            if (type != BoundaryType::MV && type != BoundaryType::V)
                continue;
            change.before.push_back(heights[j]);
            heights[j] = rule.fitted(type, m_alts[b][j], heights[j]);
            change.after.push_back(heights[j]);
        }
        if (change.before != change.after)
            changes.push_back(std::move(change));
    }
    return changes;
}

QVariantList ConnectorIntervalsContainer::fitRibHeights(ConnectorSettings* settings, BalconyGeometry* geometry)
{
    QVariantList changes;
    if (!settings || !geometry)
        return changes;
    for (const RibHeightChange& change : fitRibHeights(RibHeightRule(*settings, *geometry))) {
        changes.append(QVariantMap{{QStringLiteral("boundary"), change.boundary},
            {QStringLiteral("before"), doublesToVariant(change.before)},
            {QStringLiteral("after"), doublesToVariant(change.after)}});
    }
    return changes;
}

QString ConnectorIntervalsContainer::debug() const
{
    std::ostringstream text;
    writeSection(text);
    return QString::fromStdString(text.str());
}

void ConnectorIntervalsContainer::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Ränder"));
    section.add("alts", NestedList<bool>(m_alts));
    section.add("lengths", NestedList<double>(m_lengths));
    section.add("ribHeights", NestedList<double>(m_ribHeights));
    section.add("types", NestedList<BoundaryType>(m_types));
    section.write(os);
}

bool ConnectorIntervalsContainer::readSection(std::istream& text, QVersionNumber fileVersion)
{
    return readSection(text, fileVersion, BalconyType::UNKNOWN);
}

bool ConnectorIntervalsContainer::readSection(std::istream& text, QVersionNumber, int balconyType)
{
    NestedList<int> alts;
    NestedList<double> lengths;
    NestedList<double> ribHeights;
    NestedList<BoundaryType> types;
    boundPerBoundary(m_lengths.size(), maxIntervals, alts, lengths, ribHeights, types);
    SectionReader section("ConnectorIntervalsContainer", "Connetor intervals failed to read: ");
    section.bind("alts", &alts);
    section.bind("lengths", &lengths);
    section.bind("ribHeights", &ribHeights);
    section.bind("types", &types);
    if (!section.readAll(text))
        return false;

    // The program writes an interval's flag of its own rib height as 0 or 1;
    // any other number is no flag it could take as either.
    const auto altNumbers = nestedValues(alts);
    const bool flagsOnly = std::all_of(altNumbers.begin(), altNumbers.end(), [](const std::vector<int>& inner) {
        return std::all_of(inner.begin(), inner.end(), [](int flag) { return flag == 0 || flag == 1; });
    });
    auto newLengths = nestedValues(lengths);
    auto newTypes = nestedValues(types);
    auto newAlts = flagsOf(altNumbers);
    auto newRibHeights = nestedValues(ribHeights);
    // No page ever lost a boundary: a file of more boundaries than the page's
    // would lay intervals along a boundary that the page shows without any,
    // and the calculation would support the slab there. A container no page
    // made takes any count.
    const bool moreBoundaries = !m_lengths.empty() && newLengths.size() > m_lengths.size();
    if (!haveSameShape(newLengths, newTypes, newAlts, newRibHeights) || moreBoundaries) {
        section.reportFailure();
        return false;
    }
    if (!flagsOnly) {
        section.refuse("alts");
        return false;
    }
    if (impossibleLength(newLengths, newTypes)) {
        section.refuse("lengths", ReadFailure::Kind::NoLength);
        return false;
    }
    if (onFreeBoundary(newLengths, balconyType)) {
        section.refuse("lengths", ReadFailure::Kind::FreeBoundary);
        return false;
    }
    // A file of a page that had fewer boundaries leaves the others empty, to
    // be laid out anew, and keeps the count the page set.
    const std::size_t count = std::max(m_lengths.size(), newLengths.size());
    newLengths.resize(count);
    newTypes.resize(count);
    newAlts.resize(count);
    newRibHeights.resize(count);
    m_lengths = std::move(newLengths);
    m_types = std::move(newTypes);
    m_alts = std::move(newAlts);
    m_ribHeights = std::move(newRibHeights);
    return true;
}

} // namespace zeb::interface
