/*
 * Joins a fixed table of CSS rules into the one string that Report::print hands to its PrintJob.
 */
#include "printing/StyleSheet.h"

#include <sstream>

namespace zeb::printing {

// The text is put together anew at every call; only the table is static. A class rule adds to or
// overrides the plain element rule, being more specific: a p.largeMargin paragraph gets a bottom
// margin of 30px, any other p without a class 1px.
QString styleSheet()
{
    // Some rules end with "}" directly, so the next selector follows without a blank.
    static const char* const rules[] = {
        "body { color: black; } ",
        "small { color: black; } ",
        "table { color: black; } ",
        "p { color: black; margin-bottom: 1px; } ",
        "p.largeMargin { color: black; margin-bottom: 30px; } ",
        "p.hidden { padding-bottom: 0px; padding-top: 0px; padding-left: 0px; padding-right: 0px; "
        "font-size: 3pt; color: white; } ",
        "h1 { margin-top: 20px; margin-bottom: 20px; color: black; } ",
        "h2 { margin-top: 10px; color: black;} ",
        "h3 { margin-top: 10px; color: black;} ",
        "table.header { padding: 0px; }",
        "td.header { padding: 0px; }",
        "table.dataBlock   { padding: 0px; padding-left: 0px; } ",
        "table.dataContent { padding: 0px; } ",
        "table.rvListLegend { padding-top: 6px; }",
        // A label as wide as its column keeps a gap before its value.
        "td.dataBlockLeft  { padding-bottom: 0px; padding-top: 0px; padding-left: 0px; padding-right: 4px; } ",
        "td.dataBlockRight { padding: 0px; } ",
        "td.zeb { padding-bottom: 1px; padding-top: 0px; padding-left: 0px; padding-right: 4px; } ",
        "td.rvList { padding-bottom: 2px; padding-top: 2px; padding-left: 2px; padding-right: 2px; } ",
        "td.rvListLegend { padding-bottom: 0px; padding-top: 0px; padding-left: 2px; padding-right: 2px; "
        "font-size: 9pt; } ",
        "td.rvpos  { padding-bottom: 4px; padding-top: 4px; padding-left: 0px; padding-right: 0px; } ",
        "td.hrule  { padding-bottom: 2px; padding-top: 2px; padding-left: 0px; padding-right: 0px; } ",
    };
    std::ostringstream text;
    // Nothing is put between the entries, so each must close its own braces; an entry left open
    // would swallow the selector after it.
    for (const char* rule : rules)
        text << rule;
    return QString::fromStdString(text.str());
}

} // namespace zeb::printing
