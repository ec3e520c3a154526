// The window and profile services the portable code calls, declared without
// the platform's types. The Windows build implements them once, in
// base/platform_services.cpp; windows stay opaque handles here.
#pragma once
#include <cstdint>
#include <string>

struct HWND__;

// The MessageBoxA of base/message_box.h: a task-modal box with the MB_
// flags; the button pressed.
int ShowPlatformMessageBox(const char* text, const char* caption, uint32_t flags);

// RegisterWindowMessageA; 0 when it fails.
uint32_t RegisterPlatformMessage(const char* name);
// Posts the message to every top-level window with no parameters.
bool BroadcastPlatformMessage(uint32_t id);

// GetPrivateProfileIntA: the whole number under key in section of the .ini
// file at path, or fallback when there is none.
int32_t ReadProfileInt(const char* section, const char* key, int32_t fallback, const char* path);

// The size of a LOGFONTA, the font block a text box's edit window reports.
constexpr uint32_t kWindowFontBlockSize = 60;

// What the exchange file keeps of a text box's edit window: its text, its
// alignment (1 centred, -1 right, 0 left) and its font's LOGFONTA bytes
// (zeros without a font). False, with nothing filled, when window is not a
// live window.
bool ReadTextWindow(HWND__* window, std::string* text, int16_t* alignment,
                    uint8_t font[kWindowFontBlockSize]);

// Shows the hourglass; the cursor it replaced (an HCURSOR) goes back to
// RestoreCursor.
void* ShowWaitCursor();
void RestoreCursor(void* cursor);

// Turns a window's drawing on or off (WM_SETREDRAW).
void SetWindowRedraw(HWND__* window, bool redraw);
// Marks the whole client area for painting, erasing the background or not.
void RequestWindowRedraw(HWND__* window, bool erase);
// Sends WM_ACTIVATE (active) to the window.
void SendWindowActivate(HWND__* window);
void DestroyPlatformWindow(HWND__* window);

// Whether (x, y) lies in the region a GDI polygon of count x, y pairs fills by
// the winding rule: 1 inside, 0 outside, -1 when the region cannot be made.
int32_t WindingRegionContains(const int32_t* points, int32_t count, int32_t x, int32_t y);

// A metafile (HMETAFILE) as the records hold it: a copy in memory (null when
// it cannot be made), and its deletion.
void* CopyPlatformMetafile(void* metafile);
void DeletePlatformMetafile(void* metafile);
