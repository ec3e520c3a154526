/*
 * Projects an object's flattened outline into view coordinates, then either fills it on a device
 * context or stores it on the object. Both uses go through the same projection, so the painted
 * area and the stored outline agree for the same view settings.
 */
#include "render/paint_outline.h"

#include <cstdlib>

#include "model/design_object.h"
#include "model/flatten.h"
#include "model/view_projection.h"

namespace {

COLORREF ToColorRef(Rgb16 c)
{
    // Dividing by 257 maps 16-bit channels exactly onto 8 bits: 65535 becomes 255 and 32896
    // becomes 128.
    return RGB(c.red / 257, c.green / 257, c.blue / 257);
}

} // namespace

std::vector<POINT> ProjectPaintOutline(const DesignObject* object)
{
    std::vector<POINT> corners;
    if (!object || !object->firstPoint)
        return corners;
    // Goes in as the number of outline points and is then used as the number of flattened
    // vertices.
    int32_t count = object->pointCount;
    OutlineVertex* vertices = FlattenOutline(object->firstPoint, &count);
    if (!vertices)
        return corners;
    corners.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        float x = vertices[i].x, y = vertices[i].y, z = vertices[i].z;
        RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading,
                       ViewOrigin.x, ViewOrigin.y, ViewOrigin.z, 1);
        corners.push_back(POINT{static_cast<LONG>(x), static_cast<LONG>(y)});
    }
    std::free(vertices);
    return corners;
}

bool FillPaintOutline(HDC dc, DesignObject* object, Rgb16 color)
{
    const std::vector<POINT> corners = ProjectPaintOutline(object);
    if (!dc || corners.size() < 3)
        return false;
    HBRUSH brush = CreateSolidBrush(ToColorRef(color));
    if (!brush)
        return false;
    const HGDIOBJ oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    const int oldMode = SetPolyFillMode(dc, WINDING);
    Polygon(dc, corners.data(), static_cast<int>(corners.size()));
    SetPolyFillMode(dc, oldMode);
    // The old pen and brush go back first, because a brush must not be deleted while it is
    // selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
    return true;
}

void RefreshPaintViewOutline(DesignObject* object)
{
    if (!object)
        return;
    const std::vector<POINT> corners = ProjectPaintOutline(object);
    std::free(object->viewOutline);
    // Cleared before the early returns, so a failure leaves an empty outline instead of a dangling
    // pointer.
    object->viewOutline = nullptr;
    object->viewOutlineCount = 0;
    if (corners.empty())
        return;
    // Two integers per corner, x then y. The block is released with std::free on the next refresh.
    auto* pairs = static_cast<int32_t*>(std::calloc(corners.size() * 2, sizeof(int32_t)));
    if (!pairs)
        return;
    for (size_t i = 0; i < corners.size(); ++i) {
        pairs[i * 2] = corners[i].x;
        pairs[i * 2 + 1] = corners[i].y;
    }
    object->viewOutline = pairs;
    object->viewOutlineCount = static_cast<int32_t>(corners.size());
}
