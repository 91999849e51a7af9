/*
 * Keeps the design results of the connectors, one outer list entry per boundary and one inner
 * entry per interval, hands them to QML as variants and stores them as a section of a project
 * file. setNumBoundaries sizes the outer lists; setRibNumbers and setCapacities then fix the
 * intervals of a boundary, since setResult and setOtherEnds refuse an interval missing from either
 * list. setOtherEnds has to follow setResult, which overwrites the other ends. File traffic passes
 * through Section, which is checked in full before it replaces anything here.
 */
#include "design/ConnectorResultsContainer.h"

#include "design/FiniteNumber.h"
#include "design/IntervalRibs.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/QmlError.h"
#include "model/VariantConverters.h"
#include "paramformat/Properties.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"

#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zeb::interface {

namespace {

using mrbase::io::cmdl::ParameterList;

// Numbers and texts exist in two shapes: Lists is what the container stores, NestedList what the
// section reader and writer handle. The converters below change the shape without changing the
// number of boundaries.
template <typename T>
using NestedList = ParameterList<ParameterList<T>>;
template <typename T>
using Lists = ConnectorResultsContainer::Lists<T>;

// Keys stand in a column at least this wide, as in every section of a project file.
constexpr std::uint64_t minKeyWidth = 30;

// Files from this version on hold the reinforcement inside the building.
const QVersionNumber firstVersionWithInside(1, 1, 0);
// Results from a file older than this set m_roundedInFile when they are read.
const QVersionNumber firstVersionWithWholeNumbers(1, 2, 2);
// Files from this version on hold the other ends over the design situations.
const QVersionNumber firstVersionWithOtherEnds(1, 2, 3);

// Design situations are numbered 0..7.
bool isSituation(int code)
{
    return code >= 0 && code < 8;
}

// Connector type texts stand as single tokens: blanks become "_" and back.
NestedList<std::string> toParameterList(const Lists<QString>& texts)
{
    // "Type A 10" is written as Type_A_10 and read back with blanks. Because every underscore
    // turns into a blank on reading, the texts must not contain underscores of their own.
    NestedList<std::string> tokens;
    for (const auto& inner : texts) {
        auto& list = tokens.values.emplace_back();
        for (QString text : inner)
            list.values.push_back(text.replace(QLatin1Char(' '), QLatin1Char('_')).toStdString());
    }
    return tokens;
}

Lists<QString> fromParameterList(const NestedList<std::string>& tokens)
{
    Lists<QString> texts;
    for (const auto& inner : tokens.values) {
        auto& list = texts.emplace_back();
        for (const std::string& token : inner.values)
            list.push_back(QString::fromStdString(token).replace(QLatin1Char('_'), QLatin1Char(' ')));
    }
    return texts;
}

// Wraps each number in the type that the section binds, keeping boundaries and entries in order;
// numbersOf is the inverse.
NestedList<FiniteNumber> finiteLists(const Lists<double>& numbers)
{
    NestedList<FiniteNumber> lists;
    for (const auto& inner : numbers) {
        auto& list = lists.values.emplace_back();
        for (const double value : inner)
            list.values.push_back({value});
    }
    return lists;
}

Lists<double> numbersOf(const NestedList<FiniteNumber>& lists)
{
    Lists<double> numbers;
    for (const auto& inner : lists.values) {
        auto& list = numbers.emplace_back();
        for (const FiniteNumber& number : inner.values)
            list.push_back(number.value);
    }
    return numbers;
}

// Turns infinity and NaN into 0, for values that may legitimately come without a finite number,
// such as a maximum per rib. Design values are refused instead of being replaced, see setResult.
double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

std::vector<double> finiteValues(std::vector<double> values)
{
    std::transform(values.begin(), values.end(), values.begin(), finiteOrZero);
    return values;
}

// Boundary k of target takes the list of boundary k of source, for every
// boundary that source holds. A section that fits never holds more
// boundaries than the container it is applied to.
template <typename T>
void replaceLeading(Lists<T>& target, Lists<T> source)
{
    // Checked before anything moves, so a source that is too long leaves the target as it was. Two
    // source boundaries applied to three replace the first two and keep the third.
    if (source.size() > target.size())
        throw std::length_error("results of more boundaries than the container holds");
    std::move(source.begin(), source.end(), target.begin());
}

// Serves outer lists (size is the number of boundaries) and inner lists (size is the number of
// intervals) alike. Entries below the new size survive, and added ones are empty or zero.
template <typename... T>
void resizeAll(std::size_t size, T&... lists)
{
    (lists.resize(size), ...);
}

// Unlike resizeAll this keeps nothing: each list ends up with size fresh empty entries.
template <typename... T>
void emptyAll(std::size_t size, T&... lists)
{
    (lists.assign(size, {}), ...);
}

[[noreturn]] void throwOutOfRange()
{
    throw std::out_of_range("invalid vector subscript");
}

// Without needed ribs the value per rib is logged as 0 instead of dividing by zero; a factor of
// 2.4 over 3 ribs logs 0.8. The line is left open because setResult appends the outcome to it.
void logRibs(std::ostream& log, double ribFactor, const IntervalRibs& ribs, int connectorBoundaries)
{
    const double perRib = ribs.needed > 0 ? ribFactor / ribs.needed : 0.0;
    log << "factor=" << ribFactor << ", nr=" << ribs.needed << ", capacity=" << perRib << ", size=" << connectorBoundaries;
    if (ribs.kind == IntervalRibs::Kind::Full)
        log << ", full: ";
    else if (ribs.kind == IntervalRibs::Kind::Half)
        log << ", half: ";
}

} // namespace

// The section in the shape in which it stands in a file, used for writing and reading alike. It is
// filled by position in of(), so the order of the members must match the order of the values
// there; many neighbours share a type, and the compiler would accept a swapped pair. A new list
// also has to be added to bound, bindKeys, fits, notPerInterval and applyTo.
struct ConnectorResultsContainer::Section
{
    int numBoundaries = 0;
    NestedList<int> ribNumbers;
    NestedList<int> failed;
    NestedList<FiniteNumber> capacities;
    NestedList<FiniteNumber> maxMomentsPerRib;
    NestedList<FiniteNumber> maxForcesPerRib;
    NestedList<FiniteNumber> moments;
    NestedList<FiniteNumber> forces;
    NestedList<FiniteNumber> reinforcement;
    NestedList<FiniteNumber> reinforcementInside;
    NestedList<std::string> connTypes;
    NestedList<std::string> bent;
    NestedList<int> selectedRibNumbers;
    NestedList<FiniteNumber> otherMoments;
    NestedList<FiniteNumber> otherForces;
    NestedList<int> otherMomentSituations;
    NestedList<int> otherForceSituations;
    NestedList<int> hogging;

    static Section of(const ConnectorResultsContainer& results)
    {
        // The moments that belong to the other forces are not part of the section; applyTo
        // rebuilds them from the design moments.
        return {results.numBoundaries(), NestedList<int>(results.m_ribNumbers), NestedList<int>(results.m_failed),
            finiteLists(results.m_capacities), finiteLists(results.m_maxMomentsPerRib),
            finiteLists(results.m_maxForcesPerRib), finiteLists(results.m_moments), finiteLists(results.m_forces),
            finiteLists(results.m_reinforcement), finiteLists(results.m_reinforcementInside),
            toParameterList(results.m_types), toParameterList(results.m_bent),
            NestedList<int>(results.m_selectedRibNumbers), finiteLists(results.m_otherMoments),
            finiteLists(results.m_otherForces), NestedList<int>(results.m_otherMomentSituations),
            NestedList<int>(results.m_otherForceSituations), NestedList<int>(results.m_hogging)};
    }

    // Bounds every list as this container reads it: one inner list per
    // boundary of the page, one element per interval of a boundary.
    void bound(std::size_t boundaries)
    {
        boundPerBoundary(boundaries, ConnectorIntervalsContainer::maxIntervals, ribNumbers, failed, capacities,
            maxMomentsPerRib, maxForcesPerRib, moments, forces, reinforcement, reinforcementInside, connTypes, bent,
            selectedRibNumbers, otherMoments, otherForces, otherMomentSituations, otherForceSituations, hogging);
    }

    // Calls bind(key, &value) for every key of the section.
    template <typename Bind>
    void bindKeys(const std::string& suffix, bool withInside, bool withOtherEnds, Bind bind)
    {
        // Writer and reader share this one table of keys, so they cannot drift apart. A key that
        // the file's version does not know is not bound at all, and readFitting fills its list
        // afterwards. The bound pointers lead into this section, which has to outlive whatever
        // keeps them.
        if (withOtherEnds) {
            bind("otherMoments" + suffix, &otherMoments);
            bind("otherForces" + suffix, &otherForces);
            bind("otherMomentSituations" + suffix, &otherMomentSituations);
            bind("otherForceSituations" + suffix, &otherForceSituations);
            bind("hogging" + suffix, &hogging);
        }
        bind("numBoundaries" + suffix, &numBoundaries);
        bind("ribNumbers" + suffix, &ribNumbers);
        bind("failed" + suffix, &failed);
        bind("capacities" + suffix, &capacities);
        bind("maxMomentsPerRib" + suffix, &maxMomentsPerRib);
        bind("maxForcesPerRib" + suffix, &maxForcesPerRib);
        bind("moments" + suffix, &moments);
        bind("forces" + suffix, &forces);
        bind("reinforcement" + suffix, &reinforcement);
        if (withInside)
            bind("reinforcementInside" + suffix, &reinforcementInside);
        bind("connTypes" + suffix, &connTypes);
        bind("bent" + suffix, &bent);
        bind("selectedRibNumbers" + suffix, &selectedRibNumbers);
    }

    // The writer gives every list one inner list per boundary and, on each
    // boundary, every number list, the other ends and the hogging flags as
    // many entries as rib numbers. A read section may hold fewer boundaries
    // than its count, but all lists the same number, and on each of those
    // boundaries the per-interval lists must agree; the choices may be
    // shorter (an empty type text is lost) and failed holds indices of
    // intervals. The count itself must be one a list could hold.
    bool fits() const
    {
        const std::size_t lists = ribNumbers.values.size();
        // The sign is tested before the count is converted to an unsigned type, where a negative
        // number would become a huge one.
        if (numBoundaries < 0 || std::size_t(numBoundaries) > ParameterList<int>::defaultMaxElements
            || lists > std::size_t(numBoundaries))
            return false;
        // Every list has to hold the same number of boundaries before the loop starts, because the
        // loop uses the index k of ribNumbers on the other lists without testing it again.
        const auto boundaries = [lists](const auto&... list) { return ((list.values.size() == lists) && ...); };
        if (!boundaries(failed, capacities, maxMomentsPerRib, maxForcesPerRib, moments, forces, reinforcement,
                reinforcementInside, connTypes, bent, selectedRibNumbers, otherMoments, otherForces,
                otherMomentSituations, otherForceSituations, hogging))
            return false;
        for (std::size_t k = 0; k < lists; ++k) {
            const std::size_t intervals = ribNumbers.values[k].values.size();
            const auto agree = [k, intervals](const auto&... list) {
                return ((list.values[k].values.size() == intervals) && ...);
            };
            if (!agree(capacities, maxMomentsPerRib, maxForcesPerRib, moments, forces, reinforcement,
                    reinforcementInside, otherMoments, otherForces, otherMomentSituations, otherForceSituations,
                    hogging))
                return false;
            // With 3 intervals the indices 0, 1 and 2 pass, while 3 and -1 make the section unfit.
            // An empty failed list passes.
            const auto isInterval = [intervals](int index) { return index >= 0 && std::size_t(index) < intervals; };
            const auto& indices = failed.values[k].values;
            if (!std::all_of(indices.begin(), indices.end(), isInterval))
                return false;
            for (const auto* codes : {&otherMomentSituations, &otherForceSituations}) {
                const auto& values = codes->values[k].values;
                if (!std::all_of(values.begin(), values.end(), isSituation))
                    return false;
            }
        }
        return true;
    }

    // The key (without the RVF suffix) of the first list that holds, on a
    // boundary it holds, another number of entries than the boundary has
    // intervals in lengths, or of a choice list that holds some but not one
    // per interval, or of failed when it names no interval; nullptr when
    // every list fits them. A list derived from another (a file's missing
    // other ends and inside reinforcement) follows that one.
    template <typename Lengths>
    const char* notPerInterval(const Lengths& lengths) const
    {
        // A boundary beyond the given lengths counts as having no intervals, so a list that holds
        // entries there is reported instead of being compared out of range.
        const auto intervals = [&](std::size_t k) { return k < lengths.size() ? lengths[k].size() : 0; };
        const auto fitsEach = [&](const auto& list, auto fitsOne) {
            for (std::size_t k = 0; k < list.values.size(); ++k) {
                if (!fitsOne(list.values[k].values, intervals(k)))
                    return false;
            }
            return true;
        };
        const auto perInterval = [](const auto& values, std::size_t n) { return values.size() == n; };
        const auto chosen = [](const auto& values, std::size_t n) { return values.empty() || values.size() == n; };
        const auto ofIntervals = [](const std::vector<int>& indices, std::size_t n) {
            return std::all_of(indices.begin(), indices.end(), [n](int i) { return i >= 0 && std::size_t(i) < n; });
        };
        const char* key = nullptr;
        // Once a key is found the later lists are not examined, so the order of the calls below
        // decides which key is reported. For a boundary of 4 intervals, moments with 3 entries
        // give "moments"; connTypes pass with 0 or 4 entries and fail with 3.
        const auto check = [&](const char* name, const auto& list, auto fitsOne) {
            if (!key && !fitsEach(list, fitsOne))
                key = name;
        };
        check("ribNumbers", ribNumbers, perInterval);
        check("capacities", capacities, perInterval);
        check("maxMomentsPerRib", maxMomentsPerRib, perInterval);
        check("maxForcesPerRib", maxForcesPerRib, perInterval);
        check("moments", moments, perInterval);
        check("forces", forces, perInterval);
        check("reinforcement", reinforcement, perInterval);
        check("reinforcementInside", reinforcementInside, perInterval);
        check("otherMoments", otherMoments, perInterval);
        check("otherForces", otherForces, perInterval);
        check("otherMomentSituations", otherMomentSituations, perInterval);
        check("otherForceSituations", otherForceSituations, perInterval);
        check("hogging", hogging, perInterval);
        check("failed", failed, ofIntervals);
        check("connTypes", connTypes, chosen);
        check("bent", bent, chosen);
        check("selectedRibNumbers", selectedRibNumbers, chosen);
        return key;
    }

    // A file without other ends: each is the design value itself, as of a
    // single situation, and a moment hogs where it is not positive.
    void takeOtherEndsFromDesignValues()
    {
        // Moments of -5.2 and 3.1 give the hogging flags 1 and 0, and situation 0 for both; a
        // moment of exactly zero counts as hogging, as in setResult. The lists of moments and
        // forces must have been read before this runs.
        otherMoments = moments;
        otherForces = forces;
        otherMomentSituations.values.clear();
        hogging.values.clear();
        for (const auto& inner : moments.values) {
            otherMomentSituations.values.emplace_back().values.assign(inner.values.size(), 0);
            auto& flags = hogging.values.emplace_back().values;
            for (const FiniteNumber& moment : inner.values)
                flags.push_back(moment.value <= 0.0 ? 1 : 0);
        }
        otherForceSituations = otherMomentSituations;
    }

    // A file of a page that has gained boundaries since keeps the page's count.
    void applyTo(ConnectorResultsContainer& results) const
    {
        // Has to come first: it makes room for every boundary of the section, without which
        // replaceLeading would throw. It also empties the failed indices and the choices, so
        // boundaries that the section does not hold keep their numbers but lose those.
        results.setNumBoundaries(std::max(numBoundaries, results.numBoundaries()));
        replaceLeading(results.m_ribNumbers, nestedValues(ribNumbers));
        replaceLeading(results.m_capacities, numbersOf(capacities));
        replaceLeading(results.m_maxMomentsPerRib, numbersOf(maxMomentsPerRib));
        replaceLeading(results.m_maxForcesPerRib, numbersOf(maxForcesPerRib));
        replaceLeading(results.m_failed, nestedValues(failed));
        replaceLeading(results.m_moments, numbersOf(moments));
        replaceLeading(results.m_forces, numbersOf(forces));
        replaceLeading(results.m_reinforcement, numbersOf(reinforcement));
        replaceLeading(results.m_types, fromParameterList(connTypes));
        replaceLeading(results.m_bent, fromParameterList(bent));
        replaceLeading(results.m_selectedRibNumbers, nestedValues(selectedRibNumbers));
        replaceLeading(results.m_reinforcementInside, numbersOf(reinforcementInside));
        replaceLeading(results.m_otherMoments, numbersOf(otherMoments));
        replaceLeading(results.m_otherForces, numbersOf(otherForces));
        replaceLeading(results.m_otherMomentSituations, nestedValues(otherMomentSituations));
        replaceLeading(results.m_otherForceSituations, nestedValues(otherForceSituations));
        // The section has no key for these moments, so after reading they equal the design
        // moments, just as after setResult without setOtherEnds.
        replaceLeading(results.m_otherForceMoments, numbersOf(moments));
        replaceLeading(results.m_hogging, nestedValues(hogging));
    }
};

ConnectorResultsContainer::ConnectorResultsContainer(QObject* parent)
    : QObject(parent)
{
}

// The outer size of the rib numbers is the only record of the boundary count, so any code that
// resizes an outer list must resize all of them together.
int ConnectorResultsContainer::numBoundaries() const
{
    return static_cast<int>(m_ribNumbers.size());
}

void ConnectorResultsContainer::setNumBoundaries(int count)
{
    // A negative count is taken as zero. Number lists of remaining boundaries survive, whereas
    // failed indices and connector choices are dropped even when the count stays the same. The
    // signal comes last and only for a real change, so its receivers find all lists at the new
    // size.
    const int before = numBoundaries();
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    resizeAll(size, m_ribNumbers, m_capacities, m_maxMomentsPerRib, m_maxForcesPerRib, m_moments, m_forces,
        m_reinforcement, m_reinforcementInside, m_otherMoments, m_otherForces, m_otherMomentSituations,
        m_otherForceSituations, m_otherForceMoments, m_hogging);
    m_failed.assign(size, {});
    m_types.assign(size, {});
    m_bent.assign(size, {});
    m_selectedRibNumbers.assign(size, {});
    if (numBoundaries() != before)
        emit numBoundariesChanged(numBoundaries());
}

void ConnectorResultsContainer::setIsRVF(bool value)
{
    if (value == m_isRVF)
        return;
    m_isRVF = value;
    emit isRVFChanged(value);
}

void ConnectorResultsContainer::checkBoundary(unsigned b) const
{
    if (b >= m_ribNumbers.size())
        throwOutOfRange();
}

// The capacities are tested as well because they have their own setter and resizeIntervals does
// not adjust them; a boundary with 5 rib numbers and 3 capacities accepts only the intervals 0 to
// 2.
void ConnectorResultsContainer::checkInterval(unsigned b, unsigned i) const
{
    checkBoundary(b);
    if (i >= m_ribNumbers[b].size() || i >= m_capacities[b].size())
        throwOutOfRange();
}

// Brings the per-interval lists of a boundary to n entries, zero for new ones. Rib numbers and
// capacities are left out: the former usually supply n, and the latter arrive through
// setCapacities.
void ConnectorResultsContainer::resizeIntervals(unsigned b, std::size_t n)
{
    checkBoundary(b);
    resizeAll(n, m_maxMomentsPerRib[b], m_maxForcesPerRib[b], m_moments[b], m_forces[b], m_reinforcement[b],
        m_reinforcementInside[b], m_otherMoments[b], m_otherForces[b], m_otherMomentSituations[b],
        m_otherForceSituations[b], m_otherForceMoments[b], m_hogging[b]);
}

// Marks an interval as one without a connector: all its numbers become zero and it leaves the
// failed list. Unlike setResult, it keeps the connector choices of the boundary.
void ConnectorResultsContainer::setFree(unsigned b, unsigned i)
{
    checkInterval(b, i);
    // The lists may still be shorter than the rib numbers, and the loops below write to index i of
    // each without a test.
    resizeIntervals(b, m_ribNumbers[b].size());
    for (auto* lists : {&m_reinforcement, &m_reinforcementInside, &m_moments, &m_forces, &m_maxMomentsPerRib,
             &m_maxForcesPerRib, &m_capacities, &m_otherMoments, &m_otherForces, &m_otherForceMoments})
        (*lists)[b][i] = 0.0;
    for (auto* lists : {&m_ribNumbers, &m_otherMomentSituations, &m_otherForceSituations, &m_hogging})
        (*lists)[b][i] = 0;
    auto& failed = m_failed[b];
    // Removes every occurrence of the index, so one that was entered more than once disappears
    // completely.
    failed.erase(std::remove(failed.begin(), failed.end(), static_cast<int>(i)), failed.end());
}

double ConnectorResultsContainer::setResult(unsigned b, unsigned i, double length, double ribFactor,
    double maxMomentPerRib, double maxForcePerRib, double moment, double force, double reinforcement,
    double reinforcementInside, const ConnectorSettings* settings, std::ostream& log)
{
    // All refusals come before the first write, so a call that throws leaves the stored results as
    // they were.
    checkInterval(b, i);
    if (!settings)
        throw std::invalid_argument("no connector settings");
    if (!allFinite({moment, force, reinforcement, reinforcementInside}))
        throw std::invalid_argument("result not finite");
    const IntervalRibs ribs(ribFactor, length, *settings);

    logRibs(log, ribFactor, ribs, numBoundaries());
    // A new result in one interval invalidates the choices of the whole boundary, not just of that
    // interval; the types, bent texts and selected rib numbers have to be set again afterwards.
    m_selectedRibNumbers[b].clear();
    m_types[b].clear();
    m_bent[b].clear();
    resizeIntervals(b, m_ribNumbers[b].size());
    m_reinforcement[b][i] = reinforcement;
    m_reinforcementInside[b][i] = reinforcementInside;
    m_moments[b][i] = moment;
    m_forces[b][i] = force;
    // Until setOtherEnds supplies something else, the other end is the design value itself in
    // situation 0, the same state that a file without other ends produces on reading.
    m_otherMoments[b][i] = moment;
    m_otherForces[b][i] = force;
    m_otherMomentSituations[b][i] = 0;
    m_otherForceSituations[b][i] = 0;
    m_otherForceMoments[b][i] = moment;
    m_hogging[b][i] = moment <= 0.0 ? 1 : 0;
    // The maxima per rib may be infinite or undefined and are then stored as 0, in contrast to the
    // design values above, for which the call throws.
    m_maxMomentsPerRib[b][i] = finiteOrZero(maxMomentPerRib);
    m_maxForcesPerRib[b][i] = finiteOrZero(maxForcePerRib);
    m_capacities[b][i] = ribs.capacity;
    m_ribNumbers[b][i] = ribs.ribs;

    // Rib number and capacity are stored for a failed interval too. Success does not take an index
    // out of the failed list, and failure adds it without looking for an earlier entry, so clear
    // or clearFailed belongs before a new run over the boundary.
    if (ribs.failed) {
        m_failed[b].push_back(static_cast<int>(i));
        log << "failed[" << b << "]=";
        for (const int index : m_failed[b])
            log << index << ' ';
    } else {
        log << "ribNumbers=" << ribs.ribs << ", capacities=" << ribs.capacity;
    }
    return m_capacities[b][i];
}

// Replaces the other ends that setResult preset with the design values, which is why it must be
// called after setResult for the same interval. Values and situation codes are checked before the
// first write.
void ConnectorResultsContainer::setOtherEnds(unsigned b, unsigned i, const OtherEnds& ends)
{
    checkInterval(b, i);
    if (!allFinite({ends.moment, ends.force, ends.forceMoment}))
        throw std::invalid_argument("other end not finite");
    if (!isSituation(ends.momentSituation) || !isSituation(ends.forceSituation))
        throw std::invalid_argument("no such design situation");
    // Ensures that index i exists in every list written below, in case the lists are shorter than
    // the rib numbers.
    resizeIntervals(b, m_ribNumbers[b].size());
    m_otherMoments[b][i] = ends.moment;
    m_otherForces[b][i] = ends.force;
    m_otherMomentSituations[b][i] = ends.momentSituation;
    m_otherForceSituations[b][i] = ends.forceSituation;
    m_otherForceMoments[b][i] = ends.forceMoment;
    m_hogging[b][i] = ends.hogging ? 1 : 0;
}

// The section: three comment lines around the title, the title line ending
// in a blank and the key suffix ("F" for the RVF container, else nothing),
// then the eighteen keys, each with the suffix, in byte order.
void ConnectorResultsContainer::writeSection(std::ostream& out) const
{
    const std::string suffix = m_isRVF ? "F" : "";
    out << "#  \n# " << tr("Ergebnisse").toStdString() << ' ' << suffix << "\n#  \n";
    // The keys hold pointers into this copy, so it has to live until they are written. Both flags
    // are true because writing uses the newest form of the section, whatever file the results came
    // from.
    Section section = Section::of(*this);
    mrbase::io::cmdl::Properties keys;
    section.bindKeys(suffix, true, true, [&keys](const std::string& key, auto* value) { keys.add(key, value); });
    keys.write(out, minKeyWidth);
}

// reinforcementInside is read from files of version 1.1.0 on; earlier files
// take the reinforcement outside for it.
bool ConnectorResultsContainer::readSection(std::istream& in, const QVersionNumber& fileVersion)
{
    return readFitting(in, fileVersion, nullptr);
}

// Besides the section's own consistency, this overload compares every list with the interval
// lengths of the given container, so that a mismatch can be reported by its key.
bool ConnectorResultsContainer::readSection(
    std::istream& in, const QVersionNumber& fileVersion, const ConnectorIntervalsContainer& intervals)
{
    return readFitting(in, fileVersion, &intervals);
}

// Keeps the number of boundaries and therefore emits no signal; each boundary ends up without
// intervals, failed indices or choices.
void ConnectorResultsContainer::clearResults()
{
    const auto size = static_cast<std::size_t>(numBoundaries());
    emptyAll(size, m_ribNumbers, m_capacities, m_maxMomentsPerRib, m_maxForcesPerRib, m_moments, m_forces,
        m_reinforcement, m_reinforcementInside, m_otherMoments, m_otherForces, m_otherMomentSituations,
        m_otherForceSituations, m_otherForceMoments, m_hogging, m_failed, m_types, m_bent, m_selectedRibNumbers);
}

bool ConnectorResultsContainer::readFitting(
    std::istream& in, const QVersionNumber& fileVersion, const ConnectorIntervalsContainer* intervals)
{
    const bool withInside = fileVersion >= firstVersionWithInside;
    const bool withOtherEnds = fileVersion >= firstVersionWithOtherEnds;
    // Everything is read into this local section, and the container changes only in applyTo. Each
    // return of false before that leaves the former results in place.
    Section section;
    section.bound(std::size_t(numBoundaries()));
    SectionReader reader("ConnectorResultsContainer", "Failure to read: ");
    section.bindKeys(m_isRVF ? "F" : "", withInside, withOtherEnds,
        [&reader](const std::string& key, auto* value) { reader.bind(key, value); });
    if (!reader.readAll(in))
        return false;
    // The lists that older files lack are derived before the checks, since fits and notPerInterval
    // expect them to be as long as the others. For a file of version 1.1.0 both rules differ: it
    // holds its own inside reinforcement, but its other ends come from the design values.
    if (!withInside)
        section.reinforcementInside = section.reinforcement;
    if (!withOtherEnds)
        section.takeOtherEndsFromDesignValues();
    // No page ever lost a boundary: results of more boundaries than the
    // page's are of no file it saved.
    const bool moreBoundaries = numBoundaries() > 0 && section.numBoundaries > numBoundaries();
    if (intervals) {
        // Runs before fits because it can name the offending key, while the check below reports
        // only a general failure.
        if (const char* key = section.notPerInterval(intervals->lengths())) {
            reader.refuse(key + std::string(m_isRVF ? "F" : ""));
            return false;
        }
    }
    if (!section.fits() || moreBoundaries) {
        reader.reportFailure();
        return false;
    }
    section.applyTo(*this);
    // Set only after a successful read, so the flag keeps describing the results that are actually
    // stored.
    m_roundedInFile = fileVersion < firstVersionWithWholeNumbers;
    return true;
}

// Common path of the getters for QML: an unknown boundary does not let an exception escape into
// the engine but yields an empty list. The converter runs inside the guard as well.
template <typename T, typename Convert>
QVariant ConnectorResultsContainer::get(const Lists<T>& lists, uint b, Convert convert) const
{
    return catchForQml(this, QVariant(QVariantList()), [&] {
        checkBoundary(b);
        return convert(lists[b]);
    });
}

// The value is converted completely before it is assigned, so a failing conversion leaves the old
// list. The length is not compared with that of other lists.
template <typename T, typename Convert>
void ConnectorResultsContainer::set(Lists<T>& lists, uint b, const QVariant& tmp, Convert convert)
{
    catchForQml(this, [&] {
        checkBoundary(b);
        lists[b] = convert(tmp);
    });
}

QVariant ConnectorResultsContainer::getOtherMoments(uint b) const
{
    return get(m_otherMoments, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getOtherForces(uint b) const
{
    return get(m_otherForces, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getOtherMomentSituations(uint b) const
{
    return get(m_otherMomentSituations, b, intsToVariant);
}

QVariant ConnectorResultsContainer::getOtherForceSituations(uint b) const
{
    return get(m_otherForceSituations, b, intsToVariant);
}

// The moment that accompanies the other force, which is not necessarily the other moment;
// setOtherEnds takes the two separately.
QVariant ConnectorResultsContainer::getOtherForceMoments(uint b) const
{
    return get(m_otherForceMoments, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getHogging(uint b) const
{
    return get(m_hogging, b, [](const std::vector<int>& flags) {
        // The flags are stored as integers, as the section needs them, and become real booleans
        // only here.
        QVariantList list;
        for (const int flag : flags)
            list.append(flag != 0);
        return QVariant(list);
    });
}

QVariant ConnectorResultsContainer::getRibNumbers(uint b) const
{
    return get(m_ribNumbers, b, intsToVariant);
}

QVariant ConnectorResultsContainer::getCapacities(uint b) const
{
    return get(m_capacities, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getMaxMomentsPerRib(uint b) const
{
    return get(m_maxMomentsPerRib, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getMaxForcesPerRib(uint b) const
{
    return get(m_maxForcesPerRib, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getMoments(uint b) const
{
    return get(m_moments, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getForces(uint b) const
{
    return get(m_forces, b, doublesToVariant);
}

// Gives the indices of the failed intervals, not one flag per interval: 0 and 3 mean that the
// first and the fourth failed.
QVariant ConnectorResultsContainer::getFailed(uint b) const
{
    return get(m_failed, b, intsToVariant);
}

QVariant ConnectorResultsContainer::getReinforcement(uint b) const
{
    return get(m_reinforcement, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getReinforcementInside(uint b) const
{
    return get(m_reinforcementInside, b, doublesToVariant);
}

QVariant ConnectorResultsContainer::getTypes(uint b) const
{
    return get(m_types, b, stringsToVariant);
}

QVariant ConnectorResultsContainer::getBent(uint b) const
{
    return get(m_bent, b, stringsToVariant);
}

QVariant ConnectorResultsContainer::getSelectedRibNumbers(uint b) const
{
    return get(m_selectedRibNumbers, b, intsToVariant);
}

// Produces the same text as the section of a project file, including its comment lines and the RVF
// suffix.
QString ConnectorResultsContainer::debug() const
{
    std::ostringstream text;
    writeSection(text);
    return QString::fromStdString(text.str());
}

void ConnectorResultsContainer::clear(uint b)
{
    catchForQml(this, [&] {
        checkBoundary(b);
        // Only the failed indices of the boundary go; its numbers and choices stay. clearResults
        // is the call that empties them.
        m_failed[b].clear();
        qDebug() << "ConnectorResultsContainer::clear will get deprecated";
    });
}

bool ConnectorResultsContainer::hasResults() const
{
    // Rib numbers alone decide, so the answer is true as soon as setRibNumbers has given one
    // boundary an interval, even before any setResult.
    return std::any_of(m_ribNumbers.begin(), m_ribNumbers.end(), [](const auto& ribs) { return !ribs.empty(); });
}

bool ConnectorResultsContainer::checkResults() const
{
    // Compares the lengths of seven number lists with the rib numbers; the other ends, failed
    // indices and choices are not looked at. It mainly catches capacities that were not set to
    // match new rib numbers. A container without intervals passes.
    for (std::size_t b = 0; b < m_ribNumbers.size(); ++b) {
        for (const auto* numbers : {&m_capacities, &m_maxMomentsPerRib, &m_maxForcesPerRib, &m_moments, &m_forces,
                 &m_reinforcement, &m_reinforcementInside}) {
            if ((*numbers)[b].size() != m_ribNumbers[b].size())
                return false;
        }
    }
    return true;
}

bool ConnectorResultsContainer::hasFailed() const
{
    return std::any_of(m_failed.begin(), m_failed.end(), [](const auto& failed) { return !failed.empty(); });
}

bool ConnectorResultsContainer::hasFailed(uint bdr) const
{
    // An unknown boundary is reported through catchForQml and counts as not failed.
    return catchForQml(this, false, [&] {
        checkBoundary(bdr);
        return !m_failed[bdr].empty();
    });
}

void ConnectorResultsContainer::clearFailed()
{
    m_failed.assign(m_ribNumbers.size(), {});
}

void ConnectorResultsContainer::setRibNumbers(uint b, QVariant tmp)
{
    catchForQml(this, [&] {
        std::vector<int> ribs = variantToInts(tmp);
        // Tests the boundary too, so it must precede the assignment. Capacities keep their old
        // length and have to be set to the same number of entries next; going from 3 to 5
        // intervals without that leaves 3 and 4 out of reach for setResult.
        resizeIntervals(b, ribs.size());
        m_ribNumbers[b] = std::move(ribs);
    });
}

void ConnectorResultsContainer::setCapacities(uint b, QVariant tmp)
{
    set(m_capacities, b, tmp, [](const QVariant& list) { return finiteValues(variantToDoubles(list)); });
}

void ConnectorResultsContainer::setTypes(uint b, QVariant tmp)
{
    set(m_types, b, tmp, variantToStrings);
}

void ConnectorResultsContainer::setBent(uint b, QVariant tmp)
{
    set(m_bent, b, tmp, variantToStrings);
}

void ConnectorResultsContainer::setSelectedRibNumbers(uint b, QVariant tmp)
{
    set(m_selectedRibNumbers, b, tmp, variantToInts);
}

} // namespace zeb::interface
