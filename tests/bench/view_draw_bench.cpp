// A full redraw of a design's objects into a photo-sized image view with the
// graphics interface, against a plain copy of the photo into the same view
// in the same run.
#include <benchmark/benchmark.h>

#include <windows.h>

#include <cmath>
#include <cstdint>

#include "base/design_settings.h"
#include "bench_photo.h"
#include "bench_ratio.h"
#include "editor/object_drawing.h"
#include "framework/document.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "model/object_tree.h"
#include "model/view_projection.h"
#include "support/render_windows.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1200;

// A paint region of the given shape in a cell of the photo: rectangles,
// ovals and curves with curved segments, polygons and multigons straight.
void AddShape(LayerRecord* layer, int index)
{
    const int32_t shapes[5] = {1, 2, 3, 4, 7};
    const int32_t paintKinds[3] = {PaintColor, PaintFill, PaintMaterial};
    // Shapes repeat every 5 objects and paint kinds every 3, so 15 objects pass before a pairing
    // comes round again.
    const int32_t shape = shapes[index % 5];
    // The argument that varies with the index is 0 for three objects in four; for the others it is
    // 1 or 5, as with index 0 and index 4. The bounds start empty and are computed at the end.
    DesignObject* o = NewDesignObject(KindPaintRegion, 1, 1, Rgb16{0x8000, 0x4000, 0x2000}, Rgb16{}, 1.0f, 6,
                                      static_cast<int16_t>(index % 4 == 0 ? 1 + index % 8 : 0), ViewBounds{},
                                      nullptr, nullptr, nullptr, layer, nullptr);
    o->subKind = shape;
    o->paintKind = paintKinds[index % 3];
    // Ten columns and, for 50 objects, five rows. Index 49 starts at 1442, 960 and ends at 1592,
    // 1180, just inside the 1600 by 1200 view.
    const float left = 20.0f + (index % 10) * 158.0f, top = 20.0f + (index / 10) * 235.0f;
    const float w = 150.0f, h = 220.0f, cx = left + w / 2, cz = top + h / 2;
    const int corners = shape == 3 ? 7 : shape == 4 ? 6 : shape == 7 ? 5 : 4;
    for (int i = 0; i < corners; ++i) {
        // Corners are spread evenly round an ellipse that fills the cell; a rectangle replaces the
        // point with a cell corner below.
        const float angle = 6.2831853f * i / corners;
        Vector3 at{cx + 0.5f * w * std::cos(angle), 0.0f, cz + 0.5f * h * std::sin(angle)};
        // For i = 0 to 3 this gives left top, right top, right bottom, left bottom.
        if (shape == 1)
            at = Vector3{i == 1 || i == 2 ? left + w : left, 0.0f, i >= 2 ? top + h : top};
        const bool curved = shape == 2 || shape == 7;
        // The direction of travel along the ellipse at this corner, or zero for straight segments.
        // The same vector is passed on both sides of the position.
        const Vector3 tangent = curved ? Vector3{-std::sin(angle) * w, 0.0f, std::cos(angle) * h} : Vector3{};
        AppendPointRecord(NewPointRecord(1, 0, 0, tangent, at, tangent, Vector3{}, o), o);
    }
    // Shape 7 falls on indices 4, 9, 14 and so on, which alternate between even and odd, so half
    // of them stay open. All other shapes are closed.
    o->closed = shape == 7 ? static_cast<uint8_t>(index % 2) : 1;
    AddObjectToLayer(o, layer);
    // Has to follow the points, since the object was created with empty bounds.
    RecomputeObjectBounds(o);
}

struct ViewScene {
    ViewScene()
    {
        document = NewDocumentRecord();
        document->settings = NewDesignSettings();
        document->settings->zoom = 1.0f;
        CurrentDocument = document;
        LayerRecord* floor = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendLayerToDocument(floor);
        document->currentLayer = floor;
        for (int i = 0; i < 50; ++i)
            AddShape(floor, i);
        ViewTilt = 90.0f;
        ViewHeading = 0.0f;
        PerspectiveOn = 0;
        ViewOrigin = {0.0f, -96.0f, 0.0f};
        SetUpViewCamera(90.0f, 0.0f, &ViewCosTilt, &ViewSinTilt, &ViewCosHeading, &ViewSinHeading, 0);
        windows = MakeRenderTestWindows(kWidth, kHeight);
        viewDC = GetDC(windows.view);

    }

    // The device context is given back while its window still exists. The photo is a member and is
    // released after this body.
    ~ViewScene()
    {
        ReleaseDC(windows.view, viewDC);
        DestroyRenderTestWindows(windows);
        FreeDocumentRecord(document);
        CurrentDocument = nullptr;
    }

    DocumentRecord* document = nullptr;
    RenderTestWindows windows{};
    HDC viewDC = nullptr;
    BenchPhoto photo{kWidth, kHeight};
};

void BM_BlitPhotoIntoView(benchmark::State& state)
{
    ViewScene scene;
    for (auto _ : state) {
        BitBlt(scene.viewDC, 0, 0, kWidth, kHeight, scene.photo.dc, 0, 0, SRCCOPY);
        // GDI may batch calls, so the flush makes the drawing finish inside the iteration that is
        // timed.
        GdiFlush();
    }
}

void BM_DrawAllLayers(benchmark::State& state)
{
    ViewScene scene;
    // Covers the whole view, so the clip leaves out none of the 50 cells.
    RECT clip = {0, 0, kWidth, kHeight};
    for (auto _ : state) {
        DrawAllLayers(scene.viewDC, scene.document->firstLayer, &clip, kDrawEveryObject, nullptr);
        GdiFlush();
    }
}

} // namespace

BENCHMARK(BM_BlitPhotoIntoView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DrawAllLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_RATIO(BM_DrawAllLayers, BM_BlitPhotoIntoView, 3.0);
