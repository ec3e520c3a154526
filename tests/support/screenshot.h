// Saves what a window shows on the screen as a BMP file, for a person to look at.
#pragma once
#include <windows.h>

// Only when the environment variable names a file; nothing otherwise.
void SaveWindowScreenshot(HWND window, const char* environmentVariable);
