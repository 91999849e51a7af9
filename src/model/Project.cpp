/*
 * Holds the descriptive data of a project, announces changes to it, and saves and restores it as
 * one section of the project text. The text setters emit their signal only when assignChanged
 * reports a new value, and readSection uses the same setters for name and remark, so loading a
 * file notifies just as editing does. The page type must be set before readSection runs, because
 * the file's type is compared with it and not stored.
 */
#include "model/Project.h"

#include "sections/ChangedValue.h"
#include "sections/ReadFailureRecord.h"
#include "sections/SectionReader.h"
#include "sections/SectionText.h"
#include "sections/SectionWriter.h"

#include <iostream>

namespace zeb::interface {

using mrbase::io::cmdl::ParameterString;
using settings::assignChanged;

Project::Project(QObject* parent)
    : QObject(parent)
{
}

void Project::setName(const QString& value)
{
    if (assignChanged(m_name, value))
        emit nameChanged(m_name);
}

void Project::setRemark(const QString& value)
{
    if (assignChanged(m_remark, value))
        emit remarkChanged(m_remark);
}

void Project::setType(const QString& value)
{
    if (assignChanged(m_type, value))
        emit typeChanged(m_type);
}

void Project::setTypeName(const QString& value)
{
    if (assignChanged(m_typeName, value))
        emit typeNameChanged(m_typeName);
}

void Project::setComputed(bool value)
{
    m_computed = value;
}

void Project::writeSection(std::ostream& os) const
{
    SectionWriter section(tr("Projekt"));
    section.add("projectComputed", m_computed);
    section.add("projectName", quotedText(m_name));
    section.add("projectRemark", quotedText(m_remark));
    section.add("projectType", quotedText(m_type));
    // readSection binds no variable to this key, so after loading the display name is still the
    // one given to setTypeName.
    section.add("projectTypeName", quotedText(m_typeName));
    section.write(os);
}

bool Project::readSection(std::istream& text, QVersionNumber fileVersion)
{
    ParameterString name;
    // The limits on name and remark have to be in place before section.read fills the strings.
    name.bound(freeTextLength);
    ParameterString remark;
    remark.bound(freeTextLength);
    ParameterString type;
    SectionReader section("Project", "");
    section.bind("projectComputed", &m_computed);
    section.bind("projectName", &name);
    section.bind("projectRemark", &remark);
    section.bind("projectType", &type);
    const SectionReader::Outcome outcome = section.read(text);
    if (outcome == SectionReader::Outcome::Unreadable)
        return false;

    // Name, remark and the computed flag are taken over before the page type is checked, so a
    // false result for a wrong type leaves them replaced.
    setName(textOf(name));
    setRemark(textOf(remark));
    // Overrides what section.read has just put into m_computed, so it must come after the read and
    // before the signal.
    if (isLegacyFileVersion(fileVersion))
        m_computed = false;
    // The read writes straight into the member, bypassing any comparison with the old value, so
    // the signal is sent even if the flag is the same.
    emit computedChanged(m_computed);
    // The bracket page once saved its files without a page type; a section
    // that names an empty one belongs to such a file and stays readable.
    const bool untyped = outcome == SectionReader::Outcome::Complete && type.text.empty();
    // An empty type passes only when the outcome is Complete or the page's own type is empty as
    // well.
    if (untyped || textOf(type) == m_type)
        return true;
    // The caller gets only a bool; the record keeps the kind of failure and the type named in the
    // file.
    ReadFailureRecord::note(ReadFailure::Kind::WrongPageType, type.text);
    std::cerr << "The file belongs to the page type '" << type.text << "', not to '" << m_type.toStdString() << "'"
              << std::endl;
    return false;
}

} // namespace zeb::interface
