#ifndef QUARIX_TESTS_RICHTEXTLINES_H
#define QUARIX_TESTS_RICHTEXTLINES_H

#include <QAbstractTextDocumentLayout>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace quarix::test {

// The lines of a rich text laid out at width pixels, as the reports and the
// message windows lay it out (a text document), each without the blanks at
// its ends; a table's cells give the lines of their own width. Lines break
// only where the text lets them: a word wider than the line stands out of it
// rather than being cut anywhere, as a narrow enough line would cut it.
inline QStringList richTextLines(const QString& html, int width)
{
    QTextDocument document;
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setHtml(html);
    document.setTextWidth(width);
    document.documentLayout()->documentSize();
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i)
            lines << block.text().mid(layout.lineAt(i).textStart(), layout.lineAt(i).textLength()).trimmed();
    }
    return lines;
}

// The last word of a laid-out line: what stands after its last blank.
inline QString lastWord(const QString& line)
{
    return line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1);
}

} // namespace quarix::test

#endif
