// A roof's framing as rows: rafter boards merged across roofs, or one row of
// common trusses a roof.
#include <cmath>
#include <cstdio>

#include "base/language.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/board_rows.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/assembly/roof_framing.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"

namespace {
// In the design's length unit, like the lengths it divides.
constexpr float kLeastTrussSpacing = 6.0f;

struct RoofStyleText {
    const char* label;
    uint32_t itemCode;
};

// Styles 1 to 6 pick the table entry one below their number, so the order of the entries matters.
// Any other style gets an empty label and code 7306.
RoofStyleText StyleText(int32_t style)
{
    static const RoofStyleText table[] = {
        {"Hip ", 7301}, {"Gable ", 7300}, {"Hip/Gable ", 7302},
        {"Gable Connector ", 7303}, {"Hip Connector ", 7304}, {"Cross Connector ", 7305},
    };
    return style >= 1 && style <= 6 ? table[style - 1] : RoofStyleText{"", 7306};
}

// Whole part of a value that may be anything, within what a long holds on
// every platform.
long WholeLong(float value)
{
    if (!std::isfinite(value))
        return 0;
    const double whole = std::trunc(static_cast<double>(value));
    return static_cast<long>(whole < -2147483647.0 ? -2147483647.0 : whole > 2147483647.0 ? 2147483647.0 : whole);
}

// Works out the truss count from the plan corners rather than from the laid length. W runs from
// the first corner to the fourth and is the span; L runs from the first to the second, the
// direction in which the trusses are spaced.
void AddTrussRow(const DesignElement* roof, const EstimateSettings* settings, uint32_t itemCode)
{
    const ElementPoint* p[4] = {roof->firstPoint};
    for (int i = 1; i < 4; ++i)
        p[i] = p[i - 1] ? p[i - 1]->next : nullptr;
    // Fewer than four points leave the last pointer null, and no row is added.
    if (!p[3])
        return;
    const float W = ConvertDrawingUnitsToLength(
        ComputeDistance2D(p[0]->position.x, p[0]->position.z, p[3]->position.x, p[3]->position.z), settings);
    const float L = ConvertDrawingUnitsToLength(
        ComputeDistance2D(p[0]->position.x, p[0]->position.z, p[1]->position.x, p[1]->position.z), settings);
    float t = RoofFramingFloat(roof, kTrussSpacingWord);
    // A spacing of 0 would make the count unbounded; the layout's least spacing stands in.
    if (!(t > 0.0f))
        t = kLeastTrussSpacing;
    const int32_t style = RoofStyleOf(roof);
    double count = 1.0;
    switch (style) {
    // Hip ends at both sides take W / 2 each from the length. The 1.5 is one truss more than there
    // are spaces plus a half for rounding: L 480, W 240 and t 24 give 11.5, so 11.
    case 1: count = std::trunc((L - W) / t + 1.5f); break;
    case 3:
    // One hip end takes W / 2, so the same roof gives 16.5 and counts 16.
    case 5: count = std::trunc((L - W / 2.0f) / t + 1.5f); break;
    case 2:
    case 4:
    // Nothing is taken off the length: 480 / 24 + 1.5 counts 21.
    case 6: count = std::trunc(L / t + 1.5f); break;
    default: break;
    }
    if (!std::isfinite(count))
        return;
    // Two is the least, also for an unknown style's 1 and for a hip roof wider than long, whose
    // count can fall below 0.
    if (count < 2.0)
        count = 2.0;

    const uint32_t flags = FramingFlags(roof);
    char span[128] = "";
    FormatEstimateLength(W, span, settings);
    char pitch[64] = "";
    // Closes the bracket that "Common Trusses-(" opens in the name. The text shows the whole part
    // of the pitch, 6.5 as 6, while the row's pitch field keeps the full value.
    std::snprintf(pitch, sizeof pitch, TranslateFormat("%ld:12 Pitch) "), WholeLong(RoofPitch(roof)));
    char material[160] = "";
    // Wood wins when both bits are set.
    if (flags & (kWoodBit | kSteelBit))
        std::snprintf(material, sizeof material, " (%s)", TranslateText(flags & kWoodBit ? "Wood" : "Steel"));
    else
        std::snprintf(material, sizeof material, "%s", TranslateText(" (Unknown Material)"));
    const char* label = StyleText(style).label;
    char name[kRowNameSize];
    std::snprintf(name, sizeof name, "%s%s%s%s%s%s%s", *label ? TranslateText(label) : "",
                  TranslateText("Roof Section "), TranslateText("Common Trusses-("), span, TranslateText(" Span, "),
                  pitch, material);
    RowValues values{};
    values.name = name;
    values.description = TranslateText("Estimate does not include Hip or Hip Girder Trusses.");
    values.quantity = static_cast<float>(count);
    values.itemCode = itemCode;
    values.styleCode = style;
    values.pitch = RoofPitch(roof);
    AddEstimateRow(kTrussSchedule, &values);
}

} // namespace

void EstimateRoofFramingBoards(DesignElement* roof)
{
    const EstimateSettings* settings = CurrentEstimate ? CurrentEstimate->settings : nullptr;
    if (!settings || !roof)
        return;
    // Members are added to whatever the total holds, so it must be 0 before the layout or an
    // earlier roof's length would count again.
    FramingLengthTotal = 0.0f;
    LayOutRoofFraming(roof);
    // A roof that laid nothing gets no row, not even a truss row, although the truss count does
    // not come from this total.
    if (!(FramingLengthTotal > 0.0f))
        return;
    const uint32_t itemCode = StyleText(RoofStyleOf(roof)).itemCode;
    if (FramingFlags(roof) & kRaftersBit) {
        // A depth of 0 is shown as the default 10 without writing it into the design.
        const float depth = RoofFramingFloat(roof, kRafterDepthWord);
        AddRoofRafterBoardRow(roof, depth == 0.0f ? 10.0f : depth, itemCode);
    } else {
        AddTrussRow(roof, settings, itemCode);
    }
}
