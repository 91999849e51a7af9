/*
 * Holds the switches for report contents, for opening a saved report and for the calculation logs,
 * together with the log file's path. Setters emit only when assignChanged returns true; load
 * replaces all values without a signal; reset restores the defaults and signals every one. The
 * defaults are written both in load and in assignDefaults and must be changed in both places.
 */
#include "settings/Report.h"

#include "sections/ChangedValue.h"

#include <QSettings>

namespace zeb::settings {

Report::Report(QObject* parent)
    : QObject(parent)
{
    // The switches are plain bools without initialisers, so they would be indeterminate without
    // this call.
    assignDefaults();
}

bool Report::openAfterSave() const { return m_openAfterSave; }

bool Report::views() const { return m_views; }

bool Report::reactions() const { return m_reactions; }

bool Report::arrangements() const { return m_arrangements; }

bool Report::sketches() const { return m_sketches; }

bool Report::boundaryLayout() const { return m_boundaryLayout; }

bool Report::debug() const { return m_debug; }

QString Report::debugFile() const { return m_debugFile; }

void Report::setOpenAfterSave(bool value)
{
    // The signal carries the new value, so a listener need not call the getter. The other setters
    // follow the same pattern.
    if (assignChanged(m_openAfterSave, value))
        emit openAfterSaveChanged(value);
}

void Report::setViews(bool value)
{
    if (assignChanged(m_views, value))
        emit viewsChanged(value);
}

void Report::setReactions(bool value)
{
    if (assignChanged(m_reactions, value))
        emit reactionsChanged(value);
}

void Report::setArrangements(bool value)
{
    if (assignChanged(m_arrangements, value))
        emit arrangementsChanged(value);
}

void Report::setSketches(bool value)
{
    if (assignChanged(m_sketches, value))
        emit sketchesChanged(value);
}

void Report::setBoundaryLayout(bool value)
{
    if (assignChanged(m_boundaryLayout, value))
        emit boundaryLayoutChanged(value);
}

void Report::setDebug(bool value)
{
    if (assignChanged(m_debug, value))
        emit debugChanged(value);
}

void Report::setDebugFile(const QString& value)
{
    if (assignChanged(m_debugFile, value))
        emit debugFileChanged(value);
}

void Report::load(QSettings& store)
{
    // Values set before this call are lost even where the store has no key, since a missing key
    // yields the default written here: true for the first five switches, false for the boundary
    // layout and the log.
    store.beginGroup(QStringLiteral("ReportSettings"));
    // A value kept as text still reads correctly: toBool takes "false", "0" and an empty text as
    // false and other text as true.
    m_openAfterSave = store.value(QStringLiteral("OpenAfterSave"), true).toBool();
    m_views = store.value(QStringLiteral("Views"), true).toBool();
    m_reactions = store.value(QStringLiteral("Reactions"), true).toBool();
    m_arrangements = store.value(QStringLiteral("Arrangements"), true).toBool();
    m_sketches = store.value(QStringLiteral("Sketches"), true).toBool();
    m_boundaryLayout = store.value(QStringLiteral("BoundaryLayout"), false).toBool();
    m_debug = store.value(QStringLiteral("Debug"), false).toBool();
    // No default is given: a missing key yields an invalid QVariant, whose text is empty, just as
    // assignDefaults leaves it.
    m_debugFile = store.value(QStringLiteral("DebugFile")).toString();
    // Closes the group opened above, so that the caller's next keys are not looked up inside it.
    store.endGroup();
}

void Report::save(QSettings& store) const
{
    store.beginGroup(QStringLiteral("ReportSettings"));
    store.setValue(QStringLiteral("OpenAfterSave"), m_openAfterSave);
    store.setValue(QStringLiteral("Views"), m_views);
    store.setValue(QStringLiteral("Reactions"), m_reactions);
    store.setValue(QStringLiteral("Arrangements"), m_arrangements);
    store.setValue(QStringLiteral("Sketches"), m_sketches);
    store.setValue(QStringLiteral("BoundaryLayout"), m_boundaryLayout);
    // The switch and the path are stored independently, so the path survives while logging is
    // turned off.
    store.setValue(QStringLiteral("Debug"), m_debug);
    store.setValue(QStringLiteral("DebugFile"), m_debugFile);
    store.endGroup();
}

void Report::reset()
{
    // Comes before the signals, so a slot on debugChanged that reads debugFile finds it cleared
    // already.
    assignDefaults();
    emit openAfterSaveChanged(m_openAfterSave);
    emit viewsChanged(m_views);
    emit reactionsChanged(m_reactions);
    emit arrangementsChanged(m_arrangements);
    emit sketchesChanged(m_sketches);
    emit boundaryLayoutChanged(m_boundaryLayout);
    emit debugChanged(m_debug);
    emit debugFileChanged(m_debugFile);
}

void Report::assignDefaults()
{
    m_openAfterSave = true;
    m_views = true;
    m_reactions = true;
    m_arrangements = true;
    m_sketches = true;
    m_boundaryLayout = false;
    m_debug = false;
    m_debugFile.clear();
}

} // namespace zeb::settings
