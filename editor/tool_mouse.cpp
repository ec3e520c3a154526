#include "editor/tool_mouse.h"

// The tools do not draw or edit yet: these only record what the drag gave them.
ToolMouseTrace LastToolMouse = {};

void ToolMouseDown(int32_t x, int32_t y)
{
    LastToolMouse = ToolMouseTrace{};
    LastToolMouse.downX = x;
    LastToolMouse.downY = y;
}

void ToolMouseMove(int32_t x, int32_t y, int32_t, int32_t, int32_t, int32_t)
{
    ++LastToolMouse.moves;
    LastToolMouse.lastX = x;
    LastToolMouse.lastY = y;
}

void ToolMouseUp(int32_t x, int32_t y, int32_t, int32_t, int32_t, int32_t)
{
    LastToolMouse.upX = x;
    LastToolMouse.upY = y;
    LastToolMouse.up = 1;
}
