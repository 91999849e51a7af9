#ifndef QUARIX_APP_SETTINGS_SYSTEMINFO_H
#define QUARIX_APP_SETTINGS_SYSTEMINFO_H

#include <QObject>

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
};

} // namespace zeb

#endif
