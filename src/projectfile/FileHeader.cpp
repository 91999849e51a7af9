/*
 * Writes the opening and closing comment lines of a project text with its version and time keys,
 * and reads those keys back. The constructor takes the time once, so header and footer of one save
 * state the same moment. Writing and reading both tie local variables to the same key names in a
 * Properties object, which write takes the values from and parse fills.
 */
#include "projectfile/FileHeader.h"

#include "settings/AppSettings.h"
#include "settings/Identity.h"
#include "settings/SystemInfo.h"
#include "settings/User.h"
#include "paramformat/ParameterList.h"
#include "paramformat/Properties.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace zeb::interface {

namespace {

using mrbase::io::cmdl::ParameterList;
using mrbase::io::cmdl::Properties;

constexpr std::uint64_t minKeyWidth = 30;

// One comment line. A line break inside the text (a user's address, a
// host or file name) becomes a blank, so that no part of it can be read as
// keys of the file.
void writeComment(std::ostream& os, QByteArray text)
{
    // Replaced one for one, so a CR LF pair becomes two blanks.
    text.replace('\r', ' ');
    text.replace('\n', ' ');
    os << "# " << text.toStdString() << '\n';
}

void writeComment(std::ostream& os, const QString& text)
{
    writeComment(os, text.toUtf8());
}

// Parts a version lacks count as 0, so 2.1 is written as 2, 1, 0.
ParameterList<int> threeNumbers(const QVersionNumber& version)
{
    return ParameterList<int>({version.majorVersion(), version.minorVersion(), version.microVersion()});
}

QVersionNumber versionOf(const ParameterList<int>& numbers)
{
    return QVersionNumber(QVector<int>(numbers.values.begin(), numbers.values.end()));
}

QString userLine()
{
    const AppSettings& appSettings = *AppSettings::instance();
    const settings::User& user = *appSettings.user();
    // Empty fields are not skipped; they leave their separators standing in the line.
    return QStringList{user.name(), appSettings.sharedCompany(), user.address(), user.phone(), user.mail()}.join(", ");
}

} // namespace

FileHeader::FileHeader(QUrl fileURL)
    : url(std::move(fileURL))
    , appVersion(app::appVersionNumber())
    , fileVersion(app::fileFormatVersion())
    , time(QDateTime::currentDateTimeUtc())
{
}

void FileHeader::writeHeader(std::ostream& os) const
{
    // Empty for a URL that is not a local file.
    const QString path = url.toLocalFile();
    writeComment(os, app::customerName() + ' ' + app::appName());
    writeComment(os, app::customerWebSite());
    writeComment(os, QString());
    writeComment(os, app::appCopyright());
    writeComment(os, app::makerWebSite());
    writeComment(os, QString());
    writeComment(os, path.toLocal8Bit() + " (" + path.toUtf8() + ") ");
    writeComment(os, SystemInfo::instance()->summary());
    writeComment(os, QString());
    writeComment(os, userLine());
    writeComment(os, QString());

    // Properties is given addresses, so these locals have to live until write is done.
    ParameterList<int> fileNumbers = threeNumbers(fileVersion);
    ParameterList<int> appNumbers = threeNumbers(appVersion);
    // Whole seconds only: a time read back lacks the milliseconds.
    long long seconds = time.toSecsSinceEpoch();
    Properties keys;
    keys.add("fileVersion", &fileNumbers);
    keys.add("timestamp", &seconds);
    keys.add("version", &appNumbers);
    keys.write(os, minKeyWidth);
}

bool FileHeader::readHeader(std::istream& text)
{
    ParameterList<int> fileNumbers;
    ParameterList<int> appNumbers;
    long long seconds = 0;
    Properties keys;
    keys.add("fileVersion", &fileNumbers);
    keys.add("timestamp", &seconds);
    keys.add("version", &appNumbers);
    keys.parse(text);

    // Assigned only after parse, so a value that makes it throw leaves the record unchanged.
    // Without any of the keys the fields are still overwritten, though the result is false.
    appVersion = versionOf(appNumbers);
    fileVersion = keys.isRead("fileVersion") ? versionOf(fileNumbers) : QVersionNumber(1, 0, 0);
    time = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return keys.isRead("fileVersion") || keys.isRead("timestamp") || keys.isRead("version");
}

void FileHeader::writeFooter(std::ostream& os) const
{
    writeComment(os, QString());
    writeComment(os, time.toString(Qt::TextDate));
    writeComment(os, QString());
}

} // namespace zeb::interface
