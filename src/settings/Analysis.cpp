/*
 * Holds the analysis parameters and moves them between memory and the settings store. The setters
 * emit only on a real change, load assigns silently, and initialize emits even when nothing
 * changed. load and save must agree on group and key names, or a saved value comes back as its
 * default.
 */
#include "settings/Analysis.h"

#include "analysis/AnalysisInput.h"
#include "sections/ChangedValue.h"

#include <QSettings>

namespace zeb::settings {
namespace {

const QString group = QStringLiteral("AnalysisSettings");
using fem::defaultMeshSize;
using fem::defaultNu;

} // namespace

Analysis::Analysis(QObject* parent)
    : QObject(parent)
{
    // The members have no initialisers in the class, so they would be indeterminate without this.
    assignDefaults();
}

double Analysis::meshSize() const { return m_meshSize; }

double Analysis::nu() const { return m_nu; }

bool Analysis::failedIntervals() const { return m_failedIntervals; }

void Analysis::setMeshSize(double value)
{
    if (assignChanged(m_meshSize, value))
        emit meshSizeChanged();
}

void Analysis::setNu(double value)
{
    if (assignChanged(m_nu, value))
        emit nuChanged();
}

void Analysis::setFailedIntervals(bool value)
{
    if (assignChanged(m_failedIntervals, value))
        emit failedIntervalsChanged();
}

void Analysis::load(QSettings& store)
{
    store.beginGroup(group);
    // The default covers only an absent key; a stored text that is not a number converts to 0.
    m_meshSize = store.value(QStringLiteral("meshSize"), defaultMeshSize).toDouble();
    m_nu = store.value(QStringLiteral("nu"), defaultNu).toDouble();
    store.endGroup();
    m_failedIntervals = true;
}

void Analysis::save(QSettings& store) const
{
    store.beginGroup(group);
    store.setValue(QStringLiteral("meshSize"), m_meshSize);
    store.setValue(QStringLiteral("nu"), m_nu);
    store.setValue(QStringLiteral("failedIntervals"), m_failedIntervals);
    store.endGroup();
}

void Analysis::initialize()
{
    assignDefaults();
    // Emitted after all members are assigned, so a slot never sees a mix of old values and
    // defaults.
    emit meshSizeChanged();
    emit nuChanged();
    emit failedIntervalsChanged();
}

void Analysis::assignDefaults()
{
    m_meshSize = defaultMeshSize;
    m_nu = defaultNu;
    m_failedIntervals = true;
}

} // namespace zeb::settings

