/*
 * Owns the settings store and one sub-object per group of options, and offers both to the rest of
 * the program. Construction loads the options into memory; from then on changes to a sub-object
 * reach the store through save, while the generic set writes straight to it. The methods share
 * m_store and its current group prefix, so each beginGroup needs its endGroup before another
 * method runs.
 */
#include "settings/AppSettings.h"

#include "settings/Identity.h"

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QUrl>
#include <QVersionNumber>

namespace zeb {
namespace {

const QString ownGroup = QStringLiteral("AppSettings");
const QString lastVersionKey = QStringLiteral("lastVersion");
const QString firstRunVersion = QStringLiteral("0.0.0");
const int defaultUpdateTimeout = 15000;

// An object made by QML and given to a setter could be collected by the engine while the
// unique_ptr still owns it. The mark is set at each read, so an object stored by replace gets it
// when its getter is next called.
template <typename T>
T* keptByCpp(const std::unique_ptr<T>& object)
{
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    return object.get();
}

// Replacing an object by itself would delete the object still in use.
template <typename T>
void replace(std::unique_ptr<T>& held, T* value)
{
    if (!value || value == held.get())
        return;
    // A parent would delete the object a second time, so it is detached before the unique_ptr
    // takes it. The reset then deletes the old object at once, and pointers handed out earlier
    // become invalid.
    value->setParent(nullptr);
    held.reset(value);
}

// Needs both a host and a web scheme, so a bare file name is refused. QUrl keeps the scheme in
// lower case, so "HTTPS" matches as well.
bool isWebAddress(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == "https" || scheme == "http");
}

} // namespace

// m_store is default-constructed and finds its place from the organisation and application names,
// so these must be set on the application first. The sub-objects get no parent because the
// unique_ptrs delete them.
AppSettings::AppSettings(QObject* parent)
    : QObject(parent)
    , m_language(new settings::Language)
    , m_mainWindow(new settings::MainWindow)
    , m_stiffness(new settings::Stiffness)
    , m_analysis(new settings::Analysis)
    , m_user(new settings::User)
    , m_report(new settings::Report)
    , m_drawings(new settings::Drawings)
    , m_io(new settings::IO)
    , m_lastRunVersion(firstRunVersion)
{
    qDebug() << "Initialize AppSettings";
    load();
    qDebug().noquote() << "Application settings for " + m_store.applicationName() + " loaded from "
                              + m_store.fileName();
    m_internalVersion = false;
    emit internalVersionChanged();
}

AppSettings::~AppSettings() = default;

AppSettings* AppSettings::instance()
{
    // Never deleted, so no destructor flushes the store at exit; the methods that write call sync
    // themselves.
    static AppSettings* const settings = new AppSettings();
    return settings;
}

settings::Language* AppSettings::language() const { return keptByCpp(m_language); }

settings::MainWindow* AppSettings::mainWindow() const { return keptByCpp(m_mainWindow); }

settings::Stiffness* AppSettings::stiffness() const { return keptByCpp(m_stiffness); }

settings::Analysis* AppSettings::analysis() const { return keptByCpp(m_analysis); }

settings::User* AppSettings::user() const { return keptByCpp(m_user); }

settings::Report* AppSettings::report() const { return keptByCpp(m_report); }

settings::Drawings* AppSettings::drawings() const { return keptByCpp(m_drawings); }

settings::IO* AppSettings::io() const { return keptByCpp(m_io); }

void AppSettings::setLanguage(settings::Language* value) { replace(m_language, value); }

void AppSettings::setMainWindow(settings::MainWindow* value) { replace(m_mainWindow, value); }

void AppSettings::setStiffness(settings::Stiffness* value) { replace(m_stiffness, value); }

void AppSettings::setAnalysis(settings::Analysis* value) { replace(m_analysis, value); }

void AppSettings::setUser(settings::User* value) { replace(m_user, value); }

void AppSettings::setReport(settings::Report* value) { replace(m_report, value); }

void AppSettings::setDrawings(settings::Drawings* value) { replace(m_drawings, value); }

void AppSettings::setIo(settings::IO* value) { replace(m_io, value); }

QString AppSettings::lastRunVersion() const { return m_lastRunVersion; }

void AppSettings::setLastRunVersion(const QString& value)
{
    if (value == m_lastRunVersion)
        return;
    m_lastRunVersion = value;
    emit lastRunVersionChanged();
}

double AppSettings::fontScaling() const { return 1.0; }

bool AppSettings::internalVersion() const { return m_internalVersion; }

void AppSettings::setInternalVersion(bool value)
{
    if (value == m_internalVersion)
        return;
    m_internalVersion = value;
    emit internalVersionChanged();
}

bool AppSettings::debugMode() const { return m_debugMode; }

void AppSettings::setDebugMode(bool value)
{
    if (value == m_debugMode)
        return;
    m_debugMode = value;
    emit debugModeChanged();
}

bool AppSettings::appVersionIsNewer() const
{
    // Without normalized, 2.1.0 would count as newer than a stored 2.1, since QVersionNumber ranks
    // the longer of two otherwise equal numbers higher. An unreadable text gives a number without
    // segments, which ranks lowest.
    return app::appVersionNumber().normalized() > QVersionNumber::fromString(m_lastRunVersion).normalized();
}

bool AppSettings::isDebugAccessCode(const QString& text) const
{
    // A code in the store takes precedence over the edition's.
    const QVariant code = m_store.value(ownGroup + "/debugAccessCode", app::editionDebugAccessCode());
    return !text.isEmpty() && text == code.toString();
}

QString AppSettings::sharedCompany() const
{
    const QString company = m_user->company();
    return isDebugAccessCode(company) ? QString() : company;
}

// The stored language keys go with the rest, though the language in memory is untouched.
// m_lastRunVersion stays too, so appVersionIsNewer answers as before until the next load.
void AppSettings::clear()
{
    m_store.clear();
    m_store.sync();
    m_mainWindow->reset();
    m_stiffness->initialize();
    m_analysis->initialize();
    m_user->reset();
    m_report->reset();
    m_drawings->reset();
    m_io->reset();
    qDebug() << "Initialize AppSettings";
}

void AppSettings::load()
{
    m_language->load(m_store);
    m_mainWindow->load(m_store);
    // Stiffness is not read from the store; each load starts it from initialize.
    m_stiffness->initialize();
    m_analysis->load(m_store);
    m_user->load(m_store);
    m_report->load(m_store);
    m_drawings->load(m_store);
    m_io->load(m_store);
    // Goes through the setter, so lastRunVersionChanged is emitted when the stored version differs
    // from the one held.
    setLastRunVersion(groupValue(ownGroup, lastVersionKey, firstRunVersion).toString());
}

// Written to disk at once: the program may end right after the main window
// has saved, before the event loop would flush the store.
void AppSettings::save()
{
    m_language->save(m_store);
    m_mainWindow->save(m_store);
    m_stiffness->save(m_store);
    m_analysis->save(m_store);
    m_user->save(m_store);
    m_report->save(m_store);
    m_drawings->save(m_store);
    m_io->save(m_store);
    m_store.beginGroup(ownGroup);
    // Only the store gets the running version. m_lastRunVersion keeps what load found, so
    // appVersionIsNewer does not flip to false after a save in the same run.
    m_store.setValue(lastVersionKey, appVersion());
    m_store.endGroup();
    m_store.sync();
}

// A sub-object does not notice this write: after setting "AnalysisSettings/meshSize", m_analysis
// keeps its old mesh size until load, and a save before that overwrites the new value.
void AppSettings::set(const QString& key, const QVariant& value)
{
    m_store.setValue(key, value);
    m_store.sync();
}

// Writes the same entry as the two-argument form with group + "/" + key.
void AppSettings::set(const QString& group, const QString& key, const QVariant& value)
{
    m_store.beginGroup(group);
    m_store.setValue(key, value);
    m_store.endGroup();
    m_store.sync();
}

QVariant AppSettings::get(const QString& key, const QVariant& defaultValue)
{
    return m_store.value(key, defaultValue);
}

QVariant AppSettings::get(const QString& group, const QString& key, const QVariant& defaultValue)
{
    return groupValue(group, key, defaultValue);
}

QString AppSettings::appName() const { return app::appName(); }

QString AppSettings::appVersion() const { return app::appVersionNumber().toString(); }

bool AppSettings::releaseVersion() const { return app::releaseVersion(); }

QString AppSettings::appDomain() const { return app::appDomain(); }

QString AppSettings::appCopyright() const { return app::appCopyright(); }

QString AppSettings::appPlatform() const { return app::appPlatform(); }

// Tests and local checks point the endpoint at their own server through the
// store; anything that is not an http(s) address falls back to the edition's.
QString AppSettings::appUpdateURL() const
{
    // The group is spelled out in the key because beginGroup is not const and cannot be called on
    // m_store here.
    const QString stored = m_store.value(ownGroup + "/updateURL").toString();
    return isWebAddress(stored) ? stored : app::editionUpdateURL();
}

int AppSettings::appUpdateTimeout() const
{
    bool read = false;
    // Read through text so that only whole numbers pass: "20000" is taken, while "1.5", "20s", 0,
    // negative numbers and values beyond int give the default.
    const int stored = m_store.value(ownGroup + "/updateTimeout").toString().toInt(&read);
    return read && stored > 0 ? stored : defaultUpdateTimeout;
}

// Qt stacks override cursors, so after two calls a single resetCursor still leaves the wait cursor
// showing.
void AppSettings::setWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

void AppSettings::resetCursor() { QGuiApplication::restoreOverrideCursor(); }

QVariant AppSettings::groupValue(const QString& group, const QString& key, const QVariant& defaultValue)
{
    m_store.beginGroup(group);
    const QVariant value = m_store.value(key, defaultValue);
    // Must run before returning, or later reads and writes through m_store would land below this
    // group.
    m_store.endGroup();
    return value;
}

} // namespace zeb
