/*
 * Holds one switch and stores it in a group of its own in QSettings, where a missing entry reads
 * as true.
 */
#include "app/IO.h"

#include "projectfile/ChangedValue.h"

#include <QSettings>

namespace zeb::settings {
namespace {

const QString ioGroup = QStringLiteral("IOSettings");
const QString scrambleKey = QStringLiteral("Dezerizu");

} // namespace

IO::IO(QObject* parent)
    : QObject(parent)
{
}

bool IO::scramble() const { return m_scramble; }

void IO::setScramble(bool value)
{
    if (assignChanged(m_scramble, value))
        emit scrambleChanged(value);
}

void IO::load(QSettings& store)
{
    store.beginGroup(ioGroup);
    // Assigned directly, so loading emits no scrambleChanged.
    m_scramble = store.value(scrambleKey, true).toBool();
    store.endGroup();
}

void IO::save(QSettings& store) const
{
    store.beginGroup(ioGroup);
    store.setValue(scrambleKey, m_scramble);
    store.endGroup();
}

void IO::reset()
{
    m_scramble = true;
    // Emitted without a comparison, so also when the value was true already.
    emit scrambleChanged(m_scramble);
}

} // namespace zeb::settings
