/*
 * Builds the closing notice of a report cut short: notice() joins the page limit and the section
 * names gathered by missing() into one bold black paragraph.
 */
#include "printing/MissingContent.h"

#include "printing/Html.h"

namespace zeb::printing {

QStringList MissingContent::missing(const BlockList& blocks, std::size_t first) const
{
    // The last section title before first; untitled blocks leave it standing.
    QString printed;
    for (std::size_t i = 0; i < first && i < blocks.size(); ++i) {
        if (!blocks[i]->section().isEmpty())
            printed = blocks[i]->section();
    }
    QStringList names;
    QString named;
    for (std::size_t i = first; i < blocks.size(); ++i) {
        const ContentBlock& block = *blocks[i];
        if (block.section().isEmpty() || block.section() == named)
            continue;
        // Only the first name can be a cut section: if blocks 0 and 1 are both "Verlegeliste",
        // first is 1 and block 1 starts at "Nr. 61", this gives "Verlegeliste ab Nr. 61".
        const bool cut = names.isEmpty() && block.section() == printed && !block.from().isEmpty();
        // The place is a mark and its number ("Nr. 61", "Rand 3"): one line.
        const QString from = QString(block.from()).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        names << (cut ? tr("%1 ab %2", "1: Abschnitt, 2: erste fehlende Zeile oder Abbildung").arg(block.section(), from)
                      : block.section());
        // Compares with the previous name only: sections A, B, A give three names.
        named = block.section();
    }
    return names;
}

std::string MissingContent::notice(const BlockList& blocks, std::size_t first, int pages) const
{
    QString text = tr("Dieser Bericht ist unvollständig: Er ist länger als %1 Seiten.").arg(pages);
    const QStringList names = missing(blocks, first);
    // Without titled blocks the first sentence stands alone.
    if (!names.isEmpty())
        text += QStringLiteral(" ") + tr("Nicht gedruckt: %1.").arg(names.join(QStringLiteral(", ")));
    return htmlParagraph(htmlColoredBold(text.toStdString(), colorBlack()));
}

} // namespace zeb::printing
