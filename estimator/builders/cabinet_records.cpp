/*
 * Reads cabinets from two differently stored sources into one common record, and turns cabinet
 * data into schedule rows. Library cabinets come from a raw byte block at fixed offsets, kitchen
 * cabinets from an array of integer slots. CabinetText picks the English text for a type and
 * appliance, and AddCabinetRow translates such a text and adds the dimensions. A caller has to
 * check the reader's result and the text for null before adding a row.
 */
#include "estimator/builders/cabinet_records.h"

#include "base/language.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// Copying the bytes avoids reading through a misaligned or wrongly typed pointer. T must be
// trivially copyable, and the offset is not checked against the block's size.
template <typename T>
T At(const uint8_t* block, int offset)
{
    T value{};
    std::memcpy(&value, block + offset, sizeof value);
    return value;
}

// The slot holds the bits of a float, so an ordinary cast from integer would give a different
// number.
float KitchenFloat(const OutdoorKitchenBlock* block, int index)
{
    float value = 0.0f;
    std::memcpy(&value, &block->values[index], sizeof value);
    return value;
}

} // namespace

bool ReadLibraryCabinet(const DesignElement* element, CabinetRecord* cabinet)
{
    // A refusal leaves the caller's record as it was; on success every field assigned below is
    // overwritten.
    if (!element || !cabinet || !element->attachment || element->attachmentType != AttachmentBlock)
        return false;
    const auto* block = static_cast<const uint8_t*>(element->attachment);
    cabinet->type = At<int32_t>(block, kCabinetBlockTypeAt);
    cabinet->width = At<float>(block, kCabinetBlockWidthAt);
    cabinet->baseHeight = At<float>(block, kCabinetBlockBaseHeightAt);
    cabinet->depth = At<float>(block, kCabinetBlockDepthAt);
    cabinet->topHeight = At<float>(block, kCabinetBlockTopHeightAt);
    cabinet->topDepth = At<float>(block, kCabinetBlockTopDepthAt);
    cabinet->addedHeight = At<float>(block, kCabinetBlockAddedHeightAt);
    cabinet->appliance = At<int16_t>(block, kCabinetBlockApplianceAt);
    return true;
}

bool ReadKitchenCabinet(const DesignElement* element, CabinetRecord* cabinet)
{
    if (!element || !cabinet || !element->kitchenBlock)
        return false;
    const OutdoorKitchenBlock* block = element->kitchenBlock;
    // Type and appliance are true integers in their slots, unlike the dimensions, which go through
    // KitchenFloat. The appliance is narrowed to 16 bits to match the record.
    cabinet->type = block->values[kKitchenTypeValue];
    cabinet->appliance = static_cast<int16_t>(block->values[kKitchenApplianceValue]);
    cabinet->width = KitchenFloat(block, kKitchenWidthValue);
    cabinet->baseHeight = KitchenFloat(block, kKitchenBaseHeightValue);
    cabinet->depth = KitchenFloat(block, kKitchenDepthValue);
    cabinet->addedHeight = KitchenFloat(block, kKitchenAddedHeightValue);
    cabinet->topHeight = KitchenFloat(block, kKitchenTopHeightValue);
    cabinet->topDepth = KitchenFloat(block, kKitchenTopDepthValue);
    return true;
}

void AddCabinetRow(const char* text, float width, double height, float depth, const char* description,
                   const EstimateSettings* settings)
{
    // One NaN or infinite dimension drops the whole row before anything is formatted.
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(depth))
        return;
    char w[kRowNameSize] = "";
    char h[kRowNameSize] = "";
    char d[kRowNameSize] = "";
    FormatEstimateLength(width, w, settings);
    FormatEstimateLength(static_cast<float>(height), h, settings);
    FormatEstimateLength(depth, d, settings);
    // The dimensions are part of the name, so cabinets of one kind whose formatted sizes differ
    // get different row names.
    const std::string name = std::string(TranslateText(text)) + TranslateText(" - W:") + w + TranslateText(", H:") + h +
                             TranslateText(", D:") + d;
    RowValues values{};
    // The row borrows the string's buffer, so `name` has to stay alive and unchanged until the
    // merge call returns.
    values.name = name.c_str();
    values.description = TranslateText(description);
    values.quantity = 1.0f;
    values.itemCode = 7900;
    MergeEstimateRow(kCabinetSchedule, &values);
}

// Null means there is no text for this combination. `onWall` matters for two types only: 4004 has
// a text only off the wall, 4019 only on it. Unknown appliances fall back to the type's general
// text, so 4000 with 4011 gives "Base Cabinet w/Range" and 4000 with 0 gives "Base Cabinet".
const char* CabinetText(int32_t type, int16_t appliance, bool onWall)
{
    switch (type) {
    case 4000:
        switch (appliance) {
        case 4010: return "Base Cabinet w/Oven";
        case 4011: return "Base Cabinet w/Range";
        case 4017: return "Base Cabinet w/Dishwasher";
        case 4008: return "Base Cabinet w/Oven and Range";
        default: return "Base Cabinet";
        }
    case 4001: return appliance == 4009 ? "Top Cabinet w/Microwave" : "Top Cabinet";
    case 4002: return "Base Cabinet";
    case 4003: return "Corner Cabinet";
    case 4004:
        if (onWall)
            return nullptr;
        return appliance == 4012 ? "Island Cabinet w/Range" : "Island Cabinet";
    case 4005: return appliance == 4015 ? "Stacked Refrigerator Cabinet" : "Side by Side Refrigerator Cabinet";
    // The appliance code compared here has the same number as the type; the two are separate
    // values, and any other appliance gives the single oven text.
    case 4006: return appliance == 4006 ? "Double Oven Cabinet" : "Single Oven Cabinet";
    case 4007: return "Single Oven Cabinet";
    case 4019: return onWall ? "Bookshelf" : nullptr;
    default: return nullptr;
    }
}
