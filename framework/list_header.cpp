/*
 * Picks the header bitmap's resource id for a list and moves the ramp hue in steps of 10.
 */
#include "base/command_ids.h"
#include "framework/list_header.h"

int32_t ListHeaderBitmapId(int32_t listId, int32_t rampHue)
{
    switch (listId) {
    case IDM_LIST_COLOR_CATEGORIES:
        return 6015;
    case IDM_LIST_MATERIAL_LIBRARY:
    case IDM_LIST_CUSTOM_MATERIALS:
        return 6014;
    case IDM_LIST_COLOR_RAMP: {
        // Ten hues share a picture: hue 137 gives step 13 and id 16013, and 240 gives step 24, the
        // last.
        int32_t step = rampHue / 10;
        if (step < 0)
            step = 0;
        if (step > 24)
            step = 24;
        return 16000 + step;
    }
    default:
        return 0;
    }
}

int32_t StepHue(int32_t hue, bool up)
{
    if (up)
        return hue + 10 > 240 ? 240 : hue + 10;
    return hue - 10 < 0 ? 0 : hue - 10;
}
