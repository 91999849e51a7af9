#include "projectfile/TextFileIO.h"

#include "projectfile/PageObjects.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace zeb::interface;

namespace {

template <typename Page>
class DefaultsRoundTrip : public testing::Test
{
};

struct RectangularPage : BalconyPage<RectangularGeometry>
{
    RectangularPage()
        : BalconyPage<RectangularGeometry>(QString())
    {
    }
};

struct LShapedPage : BalconyPage<LShapedGeometry>
{
    LShapedPage()
        : BalconyPage<LShapedGeometry>(QString())
    {
    }
};

using Pages = testing::Types<RectangularPage, LShapedPage, CaseObjects<KragData>, CaseObjects<KonsoleData>,
    CaseObjects<AttikaData>>;
TYPED_TEST_SUITE(DefaultsRoundTrip, Pages);

// Every data object as it is created saves a file that loads back into
// objects as they are created, with and without results, unchanged.
TYPED_TEST(DefaultsRoundTrip, LoadBackUnchanged)
{
    QTemporaryDir folder;
    const QUrl url = QUrl::fromLocalFile(folder.filePath("defaults.qxt"));
    TypeParam saved;
    TextFileIO io;
    ASSERT_TRUE(saved.save(io, url)) << io.err().toStdString();
    for (const bool withResults : {false, true}) {
        TypeParam loaded;
        EXPECT_TRUE(loaded.load(io, url, withResults)) << io.err().toStdString();
        expectSameState(loaded.state(), saved.state());
    }
}

} // namespace
