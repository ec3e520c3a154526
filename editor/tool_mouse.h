// The current tool's share of a drag in the image view.
#pragma once
#include <cstdint>

void ToolMouseDown(int32_t x, int32_t y);
void ToolMouseMove(int32_t x, int32_t y, int32_t previousX, int32_t previousY, int32_t downX, int32_t downY);
void ToolMouseUp(int32_t x, int32_t y, int32_t previousX, int32_t previousY, int32_t downX, int32_t downY);

// What the tool routines were last given, with a count of the moves since
// the last press (logical view units).
struct ToolMouseTrace {
    int32_t downX, downY;
    int32_t moves;
    int32_t lastX, lastY;
    int32_t upX, upY;
    uint8_t up;
};
extern ToolMouseTrace LastToolMouse;
