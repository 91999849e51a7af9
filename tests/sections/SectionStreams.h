#ifndef QUARIX_TESTS_SECTIONS_SECTIONSTREAMS_H
#define QUARIX_TESTS_SECTIONS_SECTIONSTREAMS_H

#include <QString>
#include <QStringList>
#include <QVersionNumber>

#include <ostream>
#include <sstream>
#include <string>

// Readable Qt texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '[' << texts.join(", ").toStdString() << ']';
}

// The version the program writes today, and a whole project text to read from.
inline const QVersionNumber currentVersion(1, 2, 3);

// Reads with object's section reader from the start of text, as the project
// file does for every section.
template <typename Object>
bool readFrom(Object& object, const std::string& text, const QVersionNumber& version = currentVersion)
{
    std::istringstream stream(text);
    return object.readSection(stream, version);
}

// One key line as the writers put it: the key in a column of 31, a blank, the value.
inline std::string keyLine(const std::string& key, const std::string& value)
{
    return key + std::string(31 - key.size(), ' ') + ' ' + value + '\n';
}

template <typename Object>
std::string sectionOf(const Object& object)
{
    std::ostringstream text;
    object.writeSection(text);
    return text.str();
}

#endif
