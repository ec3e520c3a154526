/*
 * Bends outlines into smooth curves, or straightens them again, by rewriting the two tangents
 * stored on each point. Whole-outline and selected-only entry points share one smoothing walk and
 * one clearing walk, told apart by a flag. The path entry points check the object's kind first and
 * then use the whole-outline routines. Smoothing takes its tension and view kind from the current
 * document's settings, while clearing works without a document.
 */
#include "model/outline/smoothing.h"

#include <cstdint>

#include "base/design_settings_record.h"
#include "model/design_object.h"
#include "model/document_record.h"
#include "model/model_requests.h"
#include "model/outline/view_plane.h"
#include "model/selection_records.h"

namespace {

// Sets both tangents of the point from its two neighbours in the view plane.
void SetCardinalTangents(PointRecord* point, const PointRecord* before, const PointRecord* after,
                         float tension, int16_t viewKind) {
    // Neighbours at 10 and 30 along one axis with a tension of 0.5 give 0.5 x 20 = 10 there. Both
    // tangents get the same vector, so the curve passes through the point without a corner.
    const float horizontal = tension * (PlaneHorizontal(after->position, viewKind) -
                                        PlaneHorizontal(before->position, viewKind));
    const float vertical = tension * (PlaneVertical(after->position, viewKind) -
                                      PlaneVertical(before->position, viewKind));
    SetPlaneComponents(&point->incoming, horizontal, vertical, viewKind);
    SetPlaneComponents(&point->outgoing, horizontal, vertical, viewKind);
}

void SmoothPoints(DesignObject* object, bool selectedOnly) {
    if (!object || !object->firstPoint || !CurrentDocument || !CurrentDocument->settings) {
        return;
    }
    const DesignSettings* settings = CurrentDocument->settings;
    // The setting counts in tenths, so 5 becomes a factor of 0.5.
    const float tension = settings->smoothingTension / 10.0f;
    const int16_t viewKind = settings->viewKind;

    PointRecord* first = object->firstPoint;
    // A lone point has no neighbour to take a direction from, so its tangents stay as they are.
    if (!first->next) {
        return;
    }
    PointRecord* last = first;
    while (last->next) {
        last = last->next;
    }
    for (PointRecord* point = first; point; point = point->next) {
        if (selectedOnly && !point->selected) {
            continue;
        }
        // Only positions are read from the neighbours, so neither tangents already written in this
        // walk nor skipped points affect the result.
        const PointRecord* before = point->previous;
        const PointRecord* after = point->next;
        if (point == first || point == last) {
            // The ends of an open outline have no neighbour on one side.
            if (!object->closed) {
                continue;
            }
            // In a closed outline of two points both neighbours are the same point, and the
            // tangents come out as zero.
            if (point == first) {
                before = last;
            }
            if (point == last) {
                after = first;
            }
        }
        SetCardinalTangents(point, before, after, tension, viewKind);
    }
}

void ClearTangents(DesignObject* object, bool selectedOnly) {
    if (!object) {
        return;
    }
    for (PointRecord* point = object->firstPoint; point; point = point->next) {
        if (selectedOnly && !point->selected) {
            continue;
        }
        // All three components are cleared, not just the two of the view plane.
        point->incoming = Vector3{0.0f, 0.0f, 0.0f};
        point->outgoing = Vector3{0.0f, 0.0f, 0.0f};
    }
}

bool IsPathKind(int16_t kind) {
    switch (kind) {
    case KindPropertyLine:
    case KindEdging:
    case KindFillRegion:
    case KindFillRegion2:
    case KindStaircase:
    case KindRailing:
        return true;
    default:
        return false;
    }
}

}  // namespace

void SmoothOutline(DesignObject* object) { SmoothPoints(object, false); }

void SmoothSelectedPoints(DesignObject* object) { SmoothPoints(object, true); }

void UnsmoothOutline(DesignObject* object) { ClearTangents(object, false); }

void UnsmoothSelectedPoints(DesignObject* object) { ClearTangents(object, true); }

void SmoothPathOutline(DesignObject* object) {
    if (!object) {
        return;
    }
    if (IsPathKind(object->kind)) {
        SmoothOutline(object);
    } else {
        ModelAsks.SetObjectSelection(object, kSelectOff, 1);
    }
}

void UnsmoothPathOutline(DesignObject* object) {
    if (!object) {
        return;
    }
    if (IsPathKind(object->kind)) {
        UnsmoothOutline(object);
    } else {
        ModelAsks.SetObjectSelection(object, kSelectOff, 1);
    }
}
