#include "printing/Elements.h"

#include "settings/AppSettings.h"
#include "model/ConnectorName.h"
#include "model/FormulaSymbols.h"
#include "model/Project.h"
#include "model/TextModules.h"
#include "printing/ScreenResolution.h"
#include "printing/Html.h"
#include "printing/HtmlBlock.h"
#include "sections/Units.h"

#include <QQmlEngine>

#include <memory>

namespace zeb::printing {
namespace {

namespace formula = interface::formula;

// Lines break between words only, so a run of characters without a blank
// longer than this gets a break opportunity after each of its characters:
// a long name without spaces breaks where its line ends instead of running
// off the page.
constexpr int longestUnbrokenRun = 24;

QString breakable(const QString& text)
{
    const QChar zeroWidthSpace(0x200B);
    QString result;
    int run = 0;
    for (int i = 0; i < text.size(); ++i) {
        run = text[i].isSpace() ? 0 : run + 1;
        result += text[i];
        if (run >= longestUnbrokenRun && i + 1 < text.size() && !text[i + 1].isSpace() && !text[i].isHighSurrogate())
            result += zeroWidthSpace;
    }
    return result;
}

// A user's text as HTML, taken literally; nothing for an empty text.
std::string escaped(const QString& text)
{
    return text.isEmpty() ? std::string() : htmlLiteral(breakable(text).toHtmlEscaped().toStdString());
}

// The text at index of an entry; a short entry reads as empty text there.
std::string textAt(const std::vector<QString>& entry, std::size_t index)
{
    return index < entry.size() ? entry[index].toStdString() : std::string();
}

// Name, company (as it may be shared), address and phone each followed by a
// line break, then the mail; empty texts are left out.
std::string userLines(const AppSettings& appSettings)
{
    const settings::User& user = *appSettings.user();
    std::string lines;
    for (const QString& text : {user.name(), appSettings.sharedCompany(), user.address(), user.phone()}) {
        if (!text.isEmpty())
            lines += escaped(text) + "<br/>";
    }
    return lines + escaped(user.mail());
}

bool hasUserText(const AppSettings& appSettings)
{
    const settings::User& user = *appSettings.user();
    return !(user.name().isEmpty() && appSettings.sharedCompany().isEmpty() && user.address().isEmpty()
        && user.phone().isEmpty() && user.mail().isEmpty());
}

// The bold title in the edition's colour over a short rule.
std::string sectionHeading(const QString& title)
{
    return htmlParagraph(htmlColoredBold(title.toStdString(), colorBrand())) + htmlTableOpen(0, 0)
        + htmlRuleRow(1, colorBrand(), "45%") + htmlTableClose();
}

std::string centredTable(const std::string& rows)
{
    return htmlParagraphOpen("center") + htmlTableOpen(0, 0) + rows + htmlTableClose() + htmlParagraphClose();
}

std::string imageRow(const std::string& image, int width)
{
    return "<tr>  <td>" + htmlImage(image, width) + "</td></tr>";
}

// The plot's name with the symbol and unit of its values, as the page shows
// them beside the plot.
QString plotLabel(const QString& name, const QString& symbol, const QString& unit)
{
    return name + QStringLiteral(" ") + symbol.arg(QString()) + QStringLiteral(" [") + unit + QStringLiteral("]");
}

std::string labelledImage(const QString& label, const std::string& image)
{
    constexpr int plotWidth = 370;
    return centredTable("<tr><td>" + label.toStdString() + "</td></tr>" + imageRow(image, plotWidth));
}

} // namespace

void Elements::addProject(BlockList& blocks, const interface::Project* project) const
{
    settings::User* user = AppSettings::instance()->user();
    QQmlEngine::setObjectOwnership(user, QQmlEngine::CppOwnership);
    const std::string labelWidth = std::to_string(3 * columnUnit());

    auto block = std::make_shared<HtmlBlock>();
    std::stringstream& html = block->stream();
    const auto row = [&](const QString& label, const std::string& value) {
        html << "<tr>" << htmlLabelValueCells(label.toStdString(), value, "zeb", "zeb", labelWidth, {}, true)
             << "</tr>";
    };
    html << htmlTableOpen(0, 0, "zeb");
    if (!project->name().isEmpty())
        row(tr("Projekt"), escaped(project->name()));
    if (!project->remark().isEmpty())
        row(QString(), escaped(project->remark()));
    if (hasUserText(*AppSettings::instance()))
        row(tr("Benutzer"), userLines(*AppSettings::instance()));
    row(tr("Produkt"), interface::ConnectorName::getProductName(true).toStdString());
    row(tr("Bemessung"), escaped(project->typeName()));
    html << htmlTableClose() << "<br/>";
    blocks.push_back(block);
}

void Elements::addReactionPlots(BlockList& blocks, const Texts& plots) const
{
    for (std::size_t i = 0; i < plots.size(); ++i) {
        auto block = std::make_shared<HtmlBlock>();
        std::stringstream& html = block->stream();
        const QString title = tr("Schnittkraftverläufe");
        // The legend of the two lines heads the first plot, whose block it stays with.
        if (i == 0)
            html << sectionHeading(title) << htmlParagraph(interface::TextModules().reactionEnds.toStdString());
        block->setSubject(title, QString::fromStdString(textAt(plots[i], 0)));
        const interface::Units& units = *interface::Units::instance();
        html << htmlParagraph(textAt(plots[i], 0))
             << labelledImage(plotLabel(tr("Moment"), formula::designMoment, units.lineMoment.name),
                    textAt(plots[i], 2))
             << labelledImage(plotLabel(tr("Querkraft"), formula::designForce, units.lineLoad.name),
                    textAt(plots[i], 1));
        blocks.push_back(block);
    }
}

void Elements::addArrangements(BlockList& blocks, const Texts& arrangements, int width) const
{
    std::shared_ptr<HtmlBlock> block;
    for (std::size_t i = 0; i < arrangements.size(); ++i) {
        // A drawing without caption, the legend, stays with the drawing before it.
        const QString title = tr("Korbanordnung");
        if (!block || !textAt(arrangements[i], 0).empty()) {
            block = std::make_shared<HtmlBlock>();
            block->setSubject(title, QString::fromStdString(textAt(arrangements[i], 0)));
            blocks.push_back(block);
        }
        std::stringstream& html = block->stream();
        if (i == 0)
            html << sectionHeading(title);
        html << htmlParagraph(textAt(arrangements[i], 0)) << centredTable(imageRow(textAt(arrangements[i], 1), width))
             << "<br/>";
    }
}

void Elements::addViews(BlockList& blocks, const std::string& caption1, int width1, const std::string& image1,
    const std::string& remark1, const std::string& caption2, int width2, const std::string& image2,
    const std::string& remark2) const
{
    struct View
    {
        const std::string& caption;
        int width;
        const std::string& image;
        const std::string& remark;
    };
    const QString title = tr("Geometrie und Belastung");
    const std::string heading = sectionHeading(title);
    bool first = true;
    for (const View& view : {View{caption1, width1, image1, remark1}, View{caption2, width2, image2, remark2}}) {
        if (view.image.empty())
            continue;
        auto block = std::make_shared<HtmlBlock>();
        block->setSubject(title, QString::fromStdString(view.caption));
        std::stringstream& html = block->stream();
        if (first)
            html << heading;
        first = false;
        if (!view.caption.empty())
            html << htmlParagraph(view.caption);
        constexpr int defaultWidth = 300;
        html << centredTable("<tr><td>" + htmlImage(view.image, view.width >= 1 ? view.width : defaultWidth)
            + "</td></tr>");
        if (!view.remark.empty())
            html << htmlParagraphOpen() << view.remark << htmlParagraphClose();
        blocks.push_back(block);
    }
}

} // namespace zeb::printing
