#include "printing/Pictures.h"

#include "printing/Report.h"
#include "printing/SvgImage.h"

#include <QByteArray>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace zeb::printing {
namespace {

const QString sketchScheme = QStringLiteral("sketch:");
const QString fileScheme = QStringLiteral("file:");

// Pixels of a sketch's width: sharp at the width the report prints it.
constexpr int sketchWidth = 1000;

// The picture of a data address; a null image when it holds none.
QImage fromDataAddress(const QString& source)
{
    const int comma = source.indexOf(QLatin1Char(','));
    if (!source.startsWith(QLatin1String("data:image/")) || comma < 0
        || !source.leftRef(comma).endsWith(QLatin1String(";base64")))
        return {};
    return QImage::fromData(QByteArray::fromBase64(source.midRef(comma + 1).toLatin1()));
}

// The picture of a data address or of a file address (DrawingFiles).
QImage fromAddress(const QString& source)
{
    if (source.startsWith(fileScheme))
        return QImage(QUrl(source).toLocalFile());
    return fromDataAddress(source);
}

// The sketch at path on white, sketchWidth pixels wide; null when it cannot
// be read. The sketches of the program's resources never change while it
// runs: each is rendered once per process.
QPixmap sketchPicture(const QString& path)
{
    static QHash<QString, QPixmap> rendered;
    const bool resource = path.startsWith(QLatin1Char(':'));
    const auto found = rendered.constFind(path);
    if (resource && found != rendered.cend())
        return *found;
    const QImage drawing(path, "svg");
    if (drawing.isNull())
        return {};
    const int height = std::max(1, drawing.height() * sketchWidth / drawing.width());
    const QPixmap picture = QPixmap::fromImage(opaqueOnWhite(svgImage(path, QSize(sketchWidth, height))));
    if (resource)
        rendered.insert(path, picture);
    return picture;
}

} // namespace

QString Pictures::address(const QString& source)
{
    const auto found = m_addresses.constFind(source);
    if (found != m_addresses.cend())
        return *found;
    const bool sketch = source.startsWith(sketchScheme);
    if (!sketch && !source.startsWith(QLatin1String("data:")) && !source.startsWith(fileScheme))
        return source;
    const QString address = sketch ? source : drawingAddress(decoded(source));
    if (sketch)
        m_new.emplace_back(address, decoded(source));
    m_addresses.insert(source, address);
    return address;
}

// Two canvases may draw the same picture (the plots of two sides alike): it
// is embedded once. Pictures are compared, not hashed: a hash reads every
// byte of each, a comparison stops at the first pixel that differs.
QString Pictures::drawingAddress(const QPixmap& picture)
{
    const QImage pixels = picture.toImage();
    for (const auto& [address, earlier] : m_drawings) {
        if (earlier.size() == picture.size() && earlier.toImage() == pixels)
            return address;
    }
    const QString address = QStringLiteral("picture:%1").arg(m_drawings.size() + 1);
    m_drawings.emplace_back(address, picture);
    m_new.emplace_back(address, picture);
    return address;
}

std::vector<std::pair<QString, QPixmap>> Pictures::takeNew()
{
    std::vector<std::pair<QString, QPixmap>> taken;
    taken.swap(m_new);
    return taken;
}

// A source without a picture prints as the placeholder.
QPixmap Pictures::decoded(const QString& source) const
{
    QPixmap picture = source.startsWith(sketchScheme) ? sketchPicture(source.mid(sketchScheme.size()))
                                                      : QPixmap::fromImage(opaqueOnWhite(fromAddress(source)));
    if (picture.isNull())
        picture = QPixmap::fromImage(opaqueOnWhite(fromDataAddress(Report::placeholderView())));
    return picture;
}

QString sketchAddress(const QString& path)
{
    return sketchScheme + path;
}

QImage opaqueOnWhite(const QImage& picture)
{
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

} // namespace zeb::printing
