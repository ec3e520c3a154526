// The platform services the portable scene code needs, as plain
// declarations; render/platform_calls_win32.cpp implements them.
#pragma once

// Shows the wait cursor; the result is handed back to RestoreCursor.
void* ShowWaitCursor();
void RestoreCursor(void* previous);
