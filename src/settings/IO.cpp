/*
 * Keeps a single flag, true by default, in memory and in a QSettings store, and signals its
 * changes.
 */
#include "settings/IO.h"

#include "sections/ChangedValue.h"

#include <QSettings>

namespace zeb::settings {
namespace {

const QString group = QStringLiteral("IOSettings");
// Differs from the property's name; with another text here load would miss saved choices and fall
// back to true.
const QString key = QStringLiteral("Dezerizu");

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
    store.beginGroup(group);
    // Sets the member directly, so no signal goes out.
    m_scramble = store.value(key, true).toBool();
    store.endGroup();
}

void IO::save(QSettings& store) const
{
    store.beginGroup(group);
    store.setValue(key, m_scramble);
    store.endGroup();
}

void IO::reset()
{
    m_scramble = true;
    emit scrambleChanged(m_scramble);
}

} // namespace zeb::settings
