// Naming painted surfaces from the paint catalogue: ten category files of
// 499 paints, the colour sought the last paint of the last file. A run of 200
// look-ups reads each file once, so it costs little more than one look-up of
// a fresh run.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <string>

#include "base/app_globals.h"
#include "bench_ratio.h"
#include "estimator/records/catalogues.h"
#include "support/temp_dir.h"

namespace {

constexpr int kCategories = 10;
constexpr int kPaints = 499;

const TempDir& Catalogue()
{
    static TempDir dir;
    static bool written = false;
    if (!written) {
        written = true;
        std::string index = "[Paint]\n";
        for (int n = 1; n <= kCategories; ++n)
            index += std::to_string(n) + "Paint=C" + std::to_string(n) + "\n" + std::to_string(n) +
                     "PaintDirectory=x\n";
        WriteWholeFile(dir.file("PaintCat.ini"), index);
        CreateDirectoryA(dir.file("Paint").c_str(), nullptr);
        for (int n = 1; n <= kCategories; ++n) {
            const std::string name = "C" + std::to_string(n);
            CreateDirectoryA(dir.file("Paint\\" + name).c_str(), nullptr);
            std::string file = "[CategoryInfo]\nCatID=" + std::to_string(n) + "\n[PaintInfo]\n";
            for (int k = 1; k <= kPaints; ++k) {
                const std::string i = std::to_string(k);
                file += "Red-" + i + "=" + std::to_string(k % 256) + "\nGreen-" + i + "=" +
                        std::to_string(k / 256) + "\nBlue-" + i + "=7\nName-" + i + "=Paint " + i + "\n";
            }
            WriteWholeFile(dir.file("Paint\\" + name + "\\" + name + ".ini"), file);
        }
    }
    return dir;
}

// The colour of the last paint of the last category.
const uint16_t kSought[3] = {static_cast<uint16_t>((kPaints % 256) * 257),
                             static_cast<uint16_t>((kPaints / 256) * 257), 7 * 257};

void LookUps(benchmark::State& state, int count)
{
    SetProgramFolder(Catalogue().path().c_str());
    char name[kPaintNameSize];
    // The system's own first parse of the files is not ours to measure.
    ResetPaintCatalogue();
    LookUpPaintName(kSought, -1, kCategories, name);
    for (auto _ : state) {
        ResetPaintCatalogue();
        for (int i = 0; i < count; ++i)
            LookUpPaintName(kSought, -1, kCategories, name);
        benchmark::DoNotOptimize(name);
    }
    if (std::string(name) != "Paint: Paint " + std::to_string(kPaints))
        state.SkipWithError(name);
}

void BM_PaintLookUpCold(benchmark::State& state) { LookUps(state, 1); }

void BM_PaintLookUpsOfARun(benchmark::State& state) { LookUps(state, static_cast<int>(state.range(0))); }

} // namespace

BENCHMARK(BM_PaintLookUpCold)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintLookUpsOfARun)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_RATIO(BM_PaintLookUpsOfARun, BM_PaintLookUpCold, 3.0);
