// The derived lists of a connector list: grouping equal connectors must grow
// with N log N in the number of records, whatever the number of distinct kinds.
#include "design/ConnectorListModel.h"

#include <benchmark/benchmark.h>

namespace {

using zeb::interface::Connector;
using zeb::interface::ConnectorListModel;

// count records spread over `kinds` distinct connectors (ribs, rib height and
// type), every seventh a half-size piece and every tenth an insulation element.
void fill(ConnectorListModel& list, int count, int kinds)
{
    for (int i = 0; i < count; ++i) {
        Connector record;
        record.setInfo(Connector::VENDOR, "ZEB");
        record.setPositionList({i});
        record.setBoundaryList({i % 4});
        if (i % 10 == 9) {
            record.setInfo(Connector::TYPE, "J");
            record.setSupport(Connector::FREE);
            record.setDimension(Connector::LENGTH, 100 * (1 + i % 7));
        } else {
            const int kind = i % kinds;
            record.setInfo(Connector::TYPE, kind % 2 ? "D" : "H");
            record.setRibs(1 + kind / 2 % 10);
            record.setDimension(Connector::RIBHEIGHT, 110 + kind / 20);
            record.setDimension(Connector::HEIGHT, 180);
            record.setDimension(Connector::THICKNESS, 80);
            record.setMultiplicity(i % 7 == 0 ? -1 : 1);
        }
        list.append(record);
    }
}

template <typename Filter>
void run(benchmark::State& state, Filter filter)
{
    ConnectorListModel source;
    fill(source, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ConnectorListModel target;
    for (auto _ : state) {
        filter(target, source);
        benchmark::DoNotOptimize(target.count());
    }
    state.counters["rows"] = target.count();
    state.SetComplexityN(state.range(0));
}

void parts(benchmark::State& state)
{
    run(state, [](ConnectorListModel& t, ConnectorListModel& s) { t.filterParts(&s, true); });
}

void partsBySize(benchmark::State& state)
{
    run(state, [](ConnectorListModel& t, ConnectorListModel& s) { t.filterParts(&s, false); });
}

void insulations(benchmark::State& state)
{
    run(state, [](ConnectorListModel& t, ConnectorListModel& s) { t.filterInsulations(&s); });
}

void sketches(benchmark::State& state)
{
    run(state, [](ConnectorListModel& t, ConnectorListModel& s) { t.filterSketches(&s); });
}

void boundary(benchmark::State& state)
{
    run(state, [](ConnectorListModel& t, ConnectorListModel& s) { t.filterBoundary(&s, 2); });
}

// Records and distinct kinds: few kinds, and as many kinds as records.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int count : {1000, 10000})
        b->Args({count, 20})->Args({count, count});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(parts)->Apply(sizes);
BENCHMARK(partsBySize)->Apply(sizes);
BENCHMARK(insulations)->Apply(sizes);
BENCHMARK(sketches)->Apply(sizes);
BENCHMARK(boundary)->Apply(sizes);
