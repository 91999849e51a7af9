#ifndef QUARIX_PRINTING_PICTURES_H
#define QUARIX_PRINTING_PICTURES_H

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <utility>
#include <vector>

namespace zeb::printing {

// The pictures of one print run under short addresses. The pages hand their
// drawings over as files (DrawingFiles) or as data addresses (base64 PNG)
// hundreds of kilobytes long: named so, every page document read the picture
// again to learn its size and again to paint it. Here each is decoded once,
// flattened onto white and kept as a pixmap, which the PDF writer embeds once
// however often it is drawn (it knows a pixmap by its cache key).
class Pictures
{
public:
    // The address under which the picture that source names prints:
    // "picture:N" for a data address ("data:image/png;base64,...") or a file
    // address ("file:///..."), the same one for the same source and for a
    // picture of the same pixels; a sketch's address (sketchAddress) stays as
    // it is, its picture rendered once per process. Any other source is
    // returned unchanged and is not registered.
    QString address(const QString& source);
    // The pictures named since the last call, each with its address, for
    // registering as image resources.
    std::vector<std::pair<QString, QPixmap>> takeNew();

private:
    QPixmap decoded(const QString& source) const;
    QString drawingAddress(const QPixmap& picture);

    QHash<QString, QString> m_addresses;
    // The drawings named so far, each with its address.
    std::vector<std::pair<QString, QPixmap>> m_drawings;
    std::vector<std::pair<QString, QPixmap>> m_new;
};

// The address under which a report names the connector sketch of the SVG
// drawing at path.
QString sketchAddress(const QString& path);

// The picture on white, without an alpha channel: the PDF would carry that as
// a mask image beside the picture, and embedding and painting the two cost a
// print about a tenth of its time.
QImage opaqueOnWhite(const QImage& picture);

} // namespace zeb::printing

#endif
