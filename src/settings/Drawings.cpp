/*
 * Holds five on/off choices for the drawings and carries them between memory, a QSettings store
 * and listeners. A setter emits only when assignChanged returns true, load fills the members
 * silently, and reset assigns the defaults and then announces every value. The defaults stand
 * twice, in load and in assignDefaults; the two lists must agree, or a start with an empty store
 * and a reset would give different drawings.
 */
#include "settings/Drawings.h"

#include "sections/ChangedValue.h"

#include <QSettings>

namespace zeb::settings {

Drawings::Drawings(QObject* parent)
    : QObject(parent)
{
    // The members have no initialisers, so without this call the getters would read indeterminate
    // values until load has run.
    assignDefaults();
}

bool Drawings::separateMeasureLine() const { return m_separateMeasureLine; }

bool Drawings::offsetIntervalLabels() const { return m_offsetIntervalLabels; }

bool Drawings::showIntervalLabels() const { return m_showIntervalLabels; }

bool Drawings::showRepeats() const { return m_showRepeats; }

bool Drawings::showRibDistances() const { return m_showRibDistances; }

void Drawings::setSeparateMeasureLine(bool value)
{
    if (assignChanged(m_separateMeasureLine, value))
        emit separateMeasureLineChanged(value);
}

void Drawings::setOffsetIntervalLabels(bool value)
{
    if (assignChanged(m_offsetIntervalLabels, value))
        emit offsetIntervalLabelsChanged(value);
}

void Drawings::setShowIntervalLabels(bool value)
{
    if (assignChanged(m_showIntervalLabels, value))
        emit showIntervalLabelsChanged(value);
}

void Drawings::setShowRepeats(bool value)
{
    if (assignChanged(m_showRepeats, value))
        emit showRepeatsChanged(value);
}

void Drawings::setShowRibDistances(bool value)
{
    if (assignChanged(m_showRibDistances, value))
        emit showRibDistancesChanged(value);
}

void Drawings::load(QSettings& store)
{
    // No signal goes out here, so a view bound earlier keeps its old value. The second argument of
    // value counts only when the key is absent: an empty store yields false, true, true, false,
    // false.
    store.beginGroup(QStringLiteral("DrawingsSettings"));
    m_separateMeasureLine = store.value(QStringLiteral("SeparateMeasureLine"), false).toBool();
    m_offsetIntervalLabels = store.value(QStringLiteral("OffsetIntervalLabels"), true).toBool();
    m_showIntervalLabels = store.value(QStringLiteral("ShowIntervalLabels"), true).toBool();
    m_showRepeats = store.value(QStringLiteral("ShowRepeats"), false).toBool();
    m_showRibDistances = store.value(QStringLiteral("ShowRibDistances"), false).toBool();
    // Without this the keys that the caller reads next would be looked up inside this group.
    store.endGroup();
}

void Drawings::save(QSettings& store) const
{
    // The group and key texts must match those in load, or a saved choice would be passed over for
    // the default.
    store.beginGroup(QStringLiteral("DrawingsSettings"));
    store.setValue(QStringLiteral("SeparateMeasureLine"), m_separateMeasureLine);
    store.setValue(QStringLiteral("OffsetIntervalLabels"), m_offsetIntervalLabels);
    store.setValue(QStringLiteral("ShowIntervalLabels"), m_showIntervalLabels);
    store.setValue(QStringLiteral("ShowRepeats"), m_showRepeats);
    store.setValue(QStringLiteral("ShowRibDistances"), m_showRibDistances);
    store.endGroup();
}

void Drawings::reset()
{
    // All members change before the first signal, so a slot that reads a sibling property already
    // finds its default.
    assignDefaults();
    emit separateMeasureLineChanged(m_separateMeasureLine);
    emit offsetIntervalLabelsChanged(m_offsetIntervalLabels);
    emit showIntervalLabelsChanged(m_showIntervalLabels);
    emit showRepeatsChanged(m_showRepeats);
    emit showRibDistancesChanged(m_showRibDistances);
}

void Drawings::assignDefaults()
{
    m_separateMeasureLine = false;
    m_offsetIntervalLabels = true;
    m_showIntervalLabels = true;
    m_showRepeats = false;
    m_showRibDistances = false;
}

} // namespace zeb::settings
