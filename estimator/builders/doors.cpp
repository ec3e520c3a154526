/*
 * Names a door by its style, picks its item number and passes both to AddOpeningRows with the door
 * texts. Styles come from a table, except the custom door, which takes its text from the element.
 * An element without an opening adds nothing.
 */
#include "base/language.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/opening_rows.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/schedules.h"

namespace {
constexpr int16_t kCustomDoor = 512;

struct DoorStyle {
    int16_t style;
    const char* text;
    uint32_t item;
};

// Each text starts with a space because it is appended to a longer row name. The order is free, as
// the table is searched by style code.
const DoorStyle kDoorStyles[] = {
    {500, " Cased Opening", 331},   {504, " Arch Opening", 332},
    {505, " Elliptical Arch Opening", 333}, {501, " 6-Panel", 334},
    {506, " 6-Panel Arch", 335},    {507, " 6-Panel Elliptical Arch", 336},
    {508, " French", 337},          {509, " 9-Light", 338},
    {510, " Pocket", 339},          {511, " Bi-Fold", 340},
    {502, " Sliding Glass", 341},   {503, " Garage Overhead", 342},
};

const OpeningTexts kDoorTexts = {
    "When estimating door headers all arched doorways are treated as if they are a rectangle.",
    " Custom Door Trim",
    " Door Trim",
    "When estimating door trim all arched doorways are treated as if they are a rectangle. Length "
    "of trim is the height multiplied by 2, plus the width.",
    334,
    true,
};

} // namespace

void EstimateDoors(DesignElement* element, EstimateSettings* settings)
{
    const OpeningBlock* opening = PartOpening(element);
    if (!opening)
        return;
    const int16_t style = OpeningStyle(opening);
    // Starts empty because the helpers append. A style not in the table keeps the empty text and
    // item 0, and still reaches AddOpeningRows.
    char styleText[kRowNameSize] = "";
    uint32_t item = 0;
    if (style == kCustomDoor) {
        AppendCustomStyle(styleText, sizeof styleText, element, "Custom Door");
        item = 9020;
    } else {
        for (const DoorStyle& s : kDoorStyles) {
            if (style == s.style) {
                AppendText(styleText, sizeof styleText, TranslateText(s.text));
                item = s.item;
                break;
            }
        }
    }
    AddOpeningRows(kDoorSchedule, element, opening, styleText, item, kDoorTexts, settings);
}
