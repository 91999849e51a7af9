// "Bericht" as a user meets it: the loggia of saved.loggia.qxt and the
// rectangular balcony of saved.balcony.qxt, loaded into their pages, printed
// through the page with every picture section on (or, for comparison, the four
// picture sections off). BM_FirstPrint times the first print of its process
// and is meant to run alone in a fresh process (bench/compare-report-prints);
// BM_LaterPrint times the prints after a first one. Processor time of the
// process, as the drawings' canvases may render on threads of their own; the
// counter peak_mb is the process's peak resident memory. Run it with
// QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software.
#include "PageEngine.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <stdexcept>

namespace {

QQmlEngine& engine()
{
    return quarix::bench::pageEngine("report_print_benchmarks");
}

struct Case
{
    const char* page;
    const char* file;
};

const Case cases[] = {{"Loggia", "saved.loggia.qxt"}, {"Rectangular", "saved.balcony.qxt"}};

void waitFor(const std::function<bool()>& done)
{
    for (int step = 0; step < 600 && !done(); ++step) {
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!done())
        throw std::runtime_error("the page did not get ready to print");
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A page in a window of its own, as large as the program's, with the saved
// project loaded and shown, ready to print.
class LoadedPage
{
public:
    LoadedPage(const Case& which, bool pictures)
        : m_component(&engine(), QUrl(QStringLiteral("qrc:/pages/%1.qml").arg(QLatin1String(which.page))))
    {
        m_window.resize(1600, 1000);
        m_page = qobject_cast<QQuickItem*>(m_component.create());
        if (!m_page)
            throw std::runtime_error(m_component.errorString().toStdString());
        m_page->setParentItem(m_window.contentItem());
        m_page->setSize(QSizeF(1600, 1000));
        m_window.show();
        const QString file = QStringLiteral(QUARIX_SOURCE_DIR "/tests/qml/pages/data/") + which.file;
        QMetaObject::invokeMethod(m_page, "acceptLoad", Q_ARG(QVariant, QUrl::fromLocalFile(file)));
        QMetaObject::invokeMethod(m_page, "calculated_");
        auto* report = qvariant_cast<QObject*>(m_page->property("pdfReport"));
        for (const char* flag : {"showViews", "showReactions", "showArrangements", "showSketches"})
            report->setProperty(flag, pictures);
        waitFor([this] {
            QVariant ready;
            QMetaObject::invokeMethod(m_page, "readyToPrint", Q_RETURN_ARG(QVariant, ready));
            return ready.toBool();
        });
    }
    ~LoadedPage() { delete m_page; }
    LoadedPage(const LoadedPage&) = delete;
    LoadedPage& operator=(const LoadedPage&) = delete;

    int print()
    {
        QVariant pages;
        const QUrl url = QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("report.pdf")));
        QMetaObject::invokeMethod(m_page, "writePDFReport", Q_RETURN_ARG(QVariant, pages), Q_ARG(QVariant, url));
        return pages.toInt();
    }

private:
    // The component first: it starts the application the window needs.
    QQmlComponent m_component;
    QQuickWindow m_window;
    QQuickItem* m_page = nullptr;
    QTemporaryDir m_folder;
};

void label(benchmark::State& state)
{
    state.SetLabel(std::string(cases[state.range(0)].page) + (state.range(1) ? "" : " without pictures"));
}

void BM_FirstPrint(benchmark::State& state)
{
    label(state);
    LoadedPage page(cases[state.range(0)], state.range(1) != 0);
    int pages = 0;
    for (auto _ : state)
        pages = page.print();
    state.counters["pages"] = pages;
    state.counters["peak_mb"] = peakMegabytes();
}
BENCHMARK(BM_FirstPrint)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void BM_LaterPrint(benchmark::State& state)
{
    label(state);
    LoadedPage page(cases[state.range(0)], state.range(1) != 0);
    int pages = page.print();
    for (auto _ : state)
        pages = page.print();
    state.counters["pages"] = pages;
    state.counters["peak_mb"] = peakMegabytes();
}
BENCHMARK(BM_LaterPrint)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
