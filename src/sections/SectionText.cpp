/*
 * Converts titles and free text to and from their form in a project file, and classifies file
 * versions.
 */
#include "sections/SectionText.h"

namespace zeb::interface {

void writeSectionComment(std::ostream& os, const QString& title)
{
    os << "# \n# " << title.toStdString() << '\n';
}

mrbase::io::cmdl::ParameterString quotedText(const QString& text)
{
    QString plain = text;
    // Each character is replaced singly, so CR LF becomes two blanks.
    plain.replace(QLatin1Char('\r'), QLatin1Char(' '));
    plain.replace(QLatin1Char('\n'), QLatin1Char(' '));
    plain.replace(QLatin1Char('"'), QLatin1Char('\''));
    return mrbase::io::cmdl::ParameterString(plain.toStdString());
}

QString textOf(const mrbase::io::cmdl::ParameterString& value)
{
    return QString::fromStdString(value.text);
}

bool isLegacyFileVersion(const QVersionNumber& fileVersion)
{
    // normalized turns 1.1.0 into 1.1; without it 1.1.0 would rank above 1.1.
    return fileVersion.normalized() <= QVersionNumber(1, 1);
}

} // namespace zeb::interface
