// The balcony pages as the program shows them: the time from creating a page
// to its first frame, and from calculate to the refreshed connector list, on
// the four pages' default slabs and on a 12 m loggia. Run it with
// QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software.
#include "PageEngine.h"
#include "QuietStdout.h"

#include <QApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

QQmlEngine& engine()
{
    return quarix::bench::pageEngine("qml_benchmarks");
}

using quarix::bench::QuietStdout;

const char* const pageFiles[] = {"Rectangular", "Loggia", "InnerCorner", "OuterCorner"};

// A page in a window of its own, as large as the program's.
class ShownPage
{
public:
    explicit ShownPage(const char* file)
        : m_component(&engine(), QUrl(QStringLiteral("qrc:/pages/%1.qml").arg(QLatin1String(file))))
    {
        m_window.resize(1600, 1000);
        m_page = qobject_cast<QQuickItem*>(m_component.create());
        if (!m_page)
            throw std::runtime_error(m_component.errorString().toStdString());
        m_page->setParentItem(m_window.contentItem());
        m_page->setSize(QSizeF(1600, 1000));
    }
    ~ShownPage() { delete m_page; }
    ShownPage(const ShownPage&) = delete;
    ShownPage& operator=(const ShownPage&) = delete;

    void showAndWaitForFrame()
    {
        QEventLoop loop;
        QObject::connect(&m_window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        m_window.show();
        loop.exec();
    }

    QQuickItem* page() const { return m_page; }

    int rows() const
    {
        auto* list = qvariant_cast<QObject*>(m_page->property("connectorList"));
        auto* model = qvariant_cast<QObject*>(list->property("rows"));
        return model->property("count").toInt();
    }

    int intervals() const
    {
        int count = 0;
        for (const QVariant& entry : m_page->property("connectorIntervalList").toList()) {
            auto* intervals = qvariant_cast<QObject*>(entry);
            if (intervals->property("active").toBool())
                count += intervals->property("count").toInt();
        }
        return count;
    }

private:
    // The component first: it starts the application the window needs.
    QQmlComponent m_component;
    QQuickWindow m_window;
    QQuickItem* m_page = nullptr;
};

void BM_FirstFrame(benchmark::State& state)
{
    const char* file = pageFiles[state.range(0)];
    state.SetLabel(file);
    for (auto _ : state) {
        auto shown = std::make_unique<ShownPage>(file);
        shown->showAndWaitForFrame();
        state.PauseTiming();
        shown.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

void calculateOn(benchmark::State& state, ShownPage& shown)
{
    QuietStdout quiet;
    for (auto _ : state) {
        QMetaObject::invokeMethod(shown.page(), "calculate");
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = shown.rows();
    state.counters["intervals"] = shown.intervals();
}

void BM_CalculateToList(benchmark::State& state)
{
    const char* file = pageFiles[state.range(0)];
    state.SetLabel(file);
    ShownPage shown(file);
    shown.showAndWaitForFrame();
    calculateOn(state, shown);
}
BENCHMARK(BM_CalculateToList)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

// Splits every connector interval of the page's automatic arrangement on
// boundaries 0 and 1 into pieces of about 250 mm, as a user would in the
// arrangement editor; boundary 3 follows boundary 1.
const char* const splitIntervals = R"(
    [0, 1].forEach(function (b) {
        var entry = connectorIntervalList[b]
        var lengths = [], types = [], alts = [], ribHeights = []
        for (var i = 0; i < entry.count; ++i) {
            var interval = entry.get(i)
            var pieces = interval.type === "MV" || interval.type === "V" ? Math.max(1, Math.round(interval.length / 250)) : 1
            for (var k = 0; k < pieces; ++k) {
                lengths.push(interval.length / pieces)
                types.push(interval.type)
                alts.push(interval.alt)
                ribHeights.push(interval.ribHeight)
            }
        }
        entry.initialise(lengths, types, alts, ribHeights)
    })
    intervalsEdited_()
)";

// A 12 m loggia, 2 m deep, its connectors in pieces of about 250 mm: about 40 intervals.
void BM_CalculateToListLongLoggia(benchmark::State& state)
{
    ShownPage shown("Loggia");
    shown.showAndWaitForFrame();
    auto* geometry = qvariant_cast<QObject*>(shown.page()->property("geometry"));
    geometry->setProperty("length1", 12000);
    geometry->setProperty("width1", 2000);
    // The geometry block answers the new size with an automatic arrangement first.
    QCoreApplication::processEvents();
    QQmlExpression split(QQmlEngine::contextForObject(shown.page()), shown.page(), QString::fromUtf8(splitIntervals));
    split.evaluate();
    calculateOn(state, shown);
}
BENCHMARK(BM_CalculateToListLongLoggia)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
