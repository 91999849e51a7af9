#include "projectfile/ProjectBytes.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>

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

bool storeText(const QString& path, const std::string& text)
{
    // Unbuffered, so that a short write shows here: a buffered file device
    // writes at commit what the file system takes, drops the rest, and the
    // commit still reports success.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool loadText(const QString& path, std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

} // namespace zeb::interface
