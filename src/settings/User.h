#ifndef QUARIX_SETTINGS_USER_H
#define QUARIX_SETTINGS_USER_H

#include <QObject>
#include <QString>

class QSettings;

namespace zeb::settings {

// The user's name and company data that project files and reports carry,
// and the User ID that identifies this installation to the analytics service.
class User : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY companyChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString mail READ mail WRITE setMail NOTIFY mailChanged)
    Q_PROPERTY(QString id READ id WRITE setId NOTIFY idChanged)

public:
    explicit User(QObject* parent = nullptr);

    // 32 lower-case hex digits: the MD5 of a random UUID and the current milliseconds.
    static QString newId();

    QString name() const;
    QString company() const;
    QString address() const;
    QString phone() const;
    QString mail() const;
    QString id() const;
    void setName(const QString& value);
    void setCompany(const QString& value);
    void setAddress(const QString& value);
    void setPhone(const QString& value);
    void setMail(const QString& value);
    void setId(const QString& value);

    // A missing or empty stored ID gives a new one.
    void load(QSettings& store);
    void save(QSettings& store) const;
    // Empties the five texts of the user and gives the installation a new
    // ID, as a first start does; emits every signal.
    void reset();

signals:
    void nameChanged();
    void companyChanged();
    void addressChanged();
    void phoneChanged();
    void mailChanged();
    void idChanged();

private:
    QString m_name;
    QString m_company;
    QString m_address;
    QString m_phone;
    QString m_mail;
    QString m_id;
};

} // namespace zeb::settings

#endif
