#include "app/Translator.h"
#include "design/ConnectorListModel.h"
#include "design/ReversalRemarks.h"
#include "model/BalconyType.h"
#include "model/TextModules.h"
#include "printing/Elements.h"
#include "printing/HtmlBlock.h"
#include "printing/MissingContent.h"
#include "printing/balcony/ListOfConnectors.h"
#include "settings/AppSettings.h"

#include "ConnectorRecords.h"
#include "RichTextLines.h"
#include "settings/TemporarySettingsStore.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

using zeb::interface::ConnectorListModel;
using zeb::printing::BlockList;
using zeb::printing::HtmlBlock;
using quarix::test::lastWord;
using quarix::test::richTextLines;

namespace {

// A catalogue of the program with the words that a number follows in it: a
// connector's mark, and a boundary's name, a word of the remarks as well.
struct Language
{
    const char* stored;
    QString mark;
    QString boundary;
};

std::ostream& operator<<(std::ostream& out, const Language& language) { return out << language.stored; }

const Language languages[] = {
    {"de_ch", "Nr.", "Rand"},
    {"en_us", "No.", "Edge"},
    {"fr_fr", "N°", "Bord"},
    {"it_it", "N.", "Bordo"},
};

// The units that follow a number in the texts laid out here, and what may
// follow a unit in a sentence.
const QStringList units = {"kN", "m", "mm"};
const QRegularExpression trailingPunctuation(QStringLiteral("[.,;:)]+$"));

// The catalogue of a language installed as the program installs it: the
// language stored in the settings file, read from there, then the
// translator.
class LineBreaks : public TemporarySettingsStore, public ::testing::WithParamInterface<Language>
{
protected:
    void SetUp() override
    {
        TemporarySettingsStore::SetUp();
        QSettings store;
        store.setValue(QStringLiteral("LanguageSetting/language"), QString::fromLatin1(GetParam().stored));
        zeb::AppSettings::instance()->language()->load(store);
        m_translator = std::make_unique<zeb::app::Translator>(qApp);
        ASSERT_TRUE(m_translator->ok());
    }

    void TearDown() override { m_translator.reset(); }

    // Laid out at widths from a few words on: no line ends in one of the
    // marks apart from its number, none begins with a unit apart from its
    // number, nor with the colon or semicolon after a word (French sets it
    // off by a space).
    void expectNumbersKeptWithTheirWords(const QString& html, const QStringList& marks, int narrowest = 60)
    {
        for (int width = narrowest; width <= 600; width += 3) {
            for (const QString& line : richTextLines(html, width)) {
                EXPECT_FALSE(marks.contains(lastWord(line), Qt::CaseInsensitive))
                    << width << ": " << line.toStdString();
                EXPECT_FALSE(units.contains(line.section(QLatin1Char(' '), 0, 0).remove(trailingPunctuation)))
                    << width << ": " << line.toStdString();
                EXPECT_FALSE(line.startsWith(QLatin1Char(':')) || line.startsWith(QLatin1Char(';')))
                    << width << ": " << line.toStdString();
            }
        }
    }

private:
    std::unique_ptr<zeb::app::Translator> m_translator;
};

std::unique_ptr<ConnectorListModel> connectors(int count)
{
    auto model = std::make_unique<ConnectorListModel>();
    for (int label = 0; label < count; ++label)
        model->append(quarix::test::connector(label));
    return model;
}

QString htmlOf(const BlockList& blocks)
{
    QString html;
    for (const auto& block : blocks)
        html += dynamic_cast<HtmlBlock&>(*block).html();
    return html;
}

// Both remarks on forces of the other sign under the results, each naming
// connectors by mark and number and forces with kN, and the remarks on the
// distances between expansion joints in metres.
TEST_P(LineBreaks, TheRemarksUnderTheResults)
{
    const QStringList remarks = zeb::interface::ReversalRemarks::of(*quarix::test::liftedConnectors(), nullptr);
    ASSERT_EQ(remarks.size(), 2);
    for (const QString& remark : remarks)
        expectNumbersKeptWithTheirWords(remark, {GetParam().mark});
    const zeb::interface::TextModules texts;
    for (int type : {zeb::interface::BalconyType::LOGGIA, zeb::interface::BalconyType::INNERCORNER}) {
        for (const QString& remark : texts.resultRemarks(type))
            expectNumbersKeptWithTheirWords(remark, {GetParam().mark});
    }
}

// Thirty connectors of one kind: the label beside their sketch, a cell of
// three centimetres, breaks between the numbers, never after the mark, at
// that width and in any narrower cell (a larger font).
TEST_P(LineBreaks, TheSketchLabel)
{
    const auto model = connectors(30);
    BlockList blocks;
    zeb::printing::ListOfConnectors().addSketches(blocks, model.get(), true);
    const QString html = htmlOf(blocks);
    ASSERT_GT(richTextLines(html, 600).size(), 5) << html.toStdString();
    expectNumbersKeptWithTheirWords(html, {GetParam().mark});
    static const QRegularExpression labelCell(QStringLiteral("<td width='\\d+' >([^<]*)</td>"));
    const QString label = labelCell.match(html).captured(1);
    ASSERT_TRUE(label.contains(QStringLiteral("30"))) << html.toStdString();
    expectNumbersKeptWithTheirWords(label, {GetParam().mark}, 20);
}

// A report cut in its laying list and one cut in its plots: the notice
// names where each was cut, the mark or the boundary with its number.
TEST_P(LineBreaks, TheNoticeOfAReportCutShort)
{
    const auto model = connectors(130);
    BlockList list;
    zeb::printing::ListOfConnectors().addLayingList(list, model.get());
    ASSERT_GT(list.size(), 112U);
    const std::string cutList = zeb::printing::MissingContent().notice(list, 111, 9);
    EXPECT_NE(QString::fromStdString(cutList).indexOf(QStringLiteral("112")), -1) << cutList;
    expectNumbersKeptWithTheirWords(QString::fromStdString(cutList), {GetParam().mark});

    const QString boundary = QCoreApplication::translate("BalconyPanes", "Rand %1");
    BlockList plots;
    zeb::printing::Elements().addReactionPlots(plots, {{boundary.arg(1), {}, {}}, {boundary.arg(3), {}, {}}});
    const std::string cutPlots = zeb::printing::MissingContent().notice(plots, 1, 9);
    EXPECT_NE(QString::fromStdString(cutPlots).indexOf(boundary.section(QLatin1Char(' '), 0, 0)), -1) << cutPlots;
    expectNumbersKeptWithTheirWords(QString::fromStdString(cutPlots), {GetParam().boundary});
}

INSTANTIATE_TEST_SUITE_P(Catalogues, LineBreaks, ::testing::ValuesIn(languages),
                         [](const auto& info) { return std::string(info.param.stored); });

} // namespace
