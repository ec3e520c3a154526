// The estimate run over a design of 3 floors and 2,000 elements of the kinds
// it dispatches (walls with openings among them), without a progress bar,
// against one walk over the same elements and their children in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench_ratio.h"
#include "estimator/app/design_element.h"
#include "estimator/app/estimate_document.h"
#include "estimator/app/estimate_settings.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/schedules.h"

namespace {

constexpr int16_t kKinds[] = {12, 13, 14, 15, 21, 22, 24, 25, 26, 28, 38, 45, 51,
                              57, 114, 116, 117, 125, 211, 220, 221, 222, 1000, 160};

EstimateDocument* Design(int64_t elements)
{
    static EstimateDocument* document = nullptr;
    static int64_t made = -1;
    if (document && made == elements)
        return document;
    if (document) {
        FreeEstimateDocument(document);
    }
    bool noFloor = false;
    document = NewEstimateDocument(&noFloor);
    made = elements;
    CurrentEstimate = document;
    EstimateFloor* floors[3] = {FindEstimateFloor(document, kFirstFloor),
                                FindEstimateFloor(document, kSecondFloor),
                                FindEstimateFloor(document, kThirdFloor)};
    for (int64_t i = 0; i < elements; ++i) {
        EstimateFloor* floor = floors[i % 3];
        const int16_t kind = kKinds[i % (sizeof kKinds / sizeof kKinds[0])];
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, floor, nullptr);
        AddElementToFloor(e, floor);
        if (kind == 12) {
            for (int16_t part : {16, 17, 56}) {
                DesignElement* c = NewDesignElement(part, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr,
                                                    nullptr, e, floor, nullptr);
                AppendChildElement(e, c);
            }
        }
    }
    return document;
}

void Arguments(benchmark::internal::Benchmark* b)
{
    b->Arg(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

// One walk over every floor's elements and their children.
void BM_WalkElements(benchmark::State& state)
{
    EstimateDocument* document = Design(state.range(0));
    for (auto _ : state) {
        int64_t sum = 0;
        for (const EstimateFloor* f = document->firstFloor; f; f = f->next) {
            for (const DesignElement* e = f->firstElement; e; e = e->next) {
                sum += e->kind;
                for (const DesignElement* c = e->firstChild; c; c = c->next)
                    sum += c->kind;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BuildEstimate(benchmark::State& state)
{
    EstimateDocument* document = Design(state.range(0));
    CurrentEstimate = document;
    BuildScheduleList();
    for (auto _ : state)
        BuildEstimate();
    FreeSchedules();
}

} // namespace

BENCHMARK(BM_WalkElements)->Apply(Arguments);
BENCHMARK(BM_BuildEstimate)->Apply(Arguments);
BENCHMARK_RATIO(BM_BuildEstimate, BM_WalkElements, 5.0);
