// The current tool's share of a drag in the image view: each cursor position
// becomes a snapped model point and goes to the tool's handler with a phase.
#pragma once
#include <cstdint>

#include "model/design_object.h"

struct PickResult;

constexpr int16_t kToolPress = 1;
constexpr int16_t kToolDrag = 2;
constexpr int16_t kToolRelease = 3;

// ToolModifierFlags bits.
constexpr int16_t kToolShiftHeld = 4;
constexpr int16_t kToolControlAtPress = 8;

// The drag of the running tool; kept after the release until the next press.
struct ToolDragRecord {
    int32_t pressX, pressY;          // view points
    int32_t releaseX, releaseY;
    Vector3 anchor;                  // the press, snapped and clamped
    Vector3 pressCopy;
    Vector3 current;
    Vector3 release;
    Vector3 lastFrom, lastTo;        // the last drag: anchor and release
    float centreX, centreY;          // of the picked object's view bounds
    float pressAngle, currentAngle;  // radians from the centre
    int16_t modifierFlags;
    uint8_t scrolled;                // the previous step scrolled the view
    uint8_t stepScrolled;
    uint8_t typedCoordinatesPending;
    int16_t readoutConstant;
};
extern ToolDragRecord ToolDragState;

void ToolMouseDown(int32_t x, int32_t y);
// The press point is passed along but not used.
void ToolMouseMove(int32_t x, int32_t y, int32_t previousX, int32_t previousY, int32_t downX, int32_t downY);
void ToolMouseUp(int32_t x, int32_t y, int32_t previousX, int32_t previousY, int32_t downX, int32_t downY);
// Hands the point to the handler of CurrentToolId.
void DispatchToolMouse(int32_t x, int32_t y, float modelX, float modelY, float modelZ, int16_t phase);
// The model point of a view point: the depth on the picked corner's plane or
// the view plane, back through perspective, rotation and (when asked) zoom,
// then snapped to the grid.
void ScreenToSnappedModelPoint(int32_t x, int32_t y, Vector3* out, uint8_t snap, const PickResult* pick,
                               uint8_t undoZoom);
void RecordShiftState();
bool ShiftStateChanged();

// What the drag routines were last given (logical view units), with the
// number of steps since the press.
struct ToolMouseTrace {
    int32_t downX, downY;
    int32_t moves;
    int32_t lastX, lastY;
    int32_t upX, upY;
    uint8_t up;
};
extern ToolMouseTrace LastToolMouse;

