// The "fpSpreadPreview35" window: the attached grid's printed pages, one at
// a time on a sheet of paper. Page Up, Page Down, the wheel and the scroll
// bar turn pages; a click zooms in and out when the user may zoom.
#include "estimator/grid/grid_control.h"

#include <windowsx.h>

#include <algorithm>

#include "estimator/grid/grid_window_state.h"

namespace {

// The window class name, used both to register the class and to look it up again.
const wchar_t kPreviewClassW[] = L"fpSpreadPreview35";
ATOM PreviewAtom = 0;

// One per preview window, owned by the window itself: made in WM_NCCREATE, kept in the window's
// extra bytes and deleted in WM_NCDESTROY. The grid is only a handle, looked up again through
// GridStateOf at each use, and page counts from 0.
struct PreviewState {
    HWND grid = nullptr;
    bool allowZoom = false;
    bool zoomed = false;
    int32_t viewType = 0;
    int32_t page = 0;
    POINT zoomAt{};
};

// Gives the state only for a live window of this class in this process, otherwise null, which
// turns the setters below into no-ops and the getters into 0. The class must match before the
// extra bytes are read as a state, and the process must match because the pointer stored there
// means nothing in another one.
PreviewState* PreviewOf(HWND preview) {
    if (!preview || !PreviewAtom || !IsWindow(preview)) return nullptr;
    if (static_cast<ATOM>(GetClassLongPtrW(preview, GCW_ATOM)) != PreviewAtom) return nullptr;
    DWORD process = 0;
    GetWindowThreadProcessId(preview, &process);
    if (process != GetCurrentProcessId()) return nullptr;
    return reinterpret_cast<PreviewState*>(GetWindowLongPtrW(preview, 0));
}

// A letter page, half-inch margins, in the preview's own pixels.
struct PaperGeometry {
    RECT paper;
    RECT printable;
    int32_t dpi;
};

// Fits the sheet of paper into the client area with 12 pixels of room around it. A portrait client
// of 874 by 1124 gives 850 / 8.5 = 100 and 1100 / 11 = 100, so 100 dpi and a paper of 850 by 1100
// at (12, 12). Zoomed at (437, 562), the page's middle, it becomes 1700 by 2200 at (-413, -538).
PaperGeometry Geometry(HWND preview, const PreviewState* p) {
    RECT client;
    GetClientRect(preview, &client);
    GridWindowState* grid = GridStateOf(p->grid);
    const bool landscape = grid && grid->printOptions.orientation == 2;
    const double inchesWide = landscape ? 11.0 : 8.5;
    const double inchesHigh = landscape ? 8.5 : 11.0;
    const int32_t room = 12;
    const double fit = std::min((client.right - 2 * room) / inchesWide, (client.bottom - 2 * room) / inchesHigh);
    // In a tiny window fit can be zero or negative; the floor of 8 keeps w and h positive, which
    // the zoom's divisions below rely on.
    const int32_t fitDpi = std::max(8, static_cast<int32_t>(fit));
    int32_t w = static_cast<int32_t>(fitDpi * inchesWide);
    int32_t h = static_cast<int32_t>(fitDpi * inchesHigh);
    int32_t left = (client.right - w) / 2;
    int32_t top = (client.bottom - h) / 2;
    int32_t dpi = fitDpi;
    if (p->zoomed) {
        // Twice the size, the clicked point of the page kept under the pointer.
        const double fx = std::clamp((p->zoomAt.x - left) / static_cast<double>(w), 0.0, 1.0);
        const double fy = std::clamp((p->zoomAt.y - top) / static_cast<double>(h), 0.0, 1.0);
        dpi = fitDpi * 2;
        w *= 2;
        h *= 2;
        left = p->zoomAt.x - static_cast<int32_t>(fx * w);
        top = p->zoomAt.y - static_cast<int32_t>(fy * h);
    }
    PaperGeometry g;
    g.paper = RECT{left, top, left + w, top + h};
    g.printable = RECT{left + dpi / 2, top + dpi / 2, left + w - dpi / 2, top + h - dpi / 2};
    g.dpi = dpi;
    return g;
}

// Counts with the same geometry the painting uses. Zoom doubles the dots and the dpi together, so
// 750 dots at 100 dpi and 1500 at 200 both come to 720 sheet pixels.
int32_t PageCount(HWND preview, const PreviewState* p) {
    const PaperGeometry g = Geometry(preview, p);
    return GridPageCountOf(p->grid, g.printable.right - g.printable.left, g.printable.bottom - g.printable.top,
                           g.dpi, g.dpi);
}

// The one place that bounds the page, so whoever changes the page, the grid or the window's size
// has to come through here. Without a grid the count is 0; raising it to 1 keeps the clamp's
// limits in order and the page at 0.
void UpdateScroll(HWND preview, PreviewState* p) {
    const int32_t pages = std::max(1, PageCount(preview, p));
    p->page = std::clamp(p->page, 0, pages - 1);
    // Range 0 to pages - 1 with a thumb of one page makes the scroll position the page index
    // itself. SIF_DISABLENOSCROLL greys the bar for a single page instead of hiding it, which
    // would change the client width and with it the geometry.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0, pages - 1, 1, p->page};
    SetScrollInfo(preview, SB_VERT, &info, TRUE);
    InvalidateRect(preview, nullptr, FALSE);
}

// Takes a page out of range, such as -1 or one past the end, and leaves the clamping to
// UpdateScroll, which counts the pages afresh.
void TurnTo(HWND preview, PreviewState* p, int32_t page) {
    p->page = page;
    UpdateScroll(preview, p);
}

// Draws everything into a bitmap and copies it over in one go; together with WM_ERASEBKGND
// answering 1 this keeps page turns from flickering.
void PaintPreview(HWND preview, PreviewState* p) {
    PAINTSTRUCT ps;
    HDC target = BeginPaint(preview, &ps);
    RECT client;
    GetClientRect(preview, &client);
    HDC dc = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateCompatibleBitmap(target, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom));
    HGDIOBJ old = SelectObject(dc, bitmap);
    SetBkColor(dc, RGB(128, 128, 128));
    // With ETO_OPAQUE and no text, ExtTextOutW just fills the rectangle with the background
    // colour, so no brush has to be made.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &client, nullptr, 0, nullptr);
    if (GridStateOf(p->grid)) {
        const PaperGeometry g = Geometry(preview, p);
        RECT shadow = g.paper;
        // Drawn before the paper, which then covers all of the shadow but a 4-pixel strip at the
        // right and bottom.
        OffsetRect(&shadow, 4, 4);
        SetBkColor(dc, RGB(64, 64, 64));
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &shadow, nullptr, 0, nullptr);
        SetBkColor(dc, RGB(255, 255, 255));
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &g.paper, nullptr, 0, nullptr);
        GridDrawPageOf(p->grid, dc, g.printable, g.dpi, g.dpi, p->page);
    }
    BitBlt(target, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    // The bitmap has to be out of the context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(preview, &ps);
}

LRESULT CALLBACK PreviewProc(HWND preview, UINT message, WPARAM wParam, LPARAM lParam) {
    PreviewState* p = reinterpret_cast<PreviewState*>(GetWindowLongPtrW(preview, 0));
    switch (message) {
    // The state must exist before the messages that use it. Returning FALSE when there is no
    // memory makes the window's creation fail, and the scroll bar style is added whatever style
    // the creator passed.
    case WM_NCCREATE: {
        auto* state = new (std::nothrow) PreviewState;
        if (!state) return FALSE;
        SetWindowLongPtrW(preview, 0, reinterpret_cast<LONG_PTR>(state));
        SetWindowLongW(preview, GWL_STYLE, GetWindowLongW(preview, GWL_STYLE) | WS_VSCROLL);
        return DefWindowProcW(preview, message, wParam, lParam);
    }
    case WM_NCDESTROY:
        delete p;
        // Cleared so that a later message finds null and goes to the default handling, not to a
        // deleted state.
        SetWindowLongPtrW(preview, 0, 0);
        return DefWindowProcW(preview, message, wParam, lParam);
    default:
        break;
    }
    // Messages that come before WM_NCCREATE have no state yet.
    if (!p) return DefWindowProcW(preview, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        PaintPreview(preview, p);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        UpdateScroll(preview, p);
        return 0;
    case WM_GETDLGCODE:
        // Inside a dialog the arrow keys would otherwise move the focus between controls.
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (wParam == VK_NEXT || wParam == VK_DOWN) TurnTo(preview, p, p->page + 1);
        if (wParam == VK_PRIOR || wParam == VK_UP) TurnTo(preview, p, p->page - 1);
        if (wParam == VK_HOME) TurnTo(preview, p, 0);
        // Far past the end on purpose; UpdateScroll brings it back to the last page.
        if (wParam == VK_END) TurnTo(preview, p, INT32_MAX / 2);
        return 0;
    case WM_MOUSEWHEEL:
        // A wheel turn away from the user is +120 and goes back one page; -240 goes forward two.
        TurnTo(preview, p, p->page - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA);
        return 0;
    case WM_VSCROLL:
        switch (LOWORD(wParam)) {
        case SB_LINEDOWN: case SB_PAGEDOWN: TurnTo(preview, p, p->page + 1); break;
        case SB_LINEUP: case SB_PAGEUP: TurnTo(preview, p, p->page - 1); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: TurnTo(preview, p, HIWORD(wParam)); break;
        default: break;
        }
        return 0;
    case WM_LBUTTONDOWN:
        // Takes the focus so that the paging keys arrive here after a click.
        SetFocus(preview);
        if (p->allowZoom) {
            p->zoomed = !p->zoomed;
            p->zoomAt = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            InvalidateRect(preview, nullptr, FALSE);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(preview, message, wParam, lParam);
}

}  // namespace

bool RegisterGridPreviewClass(HINSTANCE instance) {
    WNDCLASSEXW existing{sizeof existing};
    // A repeated call succeeds as long as the class is still registered for this instance.
    // PreviewAtom is also what PreviewOf compares windows against.
    if (PreviewAtom && GetClassInfoExW(instance, kPreviewClassW, &existing)) return true;
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = PreviewProc;
    // Room for the PreviewState pointer at offset 0.
    wc.cbWndExtra = sizeof(void*);
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kPreviewClassW;
    PreviewAtom = RegisterClassExW(&wc);
    return PreviewAtom != 0;
}

void SpvSethWndSpread(HWND preview, HWND grid) {
    if (PreviewState* p = PreviewOf(preview)) {
        p->grid = grid;
        // A new grid starts at its first page, whatever page the previous one was on.
        p->page = 0;
        UpdateScroll(preview, p);
    }
}

void SpvSetAllowUserZoom(HWND preview, int32_t allow) {
    if (PreviewState* p = PreviewOf(preview)) {
        p->allowZoom = allow != 0;
        // Withdrawing the permission also undoes a zoom in effect, since a click could no longer
        // do so.
        if (!p->allowZoom) p->zoomed = false;
        InvalidateRect(preview, nullptr, FALSE);
    }
}

void SpvSetPageViewType(HWND preview, int32_t type) {
    if (PreviewState* p = PreviewOf(preview)) {
        p->viewType = type;
        InvalidateRect(preview, nullptr, FALSE);
    }
}

int32_t SpvGetPage(HWND preview) {
    PreviewState* p = PreviewOf(preview);
    return p ? p->page : 0;
}

// Can be 0, without a grid or for a window that is no preview, while the page shown is still 0.
int32_t SpvGetPageCount(HWND preview) {
    PreviewState* p = PreviewOf(preview);
    return p ? PageCount(preview, p) : 0;
}
