// Finding and driving the windows of a tool that runs in its own process,
// as a user at the screen would.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// A path of this machine (as the build names its programs) as Windows sees
// it, on drive Z:; a path that is already a Windows one is kept.
std::string WindowsPathOf(std::string path);
// The first visible top-level window of the process with the class (and,
// when given, the title); null when there is none.
HWND FindProcessWindow(uint32_t processId, const char* className, const char* title = nullptr);
// The process's visible dialogs and message boxes.
std::vector<HWND> ToolDialogs(uint32_t processId);
// The text of a dialog's control.
std::string DialogItemText(HWND dialog, int id);
// Presses a dialog button by its command id, as a click would.
void PressDialogButton(HWND dialog, int id);
// The first child of parent with the class, null without one.
HWND FindChildOfClass(HWND parent, const char* className);
// The image view inside the photo editor's frame: frame, MDI client,
// document window, view.
HWND FindEditorImageView(HWND frame);
// The screen's pixel under the centre of the window's client area.
COLORREF ScreenPixelAtCentre(HWND window);
// The client area's pixels as the screen shows them: rows from the top,
// each 0x00RRGGBB; none without a client area.
struct ScreenPixels {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> values;
    uint32_t at(int32_t x, int32_t y) const { return values[static_cast<size_t>(y) * width + x]; }
};
ScreenPixels ScreenClientPixels(HWND window);
// The box (right and bottom exclusive) of the client area's pixels of the
// colour as the screen shows them; empty when none shows.
RECT ScreenColourBox(HWND window, COLORREF colour);
// Broadcasts "HUB REQUEST CLOSE #" of the session, as the host does.
void PostHostCloseRequest(int32_t session);
// The child of parent with the control id, searched through every level.
HWND FindDescendantById(HWND parent, int id);
// The screen's pixel at a point of the window's client area.
COLORREF ScreenPixelAt(HWND window, int x, int y);
// Moves the pointer to a point of the window's client area and clicks the
// left button there (twice for a double-click), as the user's mouse would.
void ClickWindowAt(HWND window, int x, int y, bool twice = false);
// What the screen holds, for a failure message: the pointer and the window
// under it, the foreground window and its thread's capture, and every
// visible top-level window from the top down.
std::string DescribeDesktop();
