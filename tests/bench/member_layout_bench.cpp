// Members swept across an outline of 1,000 pieces at the most lines a sweep
// lays, against a plain loop intersecting the same lines with the same edges
// in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/plane_geometry.h"
#include "bench_ratio.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

constexpr int32_t kPieces = 1000;
// A circle of this radius in drawing units crossed by lines 1 du apart.
constexpr float kRadius = kMostMemberLines / 2.0f;

// Builds the circle once and hands both benchmarks the same points. The first point is not
// repeated at the end, so whoever walks the edges has to close the ring.
const std::vector<PlanPoint>& Outline()
{
    static std::vector<PlanPoint> points;
    if (points.empty()) {
        for (int32_t i = 0; i < kPieces; ++i) {
            // With 1,000 pieces, i = 0 gives (kRadius, 0) and i = 250 gives about (0, kRadius).
            const double a = 2.0 * 3.14159265358979 * i / kPieces;
            points.push_back({static_cast<float>(kRadius * std::cos(a)), static_cast<float>(kRadius * std::sin(a))});
        }
    }
    return points;
}

void UseDesign()
{
    // The document is made on the first call and kept for the rest of the process; later calls
    // only make it current again.
    static EstimateDocument* document = nullptr;
    if (!document) {
        bool noFloor = false;
        document = NewEstimateDocument(&noFloor);
        // One drawing unit to the inch.
        SetSettingsFloat(document->settings, kDrawingScaleAt, 72.0f);
    }
    CurrentEstimate = document;
}

void Arguments(benchmark::internal::Benchmark* b)
{
    b->Arg(kMostMemberLines)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_IntersectLinesAndEdges(benchmark::State& state)
{
    const std::vector<PlanPoint>& points = Outline();
    const int32_t lines = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        float sum = 0.0f;
        for (int32_t k = 0; k < lines; ++k) {
            // The lines start at the circle's bottom, y = -kRadius, and with lines = 2 * kRadius
            // the last one lies at kRadius - 1.
            const float y = -kRadius + static_cast<float>(k);
            for (int32_t i = 0; i < kPieces; ++i) {
                const PlanPoint& p = points[i];
                // The edge after point 999 runs back to point 0, which closes the outline.
                const PlanPoint& q = points[i + 1 < kPieces ? i + 1 : 0];
                float x = 0.0f, cy = 0.0f;
                // Every line meets every edge here, with no test whether the crossing falls within
                // the edge, so the work is always lines times pieces.
                IntersectLines(0.0f, y, 100.0f, y, p.x, p.y, q.x, q.y, &x, &cy);
                sum += x;
            }
        }
        // Without a use of the sum the compiler could drop both loops.
        benchmark::DoNotOptimize(sum);
    }
}

void BM_LayOutParallelMembers(benchmark::State& state)
{
    UseDesign();
    const std::vector<PlanPoint>& points = Outline();
    int64_t ends = 0;
    for (auto _ : state) {
        MemberEnd* out = nullptr;
        int32_t count = 0;
        LayOutParallelMembers(points.data(), kPieces, 0.0f, 1.0f, 1.0f, &out, &count);
        ends = count;
        // The layout hands over a new block on each call, so it is released within the iteration
        // and its cost is part of the time.
        std::free(out);
    }
    // Two ends make one piece, so the figure is half the count of the last iteration.
    state.counters["pieces"] = static_cast<double>(ends / 2);
}

} // namespace

BENCHMARK(BM_IntersectLinesAndEdges)->Apply(Arguments);
BENCHMARK(BM_LayOutParallelMembers)->Apply(Arguments);
BENCHMARK_RATIO(BM_LayOutParallelMembers, BM_IntersectLinesAndEdges, 5.0);
