// Re-rendering the paint of a photo-sized view (frame, composite, copy) with
// 50 paint objects, against the same paint of the photo alone in the same
// run; its ratio to a plain copy of the photo into the view is a figure.
#include <benchmark/benchmark.h>

#include <windows.h>
#include <GL/gl.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "base/design_settings.h"
#include "base/message_box.h"
#include "bench_photo.h"
#include "bench_ratio.h"
#include "framework/document.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/view_projection.h"
#include "render/offscreen_render.h"
#include "render/paint_faces.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "support/bitmap_bytes.h"
#include "support/paint_objects.h"
#include "support/render_windows.h"
#include "support/temp_dir.h"
#include "support/texture_folders.h"

#include <string>

namespace {

void IgnoreBox(const char*, const char*, uint32_t) {}

constexpr int32_t kPictureId = 14001;
constexpr int32_t kWood = 2203;   // WOOD\\WOOD4.QTX in the library

DesignObject* AddRegion(LayerRecord* layer, float left, float top, float width, float height,
                        int32_t paintKind)
{
    const int32_t texture = paintKind == PaintMaterial    ? kWood
                            : paintKind == PaintReplicate ? kPictureId
                                                          : 0;
    DesignObject* region = AddPaintRectangle(layer, paintKind, left, top, left + width,
                                             top + height, Rgb16{0x8000, 0x4000, 0x2000}, texture);
    if (paintKind == PaintMaterial)
        region->shapeParams[3] = 1.5f;
    if (paintKind == PaintReplicate) {
        const float source[4] = {0.1f, 0.1f, 0.4f, 0.3f};
        for (int i = 0; i < 4; ++i)
            region->shapeParams[i] = source[i];
    }
    return region;
}

// A 24-bit BMP with something in every pixel.
std::string PatternBmp(int width, int height)
{
    return PictureBitmapFile(width, height, [](int32_t x, int32_t y) {
        return static_cast<uint32_t>((x * 7 + y * 3 + 1) & 0xFFFFFF) | 0x010101;
    });
}

// The photo's picture and `objects` paint objects over it: colour, fill,
// material and replicate regions, overlapping in rows, the first colour
// object a colour mask.
struct PaintScene {
    PaintScene(int width, int height, int objects = 50)
    {
        MessageBoxRecorder = IgnoreBox;
        document = NewDocumentRecord();
        document->settings = NewDesignSettings();
        document->settings->zoom = 1.0f;
        CurrentDocument = document;
        LayerRecord* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendLayerToDocument(floor);
        document->currentLayer = floor;
        ViewOrigin = Vector3{};
        SetUpViewCamera(90.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
        CreateDirectoryA(library.file("WOOD").c_str(), nullptr);
        WriteWholeFile(library.file("WOOD\\WOOD4.QTX"), PatternBmp(256, 256));
        WriteWholeFile(photoPath, PatternBmp(width, height));
        AddPicturePlane(floor, photoPath, kPictureId, static_cast<float>(width),
                        static_cast<float>(height), 1);
        const int32_t kinds[4] = {PaintColor, PaintFill, PaintMaterial, PaintReplicate};
        for (int i = 0; i < objects; ++i) {
            DesignObject* region = AddRegion(floor, -width / 2.0f + (i % 10) * width / 12.0f,
                                             -height / 2.0f + (i / 10) * height / 6.0f,
                                             width / 8.0f, height / 5.0f, kinds[i % 4]);
            if (i == 0)
                region->orientation = 2;   // the colour mask
        }
        RebuildScene();
        MakeWindows(width, height);
        HDC dc = GetDC(view);
        SetWindowOrgEx(dc, -width / 2, -height / 2, nullptr);
        ReleaseDC(view, dc);
        photo = std::make_unique<BenchPhoto>(width, height);
    }

    ~PaintScene()
    {
        ReleaseOffscreenTarget();
        photo.reset();
        DestroyRenderTestWindows({preview, view});
        FreeScene();
        FreeDocumentRecord(document);
        DeleteFileA(library.file("WOOD\\WOOD4.QTX").c_str());
        RemoveDirectoryA(library.file("WOOD").c_str());
        DeleteFileA(photoPath.c_str());
        CurrentDocument = nullptr;
        MessageBoxRecorder = nullptr;
    }

    void MakeWindows(int width, int height)
    {
        const RenderTestWindows windows = MakeRenderTestWindows(width, height);
        preview = windows.preview;
        view = windows.view;
    }

    TempDir library;
    TextureFolders folders{library.path()};
    std::string photoPath = library.file("photo.bmp");
    DocumentRecord* document = nullptr;
    HWND preview = nullptr;
    HWND view = nullptr;
    std::unique_ptr<BenchPhoto> photo;
};

constexpr int HeightOf(int width)
{
    return width * 3 / 4;
}

void BM_BlitPhoto(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = HeightOf(width);
    PaintScene scene(width, height);
    HDC viewDC = GetDC(scene.view);
    for (auto _ : state) {
        BitBlt(viewDC, 0, 0, width, height, scene.photo->dc, 0, 0, SRCCOPY);
        GdiFlush();
    }
    ReleaseDC(scene.view, viewDC);
}

// The whole paint of a view that shows the photo's quad and nothing else.
void BM_PhotoQuadPaint(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    PaintScene scene(width, HeightOf(width), 0);
    RenderViewOffscreen();
    for (auto _ : state) {
        RenderViewOffscreen();
        GdiFlush();
    }
}

void BM_RenderPaint(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    PaintScene scene(width, HeightOf(width));
    RenderViewOffscreen();   // the target, its context and the textures are made once
    for (auto _ : state) {
        RenderViewOffscreen();
        GdiFlush();
    }
}

// The paint's shares, no target of their own: the OpenGL frame (photo,
// materials, replicates), the compositing of colour and fill objects into it
// and the copy into the view.
void BM_FramePhase(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    PaintScene scene(width, HeightOf(width));
    RenderViewOffscreen();
    for (auto _ : state) {
        DrawPaintObjects();
        glFinish();
    }
}

void BM_CompositePhase(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    PaintScene scene(width, HeightOf(width));
    RenderViewOffscreen();
    for (auto _ : state) {
        CompositeColorObjects();
        GdiFlush();
    }
}

void BM_CopyPhase(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    PaintScene scene(width, HeightOf(width));
    RenderViewOffscreen();
    for (auto _ : state) {
        BlitOffscreenToImageView();
        GdiFlush();
    }
}

} // namespace

// The CPU time is the whole process's: llvmpipe renders on threads of its
// own (LP_NUM_THREADS, which tools/bench.sh fixes), and a paint's real time
// waits on them.
void PaintArguments(benchmark::internal::Benchmark* b)
{
    b->Arg(1600)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK(BM_FramePhase)->Apply(PaintArguments);
BENCHMARK(BM_CompositePhase)->Apply(PaintArguments);
BENCHMARK(BM_CopyPhase)->Apply(PaintArguments);

BENCHMARK(BM_BlitPhoto)->Apply(PaintArguments);
BENCHMARK(BM_PhotoQuadPaint)->Apply(PaintArguments);
BENCHMARK(BM_RenderPaint)->Apply(PaintArguments);
BENCHMARK_RATIO(BM_RenderPaint, BM_PhotoQuadPaint, 2.5);
BENCHMARK_CPU_FIGURE(BM_RenderPaint, BM_PhotoQuadPaint);
// On a hardware OpenGL driver the paint's target is 10 blits; software
// rendering spends about eight on the photo's quad alone.
BENCHMARK_FIGURE(BM_RenderPaint, BM_BlitPhoto);
