#include "estimator/app/design_element.h"
#include "estimator/assembly/schedules.h"
#include "estimator/builders/library_rows.h"
#include "framework/language.h"

#include <cmath>

namespace {

constexpr int16_t kPoolSchedule = 20809;
constexpr uint32_t kPoolWithVolume = 171;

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
    values.description = description && description[0] ? TranslateText(description) : "";
    values.quantity = quantity;
    values.itemCode = itemCode;
    values.sourceKind = sourceKind;
    MergeEstimateRow(schedule, &values, SourceKindKey::Match);
}

void EstimatePool(const DesignElement* pool, const EstimateSettings*)
{
    if (!pool)
        return;
    if (pool->material != kPoolWithVolume) {
        AddKeyedRow(kPoolSchedule, pool->nameText, "", 1.0f, 9002, 170);
        return;
    }
}
