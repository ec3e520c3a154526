/*
 * Looks at and drives another process's windows through the desktop: it finds them by enumeration,
 * reads their pixels from the screen and sends them messages or mouse input. The searches share
 * one pattern, in which a struct on the caller's stack goes through LPARAM to a callback that
 * fills it in and returns FALSE to stop or TRUE to go on. Pixels come from the screen's own device
 * context, so a window lying on top shows up in them. Points are given in client coordinates and
 * turned into screen ones before use.
 */
#include "tool_windows.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

struct DialogSearch {
    DWORD processId;
    std::vector<HWND> found;
};

// Returns TRUE even after a match, so that the enumeration collects each dialog and not just the
// topmost.
BOOL CALLBACK NoteDialog(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<DialogSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    char type[16] = {};
    GetClassNameA(window, type, sizeof type);
    // "#32770" is the system's window class for dialogs, message boxes included.
    if (owner == search->processId && IsWindowVisible(window) && !std::strcmp(type, "#32770"))
        search->found.push_back(window);
    return TRUE;
}

struct WindowSearch {
    DWORD processId;
    const char* className;
    const char* title;
    HWND found;
};

// Tests the process and visibility first, then the class, then the title; a null title accepts
// any. Class and title must match whole, not in part.
BOOL CALLBACK MatchWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window))
        return TRUE;
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, search->className) != 0)
        return TRUE;
    if (search->title) {
        char title[512] = {};
        GetWindowTextA(window, title, sizeof title);
        if (std::strcmp(title, search->title) != 0)
            return TRUE;
    }
    search->found = window;
    // Ends the enumeration, which runs from the top of the window order down, so the topmost match
    // is the one kept.
    return FALSE;
}

} // namespace

// "/tmp/a" becomes "Z:\tmp\a"; a path that does not begin with a slash, or an empty one, comes
// back unchanged.
std::string WindowsPathOf(std::string path)
{
    if (!path.empty() && path[0] == '/') {
        for (char& c : path)
            if (c == '/')
                c = '\\';
        path = "Z:" + path;
    }
    return path;
}

HWND FindProcessWindow(uint32_t processId, const char* className, const char* title)
{
    WindowSearch search = {processId, className, title, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Text beyond 1023 characters is cut off, and a missing control gives an empty string.
std::string DialogItemText(HWND dialog, int id)
{
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void PressDialogButton(HWND dialog, int id)
{
    // Posted rather than sent: the call returns at once, even when the button's handler opens
    // another modal dialog or ends this one.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// FindWindowExA takes a null parent to mean the desktop, so null is answered here. That lets
// lookups be nested, with a missing level giving null at the end.
HWND FindChildOfClass(HWND parent, const char* className)
{
    return parent ? FindWindowExA(parent, nullptr, className, nullptr) : nullptr;
}

HWND FindEditorImageView(HWND frame)
{
    return FindChildOfClass(
        FindChildOfClass(FindChildOfClass(frame, "MDICLIENT"), "DocumentClass"), "MainClass");
}

COLORREF ScreenPixelAtCentre(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    // A client rectangle starts at 0,0, so half its right and bottom is the centre.
    POINT centre = {r.right / 2, r.bottom / 2};
    ClientToScreen(window, &centre);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, centre.x, centre.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

ScreenPixels ScreenClientPixels(HWND window)
{
    ScreenPixels shot;
    RECT client{};
    GetClientRect(window, &client);
    if (client.right <= 0 || client.bottom <= 0)
        return shot;
    POINT corner = {0, 0};
    ClientToScreen(window, &corner);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = client.right;
    // A positive height would store the bottom row first, and at(x, y) counts rows from the top.
    info.bmiHeader.biHeight = -client.bottom;   // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (memory && bitmap) {
        const HGDIOBJ previous = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, corner.x, corner.y, SRCCOPY);
        // GDI may batch its drawing; the copy must be finished before the bitmap's memory is read
        // directly.
        GdiFlush();
        const auto* pixels = static_cast<const uint32_t*>(bits);
        shot.width = client.right;
        shot.height = client.bottom;
        // Rows of 32-bit pixels carry no padding, so the bitmap is one unbroken run. It is copied
        // because bits goes away with the bitmap.
        shot.values.assign(pixels, pixels + static_cast<size_t>(shot.width) * shot.height);
        // The top byte of a 32-bit BI_RGB pixel is not part of the colour; clearing it lets values
        // be compared directly.
        for (uint32_t& v : shot.values)
            v &= 0xFFFFFF;
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(memory, previous);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

RECT ScreenColourBox(HWND window, COLORREF colour)
{
    const ScreenPixels shot = ScreenClientPixels(window);
    // A COLORREF keeps red in its lowest byte, the screenshot keeps blue there: RGB(255, 128, 0)
    // is 0x0080FF as a COLORREF and 0xFF8000 here.
    const uint32_t wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    // Starts inside out, so that the first match sets all four sides: a lone pixel at 3,5 gives
    // 3,5,4,6. Any match makes right at least 1, so a right of 0 afterwards means none was found.
    RECT box = {shot.width, shot.height, 0, 0};
    for (int32_t y = 0; y < shot.height; ++y)
        for (int32_t x = 0; x < shot.width; ++x)
            if (shot.at(x, y) == wanted) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    if (box.right == 0)
        box = {};
    return box;
}

void PostHostCloseRequest(int32_t session)
{
    const std::string name = "HUB REQUEST CLOSE #" + std::to_string(session);
    // Registering the same string gives the same message number in every process of the session,
    // so a receiver that registered this name recognises the broadcast.
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA(name.c_str()), 0, 0);
}

namespace {

struct DescendantSearch {
    int id;
    HWND found;
};

BOOL CALLBACK MatchControlId(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<DescendantSearch*>(data);
    if (GetDlgCtrlID(window) != search->id)
        return TRUE;
    search->found = window;
    return FALSE;
}

} // namespace

HWND FindDescendantById(HWND parent, int id)
{
    DescendantSearch search = {id, nullptr};
    // EnumChildWindows walks down through grandchildren by itself, but with a null parent it would
    // list top-level windows instead, hence the check.
    if (parent)
        EnumChildWindows(parent, MatchControlId, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

COLORREF ScreenPixelAt(HWND window, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(window, &p);
    HDC screen = GetDC(nullptr);
    const COLORREF pixel = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return pixel;
}

void ClickWindowAt(HWND window, int x, int y, bool twice)
{
    POINT p = {x, y};
    ClientToScreen(window, &p);
    // The button events carry no position and act where the pointer is, so it is moved first.
    SetCursorPos(p.x, p.y);
    INPUT press[2] = {};
    press[0].type = press[1].type = INPUT_MOUSE;
    press[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    press[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // Each round sends a press and its release; two rounds in quick succession at one spot make
    // the double-click.
    for (int i = 0; i < (twice ? 2 : 1); ++i)
        SendInput(2, press, sizeof(INPUT));
}

namespace {

// Gives class, title, process id, then left,top and width x height in screen coordinates, as in:
// STATIC "view" pid 42 at 0,0 50x50.
std::string DescribeWindow(HWND window)
{
    if (!window)
        return "(none)";
    char className[128] = {}, title[128] = {};
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, title, sizeof title);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    RECT box = {};
    GetWindowRect(window, &box);
    return std::string(className) + " \"" + title + "\" pid " + std::to_string(processId) + " at " +
           std::to_string(box.left) + "," + std::to_string(box.top) + " " + std::to_string(box.right - box.left) +
           "x" + std::to_string(box.bottom - box.top) + (IsWindowEnabled(window) ? "" : " disabled");
}

BOOL CALLBACK DescribeTopLevel(HWND window, LPARAM text)
{
    if (IsWindowVisible(window))
        *reinterpret_cast<std::string*>(text) += "\n  " + DescribeWindow(window);
    return TRUE;
}

} // namespace

std::string DescribeDesktop()
{
    POINT pointer = {};
    GetCursorPos(&pointer);
    std::string text = "pointer at " + std::to_string(pointer.x) + "," + std::to_string(pointer.y) + " over " +
                       DescribeWindow(WindowFromPoint(pointer));
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    // Thread 0 asks for the foreground thread. The call fails unless cbSize is set, and the
    // capture line is then left out.
    const bool known = GetGUIThreadInfo(0, &gui) != 0;
    text += "\nforeground " + DescribeWindow(GetForegroundWindow());
    if (known)
        text += "\n  its capture " + DescribeWindow(gui.hwndCapture) +
                (gui.flags & GUI_INMENUMODE ? ", in a menu" : "") +
                (gui.flags & GUI_INMOVESIZE ? ", moving or sizing" : "");
    text += "\ntop-level windows, top first:";
    EnumWindows(DescribeTopLevel, reinterpret_cast<LPARAM>(&text));
    return text;
}

std::vector<HWND> ToolDialogs(uint32_t processId)
{
    DialogSearch search = {processId, {}};
    EnumWindows(NoteDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
