// Draws the splash picture, the start page's background, the window icon and
// the one-pixel report images of the program.
// Run through scripts/make-images; the results are committed.
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor brand("#db2f36");

// Registers the font file with the application and returns its first family name, which QFont
// needs to find it. A file that cannot be loaded gives id -1 and no families, hence the empty
// name. Needs the QGuiApplication to exist.
QString loadFamily(const QString& file)
{
    const int id = QFontDatabase::addApplicationFont(file);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

// A slab on a wall with a connector band between them: the program's subject, drawn plainly.
void drawMark(QPainter& p, const QRectF& r, const QColor& slab, const QColor& band)
{
    // All parts are fractions of r, so the mark scales with it. At the splash's width of 150 from
    // x 48, the wall ends at 90, the band spans 93 to 105 and the slab 108 to 198.
    const qreal w = r.width();
    const qreal h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(slab);
    p.drawRect(QRectF(r.left(), r.top(), 0.28 * w, h));
    p.drawRect(QRectF(r.left() + 0.40 * w, r.top() + 0.30 * h, 0.60 * w, 0.28 * h));
    p.setBrush(band);
    p.drawRect(QRectF(r.left() + 0.30 * w, r.top() + 0.22 * h, 0.08 * w, 0.44 * h));
}

void makeSplash(const QString& family, const QString& path)
{
    QImage img(640, 360, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 640, 360);
    g.setColorAt(0.0, brand);
    g.setColorAt(0.55, brand.darker(160));
    g.setColorAt(1.0, QColor(28, 20, 22));
    // A new QImage holds undefined pixels, so the gradient has to cover the whole picture before
    // anything else is drawn.
    p.fillRect(img.rect(), g);
    drawMark(p, QRectF(48, 60, 150, 110), QColor(255, 255, 255, 230), QColor(40, 40, 40));
    QFont title(family);
    // A size in pixels keeps the text in proportion to the picture whatever the screen's
    // resolution.
    title.setPixelSize(64);
    title.setBold(true);
    p.setFont(title);
    // drawMark leaves the painter without a pen, and text is drawn with the pen.
    p.setPen(Qt::white);
    p.drawText(QRectF(230, 60, 380, 80), Qt::AlignLeft | Qt::AlignVCenter, "QUARIX");
    QFont sub(family);
    sub.setPixelSize(20);
    p.setFont(sub);
    p.drawText(QRectF(232, 135, 380, 40), Qt::AlignLeft | Qt::AlignVCenter,
               "Balkonanschluss-Bemessung");
    p.end();
    img.save(path, "JPG", 92);
}

// A pale house front with cantilevered balconies behind the start page's
// texts, in the ratio of width to height the start page assumes.
void makeBackground(const QString& path)
{
    QImage img(1580, 1000, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 1000);
    sky.setColorAt(0.0, QColor("#f4f6f8"));
    sky.setColorAt(1.0, QColor("#d9dee3"));
    p.fillRect(img.rect(), sky);
    p.setPen(QPen(QColor("#c8cdd2"), 2));
    p.setBrush(QColor("#e6e8ea"));
    p.drawRect(QRectF(620, 180, 700, 820));
    p.setPen(Qt::NoPen);
    for (int floor = 0; floor < 4; ++floor) {
        // The tops are 260, 450, 640 and 830; the lowest slab ends at 988, just inside the
        // picture.
        const qreal top = 260 + floor * 190;
        p.setBrush(QColor("#cfd6dc"));
        for (qreal left : {680.0, 910.0, 1140.0})
            p.drawRect(QRectF(left, top, 120, 140));
        p.setBrush(QColor("#b8bfc6"));
        // The slab reaches x 1420, 100 beyond the house's right edge at 1320.
        p.drawRect(QRectF(860, top + 140, 560, 18));
        p.setBrush(QColor("#c3c9cf"));
        p.drawRect(QRectF(1300, top + 60, 120, 4));
        // The post runs down to top + 140, where the slab begins.
        p.drawRect(QRectF(1416, top + 60, 4, 80));
    }
    p.end();
    img.save(path, "JPG", 90);
}

void makeIcon(const QString& path)
{
    QImage img(64, 64, QImage::Format_ARGB32);
    // Clears the undefined pixels, and leaves the corners outside the rounded square see-through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(brand);
    p.drawRoundedRect(QRectF(0, 0, 64, 64), 10, 10);
    drawMark(p, QRectF(8, 12, 48, 40), Qt::white, QColor(40, 40, 40));
    // Painting has to be finished before the image is written out.
    p.end();
    img.save(path, "ICO");
}

// One pixel of colour: the reports stretch these into rules and spacers.
void makeDot(const QColor& colour, const QString& path)
{
    // The format carries alpha, which the transparent dot needs.
    QImage img(1, 1, QImage::Format_ARGB32);
    img.fill(colour);
    img.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come first: loading fonts and drawing text on an image both rely on it.
    QGuiApplication app(argc, argv);
    // The first argument is the root folder of the sources; without one, the current folder is
    // taken.
    const QString root = app.arguments().value(1, ".");
    const QString family = loadFamily(root + "/src/qml/fonts/Rubik-Bold.ttf");
    makeSplash(family, root + "/src/qml/images/SplashScreenQX.jpg");
    makeBackground(root + "/src/qml/images/BackgroundQX.jpg");
    makeIcon(root + "/images/qx.ico");
    const QString dots = root + "/src/printing/images/";
    makeDot(Qt::black, dots + "black.png");
    makeDot(Qt::gray, dots + "gray.png");
    makeDot(Qt::red, dots + "red.png");
    makeDot(Qt::transparent, dots + "transparent.png");
    return 0;
}
