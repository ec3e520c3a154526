// The frame's edit, selection and object commands: cut, copy and paste,
// delete and clear, undo and redo, the selection commands, grouping,
// nudging, smoothing, stacking order and the paint-object commands.
#pragma once
#include <windows.h>

#include <cstdint>

// When set, a shape tool stays current after a shape is drawn.
extern uint8_t KeepToolSelected;
// The sizes of the selection last measured by command 5003, in the design's
// length unit.
extern float SelectionSizeReadout[3];

// True when the id is one of these commands (it then ran).
bool RunEditCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam);
