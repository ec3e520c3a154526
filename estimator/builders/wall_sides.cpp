/*
 * Turns a wall segment's outline into a face area, and the span of a section along a plan wall
 * into a share of that wall's length. The area path takes lengths to drawing units, applies one
 * formula per top shape, then converts the result back to inches and on to square feet or square
 * metres. The two share functions walk the wall's piece list in opposite directions, side one
 * towards the wall's end and side two towards its start. Nothing is kept between calls.
 */
#include "estimator/builders/wall_sides.h"

#include <cmath>

#include "base/length_units.h"
#include "base/object_kinds.h"
#include "base/plane_geometry.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/exchange/floor_plan.h"
#include "estimator/records/design_element.h"
#include "estimator/records/drawing_units.h"
#include "estimator/records/estimate_settings.h"

namespace {


// Whole drawing units toward zero, in 32 bits; nothing that is not finite
// is converted.
float Whole(float v)
{
    if (!std::isfinite(v))
        return 0.0f;
    // 2147483520 is the largest float below 2 to the 31st, so a value that passes this test fits
    // int32_t; casting a larger one would be undefined behaviour.
    if (std::fabs(v) >= 2147483520.0f)
        return std::copysign(2147483520.0f, v);
    return static_cast<float>(static_cast<int32_t>(v));
}

// A flat slope puts its break point at the end it starts from.
float Run(float rise, float slope)
{
    return slope != 0.0f ? rise / slope : 0.0f;
}

// Each known shape starts from the rectangle T by L, then takes off or adds the triangle between a
// rake and that rectangle. Heights and break points go through Whole inside the triangles, while T
// and L keep their fractions. An unknown shape has no area.
float OutlineArea(int32_t shape, float L, float H, float H2, float T3, float p1, float p2)
{
    auto one = [](float t) { return t == 0.0f ? 1.0f : t; };
    switch (shape) {
    case 1: {
        float x = 0.0f;
        float y = 0.0f;
        // Each rake is given as a wall end and a second point 100 units inward; their crossing is
        // the ridge. With L 100, H and H2 10 and both slopes 0.5 they meet at x 50, y 35, and 3500
        // less two triangles of 625 leaves 2250.
        IntersectLines(0.0f, H, 100.0f, H + 100.0f * p1, L, H2, L - 100.0f, H2 + 100.0f * p2, &x, &y);
        if (x == NoIntersectionX && y == NoIntersectionY) {
            // Parallel rakes: a straight top from one end to the other.
            x = H >= H2 ? 0.0f : L;
            y = std::fmax(H, H2);
        }
        x = std::fabs(x);
        const float T = one(std::fabs(y));
        return T * L - ((T - Whole(H)) * Whole(x) / 2.0f + (T - Whole(H2)) * (L - Whole(x)) / 2.0f);
    }
    case 2:
    case 3: {
        const float T = one(H + L * p1);
        return T * L - (T - Whole(H)) * L / 2.0f;
    }
    // The top is flat at T3 between two rakes. With L 100, H and H2 20, T3 40 and both slopes 1
    // the breaks fall at 20 and 80, giving 4000 - 200 - 200 = 3600.
    case 4: {
        const float T = one(T3);
        const float xl = Run(T3 - H, p1);
        const float xr = L - Run(T3 - H2, p2);
        return T * L - ((T - Whole(H)) * Whole(xl) / 2.0f + (T - Whole(H2)) * (L - Whole(xr)) / 2.0f);
    }
    // The right rake runs out past the wall's end here, so its triangle lies outside the rectangle
    // and is added, while the left one still comes off.
    case 5:
    case 6: {
        const float T = one(T3);
        const float xl = Run(T3 - H, p1);
        const float xr = L + Run(T3 - H2, p2);
        return T * L - (T - Whole(H)) * Whole(xl) / 2.0f + (T - Whole(H2)) * (Whole(xr) - L) / 2.0f;
    }
    case 7: {
        const float T = one(T3);
        const float xl = -Run(T3 - H, p1);
        const float xr = L + Run(T3 - H2, p2);
        return T * L + (T - Whole(H)) * -Whole(xl) / 2.0f + (T - Whole(H2)) * (Whole(xr) - L) / 2.0f;
    }
    case 8:
    case 10: {
        const float T = one(H2);
        const float x = L - Run(H2 - H, p1);
        return T * L - (T - Whole(H)) * (L - Whole(x)) / 2.0f;
    }
    case 9:
    case 11: {
        const float T = one(H2);
        const float x = L + Run(H2 - H, p1);
        return T * L + (T - Whole(H)) * (Whole(x) - L) / 2.0f;
    }
    default:
        return 0.0f;
    }
}

float WallLength(const FloorPlanWall* wall)
{
    return ComputeDistance2D(wall->startX, wall->startY, wall->endX, wall->endY);
}

bool HasPieces(const FloorPlanWall* wall)
{
    return wall->pieces && wall->pieceCount >= 1;
}

} // namespace

float MeasureWallSideArea(const DesignElement* wall, float lengthFeet, int32_t topShape,
                          const ElementPoint* point, const EstimateSettings* settings)
{
    if (!wall || !point)
        return 0.0f;
    const bool metric = SettingsShort(settings, kUnitSystemAt) == kUnitMetric;
    const float extra = WallExtraHeight(wall);
    float area = 0.0f;
    // Without a known top shape the face is a rectangle at the start height: 10 feet by 96 inches,
    // with no extra height, is 80 square feet.
    if (topShape < 1 || topShape > 11) {
        const float h = StartHeight(point) + extra;
        if (metric)
            area = ConvertInchesToMetres(ConvertInchesToMetres(ConvertFeetToInches(lengthFeet) * h));
        else
            area = ConvertInchesToFeet(h) * lengthFeet;
    } else {
        const float L = ConvertLengthToDrawingUnits(ConvertFeetToInches(lengthFeet), settings);
        const float A = OutlineArea(topShape, L, ConvertLengthToDrawingUnits(StartHeight(point), settings),
                                    ConvertLengthToDrawingUnits(EndHeight(point), settings),
                                    ConvertLengthToDrawingUnits(PeakHeight(point), settings),
                                    Pitch1(point) / 12.0f, Pitch2(point) / 12.0f);
        // An area is a product of two lengths, so each length conversion is applied twice. The
        // extra height is already in inches and joins as a band over the full length.
        const float squareInches =
            ConvertDrawingUnitsToLength(ConvertDrawingUnitsToLength(A, settings), settings) +
            ConvertFeetToInches(lengthFeet) * extra;
        area = metric ? ConvertInchesToMetres(ConvertInchesToMetres(squareInches)) : squareInches / 144.0f;
    }
    return area < 0.0f ? 0.0f : area;
}

// Bit 0x1 ends a side one section. The scan stops at the first such piece in array order, so
// positions must rise along the array. On a wall 200 long with such pieces at 50 and 150, the
// shares are 0.25, 0.5 and 0.25.
float GetSideOneSectionFraction(const FloorPlanWall* wall, int32_t index)
{
    if (!wall)
        return 1.0f;
    const float w = WallLength(wall);
    // Written as a negation so that a NaN length also counts as the whole wall.
    if (!(w > 0.0f) || !HasPieces(wall))
        return 1.0f;
    if (index < 0) {
        for (int32_t i = 0; i < wall->pieceCount; ++i) {
            if (wall->pieces[i].flags & 0x1)
                return wall->pieces[i].position / w;
        }
        return 1.0f;
    }
    if (index >= wall->pieceCount)
        return 1.0f;
    const float s = wall->pieces[index].position;
    for (int32_t i = index + 1; i < wall->pieceCount; ++i) {
        if (wall->pieces[i].flags & 0x1)
            return (wall->pieces[i].position - s) / w;
    }
    return (w - s) / w;
}

// The mirror of side one: bit 0x2 bounds the sections, and each runs back from its piece towards
// the wall's start. With one such piece at 120 of 200, index -1 gives 0.4 and that piece gives
// 0.6.
float GetSideTwoSectionFraction(const FloorPlanWall* wall, int32_t index)
{
    if (!wall)
        return 1.0f;
    const float w = WallLength(wall);
    if (!(w > 0.0f) || !HasPieces(wall))
        return 1.0f;
    if (index < 0) {
        for (int32_t i = wall->pieceCount - 1; i >= 0; --i) {
            if (wall->pieces[i].flags & 0x2)
                return (w - wall->pieces[i].position) / w;
        }
        return 1.0f;
    }
    if (index >= wall->pieceCount)
        return 1.0f;
    const float e = wall->pieces[index].position;
    for (int32_t i = index - 1; i >= 0; --i) {
        if (wall->pieces[i].flags & 0x2)
            return (e - wall->pieces[i].position) / w;
    }
    return e / w;
}
