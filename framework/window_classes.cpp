/*
 * Registers the program's window classes from one table, and holds helpers for cursors, status bar
 * help, bitmap scaling and a simple dialog. RegisterWindowClasses turns each row's symbolic cursor
 * and brush into handles and takes the procedures of some view classes from FrameAsks, so those
 * entries must be filled in before it runs. Windows of these classes can be created only after it
 * has succeeded.
 */
#include "framework/window_classes.h"

#include <cstring>

#include "base/app_globals.h"
#include "base/language.h"
#include "base/program_handles.h"
#include "framework/document_window.h"
#include "framework/frame_requests.h"
#include "framework/frame_window.h"
#include "framework/option_strip.h"
#include "framework/placeholder_windows.h"
#include "framework/program_paths.h"
#include "framework/resource_ids.h"
#include "framework/startup.h"
#include "framework/status_bar.h"
#include "framework/swatch_bar.h"
#include "framework/tool_palettes.h"
#include "framework/toolbar.h"

namespace {

// Symbolic values keep the class table constant, since the handles they stand for can be had only
// at run time.
enum class ClassCursor { Arrow, Finger, FingerDrag, SizeNorthSouth };
enum class ClassBrush { Grey, ButtonFace, ButtonShadow, NullBrush, None, Preview };

// A row that leaves out the last member gets a null member pointer and uses its own procedure. A
// row that names one carries nullptr as its procedure.
struct WindowClassRow {
    const char* name;
    WNDPROC procedure;
    UINT style;
    ClassCursor cursor;
    ClassBrush background;
    bool windowLong;   // room for a pointer in window long 0
    // A view class's procedure that a higher layer answers: read from the
    // table when the classes are registered.
    WNDPROC FrameRequests::*asked;
};

// Repaints the whole window when its width or height changes, not just the newly exposed part.
constexpr UINT kRedraw = CS_HREDRAW | CS_VREDRAW;

// CS_OWNDC gives a window one lasting device context, so settings such as the window origin
// survive between GetDC calls; the scrolling of MainClass relies on that. CS_DBLCLKS is needed
// wherever a procedure is to receive double-click messages. The names must match those used when
// the windows are created.
const WindowClassRow WindowClasses[] = {
    {"FrameClass", FrameWindowProc, kRedraw, ClassCursor::Arrow, ClassBrush::Grey, false},
    {"DocumentClass", DocumentWindowProc, kRedraw, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"MainClass", nullptr, kRedraw | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNWINDOW,
     ClassCursor::Arrow, ClassBrush::ButtonShadow, true, &FrameRequests::ImageViewProc},
    {"ToolbarClass", ToolbarWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::NullBrush, true},
    {"SymbarClass", SymbarWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::Grey, true},
    {"SymEntryClass", SymEntryWindowProc, CS_DBLCLKS, ClassCursor::FingerDrag, ClassBrush::Grey, true},
    {"MiscClass", MiscWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"ToolClass", ToolWindowProc, CS_DBLCLKS | CS_OWNDC, ClassCursor::Finger, ClassBrush::NullBrush, true},
    {"ToolPaneClass", ToolPaneWindowProc, CS_DBLCLKS, ClassCursor::Finger, ClassBrush::None, true},
    {"SnapPaneClass", SnapPaneWindowProc, CS_DBLCLKS, ClassCursor::Finger, ClassBrush::ButtonFace, true},
    {"ReadoutPaneClass", ReadoutPaneWindowProc, CS_OWNDC, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"PatternPaneClass", nullptr, 0, ClassCursor::Arrow, ClassBrush::ButtonFace, true,
     &FrameRequests::PatternPaneWindowProc},
    {"ToolTabClass", ToolTabWindowProc, CS_DBLCLKS, ClassCursor::Arrow, ClassBrush::ButtonFace, true},
    {"RenderClass", nullptr,
     kRedraw | CS_DBLCLKS | CS_OWNDC | CS_SAVEBITS | CS_BYTEALIGNWINDOW, ClassCursor::Arrow,
     ClassBrush::Preview, true, &FrameRequests::RenderViewProc},
    {"LookspanClass", nullptr, kRedraw | CS_OWNDC | CS_SAVEBITS | CS_BYTEALIGNWINDOW,
     ClassCursor::Arrow, ClassBrush::ButtonFace, true, &FrameRequests::LookspanWindowProc},
    {"StatusBarClass", StatusBarWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::None, true},
    {"PopListClass", PopListWindowProc, kRedraw | CS_OWNDC, ClassCursor::Arrow, ClassBrush::Grey, true},
    {"PopEntryClass", PopEntryWindowProc, CS_DBLCLKS, ClassCursor::Finger, ClassBrush::Grey, true},
    {"ElevationPaneClass", ElevationPaneWindowProc, kRedraw | CS_OWNDC | CS_SAVEBITS,
     ClassCursor::SizeNorthSouth, ClassBrush::ButtonFace, true},
    {"ElevationArrowClass", ElevationArrowWindowProc, kRedraw | CS_OWNDC, ClassCursor::Finger,
     ClassBrush::ButtonFace, true},
    {"SlicePaneClass", SlicePaneWindowProc, kRedraw | CS_OWNDC | CS_SAVEBITS,
     ClassCursor::SizeNorthSouth, ClassBrush::ButtonFace, true},
    {"SliceTrackClass", SliceTrackWindowProc, kRedraw | CS_OWNDC, ClassCursor::Finger,
     ClassBrush::ButtonFace, true},
};

// A class with no cursor would leave the pointer in whatever shape it last had, so a missing
// cursor resource falls back to the arrow.
HCURSOR CursorOrArrow(const char* name)
{
    HCURSOR cursor = FindCursor(name);
    return cursor ? cursor : LoadCursorA(nullptr, IDC_ARROW);
}

HCURSOR ClassCursorFor(ClassCursor cursor)
{
    switch (cursor) {
    case ClassCursor::Finger:
        return CursorOrArrow("Finger");
    case ClassCursor::FingerDrag:
        return CursorOrArrow("FingerDrag");
    case ClassCursor::SizeNorthSouth:
        return LoadCursorA(nullptr, IDC_SIZENS);
    default:
        return LoadCursorA(nullptr, IDC_ARROW);
    }
}

// Each solid brush is made anew for one class, and the system frees it when that class is
// unregistered, so it must not be shared or deleted elsewhere. System colours are read at this
// moment, and the brushes do not follow a later change of them.
HBRUSH ClassBrushFor(ClassBrush brush)
{
    switch (brush) {
    case ClassBrush::Grey:
        return CreateSolidBrush(RGB(203, 203, 203));
    case ClassBrush::ButtonFace:
        return CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    case ClassBrush::ButtonShadow:
        return CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    // With a null brush the background erase paints nothing.
    case ClassBrush::NullBrush:
        return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    case ClassBrush::Preview:
        return CreateSolidBrush(RGB(248, 248, 255));
    // A class without a brush has to erase its own background.
    default:
        return nullptr;
    }
}

} // namespace

bool RegisterWindowClasses(HINSTANCE instance)
{
    BuildHelpPath(HelpFilePath, sizeof HelpFilePath);
    SetViewFontDefaults();
    HICON icon = LoadIconA(ResourceInstance, MAKEINTRESOURCEA(IDI_PROGRAM));
    // The caption's small icon, loaded once: a class given none makes its
    // own copy from the resource as it is registered.
    auto* smallIcon = static_cast<HICON>(LoadImageA(ResourceInstance, MAKEINTRESOURCEA(IDI_PROGRAM),
                                                    IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON), 0));
    for (const WindowClassRow& row : WindowClasses) {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        wc.style = row.style;
        // The member pointer picks a field of FrameAsks, whose value is copied into the class now;
        // changing the field later does not affect a class already registered.
        wc.lpfnWndProc = row.asked ? FrameAsks.*row.asked : row.procedure;
        wc.cbWndExtra = row.windowLong ? static_cast<int>(sizeof(LONG_PTR)) : 0;
        wc.hInstance = instance;
        wc.hIcon = icon;
        wc.hCursor = ClassCursorFor(row.cursor);
        wc.hbrBackground = ClassBrushFor(row.background);
        wc.lpszClassName = row.name;
        wc.hIconSm = smallIcon;
        // Stops at the first failure and leaves the earlier classes registered. A second call with
        // the same instance fails at the first row, because that name is already taken.
        if (!RegisterClassExA(&wc))
            return false;
    }
    return true;
}

// CursorNames and CursorTable run in parallel, so an index means the same cursor in both. A cursor
// that cannot be loaded leaves a null entry.
void LoadCursorTable()
{
    for (int i = 0; i < kCursorCount; ++i)
        CursorTable[i] = LoadCursorA(ResourceInstance, CursorNames[i]);
}

void DestroyCursorTable()
{
    for (HCURSOR& cursor : CursorTable) {
        if (cursor)
            DestroyCursor(cursor);
        cursor = nullptr;
    }
}

// Answering 0 to WM_NCCREATE makes the creation of a window fail, so no window of MiscClass ever
// comes into being.
LRESULT CALLBACK MiscWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return 0;
}

// Shows the help line for an id: -1 gives the standing prompt, -4 the text in StatusHoverText, and
// other ids a string resource. An id equal to the last one returns at once, which spares the bar a
// repaint on repeated calls.
void ShowStatusHelp(int32_t id)
{
    if (id == StatusHelpId || !FrameWindow)
        return;
    // Stored before any text is found, so an id without a string is not looked up again on each
    // call.
    StatusHelpId = id;
    if (id == -1) {
        FillStatusBar();
        ShowStatusText(TranslateText("Press F1 for Help"));
        return;
    }
    char text[256] = {};
    if (id == -4) {
        CopyBoundedPath(text, sizeof text, StatusHoverText);
    } else if (LoadStringA(ResourceInstance, static_cast<UINT>(id), text, sizeof text) <= 0) {
        text[0] = '\0';
    }
    // Without a text the bar keeps what it showed before.
    if (!text[0])
        return;
    FillStatusBar();
    ShowStatusText(text);
}

// Stretches a bitmap by the ratio of the display font to dialog units. On success the bitmap
// passed in is deleted and the caller owns the returned one; on null the caller still owns the
// original.
HBITMAP ScaleBitmapToDialogUnits(HBITMAP bitmap)
{
    BITMAP old{};
    if (!bitmap || !GetObjectA(bitmap, sizeof old, &old))
        return nullptr;
    HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
    if (!info)
        return nullptr;
    TEXTMETRICA font{};
    const bool measured = GetTextMetricsA(info, &font) != 0;
    DeleteDC(info);
    if (!measured)
        return nullptr;
    BITMAP scaled = old;
    // A dialog unit is a quarter of the average character width and an eighth of the character
    // height. With a font of 8 by 16, a bitmap of 32 by 32 becomes 64 by 64.
    scaled.bmWidth = old.bmWidth * font.tmAveCharWidth / 4;
    scaled.bmHeight = old.bmHeight * font.tmHeight / 8;
    scaled.bmWidthBytes = ((scaled.bmWidth + 15) / 16) * 2;
    scaled.bmBits = nullptr;
    HBITMAP made = CreateBitmapIndirect(&scaled);
    if (!made)
        return nullptr;
    HDC from = CreateCompatibleDC(nullptr);
    HDC to = CreateCompatibleDC(nullptr);
    if (from && to) {
        HGDIOBJ oldFrom = SelectObject(from, bitmap);
        HGDIOBJ oldTo = SelectObject(to, made);
        StretchBlt(to, 0, 0, scaled.bmWidth, scaled.bmHeight, from, 0, 0, old.bmWidth, old.bmHeight,
                   SRCCOPY);
        // Both bitmaps must leave their contexts first, since a bitmap still selected into one
        // cannot be deleted.
        SelectObject(from, oldFrom);
        SelectObject(to, oldTo);
    }
    if (from)
        DeleteDC(from);
    if (to)
        DeleteDC(to);
    DeleteObject(bitmap);
    return made;
}

// Serves a dialog that needs no controls: it centres itself on the primary screen and ends with 1
// at a left click on its own area.
INT_PTR CALLBACK CenteredClickDialogProc(HWND dialog, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: {
        RECT r{};
        GetWindowRect(dialog, &r);
        const int x = (GetSystemMetrics(SM_CXSCREEN) - (r.right - r.left)) / 2;
        const int y = (GetSystemMetrics(SM_CYSCREEN) - (r.bottom - r.top)) / 2;
        SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 1;
    }
    case WM_LBUTTONDOWN:
        EndDialog(dialog, 1);
        return 1;
    default:
        return 0;
    }
}

// Gives the client area without its leftmost 90 pixels: a client 500 wide yields 90 to 500. In one
// narrower than 90, left ends up beyond right. With a null argument the rectangle is not touched.
void ClientRectBesideStrip(HWND window, RECT* rectangle)
{
    if (!window || !rectangle)
        return;
    GetClientRect(window, rectangle);
    rectangle->left += 90;
}
