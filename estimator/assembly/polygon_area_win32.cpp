// The area mask measurements: polygons filled into the mask and its black
// pixels counted.
#include <windows.h>

#include <cmath>
#include <vector>

#include "base/area_mask.h"
#include "base/outline_vertex.h"
#include "estimator/assembly/element_outline.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"

namespace {

// Mask pixels per drawing unit that fit the design's plan rectangle; 0 when
// either span is not above 0.
float DesignScale()
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings)
        return 0.0f;
    // The extents hold both minimums first, then both maximums, four apart for each float.
    const float spanX = SettingsFloat(settings, kDesignExtentsAt + 8) - SettingsFloat(settings, kDesignExtentsAt);
    const float spanY =
        SettingsFloat(settings, kDesignExtentsAt + 12) - SettingsFloat(settings, kDesignExtentsAt + 4);
    if (!(spanX > 0.0f) || !(spanY > 0.0f))
        return 0.0f;
    // The longer span decides, so the whole plan fits the square mask at one scale. A mask of 1000
    // with spans of 500 and 250 gives 2 pixels a unit.
    return static_cast<float>(AreaMaskSize) / (spanX > spanY ? spanX : spanY);
}

LONG ScaledCoordinate(float value, float scale)
{
    // Worked in double, with a half added before the cast cuts the fraction: 2.6 becomes 3.1 and
    // then 3. Values that are not finite or lie beyond 2.0e9 give 0, since casting them to a
    // 32-bit LONG would be undefined.
    const double v = static_cast<double>(scale) * value + 0.5;
    if (!std::isfinite(v) || v > 2.0e9 || v < -2.0e9)
        return 0;
    return static_cast<LONG>(v);
}

// Polygon joins the last corner to the first and paints with the pen and brush selected in the
// mask's DC. Fewer than three corners enclose nothing and are left out.
void FillMaskPolygon(const std::vector<POINT>& corners)
{
    if (AreaMask.memoryDC && corners.size() > 2)
        Polygon(AreaMask.memoryDC, corners.data(), static_cast<int>(corners.size()));
}

} // namespace

float MeasureAreaMaskFill(float scale)
{
    // Halving and doubling makes an odd mask size even, so its last row and column are not read.
    const int32_t half = AreaMaskSize / 2;
    if (!(scale > 0.0f))
        return 0.0f;
    if (!AreaMask.memoryDC || !AreaMask.bitmap || half <= 0)
        return 0.0f;
    // The bits of the whole square at once, one byte a pixel.
    const int32_t size = half * 2;
    // BITMAPINFO itself has room for one colour, while an 8-bit read fills a table of 256, so the
    // header is followed by the full table here.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info = {};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = size;
    // A negative height asks for the rows from the top down.
    info.header.biHeight = -size;
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RGB;
    std::vector<uint8_t> bits(static_cast<size_t>(size) * static_cast<size_t>(size));
    // The bitmap must not be selected while its bits are read.
    HBITMAP selected = static_cast<HBITMAP>(SelectObject(AreaMask.memoryDC, AreaMask.previousBitmap));
    const int rows = GetDIBits(AreaMask.memoryDC, AreaMask.bitmap, 0, static_cast<UINT>(size), bits.data(),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    // Selected again so that later drawing reaches the mask bitmap.
    SelectObject(AreaMask.memoryDC, selected);
    // GetDIBits returns the number of rows it copied; a failed or partial read measures as 0.
    if (rows != size)
        return 0.0f;
    double black = 0.0;
    for (uint8_t index : bits) {
        // Each byte is an index into the colour table GetDIBits filled, so black is judged by the
        // colour found there and not by the index.
        const RGBQUAD& c = info.colours[index];
        if (c.rgbRed == 0 && c.rgbGreen == 0 && c.rgbBlue == 0)
            black += 1.0;
    }
    // A pixel covers 1 / scale² square units: 400 black pixels at scale 2 make 100.
    return static_cast<float>(black / (static_cast<double>(scale) * scale));
}

void DrawElementPointsIntoAreaMask(const DesignElement* element, float scale)
{
    if (!element || element->ringCount <= 0)
        return;
    // pointCount spans all rings, so the division gives one ring's share, and the walk from
    // firstPoint draws the first ring alone: 8 points in 2 rings draw 4.
    const int32_t perRing = static_cast<int32_t>(element->pointCount) / element->ringCount;
    std::vector<POINT> corners;
    const ElementPoint* p = element->firstPoint;
    // Never walk past the list, whatever the counts say.
    for (int32_t i = 0; i < perRing && p; ++i, p = p->next)
        corners.push_back({ScaledCoordinate(p->position.x, scale), ScaledCoordinate(p->position.z, scale)});
    if (corners.empty())
        return;
    corners.push_back(corners.front());
    FillMaskPolygon(corners);
}

void DrawElementOutlineIntoAreaMask(const DesignElement* element, float scale)
{
    if (!element)
        return;
    int32_t count = static_cast<int32_t>(element->pointCount);
    // The vertices must be freed after the corners are copied out; a null result draws nothing.
    OutlineVertex* vertices = FlattenOutline(element->firstPoint, &count);
    if (!vertices)
        return;
    std::vector<POINT> corners;
    for (int32_t i = 0; i < count; ++i)
        corners.push_back({ScaledCoordinate(vertices[i].x, scale), ScaledCoordinate(vertices[i].z, scale)});
    FreeIfSet(vertices);
    FillMaskPolygon(corners);
}

// Every matching element is filled into the same mask before one count, so pixels where elements
// overlap count once. With clear unset, black left from earlier drawing is counted too.
float MeasureKindUnionArea(EstimateFloor* floor, int16_t kind, uint8_t clear)
{
    const float scale = DesignScale();
    if (!floor || !(scale > 0.0f))
        return 0.0f;
    if (clear)
        ClearAreaMask();
    bool drawn = false;
    for (DesignElement* e = floor->firstElement; e; e = e->next) {
        if (e->kind != kind)
            continue;
        DrawElementPointsIntoAreaMask(e, scale);
        drawn = true;
    }
    // The count must use the scale the elements were drawn at. Without a matching element the
    // result is 0, even if the mask still holds earlier fill.
    return drawn ? ConvertPlanArea(MeasureAreaMaskFill(scale)) : 0.0f;
}

float MeasureElementAreaByPixels(const DesignElement* element)
{
    const float scale = DesignScale();
    if (!element || !AreaMask.memoryDC || !(scale > 0.0f))
        return 0.0f;
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, EstimateIdle ? IDC_APPSTARTING : IDC_WAIT));
    // Cleared first so that only this element's pixels are counted.
    ClearAreaMask();
    DrawElementOutlineIntoAreaMask(element, scale);
    const float area = ConvertPlanArea(MeasureAreaMaskFill(scale));
    SetCursor(previous);
    return area;
}
