/*
 * Turns a freshly built outline into a paint region for the current editing mode. The attributes
 * shared by all modes, the plane extents and the outline distances come first; then the outline
 * becomes the temporary object, its area in the view is queued for repainting, and the mode
 * chooses paint kind and colours. Faces are built last, when these are settled. Mode, material and
 * colour are read from shared editing state, which must be set before the call.
 */
#include "editor/paint_setup.h"

#include <windows.h>

#include "base/design_settings.h"
#include "editor/scene_requests.h"
#include "editor/temporary_object.h"
#include "framework/document.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/model_requests.h"
#include "model/object_commands.h"
#include "model/outline/plane_extents.h"

namespace {

// Replicate mode leaves this in all four slots; colour blending, fill and material modes overwrite
// it.
constexpr Rgb16 kNoColour = {0xFFFF, 0xFFFF, 0xFFFF};

void SetColourSlots(DesignObject* object, Rgb16 colour)
{
    object->penColor = object->brushColor = colour;
    object->slot1Color = object->slot2Color = colour;
}

// Modes other than replicate and material get 0, which then goes into the object and its points
// alike.
int32_t MaterialIdForMode(int16_t mode)
{
    if (mode == ModeReplicate)
        return PictureTextureName;
    if (mode == ModeMaterial)
        return CurrentMaterial.materialId;
    return 0;
}

// The object's view bounds, widened by 5 pixels, to be painted again.
void InvalidateObjectArea(const DesignObject* object)
{
    HWND view = ActiveImageView;
    if (!view)
        return;
    // Starts inside out, so that bounds merged in by minimum and maximum replace every side.
    ViewBounds box = {32000.0f, 32000.0f, -32000.0f, -32000.0f};
    AccumulateCachedBounds(object, 0, &box, 0, 1);
    if (IsEmptyViewBounds(box))
        return;
    // Clamps before the cast, because converting a float beyond the range of LONG is undefined:
    // 40000 becomes 32000, and NaN fails the first test and becomes -32000.
    auto unit = [](float v) { return v > -32000.0f ? (v < 32000.0f ? static_cast<LONG>(v) : 32000) : -32000; };
    POINT corners[2] = {{unit(box.left), unit(box.top)}, {unit(box.right), unit(box.bottom)}};
    HDC dc = GetDC(view);
    if (dc) {
        LPtoDP(dc, corners, 2);
        ReleaseDC(view, dc);
    }
    // The margin is added after LPtoDP, so it is 5 device pixels whatever the view's mapping.
    RECT area = {corners[0].x - 5, corners[0].y - 5, corners[1].x + 5, corners[1].y + 5};
    InvalidateRect(view, &area, FALSE);
}

} // namespace

void InitialisePaintObject(DesignObject* object, int32_t subKind, float lineWidth)
{
    const DesignSettings* s = CurrentDesignSettings();
    if (!object || !s)
        return;
    const int16_t mode = CurrentEditingMode;
    object->kind = KindPaintRegion;
    object->subKind = subKind;
    object->penWidth = lineWidth;
    object->categoryBits = static_cast<uint32_t>(s->categoryWords[9]);
    object->orientation |= 1;
    SetColourSlots(object, kNoColour);
    object->paintKind = PaintNone;
    const int32_t material = MaterialIdForMode(mode);
    object->texture1 = material;
    object->texture2 = 0;
    // Repeats the material's pair: scales 2 and 3 give 2, 3, 2, 3.
    for (int i = 0; i < 4; i += 2) {
        object->scales[i] = CurrentMaterial.scales[0];
        object->scales[i + 1] = CurrentMaterial.scales[1];
    }
    ComputeOutlinePlaneExtents(object);
    AssignOutlineDistances(object);
    for (PointRecord* p = object->firstPoint; p; p = p->next) {
        p->texture1 = p->texture2 = material;
        for (int i = 0; i < 4; i += 2) {
            p->scales[i] = CurrentMaterial.scales[0];
            p->scales[i + 1] = CurrentMaterial.scales[1];
        }
    }
    TemporaryObject = object;
    InvalidateObjectArea(object);
    switch (mode) {
    case ModeColorBlending:
        // Drops the bit set above; fill and replicate modes keep it.
        object->orientation = 0;
        object->paintKind = PaintColor;
        SetColourSlots(object, CurrentPaintColor);
        break;
    case ModeFill:
        object->paintKind = PaintFill;
        SetColourSlots(object, CurrentPaintColor);
        break;
    case ModeReplicate:
        // The captured pixels, then their place in the picture as fractions.
        CaptureReplicaPixels(object);
        object->paintKind = PaintReplicate;
        break;
    case ModeMaterial:
        object->shapeParams[0] = object->shapeParams[1] = object->shapeParams[2] = 0.0f;
        object->shapeParams[3] = 1.5f;
        object->horizontalFlip = CustomMaterialChosen;
        object->orientation = 0;
        object->paintKind = PaintMaterial;
        SetColourSlots(object, CurrentMaterial.color);
        break;
    default:
        break;
    }
    // Also runs for a mode without a case above, whose object keeps PaintNone and texture 0.
    ModelAsks.BuildObjectFaces(object);
}
