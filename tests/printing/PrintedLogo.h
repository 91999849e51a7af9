#ifndef QUARIX_TESTS_PRINTING_PRINTEDLOGO_H
#define QUARIX_TESTS_PRINTING_PRINTEDLOGO_H

#include "ProcessorDeadline.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace quarix::test {

// One image of a PDF as pdfimages -list describes it.
struct PdfImage
{
    int page;
    QString type; // "image", "smask", ...
    int width;
    int height;
    double yPpi;

    // The height it is drawn at on paper.
    double millimetresTall() const { return height / yPpi * 25.4; }
};

inline std::vector<PdfImage> pdfImages(const QString& path)
{
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_TRUE(ProcessorDeadline::waitForFinished(pdfimages));
    std::vector<PdfImage> images;
    const QStringList lines = QString::fromUtf8(pdfimages.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList fields = lines[i].simplified().split(QLatin1Char(' '));
        if (fields.size() >= 14)
            images.push_back({fields[0].toInt(), fields[2], fields[3].toInt(), fields[4].toInt(), fields[13].toDouble()});
    }
    return images;
}

// The first page at 50 dpi.
inline QImage firstPage(const QString& path)
{
    QTemporaryDir folder;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-f"),
                                                   QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                   QStringLiteral("-png"), path, folder.filePath("page")});
    EXPECT_TRUE(ProcessorDeadline::waitForFinished(pdftoppm));
    const QStringList pngs = QDir(folder.path()).entryList({QStringLiteral("page*.png")});
    return pngs.isEmpty() ? QImage() : QImage(folder.filePath(pngs.front()));
}

// Pixels of the edition's red within area.
inline int brandPixels(const QImage& page, const QRect& area)
{
    const QColor brand(QStringLiteral("#db2f36"));
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < page.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            if (std::abs(pixel.red() - brand.red()) + std::abs(pixel.green() - brand.green())
                    + std::abs(pixel.blue() - brand.blue())
                < 40)
                ++count;
        }
    return count;
}

// The page header of the PDF's first page shows the edition logo 12 mm
// tall at the top left, and no picture anywhere is Qt's 16 x 16 stand-in for
// a missing image.
inline void expectLogoOnFirstPage(const QString& path)
{
    const std::vector<PdfImage> images = pdfImages(path);
    int logos = 0;
    for (const PdfImage& image : images) {
        EXPECT_FALSE(image.width == 16 && image.height == 16) << "placeholder on page " << image.page;
        if (image.page == 1 && image.type == QStringLiteral("image") && image.width > 16 && image.height > 16
            && std::abs(image.millimetresTall() - 12.0) < 0.3)
            ++logos;
    }
    EXPECT_GE(logos, 1) << "no image 12 mm tall on page 1";
    // At 50 dpi the header's logo lies 20 mm from the left edge and 5 mm
    // from the top: its red square within the first 20 mm of its width.
    const QImage page = firstPage(path);
    ASSERT_FALSE(page.isNull());
    constexpr double pixelsPerMillimetre = 50 / 25.4;
    const QRect logoCorner(int(20 * pixelsPerMillimetre), int(5 * pixelsPerMillimetre), int(20 * pixelsPerMillimetre),
        int(12 * pixelsPerMillimetre));
    EXPECT_GT(brandPixels(page, logoCorner), 50);
}

} // namespace quarix::test

#endif
