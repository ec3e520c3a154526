/*
 * Chooses a window's style text and item number from its style code, then passes both to
 * AddOpeningRows with the window wording. Plain and custom windows are handled by their own
 * branches, and the shaped ones by a table of code ranges. An element without an opening adds no
 * rows.
 */
#include "base/language.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/opening_rows.h"
#include "estimator/records/design_element.h"
#include "estimator/records/element_blocks.h"
#include "estimator/records/schedules.h"

namespace {
constexpr int16_t kCustomWindow = 626;

struct WindowStyle {
    int16_t first;
    int16_t last;
    const char* text;
    uint32_t item;
};

// Both ends of a range are included, so two codes can share one text and item: 611 and 612 both
// give " Chip Corner" and 311. The ranges cover 601 to 625 without overlap, so their order does
// not affect the result; a new range must not overlap these, since the first match wins.
const WindowStyle kWindowStyles[] = {
    {601, 601, " Half Round", 302},          {609, 610, " Quarter Round", 303},
    {604, 604, " Arch", 304},                {605, 606, " Quarter Arch", 305},
    {602, 602, " Chord", 306},               {624, 625, " Quarter Chord", 307},
    {603, 603, " Elliptical", 308},          {607, 608, " Quarter Elliptical", 309},
    {613, 613, " Double Chip Corner", 310},  {611, 612, " Chip Corner", 311},
    {614, 615, " Trapezoid", 312},           {618, 618, " Triangle", 313},
    {616, 617, " Triangle Corner", 314},     {619, 619, " Pentagon", 315},
    {620, 621, " Parallelogram", 316},       {622, 622, " Octagon", 317},
    {623, 623, " Circle", 318},
};

const OpeningTexts kWindowTexts = {
    "When estimating window headers all windows are treated as if they are a 'Double Hung', or "
    "'Casement/Picture' window.",
    " Custom Window Trim",
    " Window Trim",
    "When estimating the amount of window trim all windows are squared off as if they are a "
    "'Double Hung', or 'Casement/Picture' window. Length of trim is width multiplied by height "
    "multiplied by 2.",
    0,
    false,
};

} // namespace

void EstimateWindows(DesignElement* element, EstimateSettings* settings)
{
    const OpeningBlock* opening = PartOpening(element);
    if (!opening)
        return;
    const int16_t style = OpeningStyle(opening);
    char styleText[kRowNameSize] = "";
    uint32_t item = 0;
    if (style == 600) {
        // Code 600 covers two kinds of window, told apart by the first two words: 0 and 1 mean
        // double hung, and any other pair is casement or picture.
        const bool doubleHung = opening->words[0] == 0 && opening->words[1] == 1;
        AppendText(styleText, sizeof styleText, TranslateText(doubleHung ? " Double Hung" : " Casement/Picture"));
        item = doubleHung ? 300 : 301;
    } else if (style == kCustomWindow) {
        AppendCustomStyle(styleText, sizeof styleText, element, "Custom Window");
        item = 9010;
    } else {
        for (const WindowStyle& s : kWindowStyles) {
            if (style >= s.first && style <= s.last) {
                AppendText(styleText, sizeof styleText, TranslateText(s.text));
                item = s.item;
                break;
            }
        }
    }
    // A code that matched nothing still gets here, with an empty style text and item 0, so the
    // opening is passed on rather than dropped.
    AddOpeningRows(kWindowSchedule, element, opening, styleText, item, kWindowTexts, settings);
}
