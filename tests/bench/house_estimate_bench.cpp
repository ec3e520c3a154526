// The estimate run over house-like designs where every element kind is
// estimated for real: walls with a door and a window, floors, roofs, decks,
// stairs with railings, railings, fences with gates, plants, sprinklers,
// property lines, paths, edging, fill, cabinets, fixtures, objects, pools,
// kitchens, columns, beams and piers, their materials named by description
// files on disk. 4 times the elements may take at most 5 times as long.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "base/app_globals.h"
#include "bench_ratio.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/run_tables.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/element_names.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"
#include "support/temp_dir.h"

namespace {

// The run dispatches to the builders as in the program.
const bool kBuildersInstalled = (InstallEstimateBuilders(), true);

// Serves both as the number of description files and as the modulus for material numbers in House,
// so the two stay in step.
constexpr int kMaterials = 20;

// Writes BRICK1.QTI to BRICK20.QTI on the first call and returns the same folder afterwards. The
// directory object is static, so the files outlast each single benchmark.
TempDir& Textures()
{
    static TempDir dir;
    static bool written = false;
    if (!written) {
        const std::filesystem::path folder = std::filesystem::path(dir.path()) / "TEXTURES" / "BRICK";
        std::filesystem::create_directories(folder);
        for (int i = 1; i <= kMaterials; ++i)
            std::ofstream(folder / ("BRICK" + std::to_string(i) + ".QTI"), std::ios::binary)
                << "[Description]\r\nName=Brick " << i << "\r\n";
        written = true;
    }
    return dir;
}

// Creates an element and links it into exactly one list: the parent's children if there is a
// parent, otherwise the floor's own elements. The floor is passed to the constructor in both
// cases.
DesignElement* Add(EstimateFloor* floor, DesignElement* parent, int16_t kind, uint32_t subType = 0)
{
    DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, parent, floor,
                                        nullptr);
    e->subType = subType;
    e->auxFlag = 0;
    if (parent)
        AppendChildElement(parent, e);
    else
        AddElementToFloor(e, floor);
    return e;
}

// Appends points given relative to (x, y). The second coordinate goes into the third component and
// the height stays 0: for a house at (1000, 0), the second wall's end {480, 0} becomes (1480, 0,
// 20). The material is set on each point, not on the element.
void Path(DesignElement* e, float x, float y, std::initializer_list<std::pair<float, float>> at, uint32_t material)
{
    for (const auto& p : at) {
        ElementPoint* point = NewElementPoint(0, 0, 0, {}, {x + p.first, 0, y + p.second}, {}, {}, e);
        point->material = material;
        point->segmentKind = 0x20;
        AppendElementPoint(point, e);
    }
}

// Copies the float's bits into an integer word. Plain assignment would convert the number instead:
// 24 must be stored as 0x41C00000, not as the integer 24.
void SetFloat(uint32_t* word, float value) { std::memcpy(word, &value, sizeof value); }

// One house of 40 elements at (x, y), its materials from the i-th on.
void House(EstimateFloor* floor, float x, float y, int i)
{
    // Materials run from 850 to 869 and then wrap: house 23 uses 853.
    const uint32_t m = 850 + static_cast<uint32_t>(i % kMaterials);
    // Each wall lies 20 units from the one before and carries three children, so the run meets
    // nested elements as well as those directly on a floor.
    for (int w = 0; w < 4; ++w) {
        DesignElement* wall = Add(floor, nullptr, 12);
        Path(wall, x, y + 20.0f * w, {{0, 0}, {480, 0}}, m);
        Add(floor, wall, 16);
        Add(floor, wall, 17);
        DesignElement* cabinet = Add(floor, wall, 213);
        // Zero-filled, so the values not set below read as 0. The element keeps the pointer, so
        // the block must stay allocated after House returns.
        auto* block = static_cast<OutdoorKitchenBlock*>(std::calloc(1, sizeof(OutdoorKitchenBlock)));
        block->values[0] = 4000 + w;
        SetFloat(reinterpret_cast<uint32_t*>(&block->values[2]), 24);
        cabinet->kitchenBlock = block;
    }
    Path(Add(floor, nullptr, 13), x, y, {{0, 0}, {480, 0}, {480, 480}, {0, 480}}, m);
    Path(Add(floor, nullptr, 14), x, y, {{0, 0}, {480, 0}, {480, 480}, {0, 480}}, m);
    Path(Add(floor, nullptr, 51), x, y, {{0, 0}, {240, 0}, {240, 240}}, m);
    // Odd houses get subtype 800 and even ones 801, so a design of two or more houses covers both.
    DesignElement* stair = Add(floor, nullptr, 38, i % 2 ? 800 : 801);
    stair->height = 36;
    stair->spacing = 7.5f;
    stair->measureA = 10;
    stair->measureC = 108;
    stair->sizeDefault = 1;
    stair->codeA = stair->codeB = 1;
    stair->auxFlag = 1;
    stair->material3 = m;
    Path(stair, x, y, {{0, 0}, {300, 0}}, m);
    DesignElement* railing = Add(floor, nullptr, 45, 802);
    railing->height = 36;
    railing->spacing = 4;
    railing->material2 = m;
    Path(railing, x, y, {{0, 0}, {200, 0}, {200, 200}}, m);
    DesignElement* fence = Add(floor, nullptr, 25);
    fence->material = static_cast<uint32_t>(700 + i % 5);
    fence->height = 92;
    fence->measureA = 84;
    fence->measureB = 4;
    Path(fence, x, y, {{0, 0}, {240, 0}, {336, 0}, {900, 0}}, m);
    // Must follow Path, which creates the points. The second point, at 240, is marked, and the
    // stretch from it to the next point is 336 - 240 = 96 long.
    fence->firstPoint->next->kind = 6;
    for (int p = 0; p < 3; ++p)
        Path(Add(floor, nullptr, 28), x + 10.0f * p, y, {{0, 0}}, 3415);
    for (int s = 0; s < 3; ++s)
        Add(floor, nullptr, 125);
    Path(Add(floor, nullptr, 21), x, y, {{0, 0}, {960, 0}, {960, 960}, {0, 960}}, m);
    DesignElement* path = Add(floor, nullptr, 22);
    path->penWidth = 48;
    path->codeA = 1;
    Path(path, x, y, {{0, 0}, {480, 0}}, m);
    Path(Add(floor, nullptr, 24), x, y, {{0, 0}, {300, 0}}, m);
    Path(Add(floor, nullptr, 26), x, y, {{0, 0}, {96, 0}, {96, 96}, {0, 96}}, m);
    DesignElement* column = Add(floor, nullptr, 222);
    // The first two framing floats, after the flags word.
    SetFloat(&column->framingValues[3], 4);
    SetFloat(&column->framingValues[4], 96);
    DesignElement* beam = Add(floor, nullptr, 221);
    SetFloat(&beam->framingValues[3], 12);
    SetFloat(&beam->framingValues[4], 4);
    Path(beam, x, y, {{0, 0}, {288, 0}}, m);
    DesignElement* pier = Add(floor, nullptr, 115);
    pier->height = 12;
    pier->spacing = 48;
    DesignElement* cabinet = Add(floor, nullptr, 1000, 136);
    // A raw block filled by byte offset: the type at 0 and the width at 4, the rest zero. memcpy
    // avoids relying on the block's alignment or on a struct type.
    auto* block = static_cast<uint8_t*>(std::calloc(158, 1));
    const int32_t type = 4000;
    const float width = 24;
    std::memcpy(block, &type, 4);
    std::memcpy(block + 4, &width, 4);
    SetElementAttachment(cabinet, block, AttachmentBlock);
    DesignElement* light = Add(floor, nullptr, 1000);
    light->material = 80;
    Add(floor, light, 5);
    DesignElement* object = Add(floor, nullptr, 15);
    SetElementName(&object->nameText, i % 2 ? "Gazebo" : "Arbor");
    // The pool itself has no points; its outline comes from two children, a shell with a negative
    // height and a coping drawn 60 units larger each way.
    DesignElement* pool = Add(floor, nullptr, 1000, 170);
    pool->material = 171;
    DesignElement* shell = Add(floor, pool, 170, 171);
    shell->height = -60;
    Path(shell, x, y, {{0, 0}, {240, 0}, {240, 480}, {0, 480}}, m);
    DesignElement* coping = Add(floor, pool, 13, 170);
    coping->height = 4;
    coping->material2 = m;
    Path(coping, x, y, {{0, 0}, {300, 0}, {300, 540}, {0, 540}}, m);
    DesignElement* kitchen = Add(floor, nullptr, 211);
    kitchen->codeA = 227;
    kitchen->kitchenBlock = static_cast<OutdoorKitchenBlock*>(std::calloc(1, sizeof(OutdoorKitchenBlock)));
    // Ten values in turn, 4031 to 4040, chosen by the house number.
    kitchen->kitchenBlock->values[1] = static_cast<int32_t>(4031 + i % 10);
    for (int k = 0; k < 2; ++k)
        Add(floor, nullptr, 117);
}

constexpr int kHouseElements = 40;

// Builds a document and hands it over with its own deleter, so that whoever holds the pointer
// frees it through FreeEstimateDocument.
std::unique_ptr<EstimateDocument, void (*)(EstimateDocument*)> MakeDesign(int64_t elements)
{
    bool noFloor = false;
    EstimateDocument* document = NewEstimateDocument(&noFloor);
    CurrentEstimate = document;
    EstimateFloor* floors[3] = {FindEstimateFloor(document, kFirstFloor), FindEstimateFloor(document, kSecondFloor),
                                FindEstimateFloor(document, kThirdFloor)};
    // 2000 elements make 50 houses and 8000 make 200; a remainder below 40 adds none. Houses take
    // the three floors in turn and stand 40 to a row, 1000 apart: house 41 goes to the third floor
    // at (1000, 1000). The longest path reaches 960, so neighbours do not overlap.
    for (int64_t i = 0; i < elements / kHouseElements; ++i)
        House(floors[i % 3], 1000.0f * static_cast<float>(i % 40), 1000.0f * static_cast<float>(i / 40),
              static_cast<int>(i));
    return {document, [](EstimateDocument* d) {
                FreeEstimateDocument(d);
            }};
}

// Keeps one design per element count for the whole process, so building it stays outside the timed
// loop and later runs reuse it. The map owns the documents; callers get a borrowed pointer.
EstimateDocument* Design(int64_t elements)
{
    static std::map<int64_t, std::unique_ptr<EstimateDocument, void (*)(EstimateDocument*)>> designs;
    auto found = designs.find(elements);
    if (found == designs.end())
        found = designs.emplace(elements, MakeDesign(elements)).first;
    return found->second.get();
}

void Run(benchmark::State& state, int64_t elements)
{
    // Points the program folder at the description files before the run looks for materials.
    SetProgramFolder(Textures().path().c_str());
    // Set again here because a design taken from the cache does not pass through MakeDesign, which
    // would otherwise leave another design current.
    CurrentEstimate = Design(elements);
    // As a recalculation does: the schedules afresh, then the run.
    for (auto _ : state) {
        BuildScheduleList();
        BuildEstimate();
    }
    FreeSchedules();
}

// The argument is the element count itself, whereas the quarter variant divides it by 4: at 8000
// the two run 200 and 50 houses.
void BM_HouseEstimate(benchmark::State& state) { Run(state, state.range(0)); }
// The same run over a quarter of the elements.
void BM_HouseEstimateQuarter(benchmark::State& state) { Run(state, state.range(0) / 4); }

} // namespace

BENCHMARK(BM_HouseEstimate)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Registered with 8000 although it runs 2000 elements, so that it shares an argument with the full
// run it is compared to.
BENCHMARK(BM_HouseEstimateQuarter)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_RATIO(BM_HouseEstimate, BM_HouseEstimateQuarter, 5.0);
