/*
 * Holds a slab's surface loads and, per boundary, a line load and a line moment, and moves them
 * between QML and the project text. The boundary count has to be set before values are stored or a
 * section is read, because it sizes the lists that both are checked against. Writers store a load
 * whether or not its boundary is flagged as loaded; the getters apply the flag, so a load hidden
 * by a cleared flag returns when the flag is set again.
 */
#include "model/BalconyLoad.h"

#include "model/QmlError.h"
#include "model/VariantConverters.h"
#include "sections/ChangedValue.h"
#include "sections/SectionReader.h"
#include "sections/SectionWriter.h"

#include <algorithm>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterList;
using settings::assignChanged;

BalconyLoad::BalconyLoad(QObject* parent)
    : QObject(parent)
{
}

int BalconyLoad::numBoundaries() const
{
    return static_cast<int>(m_loads.size());
}

QVariant BalconyLoad::loadedBoundary() const
{
    return boolsToVariant(m_loadedBoundary);
}

void BalconyLoad::setNumBoundaries(int count)
{
    // Clamping comes before the cast, since -1 cast to size_t would ask for a huge list.
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    m_loadedBoundary.resize(size, false);
    m_loads.resize(size, 0.0);
    m_moments.resize(size, 0.0);
}

void BalconyLoad::setDeadWeight(double value)
{
    if (acceptFinite(this, value, "deadWeight") && assignChanged(m_deadWeight, value))
        emit deadWeightChanged(m_deadWeight);
}

void BalconyLoad::writeCoverWeight(double value)
{
    if (acceptFinite(this, value, "coverWeight") && assignChanged(m_coverWeight, value))
        emit coverWeightChanged(m_coverWeight);
}

void BalconyLoad::writeLiveLoad(double value)
{
    if (acceptFinite(this, value, "liveLoad") && assignChanged(m_liveLoad, value))
        emit liveLoadChanged(m_liveLoad);
}

void BalconyLoad::setLoadedBoundary(const QVariant& value)
{
    if (assignChanged(m_loadedBoundary, variantToBools(value)))
        emit loadedBoundaryChanged();
}

bool BalconyLoad::isBoundary(int num) const
{
    return num >= 0 && num < numBoundaries();
}

bool BalconyLoad::isLoaded(int num) const
{
    // The flag list can be shorter or longer than the load lists, so both lengths are checked:
    // with 4 loads and 3 flags, index 3 is a boundary but counts as not loaded. isBoundary goes
    // first and keeps negative indices away from the cast.
    return isBoundary(num) && static_cast<std::size_t>(num) < m_loadedBoundary.size() && m_loadedBoundary[num];
}

double BalconyLoad::getBoundaryLoad(int num) const
{
    return isLoaded(num) ? m_loads[num] : 0.0;
}

double BalconyLoad::getBoundaryMoment(int num) const
{
    return isLoaded(num) ? m_moments[num] : 0.0;
}

void BalconyLoad::changeBoundaryValue(std::vector<double>& values, int num, double val)
{
    // The index is checked against m_loads only; this also covers m_moments because both lists are
    // resized together and replaced only by lists of unchanged length.
    if (isBoundary(num) && acceptFinite(this, val, "boundary load") && assignChanged(values[num], val))
        emit boundaryLoadChanged();
}

void BalconyLoad::setBoundaryLoad(int num, double val)
{
    changeBoundaryValue(m_loads, num, val);
}

void BalconyLoad::setBoundaryMoment(int num, double val)
{
    changeBoundaryValue(m_moments, num, val);
}

void BalconyLoad::setCoverWeight(double val)
{
    if (acceptFinite(this, val, "coverWeight"))
        m_coverWeight = val;
}

void BalconyLoad::setLiveLoad(double val)
{
    if (acceptFinite(this, val, "liveLoad"))
        m_liveLoad = val;
}

void BalconyLoad::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Belastung"));
    // The raw lists are written, not the getters' values, so loads on boundaries not flagged as
    // loaded are saved too.
    section.add("boundaryLoad", ParameterList<double>(m_loads));
    section.add("boundaryMoment", ParameterList<double>(m_moments));
    section.add("coverWeight", m_coverWeight);
    section.add("deadWeight", m_deadWeight);
    section.add("liveLoad", m_liveLoad);
    section.write(os);
}

bool BalconyLoad::readSection(std::istream& text, QVersionNumber)
{
    // The lists are read into locals so that the members keep their length until both counts are
    // checked.
    ParameterList<double> loads;
    ParameterList<double> moments;
    SectionReader section("BalconyLoad", "Balcony load failed to read: ");
    section.bind("boundaryLoad", &loads);
    section.bind("boundaryMoment", &moments);
    section.bind("coverWeight", &m_coverWeight);
    section.bind("deadWeight", &m_deadWeight);
    section.bind("liveLoad", &m_liveLoad);
    if (!section.readAll(text))
        return false;
    // The surface loads are bound straight to the members, so a wrong count here must also undo
    // those.
    if (loads.values.size() != m_loads.size() || moments.values.size() != m_moments.size()) {
        section.reportFailure();
        section.restore();
        return false;
    }

    m_loads = loads.values;
    m_moments = moments.values;
    // Signals follow only once every member is stored, so a directly connected slot sees the
    // complete new state; the last one stands for both loads and moments.
    emit deadWeightChanged(m_deadWeight);
    emit coverWeightChanged(m_coverWeight);
    emit liveLoadChanged(m_liveLoad);
    emit boundaryLoadChanged();
    return true;
}

} // namespace zeb::interface
