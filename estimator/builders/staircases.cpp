/*
 * Estimates a staircase by walking its path tread by tread, and defines the row and sizing
 * functions that the walk by flights shares. EstimateStaircase checks the sizes and sets up the
 * walk; WalkStaircaseSegment cuts each curved segment into short straight pieces,
 * WalkStaircasePiece marks off treads along them, and AddStaircaseStep adds the rows of each step.
 * StaircaseWalk carries the distance since the last edge and the accumulated rise, so a tread can
 * run across the joint of two pieces. All quantities go through AddStaircaseRow, which finds rows
 * by name in the walk's own list, then in an index kept for each staircase schedule.
 */
#include "base/cubic.h"
#include "base/language.h"
#include "base/math_wrappers.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/material_slots.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/staircase_walk.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr uint32_t kStraightStaircase = 800;

// Element fields of a staircase.
float StairWidth(const DesignElement* e) { return e->height; }
float RiserHeight(const DesignElement* e) { return e->spacing; }
float TreadDepth(const DesignElement* e) { return e->measureA; }
float TotalRise(const DesignElement* e) { return e->measureC; }

// The counter is the place in StaircaseNumbers, so each of the four kinds is numbered on its own;
// text and number together make the prefix of the row names.
struct StaircaseKind {
    const char* text;
    int counter;
    int16_t schedule;
    uint32_t itemCode;
};

// By straight flag, then house flag.
const StaircaseKind kKinds[2][2] = {
    {{"Deck Curved Staircase ", 3, kDeckStairsSchedule, 7605}, {"Curved Staircase ", 2, kStairsSchedule, 7056}},
    {{"Deck Straight Staircase ", 1, kDeckStairsSchedule, 7604}, {"Straight Staircase ", 0, kStairsSchedule, 7055}},
};

float Du(float inches, const StaircaseWalk* walk) { return ConvertLengthToDrawingUnits(inches, walk->settings); }
float Inches(float du, const StaircaseWalk* walk) { return ConvertDrawingUnitsToLength(du, walk->settings); }

// Takes the centre of a step edge and works between this edge and the one before it. The two side
// points lie half a width to either side of the direction of travel.
void AddStaircaseStep(StaircaseWalk* walk, const DesignElement* element, Vector3 centre, float angle)
{
    const float half = Du(StairWidth(element), walk) / 2.0f;
    float dx = 0.0f;
    float dz = 0.0f;
    ComputePolarOffset(angle + kPiFloat / 2.0f, half, &dx, &dz);
    const Vector3 side1{centre.x + dx, centre.y, centre.z + dz};
    const Vector3 side2{centre.x - dx, centre.y, centre.z - dz};
    // The first edge only gives the next one something to measure from, so a staircase of 13 steps
    // needs 14 edges.
    if (walk->firstEdge) {
        walk->previousSide1 = side1;
        walk->previousSide2 = side2;
        walk->firstEdge = false;
        walk->accumulatedRise = 0.0f;
        return;
    }

    AddStaircaseStepRows(walk, element, Inches(Du(walk->riserUsed, walk), walk));
    // Raised before the skirting is measured, so each strip reaches the top of its step. With 7
    // in. risers and a 10 in. run the second step adds 14 * 10 = 140 square inches on each side.
    walk->accumulatedRise += Du(walk->riserUsed, walk);

    if (element->auxFlag) {
        const float riseSoFar = Inches(walk->accumulatedRise, walk);
        const std::string name = StaircaseSkirtingName(walk);
        const Vector3* ends[2][2] = {{&walk->previousSide1, &side1}, {&walk->previousSide2, &side2}};
        for (const auto& side : ends) {
            const float run = Inches(ComputeDistance3D(side[0]->x, side[0]->y, side[0]->z, side[1]->x,
                                                       side[1]->y, side[1]->z),
                                     walk);
            AddStaircaseRow(walk, name, "Staircase Skirting Dry Wall", StaircaseArea(riseSoFar * run, walk));
        }
    }

    // The first railed side clears startPost; putting the old value back gives side 2 its start
    // post as well.
    const bool startPost = walk->startPost;
    if (element->codeA == 1)
        AddStaircaseRailingSide(walk, &walk->previousSide1, &side1, &walk->previousSide2, &side2, element, 1);
    if (element->codeB == 1) {
        walk->startPost = startPost;
        AddStaircaseRailingSide(walk, &walk->previousSide2, &side2, &walk->previousSide1, &side1, element, 0);
    }
    // Moved on only now, since the skirting and both railing sides still measure from the old
    // edge.
    walk->previousSide1 = side1;
    walk->previousSide2 = side2;
}

// Places an edge each time a full tread has been covered, counting what earlier pieces left in
// walked. With a tread of 10, walked at 4 and a piece of 25, edges fall at 6 and 16, and the last
// 9 stay in walked for the next piece.
void WalkStaircasePiece(StaircaseWalk* walk, const DesignElement* element, Vector3 start, Vector3 end)
{
    float length = 0.0f;
    const float angle = ComputeDirectionAngle(start.x, start.z, end.x, end.z, &length);
    const float riserDu = Du(walk->riserUsed, walk);
    float used = 0.0f;
    while (length > 0.0f) {
        // Written as a negated comparison so that a rise that is not a number ends the walk too.
        if (!(walk->accumulatedRise < walk->totalRise))
            return;
        // Set before the step is added, because the end post is decided while its railing is
        // counted.
        if (walk->accumulatedRise + riserDu > walk->totalRise)
            walk->lastStep = true;
        const float d = walk->treadDepth - walk->walked;
        // The next edge lies beyond this piece, so only the distance is noted. An edge exactly at
        // the end is still placed here.
        if (d > length) {
            walk->walked += length;
            return;
        }
        float dx = 0.0f;
        float dz = 0.0f;
        ComputePolarOffset(angle, used + d, &dx, &dz);
        const float riseBefore = walk->accumulatedRise;
        const bool firstEdge = walk->firstEdge;
        AddStaircaseStep(walk, element, {start.x + dx, start.y, start.z + dz}, angle);
        // A step that neither raises the rise nor moves along the piece (a
        // tread or riser lost in float precision) would repeat for ever.
        if (!firstEdge && !(walk->accumulatedRise > riseBefore) && !(length - d < length))
            return;
        used += d;
        length -= d;
        walk->walked = 0.0f;
    }
}

// The segment is a cubic curve through both points with their tangents, walked as chords. The
// curve step setting counts at least 1 and is multiplied by 6: a setting of 4 gives 24 chords.
void WalkStaircaseSegment(StaircaseWalk* walk, const DesignElement* element, const ElementPoint* a,
                          const ElementPoint* b)
{
    int32_t steps = SettingsShort(walk->settings, kCurveStepCountAt);
    if (steps < 1)
        steps = 1;
    const float dt = 1.0f / static_cast<float>(6 * steps);
    float c[3][4];
    ComputeHermiteCoefficients(a->position.x, a->outTangent.x, b->position.x, b->inTangent.x, &c[0][0], &c[0][1], &c[0][2], &c[0][3]);
    ComputeHermiteCoefficients(a->position.y, a->outTangent.y, b->position.y, b->inTangent.y, &c[1][0], &c[1][1], &c[1][2], &c[1][3]);
    ComputeHermiteCoefficients(a->position.z, a->outTangent.z, b->position.z, b->inTangent.z, &c[2][0], &c[2][1], &c[2][2], &c[2][3]);
    auto at = [&](float t) {
        const float t2 = t * t;
        const float t3 = t2 * t;
        return Vector3{EvaluateCubic(c[0][0], c[0][1], c[0][2], c[0][3], t, t2, t3),
                       EvaluateCubic(c[1][0], c[1][1], c[1][2], c[1][3], t, t2, t3),
                       EvaluateCubic(c[2][0], c[2][1], c[2][2], c[2][3], t, t2, t3)};
    };
    Vector3 previous = at(0.0f);
    // The bound is a little above 1 because t is summed in floats; with a bound of exactly 1,
    // rounding could drop the chord that reaches the end point.
    for (float t = dt; t <= 1.01f; t += dt) {
        const Vector3 point = at(t);
        WalkStaircasePiece(walk, element, previous, point);
        previous = point;
    }
}

// The staircase schedules' rows by folded name. Only staircases add rows
// there, each through this index, so it stays whole while the schedule list
// and its row count are the ones it last saw; otherwise it is built again.
struct StaircaseRowIndex {
    const Schedule* schedule = nullptr;
    uint32_t generation = 0;
    int32_t rowCount = -1;
    std::unordered_map<std::string, std::vector<EstimateRow*>> rows;
};

// Place 0 is the house schedule, place 1 the deck schedule. The rows are borrowed pointers, usable
// only while the checks in IndexOf hold.
StaircaseRowIndex RowIndexes[2];

StaircaseRowIndex& IndexOf(const Schedule* schedule)
{
    StaircaseRowIndex& index = RowIndexes[schedule->code == kDeckStairsSchedule ? 1 : 0];
    // Any difference in schedule, generation or row count means that the stored pointers or names
    // may no longer match the list, so everything is read again from the schedule's rows.
    if (index.schedule != schedule || index.generation != ScheduleListGeneration ||
        index.rowCount != schedule->rowCount) {
        index.rows.clear();
        for (EstimateRow* row = schedule->firstRow; row; row = row->next)
            index.rows[FoldedRowName(row->name)].push_back(row);
        index.schedule = schedule;
        index.generation = ScheduleListGeneration;
        index.rowCount = schedule->rowCount;
    }
    return index;
}

// Gives back a copy of the list, so the walk can keep and extend its own without changing the
// index. A name not found gives an empty list.
std::vector<EstimateRow*> RowsNamed(const Schedule* schedule, const char* name)
{
    StaircaseRowIndex& index = IndexOf(schedule);
    const auto found = index.rows.find(FoldedRowName(name));
    return found == index.rows.end() ? std::vector<EstimateRow*>{} : found->second;
}

void NoteNewRow(const Schedule* schedule, EstimateRow* row)
{
    StaircaseRowIndex& index = RowIndexes[schedule->code == kDeckStairsSchedule ? 1 : 0];
    // Takes the row in only when the index was up to date just before it was added, that is,
    // exactly one row behind. Otherwise the index stays as it is, and the next IndexOf sees the
    // difference and builds it again.
    if (index.schedule == schedule && index.generation == ScheduleListGeneration &&
        index.rowCount + 1 == schedule->rowCount) {
        index.rows[FoldedRowName(row->name)].push_back(row);
        index.rowCount = schedule->rowCount;
    }
}

} // namespace

// 144 square inches make a square foot, so 1296 become 9 before any change to metres.
float StaircaseArea(float squareInches, const StaircaseWalk* walk)
{
    const float squareFeet = squareInches / 144.0f;
    return walk->metric ? SquareFeetToSquareMetres(squareFeet) : squareFeet;
}

std::string StaircaseSkirtingName(const StaircaseWalk* walk)
{
    return walk->prefix + TranslateText(walk->metric ? " Skirting Dry Wall (Sq.m.)" : " Skirting Dry Wall (Sq.Ft.)");
}

// The material of slot 2 is part of the row name, so staircase parts of different materials stay
// in separate rows.
void AddStaircaseMaterialArea(const StaircaseWalk* walk, const DesignElement* element, float squareInches)
{
    char material[kMaterialNameSize] = "";
    NameMaterialOrPaint(ElementMaterialSlot(element, 2), material);
    AddStaircaseRow(walk,
                    walk->prefix +
                        TranslateText(walk->metric ? " Step Material Area (Sq.m.) (" : " Step Material Area (Sq.Ft.) (") +
                        material + ")",
                    "This estimation includes material for the risers, treads, and landings, riser material is "
                    "taken out if open steps are specified in Habitry",
                    StaircaseArea(squareInches, walk));
}

void AddStaircaseStepRows(const StaircaseWalk* walk, const DesignElement* element, float riser)
{
    const float width = StairWidth(element);
    const float tread = TreadDepth(element);
    // An open step leaves out the riser and counts 1 in. more tread instead. At a width of 36, a
    // tread of 10 and a riser of 7 it takes 11 * 36 = 396 square inches, a closed one 17 * 36 =
    // 612.
    AddStaircaseMaterialArea(walk, element, walk->openSteps ? (tread + 1.0f) * width : (riser + tread) * width);
    char widthText[kRowNameSize] = "";
    char riserText[kRowNameSize] = "";
    char treadText[kRowNameSize] = "";
    FormatEstimateLength(width, widthText, walk->settings);
    FormatEstimateLength(riser, riserText, walk->settings);
    FormatEstimateLength(tread, treadText, walk->settings);
    // The sizes are part of the name, so steps of one size add up in one row and a different
    // riser, tread or width starts another.
    AddStaircaseRow(walk,
                    walk->prefix + TranslateText(" Step Count") + TranslateText(" (width:") + widthText +
                        TranslateText(", height:") + riserText + TranslateText(", depth:") + treadText + ")",
                    "Staircase Step Count", 1.0f);
}

bool StaircaseStepCount(float totalRise, float riserHeight, int32_t* steps, float* riserUsed)
{
    if (!std::isfinite(totalRise) || !std::isfinite(riserHeight) || !(riserHeight > 0.0f))
        return false;
    const float q = totalRise / riserHeight;
    // Checked before the cast, because turning a float outside the 32-bit range into an integer is
    // undefined.
    if (!std::isfinite(q) || q >= 2147483648.0f || q <= -2147483648.0f)
        return false;
    // A rise of 100 at a riser of 7.5 gives 13.3, so 13 steps of about 7.70 in. with the added
    // 0.01. The small excess makes the 13 risers reach the total despite rounding, so the walk
    // stops there. On false neither output is written.
    int32_t m = static_cast<int32_t>(q);
    if (m < 1)
        m = 1;
    *steps = m;
    *riserUsed = totalRise / static_cast<float>(m) + 0.01f;
    return true;
}

// Call it once for each staircase: every successful call raises the counter of its kind. It leaves
// the rise, tread and post fields alone, so the caller sets those afterwards.
bool BeginStaircaseWalk(StaircaseWalk* walk, const DesignElement* element, EstimateSettings* settings)
{
    if (!walk || !element || !settings)
        return false;
    walk->settings = settings;
    walk->metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    walk->openSteps = element->sizeDefault != 1.0f;
    // Location codes 64 and 128 make it a deck staircase, which changes its schedule, item code,
    // text and counter.
    walk->house = element->locationCode != 64 && element->locationCode != 128;
    walk->straight = element->subType == kStraightStaircase;
    const StaircaseKind& kind = kKinds[walk->straight][walk->house];
    walk->scheduleCode = kind.schedule;
    walk->itemCode = kind.itemCode;
    walk->number = ++StaircaseNumbers[kind.counter];
    walk->prefix = std::string(TranslateText(kind.text)) + std::to_string(walk->number);
    return true;
}

void AddStaircaseRow(const StaircaseWalk* walk, const std::string& name, const char* description,
                     float quantity)
{
    if (!std::isfinite(quantity))
        return;
    // Cut to the length of a row name before any search, so a long name is looked up in the same
    // form each time.
    char cut[kRowNameSize];
    CopyRowText(cut, sizeof cut, name.c_str());
    for (StaircaseRowsOfName& known : walk->rowsByName) {
        if (known.name == cut) {
            // When several rows already share the name, each of them gains the full quantity; it
            // is not divided.
            for (EstimateRow* row : known.rows)
                row->quantity += quantity;
            return;
        }
    }
    // The first quantity of a name merges by the rule: every row of that
    // name (letters folded) gains it, or a new row is made.
    Schedule* schedule = FindSchedule(walk->scheduleCode);
    if (!schedule)
        return;
    StaircaseRowsOfName known{cut, RowsNamed(schedule, cut)};
    for (EstimateRow* row : known.rows)
        row->quantity += quantity;
    if (known.rows.empty()) {
        RowValues values{};
        values.name = cut;
        values.description = TranslateText(description);
        values.quantity = quantity;
        values.itemCode = walk->itemCode;
        EstimateRow* row = AddEstimateRow(walk->scheduleCode, &values);
        // Nothing is remembered after a failure, so the next quantity of this name tries to make
        // the row again.
        if (!row)
            return;
        known.rows.push_back(row);
        NoteNewRow(schedule, row);
    }
    // The list is mutable so that the row functions can take a const walk and still remember the
    // rows they found.
    walk->rowsByName.push_back(std::move(known));
}

void EstimateStaircase(DesignElement* element, EstimateSettings* settings)
{
    StaircaseWalk walk;
    if (!BeginStaircaseWalk(&walk, element, settings))
        return;
    if (element->ringCount != 1)
        return;
    int32_t steps = 0;
    const float width = StairWidth(element);
    const float tread = TreadDepth(element);
    if (!std::isfinite(width) || !std::isfinite(tread) || width < 0.0f || tread < 0.0f ||
        !StaircaseStepCount(TotalRise(element), RiserHeight(element), &steps, &walk.riserUsed))
        return;
    walk.treadDepth = Du(tread, &walk);
    // Starting with a full tread already walked puts the first edge right at the path's first
    // point instead of one tread in.
    walk.walked = walk.treadDepth;
    walk.totalRise = Du(TotalRise(element), &walk);
    walk.firstEdge = true;
    walk.startPost = true;
    walk.lastStep = false;
    walk.accumulatedRise = 0.0f;
    // The path may be longer than the stairs need: once the total rise is reached, the rest gets
    // no steps. If the path ends first, only the steps that fit on it are counted.
    for (const ElementPoint* a = element->firstPoint; a && a->next && walk.accumulatedRise < walk.totalRise;
         a = a->next)
        WalkStaircaseSegment(&walk, element, a, a->next);
}
