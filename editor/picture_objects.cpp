#include "editor/picture_objects.h"
#include "editor/refresh_hooks.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "framework/design_settings.h"
#include "framework/document.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/shape_builders.h"
#include "render/scene.h"

namespace {

constexpr float kNewPictureHalfWidth = 720.0f;
constexpr float kNewPictureHeight = 360.0f;

// The model point under the view's top left corner, zoom removed, in the plan.
Vector3 ModelPointAtViewCorner()
{
    Vector3 p = {};
    if (!ActiveImageView)
        return p;
    HDC dc = GetDC(ActiveImageView);
    if (!dc)
        return p;
    POINT corner = {0, 0};
    DPtoLP(dc, &corner, 1);
    ReleaseDC(ActiveImageView, dc);
    p.x = RemoveZoom(static_cast<float>(corner.x));
    p.z = RemoveZoom(static_cast<float>(corner.y));
    return p;
}

} // namespace

bool SetPictureImagePath(DesignObject* picture, const char* path, size_t minimumSize)
{
    if (!picture || !path)
        return false;
    const size_t length = std::strlen(path);
    char* copy = static_cast<char*>(std::calloc(std::max(length + 1, minimumSize), 1));
    if (!copy)
        return false;
    std::memcpy(copy, path, length);
    std::free(picture->text);
    picture->text = copy;
    return true;
}

void GiveNextPictureId(DesignObject* picture)
{
    if (!picture)
        return;
    const int32_t id = PictureSerialCounter++;
    picture->texture1 = picture->texture2 = picture->texture3 = id;
    for (PointRecord* p = picture->firstPoint; p; p = p->next)
        p->texture1 = p->texture2 = id;
}

DesignObject* CreatePictureObject()
{
    DocumentRecord* document = CurrentDocument;
    if (!document || !document->settings || !document->currentLayer)
        return nullptr;
    const Vector3 p = ModelPointAtViewCorner();
    const Vector3 positions[2] = {{p.x - kNewPictureHalfWidth, p.y, p.z},
                                  {p.x + kNewPictureHalfWidth, p.y, p.z}};
    const Vector3 zero[2] = {};
    DesignObject* picture = BuildPolylineObject(positions, nullptr, zero, zero, nullptr, nullptr, 2,
                                                document->currentLayer, 1);
    if (!picture)
        return nullptr;
    picture->kind = KindPicture;
    picture->categoryBits = static_cast<uint32_t>(document->settings->categoryWords[9]);
    picture->shapeParams[0] = ConvertLengthToDrawingUnits(kNewPictureHeight, document->settings, 0);
    GiveNextPictureId(picture);
    RebuildPictureQuad(picture);
    return picture;
}
