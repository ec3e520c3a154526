// The platform handles of the running program, set at start-up.
#pragma once
#include <windows.h>

#include "base/app_globals.h"

extern HINSTANCE ProgramInstance;
// Loaded by name from ResourceInstance, in the order of CursorNames; a cursor
// it lacks stays null.
extern HCURSOR CursorTable[kCursorCount];
extern HMENU MainMenu;
extern HWND FrameWindow;

// The CursorTable entry of a resource name (any case), null when unknown or not loaded.
HCURSOR FindCursor(const char* name);
