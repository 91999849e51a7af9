#ifndef QUARIX_PRINTING_DRAWINGFILES_H
#define QUARIX_PRINTING_DRAWINGFILES_H

#include <QHash>
#include <QObject>
#include <QString>

namespace zeb::printing {

// The pages' drawings handed to the report as files. A canvas's PNG data
// address cost a print about 60 ms a drawing to encode and as much again to
// decode, and a data address of an uncompressed format is megabytes of text;
// a BMP file is written and read at the speed of a copy and holds no text.
// Each canvas keeps one file, written anew at each export, removed with the
// canvas; the folder goes when the program ends.
class DrawingFiles : public QObject
{
    Q_OBJECT

public:
    static DrawingFiles* instance();

    // The address of canvas's picture as it is now: a file address, or the
    // canvas's PNG data address where no file could be written. A BMP file
    // keeps no transparency: the canvas must be opaque.
    Q_INVOKABLE QString address(QObject* canvas);

private:
    QString fileOf(QObject* canvas);

    QHash<QObject*, QString> m_files;
    int m_named = 0;
};

} // namespace zeb::printing

#endif
