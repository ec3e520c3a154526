// What a press in the image view does to the selection, the context menus
// of a right click, and the start of the current tool's drag.
#pragma once
#include <windows.h>

#include <cstdint>

#include "editor/picking.h"
#include "model/design_object.h"

// The pick of the press that started the running drag.
extern PickResult DragPick;
extern ViewBounds SelectionViewBox;
extern ModelBox SelectionBox;
// Extent of the selection along x, y and z in the design's length unit.
extern float SelectionSize[3];

// Handles one press at the logical point x, y; the hit flag of its pick.
uint8_t HandleViewObjectClick(HDC dc, HWND view, int32_t x, int32_t y, UINT message);
int16_t TemporaryObjectKindForTool(int16_t tool);
// Builds the context menus (the caller destroys them).
HMENU BuildObjectMenu(const DesignObject* object);
HMENU BuildEmptySpaceMenu();
