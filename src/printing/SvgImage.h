#ifndef QUARIX_PRINTING_SVGIMAGE_H
#define QUARIX_PRINTING_SVGIMAGE_H

#include <QImage>
#include <QSize>
#include <QString>

namespace zeb::printing {

// The SVG drawing at path rendered to fill size, on a transparent ground.
// Without the fill, whatever the memory held would show where the drawing
// paints nothing, and two renderings would differ.
QImage svgImage(const QString& path, const QSize& size);

// The drawing at path rendered height pixels tall, its width after the
// drawing's default size; a null image when it cannot be read.
QImage svgImageOfHeight(const QString& path, int height);

} // namespace zeb::printing

#endif
