/*
 * Renders SVG drawings into images, either stretched to a given size or at a given height with the
 * proportions kept.
 */
#include "printing/SvgImage.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace zeb::printing {

QImage svgImage(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

QImage svgImageOfHeight(const QString& path, int height)
{
    const QSize drawing = QSvgRenderer(path).defaultSize();
    // Also keeps the division below from a zero height.
    if (drawing.isEmpty() || height <= 0)
        return {};
    // A 200 x 50 drawing at height 100 becomes 400 wide; a very narrow one keeps at least one
    // pixel.
    const long width = std::lround(double(height) * drawing.width() / drawing.height());
    return svgImage(path, QSize(static_cast<int>(std::max(1L, width)), height));
}

} // namespace zeb::printing
