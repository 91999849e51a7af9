#include "model/ConnectorName.h"

#include <QImage>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <set>

using zeb::interface::sketchNumber;

namespace {

QString sketchPath(int number)
{
    return QStringLiteral(":/sketches/zeb_sketch_id%1.svg").arg(number);
}

// Every combination of the inputs that select a sketch.
std::set<int> allSketchNumbers()
{
    std::set<int> numbers;
    for (const char* letter : {"D", "DP", "H", "J", "Y", "Z", "unknown"})
        for (const char* version : {"", "H7", "UR", "US", "P"})
            for (bool plateWall : {false, true})
                for (int levelChange : {-1, 0, 1})
                    for (bool bent : {false, true})
                        numbers.insert(sketchNumber(QString::fromLatin1(letter), QString::fromLatin1(version),
                            plateWall, levelChange, bent));
    return numbers;
}

// --- Drawings ------------------------------------------------------------------

TEST(SketchDrawings, everySketchNumberHasADrawingOfItsDefaultAspect)
{
    const std::set<int> numbers = allSketchNumbers();
    EXPECT_EQ(numbers, (std::set<int> {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 201, 202,
                           203, 204, 205, 206}));
    for (int number : numbers) {
        SCOPED_TRACE(number);
        const QImage image(sketchPath(number), "svg");
        ASSERT_FALSE(image.isNull());
        QSvgRenderer renderer(sketchPath(number));
        ASSERT_TRUE(renderer.isValid());
        const QRectF viewBox = renderer.viewBoxF();
        ASSERT_FALSE(viewBox.isEmpty());
        EXPECT_NEAR(viewBox.width() / viewBox.height(), double(image.width()) / image.height(), 0.01);
        EXPECT_EQ(image.size(), renderer.defaultSize());
    }
}

// The drawings paint a white background over the whole view box, so a
// rendering onto a transparent image leaves no pixel transparent.
TEST(SketchDrawings, paintTheirWholeViewBox)
{
    for (int number : allSketchNumbers()) {
        SCOPED_TRACE(number);
        QImage image(sketchPath(number), "svg");
        ASSERT_FALSE(image.isNull());
        image = image.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 255);
        EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 255);
        EXPECT_EQ(image.pixel(image.width() / 2, 2), qRgb(255, 255, 255));
    }
}

} // namespace
