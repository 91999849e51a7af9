#ifndef QUARIX_SETTINGS_APPSETTINGS_H
#define QUARIX_SETTINGS_APPSETTINGS_H

#include "settings/Analysis.h"
#include "settings/Drawings.h"
#include "settings/IO.h"
#include "settings/Language.h"
#include "settings/MainWindow.h"
#include "settings/Report.h"
#include "settings/Stiffness.h"
#include "settings/User.h"

#include <QObject>
#include <QSettings>
#include <QVariant>

#include <memory>

namespace zeb {

// The user's persistent options. The store is Qt's native settings format in
// the user scope under the application's organisation and name; it is read
// once when the object is made and written by save, which the main window
// calls when it closes.
class AppSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zeb::settings::Language* language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(zeb::settings::MainWindow* mainWindow READ mainWindow WRITE setMainWindow NOTIFY mainWindowChanged)
    Q_PROPERTY(zeb::settings::Stiffness* stiffness READ stiffness WRITE setStiffness NOTIFY stiffnessChanged)
    Q_PROPERTY(zeb::settings::Analysis* analysis READ analysis WRITE setAnalysis NOTIFY analysisChanged)
    Q_PROPERTY(zeb::settings::User* user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(zeb::settings::Report* report READ report WRITE setReport NOTIFY reportChanged)
    Q_PROPERTY(zeb::settings::Drawings* drawings READ drawings WRITE setDrawings NOTIFY drawingsChanged)
    Q_PROPERTY(zeb::settings::IO* io READ io WRITE setIo NOTIFY ioChanged)
    // The version that last saved the settings, "0.0.0" on a first start.
    Q_PROPERTY(QString lastRunVersion READ lastRunVersion WRITE setLastRunVersion NOTIFY lastRunVersionChanged)
    Q_PROPERTY(double fontScaling READ fontScaling CONSTANT)
    // Shows the comparison page and raises some limits; never stored.
    Q_PROPERTY(bool internalVersion READ internalVersion WRITE setInternalVersion NOTIFY internalVersionChanged)
    // Shows the debug controls; set by the settings page, never stored.
    Q_PROPERTY(bool debugMode READ debugMode WRITE setDebugMode NOTIFY debugModeChanged)

public:
    explicit AppSettings(QObject* parent = nullptr);
    ~AppSettings() override;

    // The process-wide settings, made and loaded on the first call.
    static AppSettings* instance();

    // The sub-objects stay owned by this object: QML never collects them.
    settings::Language* language() const;
    settings::MainWindow* mainWindow() const;
    settings::Stiffness* stiffness() const;
    settings::Analysis* analysis() const;
    settings::User* user() const;
    settings::Report* report() const;
    settings::Drawings* drawings() const;
    settings::IO* io() const;
    // Replaces and deletes the sub-object held so far; a null pointer or the
    // object already held changes nothing. Emits nothing.
    void setLanguage(settings::Language* value);
    void setMainWindow(settings::MainWindow* value);
    void setStiffness(settings::Stiffness* value);
    void setAnalysis(settings::Analysis* value);
    void setUser(settings::User* value);
    void setReport(settings::Report* value);
    void setDrawings(settings::Drawings* value);
    void setIo(settings::IO* value);

    QString lastRunVersion() const;
    void setLastRunVersion(const QString& value);
    double fontScaling() const;
    bool internalVersion() const;
    void setInternalVersion(bool value);
    bool debugMode() const;
    void setDebugMode(bool value);

    // Whether the running version is newer than lastRunVersion, compared as
    // version numbers ("10.0.0" is newer than "9.0.0"); an unreadable last
    // version counts as older.
    Q_INVOKABLE bool appVersionIsNewer() const;
    // Whether text is the access code of the debug controls. The code itself
    // is not handed out, so no binding or log can show it; empty text never matches.
    Q_INVOKABLE bool isDebugAccessCode(const QString& text) const;
    // The user's company as what the program writes for others to read (a
    // project file, a report) gives it: empty while the company is the debug
    // access code, which opens the debug controls and stays on this computer.
    QString sharedCompany() const;

public slots:
    // Removes every stored key and returns the options to their defaults with
    // change signals; the language and the run flags stay as they are.
    void clear();
    // Reads the store; values are assigned without change signals.
    void load();
    void save();
    // Generic access to any key; a key may hold a group path with "/". Writes
    // reach the store at once, bypassing the sub-objects.
    void set(const QString& key, const QVariant& value);
    void set(const QString& group, const QString& key, const QVariant& value);
    QVariant get(const QString& key, const QVariant& defaultValue);
    QVariant get(const QString& group, const QString& key, const QVariant& defaultValue);
    QString appName() const;
    QString appVersion() const;
    bool releaseVersion() const;
    QString appDomain() const;
    QString appCopyright() const;
    QString appPlatform() const;
    QString appUpdateURL() const;
    // How long the update check waits for the manifest, in milliseconds:
    // the stored "updateTimeout" when it is a whole positive number, else
    // 15 s. A starved machine, or a test on one, may need far longer.
    int appUpdateTimeout() const;
    // Each wait cursor is to be paired with one reset.
    void setWaitCursor();
    void resetCursor();

signals:
    void languageChanged();
    void mainWindowChanged();
    void stiffnessChanged();
    void analysisChanged();
    void userChanged();
    void reportChanged();
    void drawingsChanged();
    void ioChanged();
    void lastRunVersionChanged();
    void internalVersionChanged();
    void debugModeChanged();

private:
    QVariant groupValue(const QString& group, const QString& key, const QVariant& defaultValue);

    QSettings m_store;
    std::unique_ptr<settings::Language> m_language;
    std::unique_ptr<settings::MainWindow> m_mainWindow;
    std::unique_ptr<settings::Stiffness> m_stiffness;
    std::unique_ptr<settings::Analysis> m_analysis;
    std::unique_ptr<settings::User> m_user;
    std::unique_ptr<settings::Report> m_report;
    std::unique_ptr<settings::Drawings> m_drawings;
    std::unique_ptr<settings::IO> m_io;
    QString m_lastRunVersion;
    bool m_internalVersion = false;
    bool m_debugMode = false;
};

} // namespace zeb

#endif
