// A calculated default balcony to its PDF report with every section on: the
// calculation, the build of the blocks, the pagination, the painting and the
// whole print, each on its own, for the rectangular and the outer-corner page
// and a 12 m loggia of 40 intervals. Run it with QT_QPA_PLATFORM=offscreen.
#include "QuietStdout.h"
#include "design/BalconyPageFixture.h"
#include "model/Project.h"
#include "printing/PrintJob.h"
#include "printing/StyleSheet.h"
#include "printing/balcony/BalconyReport.h"
#include "printing/balcony/ExportedConnectors.h"
#include "printing/balcony/LShapedReport.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

using quarix::bench::QuietStdout;
using quarix::test::BalconyPage;
using quarix::test::PageKind;
using zeb::interface::BoundaryType;
using zeb::interface::Calculator;
using zeb::printing::PrintJob;
using zeb::printing::Report;

// Reports lay out text documents, which needs the GUI application.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "printing_benchmarks";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
}

enum class Case { Rectangular, OuterCorner, LongLoggia };

// A 12 m loggia, 2 m deep: 24 clamped intervals of 500 mm on the long side
// and 8 hinged ones of 250 mm on each short side.
void makeLongLoggia(BalconyPage& page)
{
    page.rectangle.setLength1(12000);
    page.rectangle.setWidth1(2000);
    page.setIntervals(0, std::vector<double>(24, 500.0), BoundaryType::MV);
    page.setIntervals(1, std::vector<double>(8, 250.0), BoundaryType::V);
    page.setIntervals(3, std::vector<double>(8, 250.0), BoundaryType::V);
}

// A calculated page with its exported connector list and a report that
// prints every section, the laying list included.
struct CalculatedPage
{
    explicit CalculatedPage(Case which)
        : page(which == Case::OuterCorner ? PageKind::OuterCorner
                : which == Case::LongLoggia ? PageKind::Loggia
                                            : PageKind::Rectangular)
    {
        ensureApplication();
        if (which == Case::LongLoggia)
            makeLongLoggia(page);
        project.setName(QStringLiteral("Benchmark"));
        if (which == Case::OuterCorner) {
            auto lShaped = std::make_unique<zeb::printing::LShapedReport>();
            lShaped->setGeometry(&page.lShape);
            report = std::move(lShaped);
        } else {
            auto rectangular = std::make_unique<zeb::printing::BalconyReport>();
            rectangular->setGeometry(&page.rectangle);
            report = std::move(rectangular);
        }
        report->setProject(&project);
        report->setCalculationParameters(&page.parameters);
        report->setMaterial(&page.material);
        report->setLoads(&page.load);
        report->setConnectorSettings(&page.settings);
        report->setConnectorModel(&model);
    }

    int calculate()
    {
        const QuietStdout quiet;
        const int status = page.run(calculator);
        model.clear();
        quarix::test::exportConnectors(page, model);
        return status;
    }

    QString file() const { return folder.filePath("report.pdf"); }

    std::unique_ptr<PrintJob> job() const
    {
        auto job = std::make_unique<PrintJob>(file(), project.name(), zeb::printing::styleSheet());
        job->addDefaultResources();
        job->setMarginals();
        return job;
    }

    BalconyPage page;
    Calculator calculator;
    zeb::interface::Project project;
    zeb::interface::ConnectorListModel model;
    std::unique_ptr<Report> report;
    QTemporaryDir folder;
};

void BM_Calculation(benchmark::State& state, Case which)
{
    CalculatedPage page(which);
    for (auto _ : state)
        benchmark::DoNotOptimize(page.calculate());
    state.counters["connectors"] = page.model.count();
}

void BM_Build(benchmark::State& state, Case which)
{
    CalculatedPage page(which);
    page.calculate();
    for (auto _ : state) {
        auto job = page.job();
        page.report->build(*job);
        benchmark::DoNotOptimize(job->blocks().data());
    }
}

void BM_Pagination(benchmark::State& state, Case which)
{
    CalculatedPage page(which);
    page.calculate();
    auto job = page.job();
    page.report->build(*job);
    for (auto _ : state)
        job->paginate(job->blocks());
    const double pages = job->sheetCount();
    state.counters["pages"] = pages;
    // A header and a footer for each page kind met: the first page, odd and
    // even pages.
    state.counters["marginal_documents"] = 2 * std::min(pages, 3.0);
}

// Pagination and painting: the painting alone is this less the pagination.
void BM_PaginationAndPainting(benchmark::State& state, Case which)
{
    CalculatedPage page(which);
    page.calculate();
    auto job = page.job();
    page.report->build(*job);
    int pages = 0;
    for (auto _ : state)
        pages = job->render();
    state.counters["pages"] = pages;
}

void BM_Print(benchmark::State& state, Case which)
{
    CalculatedPage page(which);
    page.calculate();
    const QUrl url = QUrl::fromLocalFile(page.file());
    int pages = 0;
    for (auto _ : state)
        pages = page.report->print(url);
    if (pages < 1)
        state.SkipWithError("print failed");
    state.counters["pages"] = pages;
}

} // namespace

#define QUARIX_REPORT_BENCHMARKS(function)                                                                        \
    BENCHMARK_CAPTURE(function, rectangular, Case::Rectangular)->Unit(benchmark::kMillisecond);                   \
    BENCHMARK_CAPTURE(function, outer_corner, Case::OuterCorner)->Unit(benchmark::kMillisecond);                  \
    BENCHMARK_CAPTURE(function, loggia_12m, Case::LongLoggia)->Unit(benchmark::kMillisecond)

QUARIX_REPORT_BENCHMARKS(BM_Calculation);
QUARIX_REPORT_BENCHMARKS(BM_Build);
QUARIX_REPORT_BENCHMARKS(BM_Pagination);
QUARIX_REPORT_BENCHMARKS(BM_PaginationAndPainting);
QUARIX_REPORT_BENCHMARKS(BM_Print);
