/*
 * Turns a canvas into a picture address by having the canvas save itself into the file that
 * fileOf() keeps for it; where that fails, the canvas encodes its picture into the address.
 */
#include "printing/DrawingFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace zeb::printing {
namespace {

// The folder of the drawings' files, removed when the program ends.
QTemporaryDir& folder()
{
    static QTemporaryDir files;
    return files;
}

} // namespace

DrawingFiles* DrawingFiles::instance()
{
    static DrawingFiles* const files = new DrawingFiles();
    return files;
}

QString DrawingFiles::address(QObject* canvas)
{
    // Stays false without a canvas, without a folder or when the call does not go through, so each
    // of these leads to the fallback; a null canvas ends in an empty address.
    bool saved = false;
    if (canvas && folder().isValid())
        QMetaObject::invokeMethod(canvas, "save", Q_RETURN_ARG(bool, saved), Q_ARG(QString, fileOf(canvas)));
    if (saved)
        return QUrl::fromLocalFile(fileOf(canvas)).toString();
    QString data;
    if (canvas)
        QMetaObject::invokeMethod(canvas, "toDataURL", Q_RETURN_ARG(QString, data),
                                  Q_ARG(QString, QStringLiteral("image/png")));
    return data;
}

QString DrawingFiles::fileOf(QObject* canvas)
{
    const auto found = m_files.constFind(canvas);
    if (found != m_files.cend())
        return *found;
    const QString file = folder().filePath(QStringLiteral("drawing-%1.bmp").arg(++m_named));
    m_files.insert(canvas, file);
    // Taking the entry out along with the file keeps a later canvas at the same memory address
    // from inheriting the old name.
    connect(canvas, &QObject::destroyed, this, [this, canvas] { QFile::remove(m_files.take(canvas)); });
    return file;
}

} // namespace zeb::printing
