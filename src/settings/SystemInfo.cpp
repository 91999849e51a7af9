/*
 * Answers questions about the machine from QSysInfo and about screens and window frames from Qt's
 * GUI classes. Each query asks Qt afresh and keeps no result, so a screen plugged in later shows
 * up in the next call. The screen and frame queries need a running QGuiApplication.
 */
#include "settings/SystemInfo.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSysInfo>
#include <QWindow>

namespace zeb {

SystemInfo::SystemInfo(QObject* parent)
    : QObject(parent)
{
}

SystemInfo* SystemInfo::instance()
{
    // Made on the first call, which C++ guards against two threads at once; it has no parent and
    // nothing here deletes it.
    static SystemInfo* const info = new SystemInfo();
    return info;
}

QString SystemInfo::summaryOf(const QString& prettyProductName, const QString& cpuArchitecture,
                              const QString& kernelVersion, const QString& hostName)
{
    return prettyProductName + ", " + cpuArchitecture + ", " + kernelVersion + ", " + hostName;
}

QString SystemInfo::currentCpuArchitecture() const { return QSysInfo::currentCpuArchitecture(); }

QString SystemInfo::kernelType() const { return QSysInfo::kernelType(); }

QString SystemInfo::kernelVersion() const { return QSysInfo::kernelVersion(); }

QString SystemInfo::machineHostName() const { return QSysInfo::machineHostName(); }

QString SystemInfo::productType() const { return QSysInfo::productType(); }

QString SystemInfo::productVersion() const { return QSysInfo::productVersion(); }

QString SystemInfo::prettyProductName() const { return QSysInfo::prettyProductName(); }

QString SystemInfo::summary() const
{
    return summaryOf(prettyProductName(), currentCpuArchitecture(), kernelVersion(), machineHostName());
}

QVariantList SystemInfo::availableScreenAreas() const
{
    QVariantList areas;
    // Null when there is no screen; the list then comes from the loop alone.
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    return areas;
}

QVariantMap SystemInfo::frameMargins(QObject* window) const
{
    // The cast gives null for a null pointer as well as for an object that is no window; both end
    // in zero margins.
    const auto* shown = qobject_cast<QWindow*>(window);
    const QMargins margins = shown ? shown->frameMargins() : QMargins();
    return { { "left", margins.left() }, { "top", margins.top() }, { "right", margins.right() },
             { "bottom", margins.bottom() } };
}

} // namespace zeb
