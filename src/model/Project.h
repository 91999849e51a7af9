#ifndef QUARIX_MODEL_PROJECT_H
#define QUARIX_MODEL_PROJECT_H

#include <QObject>
#include <QString>
#include <QVersionNumber>

#include <istream>
#include <ostream>

namespace zeb::interface {

// Name, remark and page type of the project open on a page, and whether it
// holds calculated results.
class Project : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString remark READ remark WRITE setRemark NOTIFY remarkChanged)
    // The page's base name; the page sets it.
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    // Display name of the page type; the page sets it.
    Q_PROPERTY(QString typeName READ typeName WRITE setTypeName NOTIFY typeNameChanged)
    // Written without a signal: the pages copy it when they load a file.
    Q_PROPERTY(bool computed READ computed WRITE setComputed NOTIFY computedChanged)

public:
    explicit Project(QObject* parent = nullptr);

    QString name() const { return m_name; }
    QString remark() const { return m_remark; }
    QString type() const { return m_type; }
    QString typeName() const { return m_typeName; }
    bool computed() const { return m_computed; }

    void setName(const QString& value);
    void setRemark(const QString& value);
    void setType(const QString& value);
    void setTypeName(const QString& value);
    void setComputed(bool value);

    // Appends the project section ("Projekt").
    void writeSection(std::ostream& os) const;
    // Takes name, remark and computed flag from the project section of a whole
    // project text; missing keys read as empty texts. True when the file's
    // page type equals type, which is never assigned, or when the file names
    // an empty page type (older bracket files). Files up to 1.1.0 read as not
    // computed. An unreadable value changes nothing and gives false.
    bool readSection(std::istream& text, QVersionNumber fileVersion);

signals:
    void nameChanged(const QString& name);
    void remarkChanged(const QString& remark);
    void typeChanged(const QString& type);
    void typeNameChanged(const QString& typeName);
    void computedChanged(bool computed);

private:
    QString m_name;
    QString m_remark;
    QString m_type;
    QString m_typeName;
    bool m_computed = false;
};

} // namespace zeb::interface

#endif
