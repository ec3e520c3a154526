/*
 * Keeps a global doubly linked list of framing items and turns it into schedule rows.
 * AddFramingToolItem appends, EstimateFramingToolItems walks the list without changing it, and
 * FreeFramingToolItems releases it. Since estimating does not empty the list, a second run submits
 * the same items again.
 */
#include "estimator/builders/framing_tool_items.h"

#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/records/schedules.h"

#include <cstdlib>
#include <cstring>

FramingToolItem* FramingToolItems = nullptr;

namespace {

const char* const kShortText = "This Item was generated in the Joistry Gizmoplex.";
const char* const kLongText =
    "This Item was generated in the Joistry Gizmoplex. Total number of boards of specified length. It was "
    "calculated by using the total board length of the floor joists divided by the board length specified in "
    "the estimation options for joists under the options menu.";

} // namespace

FramingToolItem* AddFramingToolItem(int32_t itemType, int32_t ownerKind, int32_t boardCount, const char* name)
{
    // The zeroed block leaves next null, which marks the new tail, and name null until a copy
    // succeeds.
    auto* item = static_cast<FramingToolItem*>(std::calloc(1, sizeof(FramingToolItem)));
    if (!item)
        return nullptr;
    item->itemType = itemType;
    item->ownerKind = ownerKind;
    item->boardCount = boardCount;
    if (name) {
        item->name = static_cast<char*>(std::malloc(std::strlen(name) + 1));
        // If the name cannot be allocated the item is still added, and its row later gets an empty
        // name.
        if (item->name)
            std::strcpy(item->name, name);
    }
    // link points at the pointer to be filled, first the list head and then each next field, so an
    // empty list needs no special case.
    FramingToolItem** link = &FramingToolItems;
    FramingToolItem* last = nullptr;
    while (*link) {
        last = *link;
        link = &(*link)->next;
    }
    item->previous = last;
    *link = item;
    return item;
}

void FreeFramingToolItems()
{
    while (FramingToolItems) {
        // next is read before its node is freed. The head ends up null, so the list can be filled
        // again.
        FramingToolItem* next = FramingToolItems->next;
        std::free(FramingToolItems->name);
        std::free(FramingToolItems);
        FramingToolItems = next;
    }
}

void EstimateFramingToolItems()
{
    for (const FramingToolItem* item = FramingToolItems; item; item = item->next) {
        RowValues values{};
        values.name = item->name ? item->name : "";
        int16_t schedule = kFramingSchedule;
        switch (item->itemType) {
        case 900:
            // The owner decides the schedule for board counts alone; items 901 and 902 stay in the
            // framing schedule.
            schedule = item->ownerKind == KindDeck ? kDeckFramingSchedule : kFramingSchedule;
            values.quantity = static_cast<float>(item->boardCount);
            values.itemCode = 7801;
            values.description = TranslateText(kLongText);
            break;
        case 901:
        case 902:
            values.quantity = 1.0f;
            values.itemCode = item->itemType == 901 ? 7800 : 7802;
            values.description = TranslateText(kShortText);
            break;
        default:
            // Continues the for loop, so an unknown type skips the merge below.
            continue;
        }
        MergeEstimateRow(schedule, &values);
    }
}
