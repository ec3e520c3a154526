/*
 * Defines the handles and finds cursors by name, relying on CursorNames and CursorTable sharing
 * the same index order.
 */
#include "base/program_handles.h"

HINSTANCE ProgramInstance = nullptr;
HCURSOR CursorTable[kCursorCount] = {};
HMENU MainMenu = nullptr;
HWND FrameWindow = nullptr;

HCURSOR FindCursor(const char* name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < kCursorCount; ++i)
        if (lstrcmpiA(CursorNames[i], name) == 0)
            return CursorTable[i];
    return nullptr;
}
