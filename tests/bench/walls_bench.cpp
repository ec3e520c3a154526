// The estimate run over closed four-segment walls, a door and a window on
// every segment, every other wall gabled, the openings' materials named by
// description files, against one walk over the same walls, their points and
// openings in the same run. The run must grow no worse than linearly: twice
// the walls within 2.2 times the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/app_globals.h"
#include "bench_ratio.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/run_tables.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"
#include "support/plan_graphs.h"
#include "support/temp_dir.h"

namespace {

// The run dispatches to the builders as in the program.
const bool kBuildersInstalled = (InstallEstimateBuilders(), true);

// Side of the square each wall encloses. Design spaces the squares 600 apart, so 120 stays free
// between neighbours and no two walls touch.
constexpr float kSide = 480.0f;

// Writes the two description files on the first call and makes their folder the program folder.
// The static directory lives until the process ends, so the files are still there for later
// benchmarks; repeat calls just return it.
TempDir& Textures()
{
    static TempDir dir;
    static bool written = false;
    if (!written) {
        const std::string folder = dir.path() + "/TEXTURES/WOOD";
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/WOOD1.QTI", std::ios::binary) << "[Description]\r\nName=Oak\r\n";
        std::ofstream(folder + "/WOOD2.QTI", std::ios::binary) << "[Description]\r\nName=Pine\r\n";
        SetProgramFolder(dir.path().c_str());
        written = true;
    }
    return dir;
}

// Builds one opening as a child element of the wall, tied to the segment's start point through
// pointA. The part is complete before AppendChildElement links it, so the wall's child list does
// not show a half-filled opening.
void AddOpening(DesignElement* wall, ElementPoint* point, int16_t kind, int16_t style, float position,
                float width, float height, float elevation, uint32_t material)
{
    DesignElement* part = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                           wall, wall->floor, nullptr);
    // Zeroed memory, so block fields not set below read as 0. The block is handed to the part by
    // SetElementAttachment and is not freed here.
    auto* block = static_cast<OpeningBlock*>(std::calloc(1, sizeof(OpeningBlock)));
    block->styleA = kind;
    block->styleB = style;
    block->pointA = point;
    const float values[4] = {position, width, height, elevation};
    // Copies the bytes of the floats in the order position, width, height, elevation, with no
    // conversion to the fields' declared types. The trim value below is stored the same way.
    std::memcpy(block->values, values, sizeof values);
    const float trim = 3.5f;
    std::memcpy(&block->value6, &trim, sizeof trim);
    block->trim[0].material = block->trim[1].material = material;
    part->material = material;
    SetElementAttachment(part, block, AttachmentOpening);
    AppendChildElement(wall, part);
}

// Keeps one document alive and rebuilds it when the wall count changes, since the library may
// enter a benchmark function several times while it settles the iteration count. A rebuild frees
// the old document, so pointers from an earlier call with another count are dead. CurrentEstimate
// is set on both paths.
EstimateDocument* Design(int64_t walls)
{
    static EstimateDocument* document = nullptr;
    static int64_t made = -1;
    Textures();
    if (document && made == walls) {
        CurrentEstimate = document;
        return document;
    }
    if (document) {
        FreeEstimateDocument(document);
    }
    bool noFloor = false;
    document = NewEstimateDocument(&noFloor);
    made = walls;
    CurrentEstimate = document;
    EstimateFloor* floor = FindEstimateFloor(document, kFirstFloor);
    GiveEmptyFloorPlan(floor);
    for (int64_t i = 0; i < walls; ++i) {
        DesignElement* wall = NewDesignElement(12, 1, 1, {}, {}, 4, 0, 0, nullptr, nullptr, nullptr,
                                               nullptr, floor, nullptr);
        wall->spacing = 16;
        AddElementToFloor(wall, floor);
        // Lays the walls out 40 to a row: wall 41 has column 1 and row 1, so it starts at 600,
        // 600.
        const float x0 = static_cast<float>(i % 40) * 600.0f;
        const float y0 = static_cast<float>(i / 40) * 600.0f;
        const float corners[4][2] = {{x0, y0}, {x0 + kSide, y0}, {x0 + kSide, y0 + kSide}, {x0, y0 + kSide}};
        for (const auto& c : corners) {
            ElementPoint* p = NewElementPoint(1, 0, 0, {}, {c[0], 0, c[1]}, {}, {}, wall);
            // The kind of wall follows the parity of i, so half the walls are of each kind at 1000
            // and at 2000. Doubling the count changes the amount of work and not its mix.
            p->framingValue = (i % 2) ? 0x5 : 0x4;
            p->wallCode = (i % 2) ? 1 : 0;
            p->pointHeight = p->heightParamC = 96;
            p->heightParamA = p->heightParamB = 6;
            AppendElementPoint(p, wall);
        }
        // Two openings per point make eight children per wall, or 8000 for 1000 walls. At 120 and
        // 340 with widths of 72 they fit the side of 480 without overlapping.
        for (ElementPoint* p = wall->firstPoint; p; p = p->next) {
            AddOpening(wall, p, 16, 501, 120, 72, 160, 0, 1500);
            AddOpening(wall, p, 17, 600, 340, 72, 96, 72, 1501);
        }
    }
    return document;
}

void Arguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// One walk over every wall, its points and its openings.
void BM_WalkWalls(benchmark::State& state)
{
    EstimateDocument* document = Design(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (const DesignElement* e = document->firstFloor->firstElement; e; e = e->next) {
            for (const ElementPoint* p = e->firstPoint; p; p = p->next)
                sum += p->position.x;
            for (const DesignElement* c = e->firstChild; c; c = c->next)
                sum += c->kind;
        }
        // Makes the sum count as used; otherwise the compiler could drop the walk and time an
        // empty loop.
        benchmark::DoNotOptimize(sum);
    }
}

// Design runs before the timed loop and FreeSchedules after it, so neither counts in the result.
// Within the loop the schedule list is built anew before each estimate.
void BM_BuildEstimate(benchmark::State& state)
{
    Design(state.range(0));
    for (auto _ : state) {
        BuildScheduleList();
        BuildEstimate();
    }
    FreeSchedules();
}

// Twice the walls of the argument.
void BM_BuildEstimateDoubled(benchmark::State& state)
{
    Design(2 * state.range(0));
    for (auto _ : state) {
        BuildScheduleList();
        BuildEstimate();
    }
    FreeSchedules();
}

} // namespace

BENCHMARK(BM_WalkWalls)->Apply(Arguments);
BENCHMARK(BM_BuildEstimate)->Apply(Arguments);
// Argument 1000 means 2000 walls here, the same count as the last BM_BuildEstimate run, so in
// registration order the cached document is reused.
BENCHMARK(BM_BuildEstimateDoubled)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Linear growth gives a ratio near 2, and 2.2 leaves a tenth for noise. Quadratic growth would
// give about 4.
BENCHMARK_RATIO(BM_BuildEstimateDoubled, BM_BuildEstimate, 2.2);
