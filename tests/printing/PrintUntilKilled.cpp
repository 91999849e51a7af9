// Prints a report of two pages into the file its first argument names, with
// the application settings in the folder its second argument names, and
// stops for good in the middle of painting the second page, after saying
// "painting" on its standard output: the test that started it kills it there.

#include "FixtureReport.h"
#include "printing/ContentBlock.h"
#include "printing/HtmlBlock.h"
#include "printing/PageBreakBlock.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QUrl>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

class StopMark : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int type = QTextFormat::UserObject + 1;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return QSizeF(10, 10); }

    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override
    {
        std::puts("painting");
        std::fflush(stdout);
        for (;;)
            pause();
    }
};

class StopBlock : public zeb::printing::ContentBlock
{
public:
    StopBlock()
        : ContentBlock(Content)
    {
    }

    void insert(QTextCursor& cursor) override
    {
        cursor.document()->documentLayout()->registerHandler(StopMark::type, &m_mark);
        QTextCharFormat format;
        format.setObjectType(StopMark::type);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }

private:
    StopMark m_mark;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    QCoreApplication::setOrganizationName(QStringLiteral("MORVANE"));
    QCoreApplication::setApplicationName(QStringLiteral("QUARIX"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromLocal8Bit(argv[2]));
    QApplication application(argc, argv);
    auto page = std::make_shared<zeb::printing::HtmlBlock>();
    *page << QStringLiteral("<p>Seite 1</p>");
    quarix::test::FixtureReport report;
    report.blocks = {page, std::make_shared<zeb::printing::PageBreakBlock>(), std::make_shared<StopBlock>()};
    report.print(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    return 1;
}

#include "PrintUntilKilled.moc"
