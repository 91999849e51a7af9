/*
 * Checks how content blocks write themselves into a text document through a cursor. An HTML block
 * gathers stream writes and QString appends in one text, while the other two kinds add an empty
 * table or nothing at all. The insertion tests put a block at the document's end and then read
 * back its plain text, its tables or its HTML.
 */
#include "printing/HtmlBlock.h"
#include "printing/PageBreakBlock.h"
#include "printing/ParagraphBlock.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

#include <memory>

using namespace zeb::printing;

namespace {

int tableCount(const QTextDocument& document)
{
    int tables = 0;
    // Looks at the direct children of the root frame, so a table nested inside another one is not
    // counted.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        tables += qobject_cast<QTextTable*>(frame) ? 1 : 0;
    return tables;
}

void insertAtEnd(ContentBlock& block, QTextDocument& document)
{
    QTextCursor cursor(&document);
    // A new cursor stands at the start of the document; without the move the block would land
    // before the existing text.
    cursor.movePosition(QTextCursor::End);
    block.insert(cursor);
}

TEST(HtmlBlock, KeepsUmlautsAsTwoBytesEach)
{
    HtmlBlock block;
    block << QStringLiteral("Dämmstoffdicke ß");
    EXPECT_EQ(block.html(), QStringLiteral("Dämmstoffdicke ß"));
    // The escape \xa4 may run straight into the text because m is no hexadecimal digit.
    EXPECT_EQ(block.stream().str(), "D\xc3\xa4mmstoffdicke \xc3\x9f");
}

TEST(HtmlBlock, KeepsTheOrderOfStreamWritesAndAppends)
{
    // The constructor's text has to stay in front: a string stream that starts with text writes
    // over it unless it is opened at its end.
    HtmlBlock block("<p>");
    block.stream() << "a" << 12 << ' ';
    block << QStringLiteral("ö") << QStringLiteral("b");
    block.stream() << "</p>";
    EXPECT_EQ(block.html(), QStringLiteral("<p>a12 öb</p>"));
    EXPECT_EQ(block.kind(), ContentBlock::Content);
}

TEST(HtmlBlock, ReadingLeavesTheTextAsItIs)
{
    HtmlBlock block;
    block << QStringLiteral("x");
    const QString first = block.html();
    EXPECT_EQ(block.html(), first);
    EXPECT_EQ(block.html(), first);
    block << QStringLiteral("y");
    EXPECT_EQ(block.html(), QStringLiteral("xy"));
}

TEST(HtmlBlock, InsertsItsHtmlAtTheCursor)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("before"));
    HtmlBlock block("<b>bold</b> <i>text</i>");
    insertAtEnd(block, document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("beforebold text"));
}

TEST(HtmlBlock, EmptyBlockAddsNothing)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("text"));
    HtmlBlock block;
    EXPECT_TRUE(block.html().isEmpty());
    insertAtEnd(block, document);
    EXPECT_EQ(document.toPlainText(), QStringLiteral("text"));
    EXPECT_EQ(document.blockCount(), 1);
}

TEST(PageBreakBlock, LeavesTheDocumentUnchanged)
{
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>one</p><p>two</p>"));
    // Taken from the document rather than from the literal above, because Qt writes its own
    // markup.
    const QString html = document.toHtml();
    PageBreakBlock block;
    insertAtEnd(block, document);
    EXPECT_EQ(document.toHtml(), html);
    EXPECT_EQ(block.kind(), ContentBlock::PageBreak);
}

TEST(ParagraphBlock, AddsOneEmptyTable)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("text"));
    ParagraphBlock block;
    insertAtEnd(block, document);
    EXPECT_EQ(tableCount(document), 1);
    // Trimmed because the paragraphs around and inside the table add line breaks to the plain
    // text.
    EXPECT_EQ(document.toPlainText().trimmed(), QStringLiteral("text"));
    EXPECT_EQ(block.kind(), ContentBlock::Content);
}

TEST(ContentBlock, OneBlockMayBeInsertedTwice)
{
    QTextDocument document;
    const auto block = std::make_shared<ParagraphBlock>();
    const BlockList blocks{block, block};
    for (const auto& each : blocks)
        insertAtEnd(*each, document);
    EXPECT_EQ(tableCount(document), 2);
}

} // namespace
