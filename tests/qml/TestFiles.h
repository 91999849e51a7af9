#ifndef QUARIX_TESTS_QML_TESTFILES_H
#define QUARIX_TESTS_QML_TESTFILES_H

#include "FileSystemLimits.h"
#include "ProcessorDeadline.h"

#include <QDir>
#include <QFile>
#include <QColor>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QVariant>

#include <cerrno>
#include <memory>

namespace quarix::test {

// What QML tests do to the files the program wrote: measure, count the pages
// of a PDF and read its text, read, rewrite, cut short and remove them; and the
// places it cannot write to: a folder without write permission, a disk that is
// full, a link to no file. QML reaches it as the singleton TestFiles of the
// module QuarixTest.
class TestFiles : public QObject
{
    Q_OBJECT

public:
    static TestFiles* instance()
    {
        static auto* files = new TestFiles();
        return files;
    }

    // -1 when the file does not exist; a link counts as the file it leads to.
    Q_INVOKABLE qint64 size(const QUrl& url) const
    {
        const QFileInfo file(url.toLocalFile());
        return file.exists() ? file.size() : -1;
    }

    Q_INVOKABLE bool truncate(const QUrl& url, qint64 bytes) const { return QFile::resize(url.toLocalFile(), bytes); }

    // Makes the folder and the folders above it; true when it exists.
    Q_INVOKABLE bool makeFolder(const QUrl& url) const { return QDir().mkpath(url.toLocalFile()); }

    // The home folder (HOME), which the platform reads again at every call:
    // the tests' standard folders, the cache among them, lie below it.
    Q_INVOKABLE QString homeFolder() const { return qEnvironmentVariable("HOME"); }
    Q_INVOKABLE void setHomeFolder(const QString& folder) const { qputenv("HOME", QFile::encodeName(folder)); }

    // Makes folder the process's working folder; true when it is.
    Q_INVOKABLE bool setWorkingFolder(const QString& folder) const { return QDir::setCurrent(folder); }

    // The file's bytes as UTF-8 text; empty when it cannot be read.
    Q_INVOKABLE QString read(const QUrl& url) const
    {
        QFile file(url.toLocalFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Replaces the file by text in UTF-8.
    Q_INVOKABLE bool write(const QUrl& url, const QString& text) const
    {
        QFile file(url.toLocalFile());
        const QByteArray bytes = text.toUtf8();
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    // The names of the files in the folder, sorted.
    Q_INVOKABLE QStringList fileNames(const QUrl& folder) const
    {
        return QDir(folder.toLocalFile()).entryList(QDir::Files, QDir::Name);
    }

    // True also when there was no such file; a link goes, not what it
    // points to, and an empty folder goes as well.
    Q_INVOKABLE bool remove(const QUrl& url) const
    {
        const QString path = url.toLocalFile();
        const QFileInfo info(path);
        if (info.isSymLink())
            return QFile::remove(path);
        if (info.isDir())
            return QDir().rmdir(path);
        return !info.exists() || QFile::remove(path);
    }

    // The text pdftotext reads from the file; empty when it cannot read one.
    Q_INVOKABLE QString pdfText(const QUrl& url) const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {url.toLocalFile(), QStringLiteral("-")});
        if (!ProcessorDeadline::waitForFinished(pdftotext) || pdftotext.exitStatus() != QProcess::NormalExit
            || pdftotext.exitCode() != 0)
            return QString();
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    // The text of each page as pdftotext reads it; empty when it cannot read one.
    Q_INVOKABLE QStringList pdfPageTexts(const QUrl& url) const
    {
        QStringList pages = pdfText(url).split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    // Every word pdftotext finds, with its page (from 1) and its box in
    // points from the sheet's top left corner: { page, text, xMin, yMin,
    // xMax, yMax, pageWidth, pageHeight }.
    Q_INVOKABLE QVariantList pdfWords(const QUrl& url) const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), url.toLocalFile(), QStringLiteral("-")});
        if (!ProcessorDeadline::waitForFinished(pdftotext) || pdftotext.exitCode() != 0)
            return {};
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        const QRegularExpression item(QStringLiteral(
            "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
            "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
        QVariantList words;
        int page = 0;
        double width = 0;
        double height = 0;
        for (auto match = item.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            if (!found.captured(1).isEmpty()) {
                ++page;
                width = found.captured(1).toDouble();
                height = found.captured(2).toDouble();
                continue;
            }
            words.append(QVariantMap{{QStringLiteral("page"), page}, {QStringLiteral("text"), found.captured(7)},
                {QStringLiteral("xMin"), found.captured(3).toDouble()},
                {QStringLiteral("yMin"), found.captured(4).toDouble()},
                {QStringLiteral("xMax"), found.captured(5).toDouble()},
                {QStringLiteral("yMax"), found.captured(6).toDouble()}, {QStringLiteral("pageWidth"), width},
                {QStringLiteral("pageHeight"), height}});
        }
        return words;
    }

    // Every image drawn in the file as pdfimages lists it, in its order:
    // { page, type ("image", "smask"), width, height, object, pixels }, where
    // pixels is a digest of the image's pixels; empty when it cannot read one.
    Q_INVOKABLE QVariantList pdfImages(const QUrl& url) const
    {
        QProcess list;
        list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), url.toLocalFile()});
        QTemporaryDir folder;
        QProcess extract;
        extract.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), url.toLocalFile(), folder.filePath("i")});
        if (!ProcessorDeadline::waitForFinished(list) || list.exitCode() != 0 || !ProcessorDeadline::waitForFinished(extract)
            || extract.exitCode() != 0)
            return {};
        const QStringList files = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        QVariantList images;
        for (const QString& line : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'))) {
            const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (cells.size() < 12 || !cells.at(0).front().isDigit())
                continue;
            const int number = cells.at(1).toInt();
            const QImage image(number < files.size() ? folder.filePath(files.at(number)) : QString());
            const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
            images.append(QVariantMap{{QStringLiteral("page"), cells.at(0).toInt()},
                {QStringLiteral("type"), cells.at(2)}, {QStringLiteral("width"), cells.at(3).toInt()},
                {QStringLiteral("height"), cells.at(4).toInt()}, {QStringLiteral("object"), cells.at(10).toInt()},
                {QStringLiteral("pixels"),
                    QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex())}});
        }
        return images;
    }

    // The picture at address (a file or a data address) as a report would
    // print it: { width, height, inked: how many of its pixels are not white,
    // corner: its top-left pixel as "#rrggbb" }; width 0 when there is none.
    Q_INVOKABLE QVariantMap picture(const QString& address) const
    {
        const int comma = address.indexOf(QLatin1Char(','));
        const QImage image = address.startsWith(QLatin1String("file:"))
            ? QImage(QUrl(address).toLocalFile())
            : QImage::fromData(QByteArray::fromBase64(address.mid(comma + 1).toLatin1()));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        }
        return {{QStringLiteral("width"), image.width()}, {QStringLiteral("height"), image.height()},
            {QStringLiteral("inked"), inked},
            {QStringLiteral("corner"), image.isNull() ? QString() : QColor(image.pixel(0, 0)).name()}};
    }

    // The page count pdfinfo reads from the file; -1 when it cannot read one.
    Q_INVOKABLE int pdfPages(const QUrl& url) const
    {
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {url.toLocalFile()});
        if (!ProcessorDeadline::waitForFinished(pdfinfo) || pdfinfo.exitStatus() != QProcess::NormalExit || pdfinfo.exitCode() != 0)
            return -1;
        const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // A folder in which the program cannot make a file (see
    // unwritableFolder); an empty URL when this process can write everywhere.
    Q_INVOKABLE QUrl unwritableFolder() const
    {
        const QString folder = quarix::test::unwritableFolder(QDir::home().filePath(QStringLiteral("unwritable")));
        return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
    }

    // Makes a symbolic link to target (relative to the link's folder) at url.
    Q_INVOKABLE bool makeLink(const QUrl& url, const QString& target) const
    {
        return QFile::link(target, url.toLocalFile());
    }

    // The system's error number of a write failure by its name (ENOSPC,
    // EDQUOT, EFBIG, EACCES, EPERM, EISDIR, ENXIO, EROFS, ENAMETOOLONG,
    // EMFILE, ENFILE, ETXTBSY, EIO); 0 for another name.
    Q_INVOKABLE int errorNumber(const QString& name) const
    {
        const QMap<QString, int> numbers = {{"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EFBIG", EFBIG},
            {"EACCES", EACCES}, {"EPERM", EPERM}, {"EISDIR", EISDIR}, {"ENXIO", ENXIO}, {"EROFS", EROFS},
            {"ENAMETOOLONG", ENAMETOOLONG}, {"EMFILE", EMFILE}, {"ENFILE", ENFILE}, {"ETXTBSY", ETXTBSY},
            {"ENOTDIR", ENOTDIR}, {"ELOOP", ELOOP}, {"ENOENT", ENOENT}, {"EIO", EIO}};
        return numbers.value(name);
    }

    // From now on no file grows beyond bytes, as on a full disk; a negative
    // number lifts the limit.
    Q_INVOKABLE void limitFileSizes(qint64 bytes)
    {
        m_limit.reset();
        if (bytes >= 0)
            m_limit = std::make_unique<FileSizeLimit>(static_cast<rlim_t>(bytes));
    }

private:
    TestFiles() = default;

    std::unique_ptr<FileSizeLimit> m_limit;
};

} // namespace quarix::test

#endif
