/*
 * Keeps three support stiffnesses as plain numbers in display units, made from SI constants and
 * the unit table's factors. The constructor and later resets both go through initialize(), so the
 * factors must be set before the first object is made. A later change of the factors reaches the
 * values only with another initialize().
 */
#include "settings/Stiffness.h"

#include "sections/ChangedValue.h"
#include "sections/Units.h"

#include <QSettings>

namespace zeb::settings {
namespace {

// Defaults in SI units: N/m², Nm/m and N/m.
constexpr double springSI = 2.5e8;
constexpr double rotationSI = 1e7;
constexpr double columnSI = 4e8;

} // namespace

Stiffness::Stiffness(QObject* parent)
    : QObject(parent)
{
    initialize();
}

double Stiffness::spring() const { return m_spring; }

double Stiffness::rotation() const { return m_rotation; }

double Stiffness::column() const { return m_column; }

void Stiffness::setSpring(double value)
{
    if (assignChanged(m_spring, value))
        emit springChanged();
}

void Stiffness::setRotation(double value)
{
    if (assignChanged(m_rotation, value))
        emit rotationChanged();
}

void Stiffness::setColumn(double value)
{
    if (assignChanged(m_column, value))
        emit columnChanged();
}

void Stiffness::save(QSettings& store) const
{
    store.beginGroup(QStringLiteral("StiffnessSettings"));
    store.setValue(QStringLiteral("spring"), m_spring);
    store.setValue(QStringLiteral("rotation"), m_rotation);
    store.setValue(QStringLiteral("column"), m_column);
    // Without this the caller's next keys would land inside the group.
    store.endGroup();
}

void Stiffness::initialize()
{
    const interface::Units* units = interface::Units::instance();
    m_spring = springSI * units->stiffnessSpring.fromSI;
    m_rotation = rotationSI * units->stiffnessRotation.fromSI;
    m_column = columnSI * units->stiffnessColumn.fromSI;
    // Sent after all three values are set, so a slot on the first signal reads no old value; sent
    // even when nothing changed.
    emit springChanged();
    emit rotationChanged();
    emit columnChanged();
}

} // namespace zeb::settings
