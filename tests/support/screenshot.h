// Saves what a window shows on the screen as a BMP file, for a person to look at.
#pragma once
#include <windows.h>

// Only when the environment variable names a file; nothing otherwise. What
// is still to be painted is painted first unless repaint is false (for what
// a test drew over the window itself).
void SaveWindowScreenshot(HWND window, const char* environmentVariable, bool repaint = true);
