#include "estimator/assembly/floor_materials.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/language.h"
#include "base/object_kinds.h"
#include "base/outline_vertex.h"
#include "base/point_in_polygon.h"
#include "estimator/assembly/curve_flattening.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/element_outline.h"
#include "estimator/assembly/estimate_builders.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

namespace {

constexpr uint32_t kPatio = 226;

const char kFloorText[] = "Floor square footage. Materials on vertical sides of the floors are not shown here. "
                          "Floor areas that have the same materials are combined into one estimate entry.";

void AddRow(int16_t schedule, const char* name, float quantity, const char* description)
{
    if (!std::isfinite(quantity))
        return;
    RowValues values{};
    values.name = name;
    values.description = description ? TranslateText(description) : "";
    values.quantity = quantity;
    values.itemCode = 7059;
    MergeEstimateRow(schedule, &values);
}

void EstimateFloorSurface(DesignElement* floor, EstimateSettings* settings)
{
    const float thickness = ElementThickness(floor);
    if (FramingFlags(floor) & kConcreteRoomBit) {
        const float area = MeasurePolygonArea(floor);
        const float volume = std::ceil(SettingsShort(settings, kUnitSystemAt) == kUnitMetric
                                           ? AreaThicknessToCubicMetres(area, thickness)
                                           : AreaThicknessToCubicYards(area, thickness));
        if (volume > 0.0f) {
            char length[128] = "", name[kRowNameSize];
            FormatEstimateLength(thickness, length, settings);
            std::snprintf(name, sizeof name, "%s%s", length, TranslateText(" Thick Concrete Floor Slab"));
            AddRow(20102, name, volume, "This estimation comes from floors with concrete framing properties.");
        }
    } else {
        const uint32_t flags = FramingFlags(floor);
        LayOutFloorFraming(floor, (flags & kRimJoistsBit) ? 1 : 0, (flags & kJoistsBit) ? 1 : 0, 0.0f, 0.0f);
    }
    const float cutouts = ExcludeFloorCutouts ? MeasureCutoutArea(floor) : 0.0f;
    const float area = std::trunc(MeasurePolygonArea(floor) - cutouts + 0.5f);
    if (!(area > 0.0f) || !std::isfinite(area))
        return;
    char t[128] = "";
    FormatEstimateLength(thickness, t, settings);
    char top[kMaterialNameSize] = "";
    bool described = false;
    NameMaterialSlot(floor, 1, top, &described);
    char name[kRowNameSize];
    if (floor->subType == kPatio) {
        std::snprintf(name, sizeof name, "%s%s%s)", t, TranslateText(" Thick Patio ("), top);
        AddRow(20803, name, area,
               "Patio square footage. Patio areas that have the same materials and thickness are combined into "
               "one estimate entry.");
        return;
    }
    std::snprintf(name, sizeof name, "%s%s%s%s)", t, TranslateText(" Thick Floor ("),
                  TranslateText(described ? "Top: " : "Top "), top);
    AddRow(20210, name, area, kFloorText);
    char bottom[kMaterialNameSize] = "";
    NameMaterialSlot(floor, 2, bottom, &described);
    std::snprintf(name, sizeof name, "%s%s%s%s)", t, TranslateText(" Thick Floor ("), TranslateText("Bottom: "),
                  bottom);
    AddRow(20210, name, area, kFloorText);
}

// The cutout's elevation band against the limits, all strict.
bool CutoutMeetsHeight(const DesignElement* cutout, float lower, float upper)
{
    const float e = cutout->offsetDefault;
    const float t = e + ElementThickness(cutout);
    return (t > lower && t < upper) || (e > lower && e < upper) || (e > lower && t < upper) ||
           (e < lower && t > upper);
}

} // namespace

void NameMaterialSlot(const DesignElement* e, int slot, char* name, bool* described)
{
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
    return a[0] <= b[3] && b[0] <= a[3] && a[2] <= b[5] && b[2] <= a[5];
}

float MeasureCutoutArea(const DesignElement* element)
{
    if (!CurrentEstimate || !CurrentEstimate->settings || !element)
        return 0.0f;
    const float lower = element->offsetDefault - 1.0f;
    const float upper = element->offsetDefault + element->height + 1.0f;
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
        if (element->kind == KindDeck && cutout->subType != static_cast<uint32_t>(KindDeck))
            continue;
        if (!CutoutMeetsHeight(cutout, lower, upper))
            continue;
        RecomputeElementBounds(cutout, 0);
        if (!BoxesOverlapInPlan(cutout->box, copy->box) || polygon.size() <= 2)
            continue;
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

void EstimateFloorElements(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings)
        return;
    if (element->kind == KindCutout) {
        if (element->subType == static_cast<uint32_t>(KindDeck) || element->subType == 0)
            LayOutFloorFraming(element, (FramingFlags(element) & kRimJoistsBit) ? 1 : 0, 0, 0.0f, 0.0f);
        return;
    }
    if (element->kind == KindFloor)
        EstimateFloorSurface(element, settings);
}
