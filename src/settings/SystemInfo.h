#ifndef QUARIX_SETTINGS_SYSTEMINFO_H
#define QUARIX_SETTINGS_SYSTEMINFO_H

#include <QObject>
#include <QVariantList>
#include <QVariantMap>

namespace zeb {

// Facts about the running system for QML and the project-file header.
class SystemInfo : public QObject
{
    Q_OBJECT

public:
    explicit SystemInfo(QObject* parent = nullptr);

    static SystemInfo* instance();

    // "<product>, <architecture>, <kernel version>, <host>".
    static QString summaryOf(const QString& prettyProductName, const QString& cpuArchitecture,
                             const QString& kernelVersion, const QString& hostName);

public slots:
    QString currentCpuArchitecture() const;
    QString kernelType() const;
    QString kernelVersion() const;
    QString machineHostName() const;
    QString productType() const;
    QString productVersion() const;
    QString prettyProductName() const;
    QString summary() const;
    // The part of each screen that windows may take (without task bars and
    // docks), in desktop coordinates, the primary screen first; each with x,
    // y, width and height.
    QVariantList availableScreenAreas() const;
    // How far the frame the window system draws around window reaches beyond
    // its inner area, as left, top, right and bottom; all 0 for another
    // object, and before the window system framed the window.
    QVariantMap frameMargins(QObject* window) const;
};

} // namespace zeb

#endif
