// The select tool's drag of the selection, one outline point or one segment.
#pragma once
#include <cstdint>

struct DesignObject;
struct PointRecord;

// Moves (on release) the selected objects by the drag, previewed with
// exclusive-or drawing while the button is held.
void MoveSelectionDrag(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// Selects (toggles with SHIFT) what lies wholly inside the rectangle from
// the press to the release.
void MarqueeSelectDrag(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// Scales the selection about the box edge opposite the pressed corner.
void ResizeSelectionDrag(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);

// Sets a Material object's offset (handles 3, 4), perspective factor
// (1, 2) or perspective angle (5) from the cursor.
void MaterialHandleDrag(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// The perspective angle of handle 5 for a direction in degrees minus 90:
// whole degrees (halves away from zero) with SHIFT, else 5 x trunc(a / 5 + 0.5).
float RoundMaterialAngle(float degrees, bool shift);

// One axis of a resize: the box edge that follows the cursor and the one
// that stays, the factor's least magnitude, and whether the axis keeps 1.
struct ResizeAxis {
    float moving, fixed;
    float minimum;
    bool held;
};
// The axis for an anchor coordinate over the box [low, high]; the anchor
// moves onto the moving edge. holdNarrow tests the hold at scale 1.
ResizeAxis SetUpResizeAxis(float low, float high, float* anchor, bool holdNarrow);
float ResizeFactor(const ResizeAxis& axis, float current);

// The move vector in the view plane's two axes after the axis lock: the
// smaller component (the first on a tie) becomes 0.
void LockToLargerAxis(float* du, float* dv);
// Closes a wall's ring by dropping its end point onto its start: the free end
// is unlinked and freed, and openings that hung on it hang on the start.
void CloseWallRing(DesignObject* wall, PointRecord* freed, PointRecord* kept);

struct tagRECT;
// The rectangle spanned by two corners in either order (16-bit values).
void SetRectFromCorners16(tagRECT* rectangle, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
