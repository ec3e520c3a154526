/*
 * Measures how much cutout area counts against a floor or deck, and turns material slots into
 * display names. MeasureCutoutArea builds a plan polygon from a flattened copy of the element,
 * then passes the cutouts of the same floor through tests of kind, height, box and corner before
 * adding their areas. NameMaterialSlot picks a slot and NameMaterial names it, trying the
 * description first and the paint second.
 */
#include "estimator/assembly/floor_materials.h"

#include <cstdio>
#include <vector>

#include "base/object_kinds.h"
#include "base/outline_vertex.h"
#include "base/point_in_polygon.h"
#include "estimator/assembly/curve_flattening.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/element_outline.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/material_path.h"

namespace {

// The cutout's elevation band against the limits, all strict.
bool CutoutMeetsHeight(const DesignElement* cutout, float lower, float upper)
{
    // The caller widens the limits by 1 on both sides, so flush cutouts pass the strict tests: an
    // element at 100 with height 10 gives 99 to 111, and a cutout starting at 100 counts.
    const float e = cutout->offsetDefault;
    const float t = e + ElementThickness(cutout);
    return (t > lower && t < upper) || (e > lower && e < upper) || (e > lower && t < upper) ||
           (e < lower && t > upper);
}

} // namespace

void NameMaterialSlot(const DesignElement* e, int slot, char* name, bool* described)
{
    // A slot outside 0 to 4 falls back to the main material here, whereas ElementMaterialSlot
    // would hand back an empty one.
    NameMaterial(ElementMaterialSlot(e, slot < 0 || slot > 4 ? 0 : slot), name, described);
}

void NameMaterial(const MaterialSlot& slot, char* name, bool* described)
{
    *described = ReadMaterialName(slot.material, name);
    if (*described)
        return;
    char paint[kPaintNameSize];
    const uint16_t color[3] = {slot.color.red, slot.color.green, slot.color.blue};
    LookUpPaintName(color, slot.paintNumber, slot.paintCategory, paint);
    std::snprintf(name, kMaterialNameSize, "%s", paint);
}

bool BoxesOverlapInPlan(const float a[6], const float b[6])
{
    // Entries 0 and 3 are the low and high ends of one plan axis, 2 and 5 those of the other.
    return a[0] <= b[3] && b[0] <= a[3] && a[2] <= b[5] && b[2] <= a[5];
}

float MeasureCutoutArea(const DesignElement* element)
{
    if (!CurrentEstimate || !CurrentEstimate->settings || !element)
        return 0.0f;
    const float lower = element->offsetDefault - 1.0f;
    const float upper = element->offsetDefault + element->height + 1.0f;
    // Flattening rewrites the outline, so it is done on a copy, which has to be freed on the way
    // out.
    DesignElement* copy = CopyDesignElement(element, nullptr, nullptr, 0.0f, 0.0f, 0, 0);
    if (!copy)
        return 0.0f;
    FlattenElementCurves(copy);
    RecomputeElementBounds(copy, 0);
    std::vector<OutlineVertex> polygon;
    for (const ElementPoint* p = copy->firstPoint; p; p = p->next) {
        OutlineVertex v{};
        v.x = p->position.x;
        v.y = p->position.z;
        polygon.push_back(v);
    }
    float sum = 0.0f;
    const EstimateFloor* level = element->floor;
    for (DesignElement* cutout = level ? level->firstElement : nullptr; cutout; cutout = cutout->next) {
        if (cutout->kind != KindCutout || cutout == element)
            continue;
        // A deck loses area only to cutouts whose subType is the deck kind; other elements accept
        // cutouts of any subType.
        if (element->kind == KindDeck && cutout->subType != static_cast<uint32_t>(KindDeck))
            continue;
        if (!CutoutMeetsHeight(cutout, lower, upper))
            continue;
        // This refreshes the cached box of the floor's own cutout, not of a copy.
        RecomputeElementBounds(cutout, 0);
        if (!BoxesOverlapInPlan(cutout->box, copy->box) || polygon.size() <= 2)
            continue;
        // One corner inside is enough to add the cutout's whole area; without the break, each
        // further corner inside would add it again.
        for (const ElementPoint* p = cutout->firstPoint; p; p = p->next) {
            if (IsPointInPolygon(p->position.x, p->position.z, polygon.data(),
                                 static_cast<int32_t>(polygon.size()))) {
                sum += MeasurePolygonArea(cutout);
                break;
            }
        }
    }
    FreeDesignElement(copy);
    return sum;
}
