/*
 * Holds the user's data in memory and moves it to and from the UserSettings group of a store that
 * the caller passes in. A setter signals only when assignChanged reports a change, while load()
 * fills the fields silently and reset() signals every time. An ID made by load() or reset() lives
 * only in memory until save() writes it; if none was stored, the next load makes a different one.
 */
#include "settings/User.h"

#include "sections/ChangedValue.h"

#include <QCryptographicHash>
#include <QSettings>
#include <QTime>
#include <QUuid>

namespace zeb::settings {

User::User(QObject* parent)
    : QObject(parent)
{
}

QString User::newId()
{
    // The milliseconds, 0 to 999, are appended to the UUID text; the hash then gives every ID the
    // same length.
    const QString text = QUuid::createUuid().toString() + QString::number(QTime::currentTime().msec());
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString User::name() const { return m_name; }

QString User::company() const { return m_company; }

QString User::address() const { return m_address; }

QString User::phone() const { return m_phone; }

QString User::mail() const { return m_mail; }

QString User::id() const { return m_id; }

void User::setName(const QString& value)
{
    if (assignChanged(m_name, value))
        emit nameChanged();
}

void User::setCompany(const QString& value)
{
    if (assignChanged(m_company, value))
        emit companyChanged();
}

void User::setAddress(const QString& value)
{
    if (assignChanged(m_address, value))
        emit addressChanged();
}

void User::setPhone(const QString& value)
{
    if (assignChanged(m_phone, value))
        emit phoneChanged();
}

void User::setMail(const QString& value)
{
    if (assignChanged(m_mail, value))
        emit mailChanged();
}

void User::setId(const QString& value)
{
    if (assignChanged(m_id, value))
        emit idChanged();
}

void User::load(QSettings& store)
{
    store.beginGroup(QStringLiteral("UserSettings"));
    // The fields are set directly, without signals, so a binding that read them before load()
    // keeps the old values.
    m_name = store.value(QStringLiteral("Name")).toString();
    m_company = store.value(QStringLiteral("Company")).toString();
    m_address = store.value(QStringLiteral("Address")).toString();
    m_phone = store.value(QStringLiteral("Phone")).toString();
    m_mail = store.value(QStringLiteral("Mail")).toString();
    m_id = store.value(QStringLiteral("ID")).toString();
    store.endGroup();
    // An earlier version's reset stored an empty ID; the installation still needs one.
    if (m_id.isEmpty())
        m_id = newId();
}

void User::save(QSettings& store) const
{
    store.beginGroup(QStringLiteral("UserSettings"));
    // The keys must stay the same as those in load(), or the stored values are not found again.
    store.setValue(QStringLiteral("Name"), m_name);
    store.setValue(QStringLiteral("Company"), m_company);
    store.setValue(QStringLiteral("Address"), m_address);
    store.setValue(QStringLiteral("Phone"), m_phone);
    store.setValue(QStringLiteral("Mail"), m_mail);
    store.setValue(QStringLiteral("ID"), m_id);
    store.endGroup();
}

void User::reset()
{
    m_name.clear();
    m_company.clear();
    m_address.clear();
    m_phone.clear();
    m_mail.clear();
    m_id = newId();
    // All six fields are set before the first signal, so a slot sees no mix of old and new data.
    emit nameChanged();
    emit companyChanged();
    emit addressChanged();
    emit phoneChanged();
    emit mailChanged();
    emit idChanged();
}

} // namespace zeb::settings
