#include "projectfile/ProjectBytes.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace zeb::interface {

namespace {

void shift(std::string& text, unsigned char by)
{
    for (char& c : text)
        c = static_cast<char>(static_cast<unsigned char>(c) + by);
}

} // namespace

void scrambleText(std::string& text)
{
    shift(text, scrambleByte);
}

void descrambleText(std::string& text)
{
    shift(text, static_cast<unsigned char>(256 - scrambleByte));
}

void dropCarriageReturns(std::string& text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
}

bool storeText(const QString& path, const std::string& text, WriteError& error)
{
    FileReplacement replacement(path);
    if (!replacement.open(error))
        return false;
    QFile& file = replacement.file();
    const auto size = static_cast<qint64>(text.size());
    errno = 0;
    if (file.write(text.data(), size) == size)
        return replacement.commit(error);
    // A short write leaves the device without an error of its own; the
    // system's error number tells the cause (a full disk, a size limit).
    const int cause = errno;
    error = {cause, file.error() == QFileDevice::NoError && cause != 0 ? qt_error_string(cause) : file.errorString()};
    return false;
}

bool loadText(const QString& path, std::string& text, QString& error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("No such file");
        return false;
    }
    if (!info.isFile()) {
        error = QStringLiteral("Not a regular file");
        return false;
    }
    if (info.size() > maxProjectFileBytes) {
        error = QStringLiteral("File of %1 bytes is larger than the %2 bytes a project file may have")
                    .arg(info.size())
                    .arg(maxProjectFileBytes);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // In pieces of the size the file had and one byte more, at most one byte
    // more than allowed in all: a file that grew since is read on, and a file
    // takes no more memory than it holds (a piece takes its whole size at once).
    QByteArray bytes;
    const qint64 piece = info.size() + 1;
    while (bytes.size() <= maxProjectFileBytes) {
        const QByteArray read = file.read(std::min(piece, maxProjectFileBytes + 1 - bytes.size()));
        if (read.isEmpty())
            break;
        bytes += read;
    }
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    if (bytes.size() > maxProjectFileBytes) {
        error = QStringLiteral("File grew beyond the %1 bytes a project file may have").arg(maxProjectFileBytes);
        return false;
    }
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace zeb::interface
