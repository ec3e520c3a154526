/*
 * Writes the pool schedule: the pool itself, then its named library objects and its coping. A pool
 * whose material marks it as having a volume is searched for its shell and depth children, and the
 * computed gallons become part of the row name while the quantity stays 1. Any other pool is just
 * counted by name. Rows go through AddKeyedRow, which merges on the source kind as well as the
 * name, so equal names from different sources stay apart.
 */
#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/assembly/polygon_area.h"
#include "estimator/builders/pools.h"
#include "estimator/builders/pool_volume.h"
#include "estimator/records/design_element.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <string>

namespace {
// The material number that selects the volume path in EstimatePool.
constexpr uint32_t kPoolWithVolume = 171;

std::string WholeNumber(double value)
{
    char text[64] = "";
    FormatRowNumber(value, 0, text, sizeof text);
    return text;
}

// The plan area to the nearest whole unit; 0 for a measure that is not a number.
float RoundedArea(const DesignElement* element)
{
    // Adding a half and truncating rounds to nearest: 12.4 gives 12 and 12.5 gives 13.
    const float area = std::trunc(MeasurePolygonArea(element) + 0.5f);
    return std::isfinite(area) ? area : 0.0f;
}

void EstimatePoolCoping(const DesignElement* coping, const EstimateSettings* settings, bool metric)
{
    // Coping that rounds to 0 area, or whose thickness can't be printed as a number, gets no row.
    const float area = RoundedArea(coping);
    if (!(area > 0.0f) || !std::isfinite(coping->height))
        return;
    char thickness[kRowNameSize] = "";
    FormatEstimateLength(coping->height, thickness, settings);
    char material[kMaterialNameSize] = "";
    NameMaterialOrPaint(ElementMaterialSlot(coping, 1), material);
    // Thickness, material and unit are all in the name, so coping merges only where all three
    // agree, and square feet are never added to square metres.
    const std::string name = std::string(thickness) + TranslateText(" Thick Pool Coping (") + material + ")" +
                             TranslateText(metric ? "  Estimated in sq.m." : "  Estimated in sq.ft.");
    AddKeyedRow(kPoolSchedule, name.c_str(), "Pool coping square footage.", area, 9001, 170);
}

// The extra condition handed to the merge; without it, rows with equal names would join whatever
// their source.
struct SourceKindKey {
    static bool Match(const EstimateRow* row, const RowValues* values) { return row->sourceKind == values->sourceKind; }
};

} // namespace

void AddKeyedRow(int16_t schedule, const char* name, const char* description, float quantity, uint32_t itemCode,
                 int32_t sourceKind)
{
    if (!name || !std::isfinite(quantity))
        return;
    RowValues values{};
    values.name = name;
    // An empty or null description becomes "" without a lookup in the translations.
    values.description = description && description[0] ? TranslateText(description) : "";
    values.quantity = quantity;
    values.itemCode = itemCode;
    values.sourceKind = sourceKind;
    MergeEstimateRow(schedule, &values, SourceKindKey::Match);
}

void EstimatePool(const DesignElement* pool, const EstimateSettings* settings)
{
    if (!pool || !settings)
        return;
    // This path ends here, so such a pool lists neither accessories nor coping.
    if (pool->material != kPoolWithVolume) {
        AddKeyedRow(kPoolSchedule, pool->nameText, "", 1.0f, 9002, 170);
        return;
    }
    const DesignElement* shell = nullptr;
    const DesignElement* depth = nullptr;
    // If several children qualify, the last shell and the last depth element in the list are used.
    for (const DesignElement* c = pool->firstChild; c; c = c->next) {
        if (c->kind == KindPoolPart && c->subType == kSubKindPoolShell)
            shell = c;
        else if (c->kind == KindHost10 && c->subType == kSubKindPoolDepth)
            depth = c;
    }
    // A pool without a shell counts as volume 0 and leaves at the check below.
    const float volume = shell ? ComputePoolVolume(pool, shell, depth) : 0.0f;
    // A volume that is not a positive number prints nothing for the pool.
    if (!(volume > 0.0f) || !std::isfinite(volume))
        return;
    const int16_t units = SettingsShort(settings, kUnitSystemAt);
    const bool metric = units == kUnitMetric;
    const float area = RoundedArea(shell);
    std::string areaText;
    if (area > 0.0f)
        areaText = std::string(TranslateText("Surface Area: ")) + WholeNumber(area) +
                   TranslateText(metric ? " sq.m." : " sq.ft.") + ")";
    // The volume is always in gallons at this point. Only the imperial setting prints it so;
    // others print litres, so 5984 gallons becomes "22655 Liter". Pools merge only when the
    // printed volume and area are the same.
    const std::string name = (units == kUnitImperial ? WholeNumber(volume) + TranslateText(" Gallon")
                                                 : WholeNumber(volume * 3.786) + TranslateText(" Liter")) +
                             TranslateText(" Swimming Pool - (") + areaText;
    AddKeyedRow(kPoolSchedule, name.c_str(), "", 1.0f, 9001, 171);
    // Children are listed only now, after the volume check, so a pool without a printable volume
    // adds none of them.
    for (const DesignElement* c = pool->firstChild; c; c = c->next) {
        // The source kind 9002 keeps an accessory apart from a pool row of the same name, which
        // carries 170.
        if (c->kind == KindLibraryObject && c->nameText)
            AddKeyedRow(kPoolSchedule, c->nameText, "", 1.0f, 9002, 9002);
        else if (c->kind == KindFloor && c->subType == kSubKindPool)
            EstimatePoolCoping(c, settings, metric);
    }
}
