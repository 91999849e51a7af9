#include "printing/Pictures.h"

#include "printing/Report.h"
#include "printing/SvgImage.h"

#include <QByteArray>
#include <QPainter>

#include <algorithm>

namespace zeb::printing {
namespace {

const QString sketchScheme = QStringLiteral("sketch:");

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
    if (!sketch && !source.startsWith(QLatin1String("data:")))
        return source;
    const QString address = sketch ? source : QStringLiteral("picture:%1").arg(m_addresses.size() + 1);
    m_addresses.insert(source, address);
    m_new.emplace_back(address, decoded(source));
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
                                                      : QPixmap::fromImage(opaqueOnWhite(fromDataAddress(source)));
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
