/*
 * Applies an editing command code to a list of layers, one layer or one object tree.
 * ApplyCommandToLayer filters a visible layer's top-level objects by selection and paint kind and
 * passes the rest to ApplyObjectCommand, which runs the code's case in ApplyCode and then descends
 * into the children without filtering again. Geometry cases such as Move then rebuild the derived
 * shape through RefreshByKind and the 3D faces through ModelAsks. The paint cases read the current
 * colour, material and picture texture, and the centring functions at the end are built on the
 * Move command.
 */
#include "model/object_commands.h"

#include <cstdlib>
#include <cstring>

#include "base/command_ids.h"
#include "base/design_settings_record.h"
#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "model/bounds.h"
#include "model/design_object.h"
#include "model/design_placeholders.h"
#include "model/document_record.h"
#include "model/drawing_units.h"
#include "model/edit_platform.h"
#include "model/edit_state.h"
#include "model/grid_snap.h"
#include "model/layers.h"
#include "model/model_requests.h"
#include "model/object_tree.h"
#include "model/outline/plane_extents.h"
#include "model/outline/smoothing.h"
#include "model/refresh_hooks.h"
#include "model/scene_hooks.h"
#include "model/selection_records.h"
#include "model/transforms.h"
#include "model/view_hooks.h"
#include "model/view_projection.h"

// Library objects met so far in one top-level object's tree; ApplyCommandToLayer sets it back to 0
// before each such tree.
int32_t GroupObjectCount = 0;
// Set when the 26th library object of a tree takes the count past the limit of 25. Nothing here
// clears it, and while it is set the count case does nothing, so it has to be cleared before a new
// count.
uint8_t GroupDepthExceeded = 0;
uint8_t ObjectNudged = 0;
// Entry 0 is the line a horizontal mirror reflects about, entry 1 the line for a vertical one;
// MirrorSelectedPoints reads them.
float MirrorAxis[2] = {0.0f, 0.0f};

namespace {

constexpr int32_t kMaxLibraryObjectsInTree = 25;

// The kinds that Move and both Rotate codes pass over; Scale names the same five among the kinds
// it skips.
bool IsFixedOpeningKind(int16_t kind)
{
    return kind == KindDoor || kind == KindWindow || kind == KindDeckSteps ||
           kind == KindWallFixture || kind == KindHost58;
}

// Rotation carries these around the reference point but leaves their own orientation as it was.
bool IsMovedNotTurnedKind(int16_t kind)
{
    return kind == KindPlant || kind == KindText || kind == KindText2 || kind == KindTextBox;
}

DesignSettings* SettingsOf(CommandArgument argument)
{
    return static_cast<DesignSettings*>(argument.pointer);
}

const TransformRecord* TransformOf(CommandArgument argument)
{
    return static_cast<const TransformRecord*>(argument.pointer);
}

// Rebuilds what is derived from an object's points, by kind. The variant matters to three cases: a
// roof repaints the view except after a read, KindHost134 is left alone after a scale, and terrain
// rebuilds the whole scene only after an edit.
void RefreshByKind(DesignObject* object, RefreshVariant variant)
{
    switch (object->kind) {
    case KindWall:
        RefreshWallObject(object);
        RefreshWallOpenings(object);
        break;
    case KindFloor: case KindCutout: case KindFloor3:
        RefreshFloorObject(object);
        break;
    case KindRoof:
        RefreshRoofObject(object);
        if (variant != RefreshAfterRead)
            ModelAsks.InvalidateImageView();
        break;
    case KindPathway:
        RefreshPathwayObject(object);
        break;
    case KindEdging:
        UpdateEdgingGeometry(object);
        break;
    case KindFence:
        UpdateFenceGeometry(object);
        break;
    case KindStaircase:
        UpdateStaircaseGeometry(object);
        break;
    case KindRailing:
        UpdateRailingGeometry(object);
        break;
    case KindDeck:
        RefreshDeckObject(object);
        break;
    case KindRoofPanel:
        RefreshRoofPanelObject(object);
        break;
    case KindPicture:
        RebuildPictureQuad(object);
        break;
    case KindHost134:
        if (variant != RefreshAfterScale)
            RefreshKind134Object(object);
        break;
    default:
        if (variant == RefreshAfterEdit && IsTerrainKind(object->kind))
            ModelAsks.RebuildScene();
        break;
    }
}

// Clear and Delete of a selected, unlocked opening inside a wall.
bool RemoveOpening(DesignObject* object, bool segmentAware)
{
    // Anything but an opening gives false, which lets ApplyObjectCommand go on into the children;
    // that is how a selected opening is reached from its wall.
    if (!IsOpeningKind(object->kind) || !IsObjectSelected(object) || HasLockedPoint(object))
        return false;
    // Read before the deletion, because the object may not be touched afterwards.
    DesignObject* parent = object->parent;
    if (segmentAware)
        DeleteObjectOrSegment(object);
    else
        DeleteObject(object);
    if (parent) {
        if (parent->kind == KindDeck)
            RefreshDeckObject(parent);
        ModelAsks.RebuildObjectFaces(parent);
    }
    return true;
}

// With snap on, a step is one grid spacing, entry 1 for up and down and entry 0 for left and
// right. Without it the step is 1 / zoom, so a zoom of 4 gives 0.25 drawing units; a zoom of 0
// gives 1 rather than a division by zero.
float NudgeStep(const DesignSettings* settings, int32_t code)
{
    const bool vertical = code == CommandNudgeUp || code == CommandNudgeDown;
    if (settings->snapOn)
        return ConvertLengthToDrawingUnits(settings->gridSpacing[vertical ? 1 : 0], settings, 0);
    return settings->zoom != 0.0f ? 1.0f / settings->zoom : 1.0f;
}

// Direction codes are 0 up, 1 left, 2 down and 3 right. NudgeSelectedPoints relies on 0 and 1
// being the negative directions and on the even codes being the vertical ones.
int32_t NudgeDirection(int32_t code)
{
    switch (code) {
    case CommandNudgeUp: return 0;
    case CommandNudgeDown: return 2;
    case CommandNudgeLeft: return 1;
    default: return 3;
    }
}

bool SnapPosition(const DesignSettings* settings, Vector3* position)
{
    return SnapPointToGrid(settings, &position->x, &position->y, &position->z);
}

// Stores where the object lies on the picture as fractions of the picture's height and width, in
// the order top, left, bottom, right. With a picture from 100 to 300 down the screen, a projected
// top of 150 gives (150 - 100) / 200 = 0.25.
void ReplicaRectangle(DesignObject* object)
{
    float x1 = object->modelBox.minX, y1 = 0.0f, z1 = object->modelBox.minZ;
    float x2 = object->modelBox.maxX, y2 = 0.0f, z2 = object->modelBox.maxZ;
    ProjectSegmentToView(&x1, &y1, &z1, &x2, &y2, &z2, 0);
    int32_t ox = 0;
    int32_t oy = 0;
    GetImageViewOrigin(&ox, &oy);
    const auto originX = static_cast<float>(ox);
    const auto originY = static_cast<float>(oy);
    // The view origin is taken off so that the corners can be compared with PictureScreenBox.
    x1 -= originX;
    x2 -= originX;
    y1 -= originY;
    y2 -= originY;
    const float top = PictureScreenBox[0], left = PictureScreenBox[1];
    const float height = PictureScreenBox[2] - top;
    const float width = PictureScreenBox[3] - left;
    // A picture box without height or width would divide by zero, so the earlier fractions stay.
    if (height == 0.0f || width == 0.0f)
        return;
    object->shapeParams[0] = (y1 - top) / height;
    object->shapeParams[1] = (x1 - left) / width;
    object->shapeParams[2] = (y2 - top) / height;
    object->shapeParams[3] = (x2 - left) / width;
}

// Takes the rendered pixels under a Replicate object; the ones it held
// before are released first. An object that holds a block of its own kind
// keeps it: the pixels would leak it.
void CaptureReplica(DesignObject* object)
{
    if (object->paintKind == PaintReplicate) {
        std::free(object->attachment);
        object->attachment = nullptr;
    }
    if (!object->attachment) {
        int32_t width = 0;
        int32_t height = 0;
        object->attachment = ModelAsks.CaptureRenderedArea(object, &width, &height);
    }
    // The rectangle and both flips are renewed even when a block was kept or no pixels came, so a
    // recapture also undoes earlier flips.
    ReplicaRectangle(object);
    object->horizontalFlip = 0;
    object->orientation = 0;
}

void Recapture(DesignObject* object)
{
    object->texture1 = PictureTextureName;
    ComputeOutlinePlaneExtents(object);
    for (PointRecord* p = object->firstPoint; p; p = p->next) {
        p->texture1 = p->texture2 = PictureTextureName;
        for (int16_t& s : p->scales)
            s = 100;
    }
    CaptureReplica(object);
}

void SetSlotScales(DesignObject* object, int16_t horizontal, int16_t vertical)
{
    object->scales[0] = object->scales[2] = horizontal;
    object->scales[1] = object->scales[3] = vertical;
}

// Between Color and Fill the colours and textures survive. Only an object coming from Replicate or
// Material loses its textures and takes the current paint colour.
void ConvertToPlainPaint(DesignObject* object, int32_t paintKind)
{
    if (object->paintKind == PaintReplicate || object->paintKind == PaintMaterial) {
        // Captured pixels belong to the Replicate object alone.
        if (object->paintKind == PaintReplicate) {
            std::free(object->attachment);
            object->attachment = nullptr;
        }
        object->texture1 = object->texture2 = 0;
        object->penColor = object->brushColor = CurrentPaintColor;
        object->slot1Color = object->slot2Color = CurrentPaintColor;
        for (PointRecord* p = object->firstPoint; p; p = p->next)
            p->texture1 = p->texture2 = 0;
    }
    // Color uses this field for its mask, so a value left by another paint kind would switch the
    // mask's state. Fill keeps the old value.
    if (paintKind == PaintColor)
        object->orientation = 0;
    // Written last, because the tests above need the old paint kind to know whether the attachment
    // holds captured pixels.
    object->paintKind = paintKind;
}

void ConvertToReplicate(DesignObject* object)
{
    object->texture1 = PictureTextureName;
    object->texture2 = 0;
    for (PointRecord* p = object->firstPoint; p; p = p->next)
        p->texture1 = p->texture2 = PictureTextureName;
    CaptureReplica(object);
    // Set only after the capture. CaptureReplica frees the attachment of an object already marked
    // Replicate, so marking it earlier would release a block that belongs to the object's own
    // kind.
    object->paintKind = PaintReplicate;
    ModelAsks.BuildObjectFaces(object);
}

void ConvertToMaterial(DesignObject* object)
{
    // Tested before the paint kind changes below: afterwards nothing would tell that the
    // attachment held captured pixels, and they would leak.
    if (object->paintKind == PaintReplicate) {
        std::free(object->attachment);
        object->attachment = nullptr;
    }
    const MaterialChoice& m = CurrentMaterial;
    object->texture1 = m.materialId;
    object->texture2 = 0;
    object->penColor = object->brushColor = m.color;
    object->slot1Color = object->slot2Color = m.color;
    SetSlotScales(object, m.scales[0], m.scales[1]);
    for (PointRecord* p = object->firstPoint; p; p = p->next) {
        p->scales[0] = p->scales[2] = m.scales[0];
        p->scales[1] = p->scales[3] = m.scales[1];
        p->texture1 = p->texture2 = m.materialId;
    }
    // A Replicate object keeps its picture rectangle in these four values, so they go back to the
    // starting values that ResetMaterial also uses.
    object->shapeParams[0] = object->shapeParams[1] = object->shapeParams[2] = 0.0f;
    object->shapeParams[3] = 1.5f;
    // For Material paint this field records whether a custom material was chosen, not a flip;
    // ResetMaterial reads it to decide where the scales come from.
    object->horizontalFlip = CustomMaterialChosen;
    object->orientation = 0;
    object->paintKind = PaintMaterial;
    ModelAsks.BuildObjectFaces(object);
}

void ResetMaterial(DesignObject* object)
{
    object->shapeParams[0] = object->shapeParams[1] = object->shapeParams[2] = 0.0f;
    object->shapeParams[3] = 1.5f;
    object->orientation = 0;
    const PointRecord* first = object->firstPoint;
    // A custom material takes its scales back from the first point, where ConvertToMaterial put a
    // copy. Any other material, or an object without points, goes back to 100.
    if (object->horizontalFlip && first) {
        object->scales[0] = first->scales[0];
        object->scales[1] = first->scales[1];
        object->scales[2] = first->scales[2];
        object->scales[3] = first->scales[3];
    } else {
        SetSlotScales(object, 100, 100);
    }
}

// Corrects by one turn at most: 370 becomes 10 and -30 becomes 330, but 800 would become 440.
// Exactly 360 stays 360.
float WrapGroupAngle(float degrees)
{
    if (degrees < 0.0f)
        return degrees + 360.0f;
    if (degrees > 360.0f)
        return degrees - 360.0f;
    return degrees;
}

void RotateRefresh(DesignObject* object, float angle)
{
    const int16_t kind = object->kind;
    if (kind == KindLibraryObject && object->subKind == kSubKindGroupWithBlock &&
        object->attachment) {
        // The block begins with its angle as a float in degrees, while the command's angle is in
        // radians. It is converted, added and wrapped, then copied back over the same four bytes;
        // the rest of the block is untouched.
        float blockAngle = 0.0f;
        std::memcpy(&blockAngle, object->attachment, 4);
        blockAngle = WrapGroupAngle(
            static_cast<float>(blockAngle + static_cast<double>(angle) * kDegreesPerRadian));
        std::memcpy(object->attachment, &blockAngle, 4);
    } else {
        RefreshByKind(object, RefreshAfterEdit);
    }
    ModelAsks.RebuildObjectFaces(object);
}

// Rotate (6003) and RotateWhole (5362).
void RotateCommand(DesignObject* object, const TransformRecord* record, bool whole)
{
    const int16_t kind = object->kind;
    // Plain Rotate passes over labels, while RotateWhole moves them in the branch below.
    if (!record || IsFixedOpeningKind(kind) || kind == (whole ? 102 : KindLabel))
        return;
    if (!whole && kind == KindStaircase)
        ModelAsks.SetObjectSelection(object, kSelectOn, 1);
    if (IsMovedNotTurnedKind(kind) || (whole && kind == KindLabel)) {
        // The centre of the model box is turned about the reference point, or about the origin for
        // RotateWhole. The distance it travels becomes a plain shift, so the object changes place
        // but not orientation.
        float u = object->modelBox.minX + (object->modelBox.maxX - object->modelBox.minX) / 2.0f;
        float v = object->modelBox.minZ + (object->modelBox.maxZ - object->modelBox.minZ) / 2.0f;
        const float u0 = u;
        const float v0 = v;
        RotatePointAbout(&u, &v, whole ? 0.0f : record->reference.x,
                         whole ? 0.0f : record->reference.z, record->angle);
        // Writes into the caller's record despite the const, so the record must be writable. One
        // record serves every object of a walk; its offset is therefore computed anew for each of
        // these objects, while its angle and reference stay as given.
        auto* moving = const_cast<TransformRecord*>(record);
        moving->offset = {u - u0, 0.0f, v - v0};
        if (whole)
            OffsetObject(object, record);
        else
            MoveObject(object, record);
        if (kind == KindPlant)
            GetPlantSize(object, nullptr, nullptr, 0);
    } else if (whole) {
        RotateWholeObject(object, record);
    } else {
        RotateObject(object, record);
    }
    // Runs for objects that were only moved too, since their derived shape and faces depend on
    // their place.
    RotateRefresh(object, record->angle);
}

void FlipCommand(DesignObject* object, int32_t code)
{
    const int16_t kind = object->kind;
    // The attachment has this type only for opening kinds; other kinds keep different blocks
    // there, so it is not cast for them.
    auto* opening = static_cast<OpeningRecord*>(IsOpeningKind(kind) ? object->attachment : nullptr);
    if (kind == KindDoor || kind == KindWallFixture) {
        if (!opening)
            return;
        if (kind == KindDoor) {
            const double a = static_cast<double>(opening->swingAngle) * kDegreesPerRadian * -1.0;
            // The hand code follows the negated angle, in degrees. A door at 90 degrees becomes
            // -90, which lies in neither range and gives 0; flipped again it becomes 90 and gives
            // 4.
            opening->handCode = ((a > -360.0 && a < -180.0) || (a >= 0.0 && a <= 180.0)) ? 4 : 0;
            opening->swingAngle = static_cast<float>(a * kRadiansPerDegree);
        } else {
            opening->side = opening->side == 0 ? 1 : 0;
        }
        // The opening is drawn as part of its wall, so it is the wall's openings and faces that
        // are rebuilt.
        if (object->parent) {
            RefreshWallOpenings(object->parent);
            ModelAsks.RebuildObjectFaces(object->parent);
        }
        return;
    }
    if (kind == KindWindow || kind == KindDeckSteps || kind == KindHost58)
        return;
    // These kinds are shifted, not mirrored. The shift is minus twice the centre of the outermost
    // group, so a group centred at x = 30 moves by -60 to -30, its mirror place across zero.
    // Taking the outermost group gives a nested part the shift of the group around it.
    if (KeepsDerivedAttachment(kind)) {
        const DesignObject* top = FindOutermostGroup(object);
        const float cx = top->modelBox.minX + (top->modelBox.maxX - top->modelBox.minX) / 2.0f;
        const float cz = top->modelBox.minZ + (top->modelBox.maxZ - top->modelBox.minZ) / 2.0f;
        TransformRecord record{};
        record.offset = code == CommandFlipHorizontal ? Vector3{-2.0f * cx, 0.0f, 0.0f}
                                                      : Vector3{0.0f, 0.0f, -2.0f * cz};
        OffsetObject(object, &record);
        ModelAsks.RebuildObjectFaces(object);
        return;
    }
    FlipObject(object, static_cast<int16_t>(code));
    StandardRefresh(object);
}

// The readout height no part of the editor sets.
constexpr float kReadoutHeight = 0.0f;

// Whether the segment starting at p has both ends selected. The last point of a closed wall pairs
// with the first, the last point of an open wall starts no segment, and a single point is never
// paired with itself.
bool SelectedWithNext(const DesignObject* wall, const PointRecord* p)
{
    const PointRecord* next = p->next ? p->next : (wall->closed ? wall->firstPoint : nullptr);
    return next && next != p && p->selected && next->selected;
}

void SetHeightFromReadout(DesignObject* object)
{
    // The height goes to the outermost group, whichever part of the tree the command has reached.
    DesignObject* g = FindOutermostGroup(object);
    const float h = 12.0f * kReadoutHeight;
    bool changed = false;
    const DesignSettings* settings = CurrentDesignSettings();
    if (g->kind == KindWall) {
        if (!settings)
            return;
        if (AreAllPointsSelected(g))
            g->baseHeight = h;
        float lowest = 10000.0f;
        for (PointRecord* p = g->firstPoint; p; p = p->next) {
            if (SelectedWithNext(g, p))
                p->segmentHeight = h;
            // The last point of an open wall starts no segment, so its stored height must not
            // count towards the lowest.
            if ((p->next || g->closed) && p->segmentHeight < lowest)
                lowest = p->segmentHeight;
        }
        // The base height follows the lowest segment: with segments of 96, 0 and 96 it becomes 0.
        g->baseHeight = lowest;
        for (DesignObject* c = g->firstChild; c; c = c->next) {
            auto* opening = static_cast<OpeningRecord*>(c->attachment);
            if (!AreAllPointsSelected(c) || !opening ||
                !(c->kind == KindDoor || c->kind == KindWindow || c->kind == KindWallFixture))
                continue;
            // When both ends of its segment are selected, the command is setting the height of
            // that segment, and the opening keeps its own.
            const bool bothSelected = opening->segmentStart && opening->segmentEnd &&
                                      opening->segmentStart->selected && opening->segmentEnd->selected;
            if (!bothSelected) {
                opening->height = ConvertLengthToDrawingUnits(h, settings, 0);
                changed = true;
            }
        }
    } else {
        g->baseHeight = h;
    }
    g->faceFlag = 0;
    if (g->kind == KindWall) {
        // The wall's geometry is refreshed only when an opening's height changed; its faces are
        // rebuilt in either case.
        if (changed) {
            RefreshWallObject(g);
            RefreshWallOpenings(g);
        }
        ModelAsks.RebuildObjectFaces(g);
    } else if (g->kind == KindLibraryObject) {
        for (DesignObject* c = g->firstChild; c; c = c->next)
            ModelAsks.RebuildObjectFaces(c);
    } else {
        ModelAsks.RebuildObjectFaces(g);
    }
}

// The merge works on a local copy that is then written back over the field. The bytes are moved
// with memcpy, so Summary has to be a trivially copyable type.
template <typename Summary, typename Merge>
void Gather(Summary* field, Merge merge)
{
    Summary working;
    std::memcpy(&working, field, sizeof working);
    merge(&working);
    std::memcpy(field, &working, sizeof working);
}

// Applies the code to one object; false when the object is gone. *bounds
// tells whether its outline changed.
bool ApplyCode(DesignObject* object, int32_t code, CommandArgument argument, bool* bounds)
{
    DesignSettings* const settings = CurrentDesignSettings();
    const int16_t kind = object->kind;
    switch (code) {
    case CommandClear:
        // A removed opening gives false, which stops ApplyObjectCommand from touching the freed
        // object or looking for its children.
        return !RemoveOpening(object, false);
    case CommandDelete:
        return !RemoveOpening(object, true);
    case CommandCountLibraryObjects:
        // The order of the tests matters: the count goes up only for a library object, and no
        // longer once the limit has been passed.
        if (!GroupDepthExceeded && kind == KindLibraryObject &&
            ++GroupObjectCount > kMaxLibraryObjectsInTree)
            GroupDepthExceeded = 1;
        return true;
    case CommandSnapToGrid:
        *bounds = true;
        // An opening's points are not snapped themselves; the refresh of its wall, which comes
        // before its children in the walk, runs RefreshWallOpenings.
        if (IsOpeningKind(kind))
            return true;
        if (settings)
            for (PointRecord* p = object->firstPoint; p; p = p->next)
                SnapPosition(settings, &p->position);
        ScaleRefresh(object);
        return true;
    case CommandNudgeUp:
    case CommandNudgeDown:
    case CommandNudgeLeft:
    case CommandNudgeRight:
        ObjectNudged = 1;
        *bounds = true;
        // The step comes from the settings in the argument, but NudgeSelectedPoints takes the view
        // plane from the current document's settings.
        if (const DesignSettings* s = SettingsOf(argument))
            NudgeSelectedPoints(object, NudgeStep(s, code), NudgeDirection(code));
        StandardRefresh(object);
        return true;
    case CommandSmoothAll:
        SmoothOutline(object);
        *bounds = true;
        return true;
    case CommandUnsmoothAll:
        UnsmoothOutline(object);
        *bounds = true;
        return true;
    case CommandSetRegionPenStyle:
        if (IsShapedPaintRegion(object))
            if (const DesignSettings* s = SettingsOf(argument))
                object->penStyle = s->penStyle;
        return true;
    // The width is read from the current document's settings, whereas the pen style above comes
    // from the settings in the argument.
    case CommandSetRegionPenWidth:
        if (IsShapedPaintRegion(object) && settings)
            object->penWidth = static_cast<float>(settings->penWidth);
        return true;
    // The colour is taken only in the colour blending and fill modes; in any other editing mode
    // the command changes nothing.
    case CommandSetPaintColor:
        if (const auto* color = static_cast<const Rgb16*>(argument.pointer)) {
            if (CurrentEditingMode == ModeColorBlending) {
                object->penColor = *color;
            } else if (CurrentEditingMode == ModeFill) {
                object->fillMode = 2;
                object->penColor = *color;
            }
        }
        return true;
    // A tension of 0 turns this command into its opposite and takes the smoothing off the selected
    // points.
    case CommandSmooth:
        if (settings) {
            if (settings->smoothingTension != 0)
                SmoothSelectedPoints(object);
            else
                UnsmoothSelectedPoints(object);
            *bounds = true;
        }
        return true;
    case CommandUnsmooth:
        UnsmoothSelectedPoints(object);
        *bounds = true;
        return true;
    case CommandRecapture:
        Recapture(object);
        return true;
    case CommandResetMaterial:
        ResetMaterial(object);
        return true;
    case CommandConvertToColor:
        ConvertToPlainPaint(object, PaintColor);
        return true;
    case CommandConvertToFill:
        ConvertToPlainPaint(object, PaintFill);
        return true;
    case CommandConvertToReplicate:
        ConvertToReplicate(object);
        return true;
    case CommandConvertToMaterial:
        ConvertToMaterial(object);
        return true;
    case CommandFlipReplicaHorizontal:
        object->horizontalFlip = object->horizontalFlip == 0 ? 1 : 0;
        ModelAsks.InvalidateImageView();
        return true;
    case CommandFlipReplicaVertical:
        object->orientation = object->orientation == 1 ? 0 : 1;
        ModelAsks.InvalidateImageView();
        return true;
    case CommandToggleMaterialOrientation:
        object->orientation = object->orientation == 0 ? 1 : 0;
        ModelAsks.InvalidateImageView();
        return true;
    // The orientation field is shared by the paint kinds: Replicate and Material switch it between
    // 0 and 1, Color between 0 and 2. PassesCodeFilter matches each code to its paint kind for
    // top-level objects.
    case CommandToggleColorMask:
        object->orientation = object->orientation == 0 ? 2 : 0;
        ModelAsks.InvalidateImageView();
        return true;
    case CommandMove:
        // Fixed openings are passed over; when their wall moves, StandardRefresh runs
        // RefreshWallOpenings on it.
        if (!IsFixedOpeningKind(kind) && TransformOf(argument)) {
            MoveObject(object, TransformOf(argument));
            StandardRefresh(object);
        }
        return true;
    case CommandScale: {
        const TransformRecord* record = TransformOf(argument);
        if (!record || object->subKind == kSubKindUnscaled || kind == KindDoor || kind == KindWindow ||
            kind == KindPlant || kind == KindDeckSteps || kind == KindWallFixture || kind == KindHost58 ||
            kind == KindPier || kind == KindSprinkler || kind == KindText)
            return true;
        ScaleObject(object, record);
        // KindText2 goes to ScaleTextObject instead of the usual refresh, so its faces are not
        // rebuilt from here.
        if (kind == KindText2)
            ScaleTextObject(object);
        else
            ScaleRefresh(object);
        return true;
    }
    case CommandResize: {
        auto* record = const_cast<TransformRecord*>(TransformOf(argument));
        if (!record || kind == KindPlant)
            return true;
        // Text boxes and labels are moved instead of stretched: the centre of their view bounds is
        // carried along by the handle, and the distance it travels becomes the offset. Only x and
        // y are written, so the offset's z is whatever the record already held.
        if (kind == KindTextBox || kind == KindLabel) {
            float u = object->viewBounds.left + (object->viewBounds.right - object->viewBounds.left) / 2.0f;
            float v = object->viewBounds.top + (object->viewBounds.bottom - object->viewBounds.top) / 2.0f;
            const float u0 = u;
            const float v0 = v;
            ResizePointByHandle(record->handleStart.x, record->handleStart.y, record->handleNow.x,
                                record->handleNow.y, &u, &v, record->reference.x,
                                record->reference.y);
            record->offset.x = u - u0;
            record->offset.y = v - v0;
            MoveObject(object, record);
        } else {
            ResizeObject(object, record);
        }
        return true;
    }
    case CommandRotate:
        RotateCommand(object, TransformOf(argument), false);
        return true;
    case CommandRotateWhole:
        RotateCommand(object, TransformOf(argument), true);
        return true;
    case CommandFlipHorizontal:
    case CommandFlipVertical:
        FlipCommand(object, code);
        return true;
    case CommandSelect:
        ModelAsks.SetObjectSelection(object, kSelectOn, 1);
        return true;
    case CommandGatherAttributes:
        if (DesignSettings* s = SettingsOf(argument))
            Gather(&s->attributeSummary, [s, object](AttributeSummary* working) {
                MergeObjectAttributes(s, working, object);
            });
        return true;
    case CommandGatherReadouts:
        if (DesignSettings* s = SettingsOf(argument))
            Gather(&s->readoutSummary,
                   [object](ReadoutSummary* working) { MergeObjectReadout(working, object); });
        return true;
    case CommandSetHeightFromReadout:
        SetHeightFromReadout(object);
        return true;
    default:
        // An option code acts only when the object's kind is in the library option range as well.
        if (code >= IDM_PRIMARY_OPTION_FIRST && code <= IDM_PRIMARY_OPTION_LAST && kind >= KindLibraryOptionFirst &&
            kind <= KindLibraryOptionLast)
            ApplyPrimaryOptionCode(object, code);
        // Relayout and the option codes leave the object itself alone.
        return true;
    }
}

// Whether the layer walk hands the object to the processor for this code.
bool PassesCodeFilter(const DesignObject* object, int32_t code)
{
    // Only top-level objects are tested. ApplyObjectCommand hands the code to their children
    // whatever paint those have.
    const int32_t paint = object->paintKind;
    switch (code) {
    case CommandRecapture:
    case CommandFlipReplicaVertical:
        return paint == PaintReplicate;
    case CommandResetMaterial:
    case CommandToggleMaterialOrientation:
        return paint == PaintMaterial;
    case CommandConvertToColor:
        return paint != PaintColor;
    case CommandConvertToFill:
        return paint != PaintFill;
    case CommandConvertToReplicate:
        return paint != PaintReplicate;
    case CommandConvertToMaterial:
        return paint != PaintMaterial;
    // Needs a selected object even when the walk covers unselected ones, unlike the vertical flip
    // above.
    case CommandFlipReplicaHorizontal:
        return paint == PaintReplicate && IsObjectSelected(object);
    case CommandToggleColorMask:
        return paint == PaintColor;
    default:
        return true;
    }
}

bool PassesSelectionFilter(const DesignObject* object, int32_t code)
{
    // The two readout codes accept an object as soon as FindSelectedPart finds something in it.
    // The others ask IsObjectSelected and leave out the Picture; a walk that ignores the selection
    // does not leave it out.
    if (code == CommandSetHeightFromReadout || code == CommandGatherReadouts)
        return FindSelectedPart(object);
    return IsObjectSelected(object) && object->kind != KindPicture;
}

} // namespace

void CaptureReplicaPixels(DesignObject* object)
{
    if (object)
        CaptureReplica(object);
}

bool KeepsDerivedAttachment(int16_t kind)
{
    switch (kind) {
    case KindHost68: case KindHost69: case KindHost71: case KindHost72: case KindHost79: case KindHost80:
    case KindHost81: case KindHost82: case KindHost88: case KindHost98: case KindHost110: case KindDuct:
    case KindHost118: case KindHost119: case KindHost120: case KindHost121: case KindHost122:
    case KindHost123:
        return true;
    default:
        return false;
    }
}

void RenewLibraryObject(DesignObject* object)
{
    if (!object || object->kind != KindLibraryObject)
        return;
    RecomputeObjectBoundsWithOptions(object, 0, 0);
    // Only the first child is looked at, and its attachment is refreshed only when it has a second
    // child of its own.
    DesignObject* child = object->firstChild;
    if (child && KeepsDerivedAttachment(child->kind) && child->secondChild)
        RefreshObjectAttachment(child);
}

void RefreshObjectByKind(DesignObject* object, RefreshVariant variant)
{
    if (object)
        RefreshByKind(object, variant);
}

void StandardRefresh(DesignObject* object)
{
    if (!object)
        return;
    RefreshByKind(object, RefreshAfterEdit);
    ModelAsks.RebuildObjectFaces(object);
}

// Differs from StandardRefresh for two groups of kinds: KindHost134 is not refreshed, and terrain
// does not rebuild the whole scene.
void ScaleRefresh(DesignObject* object)
{
    if (!object)
        return;
    RefreshByKind(object, RefreshAfterScale);
    ModelAsks.RebuildObjectFaces(object);
}

void ApplyCommandToLayers(LayerRecord* firstLayer, uint8_t selectedOnly, int32_t code,
                          CommandArgument argument)
{
    for (LayerRecord* layer = firstLayer; layer; layer = layer->next)
        ApplyCommandToLayer(layer, selectedOnly, code, argument);
}

void ApplyCommandToLayer(LayerRecord* layer, uint8_t selectedOnly, int32_t code,
                         CommandArgument argument)
{
    // A hidden layer is left out even when the command is not limited to the selection.
    if (!layer || !layer->visible)
        return;
    DesignObject* object = layer->firstObject;
    while (object) {
        // Read before the command runs, because Clear and Delete may free the object along with
        // its link.
        DesignObject* const next = object->next;
        if ((!selectedOnly || PassesSelectionFilter(object, code)) &&
            PassesCodeFilter(object, code)) {
            // Starting again for each top-level object makes the limit apply to each tree, not to
            // the layer as a whole.
            if (code == CommandCountLibraryObjects)
                GroupObjectCount = 0;
            const bool library = object->kind == KindLibraryObject;
            // These codes change paint or only count, so a library object needs no renewal after
            // them. The range test relies on the four Convert codes having consecutive values from
            // Color to Material.
            const bool special = code == CommandRecapture || code == CommandResetMaterial ||
                                 (code >= CommandConvertToColor && code <= CommandConvertToMaterial) ||
                                 code == CommandFlipReplicaHorizontal ||
                                 code == CommandFlipReplicaVertical ||
                                 code == CommandToggleMaterialOrientation ||
                                 code == CommandToggleColorMask ||
                                 code == CommandCountLibraryObjects;
            // Clear and Delete may remove the object: only a LibraryObject,
            // which neither code removes, is renewed afterwards.
            ApplyObjectCommand(object, selectedOnly, code, argument);
            if (!special && library)
                RenewLibraryObject(object);
        }
        object = next;
    }
}

// Handles the parent before its children. selectedOnly is only passed down and never tested, so
// once a group is accepted the code reaches its whole tree.
void ApplyObjectCommand(DesignObject* object, uint8_t selectedOnly, int32_t code,
                        CommandArgument argument)
{
    if (!object)
        return;
    bool bounds = false;
    if (!ApplyCode(object, code, argument, &bounds))
        return;
    // This happens before the children change. For a library object, ApplyCommandToLayer
    // recomputes the bounds once the whole tree is done.
    if (bounds)
        RecomputeObjectBounds(object);
    DesignObject* child = object->firstChild;
    while (child) {
        // The child may be deleted by the call below, so its successor is read first.
        DesignObject* const next = child->next;
        ApplyObjectCommand(child, selectedOnly, code, argument);
        child = next;
    }
}

void NudgeSelectedPoints(DesignObject* object, float step, int32_t direction)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!object || !settings)
        return;
    // View kind 2 shows z as its vertical axis and view kind 3 shows z as its horizontal one;
    // otherwise x runs across and y down. A step of 5 to the left thus takes 5 from x, or from z
    // in view kind 3.
    const int16_t plane = settings->viewKind;
    for (PointRecord* p = object->firstPoint; p; p = p->next) {
        if (!p->selected)
            continue;
        const bool vertical = direction == 0 || direction == 2;
        // Up and left are the negative directions.
        const float delta = direction == 0 || direction == 1 ? -step : step;
        float* target = nullptr;
        if (vertical)
            target = plane == 2 ? &p->position.z : &p->position.y;
        else
            target = plane == 3 ? &p->position.z : &p->position.x;
        *target += delta;
    }
}

void MirrorSelectedPoints(DesignObject* object, bool horizontal)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!object || !settings)
        return;
    const int16_t plane = settings->viewKind;
    float Vector3::*axis = nullptr;
    if (horizontal)
        axis = plane == 3 ? &Vector3::z : &Vector3::x;
    else
        axis = plane == 2 ? &Vector3::z : &Vector3::y;
    const float about = horizontal ? MirrorAxis[0] : MirrorAxis[1];
    for (PointRecord* p = object->firstPoint; p; p = p->next) {
        if (!p->selected)
            continue;
        // Reflects about the axis: with the axis at 50, a point at 30 goes to 2 * 50 - 30 = 70.
        p->position.*axis = 2.0f * about - p->position.*axis;
        // The two handles are offsets from their point, so they only change sign and the axis
        // position does not enter.
        p->incoming.*axis = -(p->incoming.*axis);
        p->outgoing.*axis = -(p->outgoing.*axis);
    }
    RecomputeObjectBounds(object);
}

namespace {

// The middle of two extents, each + 0.5 cut to a 16-bit whole number, in
// whole-number division.
int32_t ExtentMiddle(float first, float second)
{
    // Adding 0.5 and cutting towards zero rounds positive extents: 10.2 and 20.9 give 10 and 21,
    // and the middle is 10 + 11 / 2 = 15. The extents have to fit in 16 bits.
    const auto a = static_cast<int16_t>(static_cast<int32_t>(first + 0.5f));
    const auto b = static_cast<int16_t>(static_cast<int32_t>(second + 0.5f));
    return a + (b - a) / 2;
}

// Gives the shift from the middle of the box to the middle of the design. With a design middle of
// 15 and a box from 2 to 8, centred at 5, the shift is 10. Height is left alone, and an empty box
// gives false so that nothing is moved.
bool CentreOffsets(const ModelBox& box, const DesignSettings* s, TransformRecord* record)
{
    if (IsEmptyModelBox(box))
        return false;
    const int32_t middleZ = ExtentMiddle(s->extentTop, s->extentBottom);
    const int32_t middleX = ExtentMiddle(s->extentLeft, s->extentRight);
    record->offset = {static_cast<float>(middleX) - (box.minX + (box.maxX - box.minX) / 2.0f), 0.0f,
                      static_cast<float>(middleZ) - (box.minZ + (box.maxZ - box.minZ) / 2.0f)};
    return true;
}

void StoreBounds(const ViewBounds& b, float out[4])
{
    out[0] = b.top;
    out[1] = b.left;
    out[2] = b.bottom;
    out[3] = b.right;
}

} // namespace

void CentreObjectsOnDesign(uint8_t selectedOnly, float out[4])
{
    // Set first, so that the caller gets zeros when there is nothing to work on.
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !CurrentDocument->firstLayer || !ActiveImageView)
        return;
    ModelBox box = EmptyModelBox();
    AccumulateLayersBox(CurrentDocument->firstLayer, selectedOnly, &box, 0);
    // One offset, worked out from the box around all the objects, is applied to each, so they keep
    // their places relative to one another.
    TransformRecord record{};
    if (CentreOffsets(box, settings, &record))
        ApplyCommandToLayers(CurrentDocument->firstLayer, selectedOnly, CommandMove,
                             PointerArgument(&record));
    // Collected after the move, so out describes where the objects now lie, in view coordinates
    // and in the order top, left, bottom, right.
    ViewBounds bounds = EmptyViewBounds();
    CollectLayersBounds(CurrentDocument->firstLayer, selectedOnly, &bounds, 0, 0);
    StoreBounds(bounds, out);
}

// Does for a single layer what CentreObjectsOnDesign does for the whole list: the box, and so the
// shift, comes from this layer's objects alone.
void CentreLayerObjectsOnDesign(LayerRecord* layer, uint8_t selectedOnly, float out[4])
{
    out[0] = out[1] = out[2] = out[3] = 0.0f;
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings || !ActiveImageView)
        return;
    ModelBox box = EmptyModelBox();
    AccumulateLayerBox(layer, selectedOnly, &box, 0);
    TransformRecord record{};
    if (CentreOffsets(box, settings, &record))
        ApplyCommandToLayer(layer, selectedOnly, CommandMove, PointerArgument(&record));
    ViewBounds bounds = EmptyViewBounds();
    CollectLayerBounds(layer, selectedOnly, &bounds, 0, 0);
    StoreBounds(bounds, out);
}
