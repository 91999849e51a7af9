#include "printing/Pictures.h"
#include "printing/Report.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace zeb::printing;

namespace {

// A picture of 4 x 3 pixels: transparent, with one red pixel at x, y.
QImage dot(int x, int y)
{
    QImage picture(4, 3, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

class PicturesTest : public ::testing::Test
{
protected:
    // The file address of picture saved under name.
    QString saved(const QImage& picture, const char* name)
    {
        const QString file = m_folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(picture.save(file));
        return QUrl::fromLocalFile(file).toString();
    }

    QTemporaryDir m_folder;
    Pictures m_pictures;
};

// Two canvases drawing alike hand over two files of the same pixels: one
// picture, embedded once; another drawing gets an address of its own.
TEST_F(PicturesTest, FilesOfTheSamePixelsShareOnePicture)
{
    const QString first = m_pictures.address(saved(dot(1, 1), "a.png"));
    const QString same = m_pictures.address(saved(dot(1, 1), "b.png"));
    const QString other = m_pictures.address(saved(dot(2, 1), "c.png"));
    EXPECT_TRUE(first.startsWith(QLatin1String("picture:"))) << first.toStdString();
    EXPECT_EQ(same, first);
    EXPECT_NE(other, first);
    const auto named = m_pictures.takeNew();
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].first, first);
    EXPECT_EQ(named[1].first, other);
}

// The picture of a file prints on white, without transparency.
TEST_F(PicturesTest, AFilePrintsOnWhite)
{
    m_pictures.address(saved(dot(3, 2), "dot.png"));
    const auto named = m_pictures.takeNew();
    ASSERT_EQ(named.size(), 1u);
    const QImage printed = named[0].second.toImage();
    EXPECT_FALSE(printed.hasAlphaChannel());
    EXPECT_EQ(printed.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(printed.pixel(3, 2), qRgb(255, 0, 0));
}

// A file that is gone when the report prints leaves the placeholder.
TEST_F(PicturesTest, AMissingFilePrintsThePlaceholder)
{
    m_pictures.address(QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("gone.bmp"))).toString());
    m_pictures.address(Report::placeholderView());
    const auto named = m_pictures.takeNew();
    ASSERT_EQ(named.size(), 1u);
    EXPECT_FALSE(named[0].second.isNull());
}

} // namespace
