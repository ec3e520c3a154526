/*
 * Turns a measured framing length into a row of purchasable boards. Callers first gather the
 * length in the global FramingLengthTotal; each public function then picks a name, size, schedule
 * and item code, and AddBoardRow does the counting, naming and merging. Afterwards the total holds
 * the board count, not a length, so it must be reset before the next layout.
 */
#include "estimator/assembly/board_rows.h"

#include <cmath>
#include <cstdio>

#include "base/language.h"
#include "base/measure_format.h"
#include "base/object_kinds.h"
#include "estimator/assembly/element_framing.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/member_layout.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

namespace {

const char kJoistsText[] =
    "Total number of boards of specified length. It was calculated by using the total board length of the "
    "joists divided by the board length specified in the estimation options for joists under the options menu.";
const char kFlooringText[] =
    "Total number of boards of specified length. It was calculated by using the total board length to "
    "construct the deck flooring divided by the board length specified in the estimation options for deck "
    "flooring under the options menu.";

const char kRoofRaftersText[] =
    "Total number of boards of specified length. It was calculated by using the total board length to frame "
    "the roof divided by the board length specified in the estimation options for roof rafters under the "
    "options menu. Includes Ridge boards, Hip Rafters, Hip Jack Rafters, Common Rafters, and Fascia";

// What differs between the kinds of board row. The size is in inches, and both texts are given
// untranslated because AddBoardRow translates them.
struct BoardRow {
    const char* baseName;
    float size;
    int16_t schedule;
    uint32_t itemCode;
    const char* description;
};

void AddBoardRow(const DesignElement* element, BoardKind kind, const BoardRow& row, uint32_t flags)
{
    const EstimateSettings* settings = CurrentEstimate ? CurrentEstimate->settings : nullptr;
    // Nothing measured means no row; the negated test also turns away a total that is not a
    // number.
    if (!settings || !element || !(FramingLengthTotal > 0.0f))
        return;
    float purchase = BoardPurchasingLengths[kind];
    // No board is 0 long: the default length keeps the count finite.
    if (!(purchase > 0.0f) || !std::isfinite(purchase))
        purchase = kDefaultBoardLength;
    // Converted in place, so that the total and the purchasing length are in the same unit for the
    // division.
    FramingLengthTotal = ConvertDrawingUnitsToLength(FramingLengthTotal, settings);
    // Rounds up, but forgives an excess of less than about a twentieth of a board. With 12-long
    // boards, 100 gives 8.33 + 0.95, so 9 boards, while 96.5 gives 8.04 + 0.95, so 8.
    const double boards = std::trunc(static_cast<double>(FramingLengthTotal) / purchase + 0.95);
    // A count that is not finite or is absurdly large adds no row, and the total is cleared so
    // that nothing of it carries over.
    if (!std::isfinite(boards) || boards > 1.0e9) {
        FramingLengthTotal = 0.0f;
        return;
    }
    FramingLengthTotal = static_cast<float>(boards);

    char size[160] = "";
    char purchaseText[128] = "";
    // Dividing by 0.3937 turns inches into centimetres: a 2 by 10 board reads 5.08 by 25.4.
    if (SettingsShort(settings, kUnitSystemAt) == kUnitMetric) {
        char two[32], sizeText[48];
        FormatRowNumber(2.0 / 0.3937, 2, two, sizeof two);
        FormatRowNumber(row.size / 0.3937, 2, sizeText, sizeof sizeText);
        FormatEstimateLength(purchase, purchaseText, settings);
        std::snprintf(size, sizeof size, " %s X %scm%s%s", two, sizeText, TranslateText(" - Length:"),
                      purchaseText);
    } else {
        char sizeText[48];
        FormatRowNumber(row.size, 0, sizeText, sizeof sizeText);
        FormatRowNumber(purchase, 2, purchaseText, sizeof purchaseText);
        std::snprintf(size, sizeof size, " 2 X %s%s%s\"", sizeText, TranslateText(" - Length:"), purchaseText);
    }
    // Wood wins when both bits are set.
    const char* material = (flags & kWoodBit)    ? TranslateText(" (Wood)")
                           : (flags & kSteelBit) ? TranslateText(" (Steel)")
                                                 : TranslateText(" (Unknown Material)");
    char name[kRowNameSize];
    std::snprintf(name, sizeof name, "%s%s%s", TranslateText(row.baseName), size, material);
    // The name points into this function's own buffer, so it is valid only until the function
    // returns.
    RowValues values{};
    values.name = name;
    values.description = TranslateText(row.description);
    values.quantity = FramingLengthTotal;
    values.itemCode = row.itemCode;
    MergeEstimateRow(row.schedule, &values);
}

} // namespace

void AddJoistBoardRow(const DesignElement* element, bool rim)
{
    if (!element)
        return;
    // The deck row is the default and stands for any kind not matched below. Floors and cutouts
    // take their size from the element's thickness, the others from the joist depth in the framing
    // data.
    BoardRow row{rim ? "Deck Rim Joists" : "Deck Joists", FramingFloat(element, kJoistDepthWord),
                 kDeckFramingSchedule, 7600, kJoistsText};
    // The deck cutout has to be tested before the plain cutout, which would otherwise catch it.
    // Both cutout rows ignore rim.
    if (element->kind == KindFloor)
        row = {rim ? "Floor Rim Joists" : "Floor Joists", ElementThickness(element), kFramingSchedule, 7059,
               kJoistsText};
    else if (element->kind == KindFloorFraming)
        row = {rim ? "Floor Rim Joists" : "Floor Joists", FramingFloat(element, kJoistDepthWord),
               kFramingSchedule, 7801, kJoistsText};
    else if (element->kind == KindCutout && element->subType == static_cast<uint32_t>(KindDeck))
        row = {"Deck Cutout Header Joists", ElementThickness(element), kDeckFramingSchedule, 7600, kJoistsText};
    else if (element->kind == KindCutout)
        row = {"Floor Cutout Header Joists", ElementThickness(element), kFramingSchedule, 7060, kJoistsText};
    AddBoardRow(element, BoardJoists, row, FramingFlags(element));
}

// Takes the material from the element's own framing flags, so the element is checked before they
// are read.
void AddAutoFloorJoistBoardRow(const DesignElement* element, bool rim, float joistDepth)
{
    if (element)
        AddAutoFloorJoistBoardRow(element, rim, joistDepth, FramingFlags(element));
}

// For callers whose material comes from elsewhere, such as a room's flags word. A null element is
// turned away in AddBoardRow.
void AddAutoFloorJoistBoardRow(const DesignElement* element, bool rim, float joistDepth, uint32_t flags)
{
    AddBoardRow(element, BoardJoists,
                {rim ? "Auto-Floor Rim Joists" : "Auto-Floor Joists", joistDepth, kFramingSchedule, 7051,
                 kJoistsText},
                flags);
}

void AddDeckFlooringBoardRow(const DesignElement* deck)
{
    if (!deck)
        return;
    // The board width takes the place of the joist depth as the size, and the count uses the
    // purchasing length for deck flooring.
    AddBoardRow(deck, BoardDeckFlooring,
                {"Deck Flooring", FramingFloat(deck, kBoardWidthWord), kDeckFramingSchedule, 7600, kFlooringText},
                FramingFlags(deck));
}

// The caller supplies depth and item code; the material still comes from the roof's framing flags.
void AddRoofRafterBoardRow(const DesignElement* roof, float rafterDepth, uint32_t itemCode)
{
    if (roof)
        AddBoardRow(roof, BoardRoofRafters, {"Roof Rafters", rafterDepth, kRafterSchedule, itemCode, kRoofRaftersText},
                    FramingFlags(roof));
}
