#ifndef QUARIX_PRINTING_HTML_H
#define QUARIX_PRINTING_HTML_H

#include <QString>

#include <string>

// The HTML fragments that every report section writes in one shared form.
// Texts are UTF-8 and go in unchanged: callers pass HTML fragments (symbols,
// character references, line breaks), so a caller that inserts a text from a
// data object or the settings escapes it first. Attribute values stand in
// single quotes; an empty optional text leaves its attribute out, and the
// blanks of the pattern stay, so some outputs hold two blanks in a row or a
// blank before ">". Integers are plain decimals, whatever the locale.
namespace zeb::printing {

// A horizontal line: one cell over colspan columns filled with color, holding
// a transparent one-pixel image. With an empty width two blanks stand between
// "<tr><td" and "colspan".
std::string htmlRuleRow(unsigned colspan, const std::string& color, const std::string& width = {});
std::string htmlColoredBold(const std::string& text, const std::string& color);
// "source" names the address; the rich-text documents read it as "src".
std::string htmlImage(const std::string& source, int width);
// The class attribute comes before the align attribute, and the blank before
// attributes is always written: a bare paragraph opens with "<p >".
std::string htmlParagraph(const std::string& text, const std::string& align = {}, const std::string& cssClass = {},
    const std::string& attributes = {});
std::string htmlParagraphOpen(const std::string& align = {}, const std::string& cssClass = {},
    const std::string& attributes = {});
std::string htmlParagraphClose();
std::string htmlTableOpen(int cellspacing, int cellpadding, const std::string& cssClass = {},
    const std::string& width = {});
std::string htmlTableClose();
// "class='cssClass' " with its trailing blank, or nothing for an empty name.
std::string htmlClassAttribute(const std::string& cssClass);
// A label cell and a value cell; the colon follows a non-empty label only.
std::string htmlLabelValueCells(const std::string& label, const std::string& value,
    const std::string& labelClass = {}, const std::string& valueClass = {}, const std::string& labelWidth = {},
    const std::string& valueWidth = {}, bool colon = true);
// Two cells of one class; the align attribute brings a blank of its own.
std::string htmlAlignedCells(const std::string& label, const std::string& value,
    const std::string& labelAlign = {}, const std::string& valueAlign = {}, const std::string& labelWidth = {},
    const std::string& valueWidth = {}, const std::string& cssClass = {});
std::string htmlEmptyCell(const std::string& cssClass = {});
// A row of cells empty cells; none for cells 0 or less.
std::string htmlEmptyRow(int cells, const std::string& cssClass = {});
std::string htmlSpanCell(const std::string& text, int colspan, const std::string& cssClass = {});
// A user's own text, already escaped, marked so that painting replaces no
// placeholder in it: "%%P%%" typed into a project name prints as typed. The
// mark is a tool tip, which every character of the span carries and which
// prints nothing.
std::string htmlLiteral(const std::string& text);
// The tool tip that marks a user's own text in a laid-out document.
QString literalMark();

// text with its first letter in upper case: a heading or label that begins
// with a word the catalogue writes in lower case for use inside a sentence
// ("raccord de dalle ...").
QString capitalised(const QString& text);

// "data:image/<type>;base64," followed by data, the image's bytes in Base64.
QString imageDataUrl(const QString& data, const QString& type);

// The family of every report document's default font.
std::string fontFamily();
std::string colorGray();
std::string colorBlack();
// The edition's colour.
std::string colorBrand();

} // namespace zeb::printing

#endif
