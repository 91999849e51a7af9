/*
 * Pins the HTML that Marginals hands out for the header and footer of a printed page, character by
 * character where it is fixed and by pattern where it holds the time of day. The header depends on
 * the screen resolution, so a fixture forces 96 dpi for the exact comparison while a plain test
 * runs at the default. The footer must still hold its page and date placeholders unfilled.
 */
#include "printing/Marginals.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <regex>
#include <string>

using zeb::printing::Marginals;

namespace {

const std::string grayRule = "<tr><td  colspan='3' bgcolor='gray'><img width='1' height='1' "
                             "src='qrc:///images/transparent.png'></img></td></tr>";

class MarginalsAt96Dpi : public testing::Test
{
protected:
    // The attribute belongs to the whole process, so it is taken back after the test: left on,
    // LogoFollowsTheDefaultResolution would find 45 pixels instead of 47.
    void SetUp() override { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true); }
    void TearDown() override { QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false); }
};

TEST_F(MarginalsAt96Dpi, HeaderHoldsTheLogoAndTheEditionFirm)
{
    // The logo is 12 mm tall: 12 / 25.4 * 96 = 45.35 pixels, written as 45.
    EXPECT_EQ(Marginals().header(),
        "<table class='header'><tr class='header'>   <td class='header' width='30%'> <img height='45' "
        "src='qrc:///images/LogoWithTextQX.svg' /></td>  <td class='header' width='20%'> </td>   "
        "<td class='header' width='50%'>   <div align='right'> <small>Beispiel Bauteile AG<br/>Musterstrasse 12<br/>"
        "8000 Zürich, Schweiz<br/>T: +41 00 000 00 00, www.beispiel-bauteile.example    </small></div></td>  </tr>"
            + grayRule + "</table>");
}

TEST(Marginals, LogoFollowsTheDefaultResolution)
{
    // The offscreen screen reports 100 dpi: 47.24 pixels for 12 mm.
    EXPECT_NE(Marginals().header().find("<img height='47' "), std::string::npos);
}

TEST(Marginals, FooterHoldsVersionDateAndPagePlaceholders)
{
    const std::string footer = Marginals().footer();
    const std::string hiddenRow = "<tr class='footer'><td><p class='hidden' >";
    const std::size_t hidden = footer.find(hiddenRow);
    // Stops the test when the row is missing, as both comparisons below count from its position.
    ASSERT_NE(hidden, std::string::npos) << footer;
    EXPECT_EQ(footer.substr(0, hidden),
        "<table class='footer' cellspacing='0' cellpadding='0' >" + grayRule
            + "<tr class='footer'>  <td class='footer' width='40%'>    <small>Version: 3.0.0     </small>  </td>"
              "  <td class='footer' width='20%'>    <div align='center'>      <small>  &nbsp;%%DATE%%      </small>"
              "    </div>  </td>  <td class='footer' width='40%'>    <div align='right'>      <small>"
              "Seite: %%P%%/%%NP%%      </small>    </div>  </td></tr>");
    // The hidden row carries the time of day, so only the tags around its text are compared.
    EXPECT_TRUE(std::regex_match(footer.substr(hidden + hiddenRow.size()),
        std::regex("<font color='white'>.*</font></p></td><td></td><td></td></tr></table>")))
        << footer;
}

TEST(Marginals, HiddenLineNamesProgramMakerAndTime)
{
    // The pattern is matched byte by byte, so the two letters outside ASCII are spelled as their
    // UTF-8 bytes.
    EXPECT_TRUE(std::regex_match(zeb::printing::hiddenLine(),
        std::regex("<p class='hidden' ><font color='white'>QUARIX 3\\.0\\.0, \xc2\xa9 MORVANE Ingenieursoftware, "
                   "Hafenweg 7, 6020 Innsbruck, \xc3\x96sterreich, www\\.morvane\\.example, info@morvane\\.example, "
                   "([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]</font></p>")))
        << zeb::printing::hiddenLine();
}

} // namespace
