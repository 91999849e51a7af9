/*
 * Builds HTML fragments by joining strings, without parsing or checking what goes in. Three
 * helpers write optional attributes and differ only in where their blanks stand; the cell, table
 * and paragraph functions rest on them. The opening and closing functions are separate, so a
 * caller that writes an opening tag must write the closing one too. The single quotes around
 * attribute values matter beyond this code: HtmlBlock finds picture sources by them.
 */
#include "printing/Html.h"

#include "settings/Identity.h"

namespace zeb::printing {
namespace {

// " name='value'" behind a blank, or nothing for an empty value.
std::string attribute(const std::string& name, const std::string& value)
{
    // For "class" and "zeb" this gives " class='zeb'". The value must hold no single quote, which
    // would end the attribute early.
    return value.empty() ? std::string() : " " + name + "='" + value + "'";
}

// "name='value' " with a trailing blank, or nothing for an empty value.
std::string attributeWithBlank(const std::string& name, const std::string& value)
{
    return value.empty() ? std::string() : name + "='" + value + "' ";
}

// " align='value' " with a blank on both sides, or nothing for an empty value.
std::string alignBetweenBlanks(const std::string& align)
{
    // After a class attribute, which ends in a blank itself, this leaves two blanks: "<td
    // class='zeb'  align='right' >".
    return align.empty() ? std::string() : " align='" + align + "' ";
}

} // namespace

std::string htmlRuleRow(unsigned colspan, const std::string& color, const std::string& width)
{
    // For 3 columns, "gray" and the width "45%" the row begins "<tr><td width='45%' colspan='3'
    // bgcolor='gray'>". colspan has to match the cells of the table's other rows for the line to
    // run across all of them.
    return "<tr><td " + (width.empty() ? std::string() : "width='" + width + "'") + " colspan='"
        + std::to_string(colspan) + "' bgcolor='" + color
        + "'><img width='1' height='1' src='qrc:///images/transparent.png'></img></td></tr>";
}

std::string htmlColoredBold(const std::string& text, const std::string& color)
{
    return "<b><font color='" + color + "'>" + text + "</font></b>";
}

std::string htmlImage(const std::string& source, int width)
{
    // HtmlBlock::namePictures() recognises data:, file: and sketch: addresses only between single
    // quotes; with double quotes here the source would stay as written.
    return "<img source='" + source + "' width='" + std::to_string(width) + "'>";
}

std::string htmlParagraph(const std::string& text, const std::string& align, const std::string& cssClass,
    const std::string& attributes)
{
    // The text "x" with align "center" gives "<p align='center' >x</p>".
    return htmlParagraphOpen(align, cssClass, attributes) + text + htmlParagraphClose();
}

std::string htmlParagraphOpen(const std::string& align, const std::string& cssClass, const std::string& attributes)
{
    return "<p" + attribute("class", cssClass) + attribute("align", align) + " " + attributes + ">";
}

std::string htmlParagraphClose()
{
    return "</p>";
}

std::string htmlTableOpen(int cellspacing, int cellpadding, const std::string& cssClass, const std::string& width)
{
    // Spacing 0, padding 0 and the class "zeb" give "<table class='zeb' cellspacing='0'
    // cellpadding='0' >".
    return "<table " + htmlClassAttribute(cssClass) + "cellspacing='" + std::to_string(cellspacing) + "' "
        + "cellpadding='" + std::to_string(cellpadding) + "' " + attributeWithBlank("width", width) + ">";
}

std::string htmlTableClose()
{
    return "</table>";
}

std::string htmlClassAttribute(const std::string& cssClass)
{
    return attributeWithBlank("class", cssClass);
}

std::string htmlLabelValueCells(const std::string& label, const std::string& value, const std::string& labelClass,
    const std::string& valueClass, const std::string& labelWidth, const std::string& valueWidth, bool colon)
{
    // "Projekt" becomes "Projekt:". An empty label still gets its cell, so that the value stays in
    // the second column, as with the project's remark under its name.
    const std::string shownLabel = label.empty() ? std::string() : label + (colon ? ":" : "");
    return "<td " + htmlClassAttribute(labelClass) + attributeWithBlank("width", labelWidth) + ">" + shownLabel
        + "</td>" + "<td " + htmlClassAttribute(valueClass) + attributeWithBlank("width", valueWidth) + ">"
        + value + "</td>";
}

std::string htmlAlignedCells(const std::string& label, const std::string& value, const std::string& labelAlign,
    const std::string& valueAlign, const std::string& labelWidth, const std::string& valueWidth,
    const std::string& cssClass)
{
    const std::string classAttribute = htmlClassAttribute(cssClass);
    return "<td " + classAttribute + alignBetweenBlanks(labelAlign) + attributeWithBlank("width", labelWidth) + ">"
        + label + "</td>" + "<td " + classAttribute + alignBetweenBlanks(valueAlign)
        + attributeWithBlank("width", valueWidth) + ">" + value + "</td>";
}

std::string htmlEmptyCell(const std::string& cssClass)
{
    return "<td " + htmlClassAttribute(cssClass) + "></td>";
}

std::string htmlEmptyRow(int cells, const std::string& cssClass)
{
    std::string row = "<tr>";
    // With cells at 0 the loop does not run and the result is "<tr></tr>".
    for (int i = 0; i < cells; ++i)
        row += htmlEmptyCell(cssClass);
    return row + "</tr>";
}

std::string htmlSpanCell(const std::string& text, int colspan, const std::string& cssClass)
{
    return "<td colspan='" + std::to_string(colspan) + "' " + htmlClassAttribute(cssClass) + ">" + text + "</td>";
}

std::string htmlLiteral(const std::string& text)
{
    // Taking the title from literalMark() keeps the mark written here the same as the one looked
    // for in the laid-out document.
    return "<span title='" + literalMark().toStdString() + "'>" + text + "</span>";
}

QString literalMark()
{
    return QStringLiteral("quarix-literal");
}

QString capitalised(const QString& text)
{
    // The check comes first because front() must not be called on an empty text. QChar::toUpper()
    // maps one character to one, so a leading "ß" stays as it is.
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

QString imageDataUrl(const QString& data, const QString& type)
{
    // The type "png" gives "data:image/png;base64," before the data. Nothing is encoded here: data
    // must already be Base64.
    return QStringLiteral("data:image/") + type + QStringLiteral(";base64,") + data;
}

std::string fontFamily()
{
    return "Rubik";
}

std::string colorGray()
{
    return "gray";
}

std::string colorBlack()
{
    return "black";
}

std::string colorBrand()
{
    return app::brandColor().toStdString();
}

} // namespace zeb::printing
