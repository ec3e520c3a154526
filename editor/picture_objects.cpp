/*
 * Creates Picture objects, gives them an owned image path and a new picture id, and rebuilds the
 * quads that show them. Creation and the choice of a bitmap follow the same order: the id is taken
 * before the quad is rebuilt, because RebuildPictureQuad copies the texture fields of the
 * picture's first point. The layer functions repeat the rebuild for pictures that already exist.
 */
#include "editor/picture_objects.h"
#include "editor/tool_mouse.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/design_settings.h"
#include "base/file_dialog.h"
#include "base/program_handles.h"
#include "framework/document.h"
#include "framework/document_window.h"
#include "framework/units_zoom.h"
#include "model/design_object.h"
#include "model/exchange_read.h"
#include "model/layers.h"
#include "model/refresh_hooks.h"
#include "model/shape_builders.h"

namespace {

constexpr float kNewPictureHalfWidth = 720.0f;
constexpr float kNewPictureHeight = 360.0f;

// The model point of the view point (0, 0), grid-snapped, zoom removed.
// The point is logical: it is the client area's top left corner only while
// the view's window origin is 0.
Vector3 ModelPointAtViewCorner()
{
    Vector3 p = {};
    ScreenToSnappedModelPoint(0, 0, &p, 1, nullptr, 1);
    return p;
}

} // namespace

bool SetPictureImagePath(DesignObject* picture, const char* path, size_t minimumSize)
{
    if (!picture || !path)
        return false;
    const size_t length = std::strlen(path);
    // The zero fill supplies the terminator, since the copy below leaves it out; a 5-character
    // path with minimumSize 0 gets 6 bytes.
    char* copy = static_cast<char*>(std::calloc(std::max(length + 1, minimumSize), 1));
    if (!copy)
        return false;
    std::memcpy(copy, path, length);
    // Freed after the copy, so path may point into the old text itself.
    std::free(picture->text);
    picture->text = copy;
    return true;
}

void GiveNextPictureId(DesignObject* picture)
{
    if (picture)
        TakeNextPictureId(picture);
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
    // Built as a plain two-point base line; the kind and the height are set next, and the quad
    // rebuild needs that height.
    DesignObject* picture = BuildPolylineObject(positions, nullptr, zero, zero, nullptr, nullptr, 2,
                                                document->currentLayer, 1);
    if (!picture)
        return nullptr;
    picture->kind = KindPicture;
    picture->categoryBits = static_cast<uint32_t>(document->settings->categoryWords[9]);
    // The height is a length in the settings' units, unlike the half width, which goes in
    // unconverted.
    picture->shapeParams[0] = ConvertLengthToDrawingUnits(kNewPictureHeight, document->settings, 0);
    GiveNextPictureId(picture);
    RebuildPictureQuad(picture);
    return picture;
}

void ChoosePictureBitmap(DesignObject* picture)
{
    if (!picture || picture->kind != KindPicture)
        return;
    char file[512] = "";
    char title[512] = "";
    PrepareOpenBitmapDialog(FrameWindow);
    if (!ChooseFileToOpen(FrameWindow, file, title))
        return;
    // A failed copy leaves the old path, id and quad in place.
    if (!SetPictureImagePath(picture, file, 0))
        return;
    GiveNextPictureId(picture);
    RebuildPictureQuad(picture);
    LoadPictureFile(picture, CurrentDesignSettings());
}

void RebuildLayerPictureQuads(LayerRecord* layer)
{
    if (!layer || !layer->visible)
        return;
    // The rebuild replaces children of o and not o itself, so its next link stays usable.
    for (DesignObject* o = layer->firstObject; o; o = o->next)
        if (o->kind == KindPicture)
            RebuildPictureQuad(o);
}

void RebuildAllPictureQuads(LayerRecord* firstLayer)
{
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next)
        RebuildLayerPictureQuads(layer);
}
