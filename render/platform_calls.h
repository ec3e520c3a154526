// The few platform services the portable scene code needs, as plain
// declarations; render/platform_calls_win32.cpp implements them.
#pragma once
#include <cstdint>

// Shows the wait cursor; the result is handed back to RestoreCursor.
void* ShowWaitCursor();
void RestoreCursor(void* previous);

// An integer key of an ini file, the default when the file, section or key
// is missing; the platform's unsigned answer is returned as its 32 bits.
uint32_t ReadIniInteger(const char* section, const char* key, int32_t fallback, const char* path);

// Framework status bar (framework/status_bar.h carries the window types).
void ClearStatusBar();
