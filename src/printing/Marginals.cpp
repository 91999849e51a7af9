/*
 * Builds the HTML of the page header and footer, each a table of three columns with a gray rule on
 * the side towards the content: last in the header, first in the footer. The texts come from the
 * program's identity settings and the translations and are read anew at each call. The footer
 * leaves the date and the page numbers as placeholders between "%%" marks, which are replaced when
 * the page is painted.
 */
#include "printing/Marginals.h"

#include "model/TextModules.h"
#include "settings/Identity.h"
#include "printing/Html.h"
#include "printing/ScreenResolution.h"

#include <QTime>

#include <cmath>

namespace zeb::printing {
namespace {

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Screen pixels of 12 mm, which the page layout scales to 12 mm on paper.
long logoHeight()
{
    constexpr double inchesPer12Millimetres = 0.472441764;
    // At 96 dpi this is 96 x 0.472441764 = 45.35, rounded to 45 pixels.
    return std::lround(defaultDpi() * inchesPer12Millimetres);
}

} // namespace

std::string Marginals::header() const
{
    // The image gets a height only, so its width follows from the logo's proportions. The three
    // widths add up to 100%, and the rule at the end spans the same three columns.
    return "<table class='header'>"
           "<tr class='header'> "
           "  <td class='header' width='30%'> <img height='"
        + std::to_string(logoHeight()) + "' src='" + utf8(app::logoPath())
        + "' /></td>"
          "  <td class='header' width='20%'> </td> "
          "  <td class='header' width='50%'> "
          "  <div align='right'> <small>"
        + utf8(app::customerCompany()) + "<br/>" + utf8(app::customerStreet()) + "<br/>"
        + utf8(app::customerPostcode()) + " " + utf8(app::customerTown()) + ", " + utf8(app::customerCountry())
        + "<br/>" + utf8(interface::TextModules::labelled(QStringLiteral("T"))) + " " + utf8(app::customerPhone())
        + ", " + utf8(app::customerWebSite())
        + "    </small></div></td>"
          "  </tr>"
        + htmlRuleRow(3, colorGray()) + "</table>";
}

std::string Marginals::footer() const
{
    // Empty in a release version; the blanks around it in the footer stay.
    const std::string developmentNote = app::releaseVersion() ? std::string() : utf8(tr("(Entwicklerversion)"));
    // The placeholders must reach the page exactly as spelled here, so they stand outside the
    // translated texts. The last row puts hiddenLine() into the first column and fills the other
    // two with empty cells.
    return htmlTableOpen(0, 0, "footer") + htmlRuleRow(3, colorGray())
        + "<tr class='footer'>  <td class='footer' width='40%'>    <small>"
        + utf8(interface::TextModules::labelled(tr("Version", "Programmversion")))
        + " " + utf8(app::appVersionNumber().toString()) + " " + developmentNote
        + "    </small>  </td>"
          "  <td class='footer' width='20%'>    <div align='center'>      <small>  &nbsp;%%DATE%%      </small>"
          "    </div>  </td>"
          "  <td class='footer' width='40%'>    <div align='right'>      <small>"
        + utf8(interface::TextModules::labelled(tr("Seite"))) + " %%P%%/%%NP%%"
        + "      </small>    </div>  </td></tr>"
          "<tr class='footer'><td>"
        + hiddenLine() + "</td><td></td><td></td></tr>" + htmlTableClose();
}

std::string hiddenLine()
{
    // White text naming the program, its version and its maker. It ends with the time of the call,
    // so two calls at different seconds give different texts.
    const QString text = QStringLiteral("<font color='white'>") + app::appName() + " "
        + app::appVersionNumber().toString() + ", " + app::appCopyright() + ", " + app::makerStreet() + ", "
        + app::makerPostcodeTown() + ", " + app::makerCountry() + ", " + app::makerWebSite() + ", "
        + app::makerMail() + ", " + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + "</font>";
    // The empty alignment leaves its attribute out, so the paragraph opens with "<p class='hidden'
    // >".
    return htmlParagraph(utf8(text), "", "hidden");
}

} // namespace zeb::printing
