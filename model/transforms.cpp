/*
 * Moves, scales, shears, rotates and mirrors the points of design objects in the plane of the
 * current document's view. The object functions take a finished TransformRecord, run over the
 * point chain and then renew the bounds, plane extents and ring distances taken from it. The
 * preview functions apply a DragState to a single point and renew nothing. Both paths share the
 * same point helpers, which reach coordinates through InPlaneAxes, so the coordinate across the
 * view plane is left alone. Tangents are stored as offsets from their point's position, which is
 * why they are treated apart from it.
 */
#include "base/math_wrappers.h"
#include "model/transforms.h"

#include <cmath>
#include <utility>

#include "base/design_settings_record.h"
#include "base/plane_geometry.h"
#include "model/bounds.h"
#include "model/document_record.h"
#include "model/model_requests.h"
#include "model/outline/plane_extents.h"
#include "model/scene_hooks.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

bool IsFreePoint(const PointRecord* point)
{
    return point->selected && !point->locked;
}

// Both in-plane parts must be exactly zero; a tangent that points only across the plane counts as
// zero too. Such a tangent has no direction to rotate, and its handle coincides with the point.
bool IsZeroInPlane(const Vector3& vector, const InPlaneAxes& axes)
{
    return vector.*axes.u == 0.0f && vector.*axes.v == 0.0f;
}

void ScaleVectorAbout(Vector3* vector, const InPlaneAxes& axes, float cu, float cv, float fu,
                      float fv)
{
    ScalePointAbout(&(vector->*axes.u), &(vector->*axes.v), cu, cv, fu, fv);
}

void RotateVectorAbout(Vector3* vector, const InPlaneAxes& axes, float cu, float cv, float angle)
{
    RotatePointAbout(&(vector->*axes.u), &(vector->*axes.v), cu, cv, angle);
}

// Tangents about zero, the position about the centre.
void ScalePoint(PointRecord* point, const InPlaneAxes& axes, const Vector3& centre, float fu,
                float fv)
{
    if (!IsZeroInPlane(point->incoming, axes)) {
        ScaleVectorAbout(&point->incoming, axes, 0.0f, 0.0f, fu, fv);
    }
    // Scaling the offsets about zero by the same factors keeps the handles in place relative to
    // the shape. With centre 10 and factor 2, a position of 14 becomes 18 and a tangent of 3
    // becomes 6, so the handle goes from 17 to 24, just as if it had been scaled about 10 itself.
    ScaleVectorAbout(&point->position, axes, centre.*axes.u, centre.*axes.v, fu, fv);
    if (!IsZeroInPlane(point->outgoing, axes)) {
        ScaleVectorAbout(&point->outgoing, axes, 0.0f, 0.0f, fu, fv);
    }
}

void RotatePoint(PointRecord* point, const InPlaneAxes& axes, const Vector3& centre, float angle)
{
    if (!IsZeroInPlane(point->incoming, axes)) {
        RotateVectorAbout(&point->incoming, axes, 0.0f, 0.0f, angle);
    }
    // Position and tangents turn by the same angle, so the curve keeps its shape; only the
    // position depends on the centre.
    RotateVectorAbout(&point->position, axes, centre.*axes.u, centre.*axes.v, angle);
    if (!IsZeroInPlane(point->outgoing, axes)) {
        RotateVectorAbout(&point->outgoing, axes, 0.0f, 0.0f, angle);
    }
}

// Moves a tangent's handle (position + tangent) by the shear and keeps the
// tangent as the moved handle minus the moved position.
void ResizePoint(PointRecord* point, const InPlaneAxes& axes, const Vector3& start,
                 const Vector3& current, const Vector3& anchor)
{
    const float su = start.*axes.u, sv = start.*axes.v;
    const float nu = current.*axes.u, nv = current.*axes.v;
    const float au = anchor.*axes.u, av = anchor.*axes.v;
    const Vector3 position = point->position;
    Vector3* tangents[2] = {&point->incoming, &point->outgoing};
    bool moved[2] = {false, false};
    float handleU[2] = {0.0f, 0.0f};
    float handleV[2] = {0.0f, 0.0f};
    // Handles are worked out from the position before it moves. A zero tangent is skipped and
    // stays zero, so a corner without handles does not gain any.
    for (int i = 0; i < 2; ++i) {
        if (IsZeroInPlane(*tangents[i], axes)) {
            continue;
        }
        moved[i] = true;
        handleU[i] = position.*axes.u + (*tangents[i]).*axes.u;
        handleV[i] = position.*axes.v + (*tangents[i]).*axes.v;
        ResizePointByHandle(su, sv, nu, nv, &handleU[i], &handleV[i], au, av);
    }
    ResizePointByHandle(su, sv, nu, nv, &(point->position.*axes.u), &(point->position.*axes.v),
                        au, av);
    // Runs last because the new tangent is measured from the moved position.
    for (int i = 0; i < 2; ++i) {
        if (moved[i]) {
            (*tangents[i]).*axes.u = handleU[i] - point->position.*axes.u;
            (*tangents[i]).*axes.v = handleV[i] - point->position.*axes.v;
        }
    }
}

// Corrects by one turn at most, so the input should lie between -360 and 720. 380 becomes 20 and
// -30 becomes 330, while exactly 360 stays 360.
float WrapDegrees(float degrees)
{
    if (degrees > 360.0f) {
        degrees -= 360.0f;
    } else if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

// After a move, flip or rotation: terrain objects empty the terrain grid
// until the scene is rebuilt.
void RefreshAfterPlacement(const DesignObject* object)
{
    if (IsTerrainKind(object->kind)) {
        ModelAsks.AllocateTerrainGrid();
    }
}

// Applies the change to every point concerned on the view kind's plane,
// then renews the object's geometry; false without the object or settings.
template <typename Change>
bool ChangePoints(DesignObject* object, bool freePointsOnly, Change change)
{
    const DesignSettings* settings = CurrentDesignSettings();
    if (!object || !settings) {
        return false;
    }
    InPlaneAxes axes = {};
    // With a view kind that has no plane, no point changes, yet the geometry is renewed and the
    // result is still true.
    if (GetInPlaneAxes(settings->viewKind, &axes)) {
        for (PointRecord* point = object->firstPoint; point; point = point->next) {
            if (!freePointsOnly || IsFreePoint(point)) {
                change(point, axes);
            }
        }
    }
    RenewObjectGeometry(object);
    return true;
}

void MovePoints(DesignObject* object, const TransformRecord* record, bool freePointsOnly)
{
    if (!record) {
        return;
    }
    const bool changed =
        ChangePoints(object, freePointsOnly, [record](PointRecord* point, const InPlaneAxes& axes) {
            OffsetPoint(&(point->position.*axes.u), &(point->position.*axes.v),
                        record->offset.*axes.u, record->offset.*axes.v);
        });
    // A true result also means that object is not null, which RefreshAfterPlacement relies on.
    if (changed) {
        RefreshAfterPlacement(object);
    }
}

void RotatePoints(DesignObject* object, const TransformRecord* record, bool freePointsOnly)
{
    if (!record) {
        return;
    }
    const bool changed =
        ChangePoints(object, freePointsOnly, [record](PointRecord* point, const InPlaneAxes& axes) {
            RotatePoint(point, axes, record->reference, record->angle);
        });
    if (!changed) {
        return;
    }
    RefreshAfterPlacement(object);
    if (object->kind == KindRoofPanel) {
        // The panel keeps a direction in degrees beside its points, while the record's angle is in
        // radians. A stored 350 turned by 30 degrees gives 380, which wraps to 20.
        const float degrees = object->shapeParams[0] +
                              static_cast<float>(record->angle * kDegreesPerRadian);
        object->shapeParams[0] = WrapDegrees(degrees);
    }
}

// Mirroring a chain while keeping its point order swaps its left and right, so the data of the two
// slots change places. The scales go in pairs, 0 and 1 against 2 and 3. A second call restores the
// point.
void ExchangeWallSides(PointRecord* point)
{
    std::swap(point->texture1, point->texture2);
    std::swap(point->slot1Color, point->slot2Color);
    std::swap(point->scales[0], point->scales[2]);
    std::swap(point->scales[1], point->scales[3]);
    std::swap(point->hostWords[1], point->hostWords[2]);
}

// The preview acts on every point, or with kPreviewSelectedOnly only on
// selected, unlocked ones; it needs the current document's settings.
bool PreviewApplies(const PointRecord* point, uint32_t flags, const DragState* state,
                    InPlaneAxes* axes)
{
    if (!point || !state) {
        return false;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return false;
    }
    if ((flags & kPreviewSelectedOnly) && !IsFreePoint(point)) {
        return false;
    }
    // The axes are filled in only when this returns true, so callers must not use them otherwise.
    return GetInPlaneAxes(settings->viewKind, axes);
}

}  // namespace

// Gives the two coordinates that a view shows, u across and v up, as member pointers, so one piece
// of code serves each plane. In view kind 3, u is z, so a horizontal change there alters z and
// leaves x alone. On failure the axes keep their former values.
bool GetInPlaneAxes(int16_t viewKind, InPlaneAxes* axes)
{
    if (!axes) {
        return false;
    }
    switch (viewKind) {
    case 1:
        *axes = {&Vector3::x, &Vector3::y};
        return true;
    case 2:
        *axes = {&Vector3::x, &Vector3::z};
        return true;
    case 3:
        *axes = {&Vector3::z, &Vector3::y};
        return true;
    default:
        return false;
    }
}

void OffsetPoint(float* u, float* v, float du, float dv)
{
    if (!u || !v) {
        return;
    }
    *u += du;
    *v += dv;
}

// Subtracts the first value from the second: 3 and 10 give 7.
float SubtractValues(float a, float b)
{
    return b - a;
}

// Each axis has its own factor. A factor of 1 keeps the distance from the centre, 0 puts the point
// on the centre and a negative one mirrors it to the other side.
void ScalePointAbout(float* u, float* v, float cu, float cv, float fu, float fv)
{
    if (!u || !v) {
        return;
    }
    *u = cu + (*u - cu) * fu;
    *v = cv + (*v - cv) * fv;
}

// The factor that carries the start of a drag to its current place as seen from the reference.
// Start 20, current 25 and reference 10 give 15 / 10 = 1.5. Dragging past the reference makes it
// negative.
float ComputeScaleFactor(float start, float current, float reference)
{
    const float span = start - reference;
    // A drag that starts level with the reference has no length to compare with, so this axis
    // stays unscaled instead of dividing by zero.
    if (span == 0.0f) {
        return 1.0f;
    }
    return (current - reference) / span;
}

// Converts the point to a direction and distance from the centre, adds the angle in radians and
// converts back. This works only while ComputeDirectionAngle and ComputePolarOffset agree on where
// angle zero lies and which way angles grow.
void RotatePointAbout(float* u, float* v, float cu, float cv, float angle)
{
    if (!u || !v) {
        return;
    }
    float distance = 0.0f;
    const float direction = ComputeDirectionAngle(cu, cv, *u, *v, &distance) + angle;
    float du = 0.0f, dv = 0.0f;
    ComputePolarOffset(direction, distance, &du, &dv);
    *u = cu + du;
    *v = cv + dv;
}

// Expects angles from 0 to a full turn and lowers those above half a turn by one turn. In degrees,
// 350 to 10 becomes -10 to 10 and gives 20. From 170 to 190 the result is -340, which is the same
// rotation as 20, so do not read the sign as the direction of the drag.
float AngleDifference(float first, float second)
{
    if (first > kPi) {
        first = static_cast<float>(first - kTwoPi);
    }
    if (second > kPi) {
        second = static_cast<float>(second - kTwoPi);
    }
    return second - first;
}

// Shifts u in proportion to the distance from the anchor in v, and v in proportion to the distance
// in u. The handle's start point follows the drag in full and the anchor stays put. With anchor
// (0, 0) and a handle dragged from (10, 5) to (14, 5), the point (3, 2.5) gets 2.5 / 5 * 4 = 2 and
// lands on (5, 2.5).
void ResizePointByHandle(float startU, float startV, float currentU, float currentV, float* u,
                         float* v, float anchorU, float anchorV)
{
    if (!u || !v) {
        return;
    }
    const float du = currentU - startU;
    const float dv = currentV - startV;
    const float spanV = startV - anchorV;
    const float spanU = startU - anchorU;
    // Both shifts are computed before either is applied, so the new u does not affect the shift of
    // v. A handle level with the anchor gives no shift on the axis concerned.
    const float gu = spanV != 0.0f ? (*v - anchorV) / spanV * du : 0.0f;
    const float gv = spanU != 0.0f ? (*u - anchorU) / spanU * dv : 0.0f;
    *u += gu;
    *v += gv;
}

void RenewObjectGeometry(DesignObject* object)
{
    if (!object) {
        return;
    }
    // Both boxes are built up from empty ones and not from the stored ones, so an object that
    // shrank or moved away does not keep its old extent.
    ViewBounds bounds = EmptyViewBounds();
    AccumulateObjectBounds(object, 0, &bounds, 0, 0);
    object->viewBounds = bounds;
    ModelBox box = EmptyModelBox();
    AccumulateObjectBox(object, 0, &box, 0);
    object->modelBox = box;
    ComputeOutlinePlaneExtents(object);
    AssignOutlineDistances(object);
    // The faces are only marked as out of date here, not rebuilt.
    object->facesStale = 1;
}

// Moves only selected, unlocked points, so part of an object can be moved and its outline changes
// shape.
void MoveObject(DesignObject* object, const TransformRecord* record)
{
    MovePoints(object, record, true);
}

// Moves the whole chain, locked and unselected points included, so the shape is kept.
void OffsetObject(DesignObject* object, const TransformRecord* record)
{
    MovePoints(object, record, false);
}

void ScaleObject(DesignObject* object, const TransformRecord* record)
{
    if (!record) {
        return;
    }
    ChangePoints(object, true, [record](PointRecord* point, const InPlaneAxes& axes) {
        ScalePoint(point, axes, record->reference, record->scale.*axes.u, record->scale.*axes.v);
    });
}

void ResizeObject(DesignObject* object, const TransformRecord* record)
{
    if (!record) {
        return;
    }
    // The record's reference is the anchor that stays fixed while handleStart is dragged to
    // handleNow.
    ChangePoints(object, true, [record](PointRecord* point, const InPlaneAxes& axes) {
        ResizePoint(point, axes, record->handleStart, record->handleNow, record->reference);
    });
}

void RotateObject(DesignObject* object, const TransformRecord* record)
{
    RotatePoints(object, record, true);
}

// Turns locked and unselected points as well, unlike RotateObject.
void RotateWholeObject(DesignObject* object, const TransformRecord* record)
{
    RotatePoints(object, record, false);
}

// Mirrors every point about the zero of the axis, not about the object's centre, so an object
// spanning 10 to 14 ends up at -14 to -10. Any command other than kFlipHorizontalCommand flips
// vertically. Selection and locks are not consulted.
void FlipObject(DesignObject* object, int16_t command)
{
    if (!object) {
        return;
    }
    const DesignSettings* settings = CurrentDesignSettings();
    if (!settings) {
        return;
    }
    const bool horizontal = command == kFlipHorizontalCommand;
    InPlaneAxes axes = {};
    const bool inPlane = GetInPlaneAxes(settings->viewKind, &axes);
    for (PointRecord* point = object->firstPoint; point; point = point->next) {
        if (object->kind == KindWall) {
            ExchangeWallSides(point);
        }
        if (!inPlane) {
            continue;
        }
        float Vector3::*axis = horizontal ? axes.u : axes.v;
        // The tangents change sign on the same axis as the position; otherwise the curves would
        // bend the wrong way after the flip.
        point->position.*axis = -(point->position.*axis);
        point->incoming.*axis = -(point->incoming.*axis);
        point->outgoing.*axis = -(point->outgoing.*axis);
    }
    RenewObjectGeometry(object);
    RefreshAfterPlacement(object);
    if (object->kind == KindRoofPanel) {
        // The stored direction is mirrored by turning it into a vector, negating one part and
        // reading the angle back. The length of 1000 has no effect on the result, since only the
        // direction is used.
        const float radians = static_cast<float>(object->shapeParams[0] * kRadiansPerDegree);
        float du = 0.0f, dv = 0.0f;
        ComputePolarOffset(radians, 1000.0f, &du, &dv);
        if (horizontal) {
            du = -du;
        } else {
            dv = -dv;
        }
        float distance = 0.0f;
        object->shapeParams[0] =
            static_cast<float>(ComputeDirectionAngle(0.0f, 0.0f, du, dv, &distance) *
                               kDegreesPerRadian);
    }
}

void PreviewMovePoint(PointRecord* point, uint32_t flags, const DragState* state)
{
    InPlaneAxes axes = {};
    if (!PreviewApplies(point, flags, state, &axes)) {
        return;
    }
    // This is the whole drag since its start, not the step since the last call, so the point must
    // be at its position from before the drag. Tangents need no change, being offsets from the
    // position.
    float du = state->current.*axes.u - state->start.*axes.u;
    float dv = state->current.*axes.v - state->start.*axes.v;
    if (flags & kPreviewConstrain) {
        // Keeps only the larger movement: 3 across and -5 up becomes 0 and -5. A tie keeps the
        // vertical part.
        if (std::fabs(du) <= std::fabs(dv)) {
            du = 0.0f;
        } else {
            dv = 0.0f;
        }
    }
    OffsetPoint(&(point->position.*axes.u), &(point->position.*axes.v), du, dv);
}

void PreviewScalePoint(PointRecord* point, uint32_t flags, const DragState* state)
{
    InPlaneAxes axes = {};
    if (!PreviewApplies(point, flags, state, &axes)) {
        return;
    }
    const float fu = ComputeScaleFactor(state->start.*axes.u, state->current.*axes.u,
                                        state->reference.*axes.u);
    float fv = ComputeScaleFactor(state->start.*axes.v, state->current.*axes.v,
                                  state->reference.*axes.v);
    // The constraint keeps the proportions: the vertical factor follows the
    // horizontal one in every view kind.
    if (flags & kPreviewConstrain) {
        fv = fu;
    }
    // Returns early so that a point is not altered by rounding when nothing is scaled. With the
    // constraint, this also happens when the drag starts level with the reference horizontally,
    // since both factors are then 1.
    if (fu == 1.0f && fv == 1.0f) {
        return;
    }
    ScalePoint(point, axes, state->reference, fu, fv);
}

void PreviewResizePoint(PointRecord* point, uint32_t flags, const DragState* state)
{
    InPlaneAxes axes = {};
    if (!PreviewApplies(point, flags, state, &axes)) {
        return;
    }
    ResizePoint(point, axes, state->start, state->current, state->reference);
}

void PreviewRotatePoint(PointRecord* point, uint32_t flags, const DragState* state)
{
    InPlaneAxes axes = {};
    if (!PreviewApplies(point, flags, state, &axes)) {
        return;
    }
    const float angle = AngleDifference(state->startAngle, state->currentAngle);
    // Skips the trip through direction and distance, which could shift the point slightly by
    // rounding even for a zero angle.
    if (angle == 0.0f) {
        return;
    }
    RotatePoint(point, axes, state->reference, angle);
}
