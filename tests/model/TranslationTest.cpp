/*
 * Checks the texts of ConnectorName and TextModules with a test catalogue loaded into Qt. The
 * fixture makes sure that an application object exists, installs the translator before a test and
 * removes it afterwards, so the texts a test asks for are looked up in the catalogue. The last
 * test removes the translator halfway to show that texts already built do not change. Expected
 * strings mix German and English because the catalogue only marks the German paragraphs and puts
 * English product words into them.
 */
#include "model/ConnectorName.h"
#include "model/TextModules.h"

#include "ProjectTrees.h"

#include <QCoreApplication>
#include <QMetaProperty>
#include <QTranslator>
#include <gtest/gtest.h>

#include <memory>

using zeb::interface::ConnectorName;
using zeb::interface::TextModules;

// The test catalogue translates the product words, articles and product
// names of ConnectorName, marks every text of TextModules with "[en] " and
// holds a decoy: the singular article in the context of TextModules.
class Translation : public testing::Test
{
protected:
    // Translators need an application object; other tests may have made it.
    static void SetUpTestSuite()
    {
        // An application may exist once per process, so one made by another suite is used as it
        // is.
        if (QCoreApplication::instance())
            return;
        // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these
        // are static like the application itself.
        static int argc = 1;
        static char name[] = "model_tests";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }

    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body, so no test compares against untranslated
        // texts when the catalogue is not found.
        ASSERT_TRUE(m_translator.load(QString::fromStdString(quarix::test::buildTree() + "/" QUARIX_TEST_CATALOGUE)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&m_translator));
    }

    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

private:
    QTranslator m_translator;
};

TEST_F(Translation, CommentSelectsBetweenEqualSourceTexts)
{
    EXPECT_EQ(ConnectorName::raveloWord(false, ""), QString("cantilever connector"));
    EXPECT_EQ(ConnectorName::getProductName(false), QString("slab connector"));
    EXPECT_EQ(ConnectorName::raveloWord(true, "n"), QString("cantilever connectors (dative)"));
    EXPECT_EQ(ConnectorName::getProductName(true), QString("QUARIX slab connector"));
    EXPECT_EQ(ConnectorName::getShortCut(), QString("QX"));
}

TEST_F(Translation, ContextIsTheClassName)
{
    // The decoy has the same source text under TextModules, so a lookup in the wrong context would
    // return a different article.
    EXPECT_EQ(ConnectorName::getArticle(), QString("the"));
    EXPECT_EQ(ConnectorName::getArticle(true), QString("the (plural)"));
}

TEST_F(Translation, ProductWordsAreFilledInAfterTranslation)
{
    EXPECT_EQ(ConnectorName::getUnknown(), QString("HL-cantilever connector on request"));

    const TextModules texts;
    // The article and the product word are in place while %2 is still open, so the finished text
    // keeps that placeholder.
    EXPECT_EQ(texts.rvaRibHeight,
        QString::fromUtf8("[en] Die Standardausführung des H-of the cantilever connector ist nur für eine "
                          "Rippenhöhe von %2 verfügbar."));
    EXPECT_TRUE(texts.fireProtectedConnectorsAreLonger.startsWith("[en] Die cantilever connectors in der"));
    EXPECT_EQ(texts.defaultNorm, QString("The main norms are SIA 260, 261 & 262."));
}

TEST_F(Translation, EveryParagraphHasItsCatalogueEntry)
{
    const TextModules texts;
    const QMetaObject* meta = texts.metaObject();
    // Starting at propertyOffset leaves out the properties inherited from base classes, such as
    // objectName of QObject.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const char* name = meta->property(i).name();
        const QString text = meta->property(i).read(&texts).toString();
        // These two have no mark to look for: the first has a real English translation and the
        // second stays its key. Both are compared in tests of their own.
        if (qstrcmp(name, "defaultNorm") == 0 || qstrcmp(name, "polishRibTypeRemark") == 0)
            continue;
        EXPECT_TRUE(text.startsWith("[en] ")) << name << ": " << text.toStdString();
    }
    // These four are read directly as members, so they are checked whether or not the property
    // loop reaches them.
    for (const QString* text : {&texts.forcesIncludeSafetyFactors, &texts.forcesWithoutSafetyFactors,
             &texts.designForUltimateLimitState, &texts.deformationChecksByEngineer})
        EXPECT_TRUE(text->startsWith("[en] ")) << text->toStdString();
}

TEST_F(Translation, UntranslatedPolishRemarkStaysItsKey)
{
    // Qt returns the source text when the catalogue has no entry, and the source text of this
    // remark is the key in brackets.
    EXPECT_EQ(TextModules().polishRibTypeRemark, QString("[polish_ribtype_remark]"));
}

TEST_F(Translation, TextsKeepTheLanguageOfTheirConstruction)
{
    auto english = std::make_unique<TextModules>();
    // Removes the translator early. The framework calls TearDown again after the test, which does
    // no harm because removing a translator that is not installed only returns false.
    TearDown();
    const TextModules german;
    EXPECT_TRUE(english->possibleCollision.startsWith("[en] "));
    EXPECT_EQ(german.possibleCollision,
        QString::fromUtf8("Aufgrund einer möglichen Kollision empfehlen wir die Ecke freizuhalten."));
}
