/*
 * Wraps Win32 calls so that callers handle windows, cursors and metafiles as opaque pointers and
 * plain integers. Most functions forward a single call; the polygon test, the text window reader
 * and the decimal separator lookup add conversion and failure handling. The wait cursor and
 * metafile copy functions return a handle that the caller later passes to the matching restore or
 * delete function.
 */
#include "base/platform_services.h"

#include "base/measure_format.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "base/message_box.h"

// The portable headers repeat these platform values without windows.h, so a mismatch stops the
// build here.
static_assert(kWindowFontBlockSize == sizeof(LOGFONTA));
static_assert(kBoxOk == MB_OK && kBoxIconWarning == MB_ICONWARNING && kBoxResultOk == IDOK);

int ShowPlatformMessageBox(const char* text, const char* caption, uint32_t flags)
{
    return MessageBoxA(nullptr, text, caption, flags | MB_TASKMODAL);
}

uint32_t RegisterPlatformMessage(const char* name)
{
    return RegisterWindowMessageA(name);
}

bool BroadcastPlatformMessage(uint32_t id)
{
    return PostMessageA(HWND_BROADCAST, id, 0, 0) != 0;
}

int32_t WindingRegionContains(const int32_t* points, int32_t count, int32_t x, int32_t y)
{
    std::vector<POINT> polygon;
    for (int32_t i = 0; i < count; ++i)
        polygon.push_back(POINT{points[2 * i], points[2 * i + 1]});
    HRGN region = CreatePolygonRgn(polygon.data(), count, WINDING);
    if (!region)
        return -1;
    const BOOL inside = PtInRegion(region, x, y);
    // The region is a GDI object owned by this function, so it is deleted once the hit test is
    // taken.
    DeleteObject(static_cast<HGDIOBJ>(region));
    return inside ? 1 : 0;
}

int32_t ReadProfileInt(const char* section, const char* key, int32_t fallback, const char* path)
{
    return static_cast<int32_t>(GetPrivateProfileIntA(section, key, fallback, path));
}

bool ReadTextWindow(HWND__* window, std::string* text, int16_t* alignment,
                    uint8_t font[kWindowFontBlockSize])
{
    if (!window || !IsWindow(window))
        return false;
    const int length = GetWindowTextLengthA(window);
    // The extra byte takes the terminator GetWindowTextA writes; the resize below then trims to
    // the characters actually copied, since the reported length can exceed the text.
    text->assign(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    const int got = length > 0 ? GetWindowTextA(window, &(*text)[0], length + 1) : 0;
    text->resize(got > 0 ? static_cast<size_t>(got) : 0);
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    *alignment = (style & ES_CENTER) ? 1 : (style & ES_RIGHT) ? -1 : 0;
    // Zeroed first, so a window that reports no font yields a block of zeros.
    LOGFONTA logFont = {};
    HFONT handle = reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
    if (handle)
        GetObjectA(handle, sizeof logFont, &logFont);
    std::memcpy(font, &logFont, kWindowFontBlockSize);
    return true;
}

void* ShowWaitCursor()
{
    return SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void RestoreCursor(void* cursor)
{
    SetCursor(static_cast<HCURSOR>(cursor));
}

void SetWindowRedraw(HWND__* window, bool redraw)
{
    SendMessageA(window, WM_SETREDRAW, redraw ? 1 : 0, 0);
}

void RequestWindowRedraw(HWND__* window, bool erase)
{
    InvalidateRect(window, nullptr, erase ? TRUE : FALSE);
}

void SendWindowActivate(HWND__* window)
{
    SendMessageA(window, WM_ACTIVATE, 1, 0);
}

void DestroyPlatformWindow(HWND__* window)
{
    DestroyWindow(window);
}

void* CopyPlatformMetafile(void* metafile)
{
    return CopyMetaFileA(static_cast<HMETAFILE>(metafile), nullptr);
}

void DeletePlatformMetafile(void* metafile)
{
    DeleteMetaFile(static_cast<HMETAFILE>(metafile));
}

char LocaleDecimalSeparator()
{
    char separator[10] = ".";
    // Failure falls back to a point; a longer separator is cut to its first byte.
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, sizeof separator) <= 0)
        return '.';
    return separator[0];
}
