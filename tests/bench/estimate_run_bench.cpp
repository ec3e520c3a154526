// The estimate run over a design of 3 floors and 2,000 elements of the kinds
// it dispatches (walls with openings among them, roofs and roof panels
// framed with rafters or trusses), without a progress bar,
// against one walk over the same elements and their children in the same run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/plane_geometry.h"
#include "base/object_kinds.h"
#include "bench_ratio.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/roof_framing.h"
#include "estimator/builders/run_tables.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"

namespace {

// The run dispatches to the builders as in the program.
const bool kBuildersInstalled = (InstallEstimateBuilders(), true);

constexpr int16_t kKinds[] = {12, 13, 14, 15, 21, 22, 24, 25, 26, 28, 38, 45, 51,
                              57, 114, 116, 117, 125, 211, 220, 221, 222, 1000, 160};

// The n-th roof section of the design: 20 x 30 ft, of style 1 + n % 6,
// framed with trusses at 24 in or rafters at 16 in in turn every six
// sections (so each style both ways); or a panel over the same rectangle,
// framed with rafters. Sections are counted apart from the elements, whose
// kinds repeat every 24 and would give every section one style.
void ShapeRoof(DesignElement* e, int64_t n)
{
    const float corners[4][2] = {{0, 0}, {720, 0}, {720, 480}, {0, 480}};
    for (const auto& c : corners)
        AppendElementPoint(NewElementPoint(1, 0, 0, {}, {c[0], 0, c[1]}, {}, {}, e), e);
    e->material = static_cast<uint32_t>(1 + n % 6);
    e->penWidth = 6.0f;  // the pitch
    // The flags word, then rafter depth, rafter spacing and truss spacing.
    e->framingValues[2] = e->kind == KindRoofPanel || (n / 6) % 2 ? 0x104u : 0x4u;
    const float words[3] = {8.0f, 16.0f, 24.0f};
    std::memcpy(&e->framingValues[3], words, sizeof words);
}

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
    int64_t sections = 0;
    for (int64_t i = 0; i < elements; ++i) {
        EstimateFloor* floor = floors[i % 3];
        const int16_t kind = kKinds[i % (sizeof kKinds / sizeof kKinds[0])];
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, floor, nullptr);
        AddElementToFloor(e, floor);
        if (kind == KindRoof || kind == KindRoofPanel)
            ShapeRoof(e, kind == KindRoof ? sections++ : 0);
        if (kind == KindWall) {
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

template <typename Each>
void ForEachRoof(EstimateDocument* document, Each each)
{
    for (const EstimateFloor* f = document->firstFloor; f; f = f->next)
        for (DesignElement* e = f->firstElement; e; e = e->next)
            if (e->kind == KindRoof || e->kind == KindRoofPanel)
                each(e);
}

int64_t CountedMembers = 0;
void CountMember(RoofMember, const MemberPoint&, const MemberPoint&) { ++CountedMembers; }

// The framing rows of the design's roofs and panels.
void BM_FrameRoofs(benchmark::State& state)
{
    EstimateDocument* document = Design(state.range(0));
    CurrentEstimate = document;
    for (auto _ : state) {
        BuildScheduleList();
        ForEachRoof(document, [](DesignElement* e) { EstimateRoofFramingBoards(e); });
        FreeSchedules();
    }
}

// One plain space distance for every member those roofs lay.
void BM_RoofMemberDistances(benchmark::State& state)
{
    EstimateDocument* document = Design(state.range(0));
    CurrentEstimate = document;
    CountedMembers = 0;
    RoofMemberSinkHook = CountMember;
    ForEachRoof(document, [](DesignElement* e) { LayOutRoofFraming(e); });
    RoofMemberSinkHook = AddRoofMemberToTotal;
    for (auto _ : state) {
        float sum = 0.0f;
        for (int64_t i = 0; i < CountedMembers; ++i) {
            const float t = static_cast<float>(i & 1023);
            sum += ComputeDistance3D(t, 0.5f * t, 2.0f, 3.0f * t, 1.0f, t + 7.0f);
        }
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(BM_WalkElements)->Apply(Arguments);
BENCHMARK(BM_BuildEstimate)->Apply(Arguments);
// Framing makes the run far dearer than a walk; its target is how it scales
// (house_estimate_bench.cpp: four times the elements within five times the time).
BENCHMARK(BM_RoofMemberDistances)->Apply(Arguments);
BENCHMARK(BM_FrameRoofs)->Apply(Arguments);
BENCHMARK_RATIO(BM_FrameRoofs, BM_RoofMemberDistances, 10.0);
