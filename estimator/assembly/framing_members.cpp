/*
 * Turns the boards of a wall layout into framing schedule rows. LayOutStudRun places studs along a
 * plan line and passes each to AddVerticalMember; that method and AddPlateMember either add the
 * member's length to the shared WallFramingTally or write a row for a single stud.
 * AddFramingBoardRow later converts the tally into whole boards, so it has to run after the
 * tallied members of a segment. It leaves the board count in the tally, which must be cleared
 * before new lengths are added.
 */
#include "estimator/assembly/framing_members.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/language.h"
#include "base/length_units.h"
#include "base/measure_format.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/row_format.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

float WallFramingTally = 0.0f;

namespace {

constexpr uint32_t kFramingItem = 7050;
constexpr float kFallbackBoardInches = 96.0f;
constexpr float kFallbackSpacing = 16.0f;
constexpr float kSmallestSpacing = 6.0f;

const char kStudDescription[] =
    "Wall Studs are main studs from top of base plate to bottom of top plate. Stud scrap includes "
    "top/base wall plate, window support studs, trimmers, etc.  Estimation for scrap studs is "
    "calculated by using the total board length to frame the scrap components of the wall divided "
    "by the board length specified in the estimation options for scrap under the options menu.";

// "<word> 2 X <thickness> - Length:<length>" and the material.
void StudRowName(char* name, size_t size, const char* word, const DesignElement* wall,
                 const ElementPoint* wallPoint, float lengthInches, const EstimateSettings* settings)
{
    char number[64];
    CopyRowText(name, size, TranslateText(word));
    // Metric names give both measures in centimetres with two decimals, so the 2 inch plate reads
    // 5.08.
    if (SettingsShort(settings, kUnitSystemAt) == kUnitMetric) {
        AppendText(name, size, " ");
        FormatRowNumber(ConvertInchesToCentimetres(kPlateInches), 2, number, sizeof number);
        AppendText(name, size, number);
        AppendText(name, size, " X ");
        FormatRowNumber(ConvertInchesToCentimetres(WallThickness(wall)), 2, number, sizeof number);
        AppendText(name, size, number);
        AppendText(name, size, "cm");
        AppendText(name, size, TranslateText(" - Length:"));
        char length[128] = "";
        FormatEstimateLength(lengthInches, length, settings);
        AppendText(name, size, length);
    } else {
        // The thickness is rounded to whole inches and the length to two decimals: 5.5 and 92.625
        // give " 2 X 6 - Length:92.63" and an inch mark.
        AppendText(name, size, " 2 X ");
        FormatRowNumber(WallThickness(wall), 0, number, sizeof number);
        AppendText(name, size, number);
        AppendText(name, size, TranslateText(" - Length:"));
        FormatRowNumber(lengthInches, 2, number, sizeof number);
        AppendText(name, size, number);
        AppendText(name, size, "\"");
    }
    AppendText(name, size, TranslateText((SegmentFlags(wallPoint) & kWoodStuds) ? " (Wood)" : " (Steel)"));
}

float MemberLength(const MemberEnd* a, const MemberEnd* b)
{
    return ComputeDistance3D(a->x, a->height, a->y, b->x, b->height, b->y);
}

} // namespace

float StudSpacingInches(const DesignElement* wall, const EstimateSettings* settings)
{
    float spacing = WallStudSpacing(wall);
    // The negated test also catches NaN, which a plain "less than" would let through. A wall
    // spacing of 4 with a default of 24 gives 24; with a default of 3 it gives 16.
    if (!(spacing >= kSmallestSpacing))
        spacing = SettingsFloat(settings, kDefaultFramingSpacingAt);
    // A default below 6 would lay studs without end.
    if (!(spacing >= kSmallestSpacing) || !std::isfinite(spacing))
        spacing = kFallbackSpacing;
    return spacing;
}

void AddWallStudRow(const DesignElement* wall, const ElementPoint* wallPoint, float length)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings || !wall || !wallPoint)
        return;
    char name[kRowNameSize];
    StudRowName(name, sizeof name, "Wall Studs", wall, wallPoint,
                ConvertDrawingUnitsToLength(length, settings), settings);
    // The amount is one stud; its length and thickness are carried only by the name.
    MergeAmount(kFramingSchedule, name, 1.0f, kFramingItem, kStudDescription);
}

void AddFramingBoardRow(const DesignElement* wall, const ElementPoint* wallPoint, uint8_t gable)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    // An empty, negative or NaN tally adds no row and is left as it was.
    if (!settings || !wall || !wallPoint || !(WallFramingTally > 0.0f))
        return;
    float board = BoardPurchasingLengths[gable ? BoardGableStuds : BoardScrap];
    // The setup dialog accepts 0, which would divide by zero.
    if (!(board > 0.0f))
        board = kFallbackBoardInches;
    // Rounds up to whole boards but forgives a remainder of up to about a hundredth: 250 inches on
    // 96 inch boards is 2.60, plus 0.99 is 3.59, so 3 boards, while exactly 192 inches stays at 2.
    const float boards =
        std::trunc(ConvertDrawingUnitsToLength(WallFramingTally, settings) / board + 0.99f);
    // The unit changes here from drawing units to boards, so a second call without a reset would
    // treat the count as a length.
    WallFramingTally = boards;
    char name[kRowNameSize];
    StudRowName(name, sizeof name, gable ? "Gable Wall Studs" : "Wall Stud Scrap", wall, wallPoint,
                board, settings);
    MergeAmount(kFramingSchedule, name, boards, kFramingItem, kStudDescription);
}

void AddPlateMember(const MemberEnd* first, const MemberEnd* second, const DesignElement* element,
                    const ElementPoint* wallPoint, uint8_t tally)
{
    if (!CurrentEstimateSettings() || !first || !second || !element || !wallPoint)
        return;
    const float length = MemberLength(first, second);
    // Untallied plates become stud rows only on walls and only above 1 drawing unit; tallied ones
    // count for any element and at any length.
    if (tally)
        WallFramingTally += length;
    else if (element->kind == KindWall && length > 1.0f)
        AddWallStudRow(element, wallPoint, length);
}

void AddVerticalMember(float, const MemberEnd* first, const MemberEnd* second,
                       const DesignElement* element, const ElementPoint* wallPoint, uint8_t tally)
{
    if (!CurrentEstimateSettings() || !first || !second || !element)
        return;
    const float length = MemberLength(first, second);
    // Unlike the plate version this does not check the element's kind, and a null wallPoint
    // matters only for an untallied member, where AddWallStudRow drops it.
    if (tally)
        WallFramingTally += length;
    else if (length > 1.0f)
        AddWallStudRow(element, wallPoint, length);
}

void ForEachRunStud(const ElementPoint* start, const ElementPoint* end, const DesignElement* wall,
                    const EstimateSettings* settings, uint8_t firstStud, uint8_t lastStud,
                    RunStudVisitor visit, void* context)
{
    float length = 0.0f;
    const float angle = ComputeDirectionAngle(PlanX(start), PlanY(start), PlanX(end), PlanY(end), &length);
    const float plate = ConvertLengthToDrawingUnits(kPlateInches, settings);
    const float spacing = ConvertLengthToDrawingUnits(StudSpacingInches(wall, settings), settings);
    // Rounds to the nearest number of spacings. In inches, a run of 100 at spacing 16 gives 6.25,
    // so n is 6: regular studs stand at 16 to 80 and the last one at 98.
    const float whole = std::trunc(length / spacing + 0.5f);
    // Zero, NaN and infinite counts become 0 before the cast, which would be undefined for values
    // that do not fit.
    const int64_t n = whole > 0.0f && std::isfinite(whole) ? static_cast<int64_t>(whole) : 0;
    // Takes a distance along the run and turns it into a plan point measured from the start.
    auto stud = [&](float u) {
        float dx = 0.0f;
        float dy = 0.0f;
        ComputePolarOffset(angle, u, &dx, &dy);
        visit(angle, PlanX(start) + dx, PlanY(start) + dy, context);
    };
    if (firstStud)
        stud(0.0f);
    // Each position is multiplied out from the index, so rounding errors do not add up along a
    // long run.
    for (int64_t i = 1; i < n; ++i)
        stud(static_cast<float>(i) * spacing);
    // Set back by one plate thickness so that the stud stands within the run and not at its end
    // point.
    if (lastStud)
        stud(length - plate);
}

void LayOutStudRun(const ElementPoint* start, const ElementPoint* end, float lower, float upper,
                   const DesignElement* wall, const ElementPoint* wallPoint,
                   const EstimateSettings* settings, uint8_t firstStud, uint8_t lastStud)
{
    if (!start || !end || !wall || !settings || !CurrentEstimateSettings())
        return;
    // The visitor is a plain function pointer and cannot capture, so these values travel through
    // the context pointer; they live on this stack frame and are valid only during the call.
    struct Run {
        float lower;
        float upper;
        const DesignElement* wall;
        const ElementPoint* wallPoint;
    } run{lower, upper, wall, wallPoint};
    ForEachRunStud(start, end, wall, settings, firstStud, lastStud,
                   [](float angle, float x, float y, void* context) {
                       const Run* r = static_cast<const Run*>(context);
                       const MemberEnd a{x, r->lower, y};
                       const MemberEnd b{x, r->upper, y};
                       // With the tally flag at 0 each stud gets its own count, provided upper and
                       // lower are more than 1 unit apart.
                       AddVerticalMember(angle, &a, &b, r->wall, r->wallPoint, 0);
                   },
                   &run);
}

float ChooseHeaderDepth(float width, uint8_t doubleTopPlate)
{
    const EstimateSettings* settings = CurrentEstimateSettings();
    if (!settings)
        return 12.0f;
    struct Step {
        float upTo;
        float withFlag;
        float withoutFlag;
    };
    // The first step that fits wins, so the widths must stay in ascending order. The limits are
    // inclusive: 36 inches gives 6 or 4, and 40 inches gives 8 or 6, with and without the flag.
    static const Step steps[] = {
        {24, 4, 4}, {36, 6, 4}, {48, 8, 6}, {72, 10, 8}, {84, 12, 10}, {96, 14, 12},
    };
    const float w = ConvertDrawingUnitsToLength(width, settings);
    for (const Step& s : steps) {
        if (w <= s.upTo)
            return doubleTopPlate ? s.withFlag : s.withoutFlag;
    }
    // Openings above 96 inches get 14 whatever the flag says.
    return 14.0f;
}
