/*
 * Turns finish flags into heights in inches, measures custom profiles, and merges rows whose name
 * starts with a height. Heights come from fixed tables with separate inch and centimetre sizes,
 * not converted equivalents.
 */
#include "estimator/builders/wall_finishes.h"

#include "base/language.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/builders/material_text.h"
#include "estimator/builders/wall_sections.h"
#include "estimator/records/design_element.h"
#include "estimator/records/schedules.h"

float TrimHeight(int32_t flags, const EstimateSettings* settings)
{
    struct Size {
        int32_t bit;
        float inches;
        float centimetres;
    };
    static const Size sizes[] = {{0x8, 3, 8}, {0x10, 4, 10}, {0x20, 6, 15}, {0x40, 8, 20}};
    // The smallest size wins when several bits are set, and no size bit at all means 6 inches or
    // 15 cm.
    for (const Size& s : sizes) {
        if (flags & s.bit)
            return DesignHeight(s.inches, s.centimetres, settings);
    }
    return DesignHeight(6, 15, settings);
}

float LowerWallHeight(int32_t flags, int32_t first, const EstimateSettings* settings)
{
    static const float inches[] = {36, 42, 48, 60};
    static const float centimetres[] = {90, 105, 120, 150};
    for (int i = 0; i < 4; ++i) {
        // With first at 0x1000, flag 0x4000 matches at i = 2: 48 inches, or 120 cm returned as
        // about 47.24 inches.
        if (flags & (first << i))
            return DesignHeight(inches[i], centimetres[i], settings);
    }
    return DesignHeight(42, 105, settings);
}

bool ProfileExtents(const DesignElement* profile, float* alongX, float* alongY)
{
    if (!profile)
        return false;
    // Starts inside out, minimums high and maximums low, the usual seed for a box grown to fit.
    float box[6] = {32000, 32000, 32000, -32000, -32000, -32000};
    GetElementBox(profile, 0, box, 0);
    *alongX = box[3] - box[0];
    *alongY = box[5] - box[2];
    return true;
}

void MergeSizedFinishRow(int16_t schedule, float heightInches, const char* text, const MaterialSlot& material,
                         float quantity, uint32_t itemCode, const char* description,
                         const EstimateSettings* settings)
{
    char name[kRowNameSize] = "";
    FormatEstimateLength(heightInches, name, settings);
    AppendText(name, sizeof name, TranslateText(text));
    char materialName[kMaterialNameSize] = "";
    NameMaterialOrPaint(material, materialName);
    AppendText(name, sizeof name, materialName);
    // Closes a bracket that the caller's text must have opened.
    AppendText(name, sizeof name, ")");
    MergeAmount(schedule, name, quantity, itemCode, description);
}
