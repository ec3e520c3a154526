// Re-rendering the paint of a photo-sized view (frame, composite, copy)
// against a plain copy of the photo into the same view in the same run.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cstdint>
#include <memory>

#include "bench_photo.h"
#include "bench_ratio.h"
#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/message_box.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "render/offscreen_render.h"
#include "render/render_window.h"
#include "render/scene.h"
#include "render/scene_build.h"
#include "support/render_windows.h"

namespace {

void IgnoreBox(const char*, const char*, uint32_t) {}

DesignObject* AddRegion(LayerRecord* layer, float left, float top, float width, float height,
                        int32_t paintKind)
{
    DesignObject* region = NewDesignObject(KindPaintRegion, 1, 1, Rgb16{0x8000, 0x4000, 0x2000},
                                           Rgb16{}, -1.0f, 6, 0, ViewBounds{}, nullptr, nullptr,
                                           nullptr, layer, nullptr);
    const float corners[4][2] = {
        {left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
    for (const auto& c : corners) {
        PointRecord* p = NewPointRecord(1, 0, 0, Vector3{}, Vector3{c[0], 0, c[1]}, Vector3{},
                                        Vector3{}, region);
        p->texture2 = paintKind == PaintMaterial ? 1300 : 0;
        AppendPointRecord(p, region);
    }
    region->paintKind = paintKind;
    region->baseHeight = 0;
    AddObjectToLayer(region, layer);
    return region;
}

// The photo's picture and 50 paint objects over it: colour, fill and
// material regions, overlapping in rows, one colour object a colour mask.
struct PaintScene {
    explicit PaintScene(int width, int height)
    {
        MessageBoxRecorder = IgnoreBox;
        document = NewDocumentRecord();
        document->settings = NewDesignSettings();
        document->settings->zoom = 1.0f;
        CurrentDocument = document;
        LayerRecord* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendLayerToDocument(floor);
        const int32_t kinds[3] = {PaintColor, PaintFill, PaintMaterial};
        for (int i = 0; i < 50; ++i) {
            DesignObject* region = AddRegion(floor, -width / 2.0f + (i % 10) * width / 12.0f,
                                             -height / 2.0f + (i / 10) * height / 6.0f,
                                             width / 8.0f, height / 5.0f, kinds[i % 3]);
            if (i == 0)
                region->orientation = 2;   // the colour mask
        }
        RebuildScene();
        MakeWindows(width, height);
        photo = std::make_unique<BenchPhoto>(width, height);
    }

    ~PaintScene()
    {
        ReleaseOffscreenTarget();
        photo.reset();
        DestroyRenderTestWindows({preview, view});
        FreeScene();
        FreeDocumentRecord(document);
        CurrentDocument = nullptr;
        MessageBoxRecorder = nullptr;
    }

    void MakeWindows(int width, int height)
    {
        const RenderTestWindows windows = MakeRenderTestWindows(width, height);
        preview = windows.preview;
        view = windows.view;
    }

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

void BM_RenderPaint(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    PaintScene scene(width, HeightOf(width));
    RenderViewOffscreen();   // the target and its context are made once
    for (auto _ : state) {
        RenderViewOffscreen();
        GdiFlush();
    }
}

} // namespace

BENCHMARK(BM_BlitPhoto)->Arg(1600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RenderPaint)->Arg(1600)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_RATIO(BM_RenderPaint, BM_BlitPhoto, 10.0);
