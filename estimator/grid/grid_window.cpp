// The "fpSpread35" window: painting, scrolling, the active cell and
// selection, in-place editing by keys and mouse, column sizing and text tips.
#include "estimator/grid/grid_control.h"

#include <windowsx.h>

#include <algorithm>
#include <unordered_map>

#include "estimator/grid/grid_number_format.h"
#include "estimator/grid/grid_text.h"
#include "estimator/grid/grid_window_state.h"

namespace {

const wchar_t kGridClassW[] = L"fpSpread35";
const wchar_t kTipClassW[] = L"fpSpread35Tip";
// Non-zero once the grid class is registered; RegisterGridControlClasses tests it before asking
// the system for the class.
ATOM GridAtom = 0;
// The grids of this process by handle: every operation finds its window here
// without a window-system call, and a handle that is no grid (or no longer
// one) is not found.
std::unordered_map<HWND, GridWindowState*> GridWindows;
// Pixels to either side of a column's right edge that still grab it: an edge at 100 answers from
// 97 to 103.
constexpr int32_t kBorderSlop = 3;
constexpr UINT_PTR kTipTimer = 1;
// Scroll bars catch up with the rows shown a moment after a scroll.
constexpr UINT_PTR kScrollBarTimer = 2;
constexpr UINT kScrollBarDelay = 50;

// Draws the window's scroll bars, not its cells.
void RedrawScrollBars(GridWindowState* s) {
    // Both flags go down before the redraw, which may run window messages at once: a paint
    // arriving inside it then does not come back here for the same request.
    s->scrollBarsBehind = false;
    s->scrollBarsStale = false;
    RECT client{};
    GetClientRect(s->window, &client);
    // In client coordinates the bars lie just outside the client area: this strip is the one below
    // it, corner included, and the next is the one to its right. Limiting the redraw to their
    // union keeps the cells out of it.
    HRGN bars = CreateRectRgn(client.left, client.bottom, client.right + GetSystemMetrics(SM_CXVSCROLL),
                              client.bottom + GetSystemMetrics(SM_CYHSCROLL));
    HRGN side = CreateRectRgn(client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL),
                              client.bottom);
    CombineRgn(bars, bars, side, RGN_OR);
    RedrawWindow(s->window, nullptr, bars, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN);
    DeleteObject(side);
    DeleteObject(bars);
}


int32_t HeaderHeight(const GridSheet& sheet) { return GridRowHeight(sheet, kGridHeaderRow); }
// Column 0 is the row-number column. When it is hidden the width is 0 and the cells start at the
// window's left edge, so callers need no separate case for it.
int32_t RowNumberWidth(const GridSheet& sheet) {
    return GridColumnHidden(sheet, 0) ? 0 : GridColumnWidth(sheet, 0);
}

// A column of width 0 counts as not shown, the same as a hidden one. Layout, hit testing, painting
// and keyboard steps share this test and so agree on which columns exist on screen.
bool Visible(const GridSheet& sheet, int32_t column) {
    return !GridColumnHidden(sheet, column) && GridColumnWidth(sheet, column) > 0;
}

RECT ClientRect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

// Left edge of a column on screen, or INT32_MIN when scrolled off to the left.
int32_t ColumnLeft(const GridWindowState* s, int32_t column) {
    if (column < s->leftColumn) {
        return INT32_MIN;
    }
    // Adds up the shown columns from leftColumn on. With row numbers 40 wide, leftColumn 3, column
    // 3 at 64 and column 4 hidden, column 5 starts at 40 + 64 = 104.
    int32_t x = RowNumberWidth(s->sheet);
    for (int32_t c = s->leftColumn; c < column; ++c) {
        if (Visible(s->sheet, c)) {
            x += GridColumnWidth(s->sheet, c);
        }
    }
    return x;
}

// The same for rows: the top edge on screen, or INT32_MIN for a row above topRow. A row below the
// view still gets its coordinate, beyond the client's bottom.
int32_t RowTop(const GridWindowState* s, int32_t row) {
    if (row < s->topRow) {
        return INT32_MIN;
    }
    int32_t y = HeaderHeight(s->sheet);
    for (int32_t r = s->topRow; r < row; ++r) {
        y += GridRowHeight(s->sheet, r);
    }
    return y;
}

// The cell's rectangle in client coordinates, not clipped to the window, so it may reach past the
// right or bottom edge. On false, rect is left as it was.
bool CellRect(const GridWindowState* s, int32_t column, int32_t row, RECT* rect) {
    const int32_t x = ColumnLeft(s, column);
    const int32_t y = RowTop(s, row);
    // A hidden column has no place on the screen, the active cell neither.
    if (x == INT32_MIN || y == INT32_MIN || GridColumnHidden(s->sheet, column)) {
        return false;
    }
    *rect = RECT{x, y, x + GridColumnWidth(s->sheet, column), y + GridRowHeight(s->sheet, row)};
    return true;
}

enum class Hit { Nothing, Cell, ColumnHeader, ColumnBorder, RowHeader, Corner };

// Finds what lies under a client point. Rows and columns count from 1, so 0 in column or row means
// none: a header hit leaves row at 0, a row-number hit leaves column at 0. Row can be set even
// when the result is Nothing, for a point to the right of the last column, so callers go by the
// result first.
Hit HitTest(const GridWindowState* s, int32_t x, int32_t y, int32_t* column, int32_t* row) {
    const GridSheet& sheet = s->sheet;
    *column = 0;
    *row = 0;
    const int32_t headerHeight = HeaderHeight(sheet);
    const int32_t numbersWidth = RowNumberWidth(sheet);
    // Column border: within a few pixels of a column's right edge, in the header.
    if (y < headerHeight) {
        int32_t edge = numbersWidth;
        // Stops once no later edge can be near enough: for x = 100 the search ends when an edge
        // reaches 104. Borders are tested before the header cells, because the slop reaches into
        // both neighbours and would otherwise read as a plain header hit.
        for (int32_t c = s->leftColumn; c <= sheet.columnCount && edge < x + kBorderSlop + 1; ++c) {
            if (!Visible(sheet, c)) continue;
            edge += GridColumnWidth(sheet, c);
            if (std::abs(x - edge) <= kBorderSlop) {
                *column = c;
                return Hit::ColumnBorder;
            }
        }
    }
    if (y >= headerHeight) {
        int32_t top = headerHeight;
        for (int32_t r = s->topRow; r <= sheet.rowCount; ++r) {
            const int32_t h = GridRowHeight(sheet, r);
            if (y < top + h) {
                *row = r;
                break;
            }
            top += h;
        }
        // The loop ran out of rows: the point is in the empty area below the last one.
        if (*row == 0) return Hit::Nothing;
    }
    if (x < numbersWidth) {
        return y < headerHeight ? Hit::Corner : Hit::RowHeader;
    }
    int32_t left = numbersWidth;
    for (int32_t c = s->leftColumn; c <= sheet.columnCount; ++c) {
        if (!Visible(sheet, c)) continue;
        const int32_t w = GridColumnWidth(sheet, c);
        if (x < left + w) {
            *column = c;
            return y < headerHeight ? Hit::ColumnHeader : Hit::Cell;
        }
        left += w;
    }
    return Hit::Nothing;
}

// Rows that fit below the header from topRow on.
int32_t VisibleRows(const GridWindowState* s) {
    // Counts rows that fit whole. With a header of 20, rows of 18 and a client 100 high, four rows
    // end at 92 and the fifth would end at 110, so the result is 4.
    const RECT client = ClientRect(s->window);
    int32_t y = HeaderHeight(s->sheet);
    int32_t n = 0;
    for (int32_t r = s->topRow; r <= s->sheet.rowCount; ++r) {
        y += GridRowHeight(s->sheet, r);
        if (y > client.bottom) break;
        ++n;
    }
    // At least 1, even in a window too low for a single row, so that paging still moves and the
    // scroll bar gets a page size above zero.
    return std::max(1, n);
}

// The highest top row that still fills the view: from it the last row is at
// the bottom.
int32_t LastTopRow(const GridWindowState* s) {
    // Works upwards from the last row, taking heights off the room below the header. With 80
    // pixels of room, 10 rows of 18 give top row 7, as rows 7 to 10 take 72. A last row taller
    // than the room is itself the answer.
    int32_t room = ClientRect(s->window).bottom - HeaderHeight(s->sheet);
    int32_t top = std::max(1, s->sheet.rowCount);
    for (int32_t r = s->sheet.rowCount; r >= 1; --r) {
        room -= GridRowHeight(s->sheet, r);
        if (room < 0) break;
        top = r;
    }
    return top;
}

// The top row of the page above: the rows from it to the one above the
// current top fill the view.
int32_t PageAboveTop(const GridWindowState* s) {
    int32_t room = ClientRect(s->window).bottom - HeaderHeight(s->sheet);
    int32_t top = s->topRow;
    for (int32_t r = s->topRow - 1; r >= 1; --r) {
        room -= GridRowHeight(s->sheet, r);
        if (room < 0) break;
        top = r;
    }
    // If the row above alone is taller than the view, the loop finds nothing and the page becomes
    // a single row, so Page Up cannot get stuck. Row 1 stays row 1.
    return top == s->topRow ? std::max(1, s->topRow - 1) : top;
}

// The column counterpart of VisibleRows: hidden columns take no room and are not counted, and the
// result is at least 1.
int32_t VisibleColumns(const GridWindowState* s) {
    const RECT client = ClientRect(s->window);
    int32_t x = RowNumberWidth(s->sheet);
    int32_t n = 0;
    for (int32_t c = s->leftColumn; c <= s->sheet.columnCount; ++c) {
        if (!Visible(s->sheet, c)) continue;
        x += GridColumnWidth(s->sheet, c);
        if (x > client.right) break;
        ++n;
    }
    return std::max(1, n);
}

// The common way to move the view for keys, wheel, scroll bars and EnsureVisible. It clamps the
// target, so callers may pass positions outside the sheet; an empty sheet gives 1 and 1. An
// unchanged position returns early and asks for no repaint.
void ScrollTo(GridWindowState* s, int32_t topRow, int32_t leftColumn) {
    topRow = std::clamp(topRow, 1, std::max(1, s->sheet.rowCount));
    leftColumn = std::clamp(leftColumn, 1, std::max(1, s->sheet.columnCount));
    if (topRow == s->topRow && leftColumn == s->leftColumn) return;
    s->topRow = topRow;
    s->leftColumn = leftColumn;
    GridUpdateScrollBars(s);
    GridModelChanged(s);
}

// Scrolls as little as needed to show a cell. A cell above or left of the view becomes the first
// one shown; one below or to the right pulls the view along until its far edge fits.
void EnsureVisible(GridWindowState* s, int32_t column, int32_t row) {
    int32_t top = s->topRow;
    int32_t left = s->leftColumn;
    if (row < top) {
        top = row;
    } else {
        const RECT client = ClientRect(s->window);
        int32_t bottom = HeaderHeight(s->sheet);
        for (int32_t r = top; r <= row; ++r) bottom += GridRowHeight(s->sheet, r);
        // Drops rows off the top until the target's bottom fits. With header 20, rows of 18,
        // client 100 and top row 1, row 6 ends at 128; dropping two rows gives 92 and top row 3.
        // The test against row stops at the target itself when it is taller than the view.
        while (bottom > client.bottom && top < row) {
            bottom -= GridRowHeight(s->sheet, top);
            ++top;
        }
    }
    if (column < left) {
        left = column;
    } else {
        const RECT client = ClientRect(s->window);
        int32_t right = RowNumberWidth(s->sheet);
        for (int32_t c = left; c <= column; ++c) {
            if (Visible(s->sheet, c)) right += GridColumnWidth(s->sheet, c);
        }
        while (right > client.right && left < column) {
            // A hidden column added nothing to right, so it is stepped over without taking its
            // width off.
            if (Visible(s->sheet, left)) right -= GridColumnWidth(s->sheet, left);
            ++left;
        }
    }
    ScrollTo(s, top, left);
}

// Moves the active cell and brings it into view. The selection is the rectangle between the active
// cell and the anchor: without extend the anchor follows and the selection shrinks to one cell,
// with extend it stays put. Targets are clamped here, so callers can pass row - 1 or row + page
// unchecked.
void SetActive(GridWindowState* s, int32_t column, int32_t row, bool extend) {
    GridSheet& sheet = s->sheet;
    column = std::clamp(column, 1, std::max(1, sheet.columnCount));
    row = std::clamp(row, 1, std::max(1, sheet.rowCount));
    sheet.activeColumn = column;
    sheet.activeRow = row;
    if (!extend) {
        s->anchorColumn = column;
        s->anchorRow = row;
    }
    EnsureVisible(s, column, row);
    // Needed although scrolling repaints too: when the cell was already in view ScrollTo returns
    // early, and the frame would stay drawn at the old cell.
    GridModelChanged(s);
}

// Next shown column in a direction, or the same when none.
int32_t StepColumn(const GridSheet& sheet, int32_t column, int32_t step) {
    // The starting column itself is not tested, so a start just outside the sheet finds an end: 0
    // with step 1 gives the first shown column, columnCount + 1 with step -1 the last.
    for (int32_t c = column + step; c >= 1 && c <= sheet.columnCount; c += step) {
        if (Visible(sheet, c)) return c;
    }
    return column;
}

// Edit and Number are the kinds that take in-place editing. A cell's lock counts only while the
// sheet's protect option is on; with it off, locked cells can be edited as well.
bool CellEditable(const GridWindowState* s, int32_t column, int32_t row) {
    const GridSheet& sheet = s->sheet;
    if (column < 1 || row < 1 || column > sheet.columnCount || row > sheet.rowCount) return false;
    const GridCellType type = GridEffectiveType(sheet, column, row);
    if (type.kind != GridCellKind::Edit && type.kind != GridCellKind::Number) return false;
    const bool protect = (sheet.options >> kGridOptionProtect) & 1;
    return !(protect && GridEffectiveLocked(sheet, column, row));
}

// Opens an entry on the active cell with the caret at its end. The sheet is not touched until
// StoreEdit; meanwhile Paint draws editText over the cell. With typing set, Left and Right end the
// entry and move on, otherwise they move the caret inside it.
void StartEdit(GridWindowState* s, bool typing, const std::string& text) {
    s->editing = true;
    s->typing = typing;
    s->editColumn = s->sheet.activeColumn;
    s->editRow = s->sheet.activeRow;
    s->editText = text;
    s->caret = text.size();
    GridModelChanged(s);
}

// Drops the entry: the cell still holds its old value, so nothing has to be put back and the
// parent is not told.
void CancelEdit(GridWindowState* s) {
    if (!s->editing) return;
    s->editing = false;
    GridModelChanged(s);
}

// Tells the parent; the parent may lay the whole sheet out again inside.
void NotifyChanged(HWND window, int32_t column, int32_t row) {
    // The message is sent, not posted: the parent has handled it when this returns, and the notice
    // on the stack is valid just that long. The parent may have changed the sheet or destroyed the
    // grid by then, so a caller must look the state up again before using it.
    HWND parent = GetParent(window);
    if (!parent) return;
    GridCellNotice notice{column, row};
    SendMessageW(parent, kGridCellChangedMessage, static_cast<WPARAM>(GetDlgCtrlID(window)),
                 reinterpret_cast<LPARAM>(&notice));
}

// Stores the edit. False when the type refused it: the cell keeps its value.
bool StoreEdit(GridWindowState* s, int32_t* column, int32_t* row) {
    // Cleared before anything else, so that a focus loss or a GridStoreEditOf call arriving while
    // this commit is still being handled finds no open edit and does not store it twice.
    s->editing = false;
    *column = s->editColumn;
    *row = s->editRow;
    GridSheet& sheet = s->sheet;
    const GridCellType type = GridEffectiveType(sheet, *column, *row);
    if (type.kind == GridCellKind::Number) {
        double value;
        // An entry that is empty or all spaces empties a number cell instead of failing to parse.
        // The type in effect is then written back as the cell's own, so the cell goes on taking
        // numbers.
        if (s->editText.find_first_not_of(' ') == std::string::npos) {
            GridClear(sheet, *column, *row);
            if (GridCell* cell = GridCellAt(sheet, *column, *row)) {
                cell->hasType = true;
                cell->type = type;
            }
        } else if (GridParseNumber(s->editText, type, &value)) {
            GridSetNumber(sheet, *column, *row, value);
        } else {
            MessageBeep(MB_OK);
            GridModelChanged(s);
            return false;
        }
    } else {
        GridSetText(sheet, *column, *row, s->editText);
    }
    GridModelChanged(s);
    return true;
}

// Ends the edit, moves the active cell by (dc, dr), then tells the parent.
void CommitAndMove(HWND window, GridWindowState* s, int32_t dc, int32_t dr) {
    // The order matters. The value is stored first, the active cell moves next, and the parent
    // hears last, because its handler may lay out the sheet again or destroy the window. A refused
    // entry ends here without a move or a notice.
    int32_t column = 0;
    int32_t row = 0;
    const bool stored = StoreEdit(s, &column, &row);
    if (!stored) return;
    if (dc || dr) {
        // Sideways moves skip columns that are not shown. Downwards the new row may lie past the
        // last one, which SetActive clamps.
        SetActive(s, dc ? StepColumn(s->sheet, s->sheet.activeColumn, dc) : s->sheet.activeColumn,
                  s->sheet.activeRow + dr, false);
    }
    NotifyChanged(window, column, row);
    // The parent may have changed counts and cells: keep the active cell inside.
    if (GridWindowState* again = GridStateOf(window)) {
        GridSheet& sheet = again->sheet;
        sheet.activeColumn = std::clamp(sheet.activeColumn, 1, std::max(1, sheet.columnCount));
        sheet.activeRow = std::clamp(sheet.activeRow, 1, std::max(1, sheet.rowCount));
    }
}

// Hides the tip window but keeps it for the next tip. Column 0 then tells OnMouseMove that no tip
// is up and a new hover may be requested.
void HideTip(GridWindowState* s) {
    if (s->tipWindow && IsWindowVisible(s->tipWindow)) {
        ShowWindow(s->tipWindow, SW_HIDE);
    }
    s->tipColumn = s->tipRow = 0;
}

void ShowTip(GridWindowState* s, const std::string& text, POINT at, bool wrap, bool keep) {
    // Created at the first tip and reused from then on; the grid owns it and destroys it in
    // WM_NCDESTROY.
    if (!s->tipWindow) {
        s->tipWindow = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kTipClassW,
                                       L"", WS_POPUP | WS_BORDER, 0, 0, 10, 10, s->window, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
        if (!s->tipWindow) return;
    }
    s->tipText = text;
    // TipProc reads the text, font and colours through this pointer when it paints.
    SetWindowLongPtrW(s->tipWindow, 0, reinterpret_cast<LONG_PTR>(s));
    HDC dc = GetDC(s->tipWindow);
    // The font has to be selected before measuring, and it is the one TipProc draws with;
    // otherwise the box would not match the text.
    HGDIOBJ old = SelectObject(dc, GridFontOrDefault(s->sheet.tip.font ? s->sheet.tip.font : s->sheet.defaultFont));
    const std::u16string wide = Cp1252ToUtf16(text);
    // The width is a limit for the measuring call, which replaces it with the real size: wrapped
    // text breaks at 300 pixels, a single line may take up to 2000.
    RECT box{0, 0, wrap ? 300 : 2000, 0};
    DrawTextW(dc, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), &box,
              DT_CALCRECT | DT_NOPREFIX | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, old);
    ReleaseDC(s->tipWindow, dc);
    // The text's box with its margins is the client area; the border comes on top.
    RECT outer{0, 0, box.right + 8, box.bottom + 6};
    AdjustWindowRectEx(&outer, WS_POPUP | WS_BORDER, FALSE, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE);
    SetWindowPos(s->tipWindow, HWND_TOPMOST, at.x, at.y, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(s->tipWindow, nullptr, TRUE);
    // A timer left from the previous tip would close this one too early, or close one that is
    // meant to stay. Without keep, the tip goes after 5 seconds.
    KillTimer(s->window, kTipTimer);
    if (!keep) SetTimer(s->window, kTipTimer, 5000, nullptr);
}

// Shows a tip for the cell where the pointer has rested. In tip mode 1 the grid shows the cell's
// own text if it is cut off; in the other non-zero modes the parent is asked for a text.
void OnHover(HWND window, GridWindowState* s, int32_t x, int32_t y) {
    // A hover request is used up by the one message it produces; the next pointer move has to ask
    // again.
    s->tracking = false;
    // Hover comes even when a window opened over the grid since the pointer stopped.
    POINT pointer{};
    GetCursorPos(&pointer);
    if (WindowFromPoint(pointer) != window) return;
    int32_t column, row;
    if (HitTest(s, x, y, &column, &row) != Hit::Cell || s->sheet.tip.mode == 0) return;
    RECT cell{};
    CellRect(s, column, row, &cell);
    if (s->sheet.tip.mode == 1) {
        const std::string text = GridDisplayText(s->sheet, column, row);
        HDC dc = GetDC(window);
        HGDIOBJ old = SelectObject(dc, GridFontOrDefault(GridEffectiveFont(s->sheet, column, row)));
        SIZE size{};
        const std::u16string wide = Cp1252ToUtf16(text);
        GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        // Counts 4 pixels of margin beside the text: in a cell 100 wide, a text of 96 fits and
        // gives no tip, one of 97 does.
        if (text.empty() || size.cx + 4 <= cell.right - cell.left) return;
        POINT at{cell.left, cell.bottom};
        ClientToScreen(window, &at);
        ShowTip(s, text, at, false, false);
    } else {
        // The parent writes its text into this buffer during the call, told its size beforehand.
        char buffer[1024] = {};
        GridTipRequest request{};
        request.column = column;
        request.row = row;
        request.textSize = sizeof buffer;
        request.text = buffer;
        HWND parent = GetParent(window);
        if (!parent) return;
        SendMessageW(parent, kGridTextTipMessage, static_cast<WPARAM>(GetDlgCtrlID(window)),
                     reinterpret_cast<LPARAM>(&request));
        // The parent's handler may have destroyed the grid, so the old pointer is not used again.
        // The cell, its rectangle and the buffer are local and outlive the state.
        s = GridStateOf(window);
        if (!s || !request.show) return;
        // Ends the text even if the parent filled the whole buffer.
        buffer[sizeof buffer - 1] = 0;
        POINT at{cell.left, cell.bottom};
        if (request.atPointer) {
            // Sets the tip a little right of and below the pointer instead of under the cell.
            at = POINT{x + 12, y + 16};
        }
        ClientToScreen(window, &at);
        ShowTip(s, buffer, at, request.wrap != 0, request.keep != 0);
    }
    // Remembers the tip's cell: moving within it keeps the tip, entering another hides it.
    s->tipColumn = column;
    s->tipRow = row;
}

// Cells of one column, one under the other, that show nothing but the same
// colour: filled at once, the grid lines between them drawn over it after.
struct FillRun {
    RECT box{};
    // CLR_INVALID stands for no run waiting.
    COLORREF colour = CLR_INVALID;
};

// Fills the waiting run and marks it empty, so flushing twice does no harm.
void FlushRun(const GridDrawContext& draw, FillRun* run) {
    if (run->colour != CLR_INVALID) GridFillSolid(draw, run->box, run->colour);
    run->colour = CLR_INVALID;
}

void Paint(GridWindowState* s) {
    // Every pixel of the client is painted, whatever was invalid: the
    // window's own context, after validating, saves the round trips of a
    // paint structure to the window system. Each call to the device costs
    // more than the pixels it fills, so runs of plain cells and the header
    // highlight are filled whole and the grid lines drawn over them.
    ValidateRect(s->window, nullptr);
    HDC dc = GetDC(s->window);
    // Lowered before drawing starts, so a model change from here on can ask for another paint.
    s->invalidatePending = false;
    const RECT client = ClientRect(s->window);
    const GridSheet& sheet = s->sheet;
    // Caches shared by all cells of this one paint. The fonts collected in boldFonts are deleted
    // at its end.
    std::map<HFONT, HFONT> boldFonts;
    std::map<HFONT, int32_t> fontHeights;
    std::map<HFONT, std::vector<int32_t>> charWidths;
    GridDrawContext draw;
    draw.dc = dc;
    draw.raisedHeaders = sheet.appearance != 0;
    draw.boldFonts = &boldFonts;
    draw.fontHeights = &fontHeights;
    draw.charWidths = &charWidths;
    // Made at the first paint and kept until the window goes. The wash is a single pixel in the
    // highlight colour, which the blend further down stretches over the selected cells.
    if (!s->pictureSource) {
        s->pictureSource = CreateCompatibleDC(dc);
        s->wash = CreateCompatibleDC(dc);
        s->washPixel = CreateCompatibleBitmap(dc, 1, 1);
        SelectObject(s->wash, s->washPixel);
        SetPixel(s->wash, 0, 0, GetSysColor(COLOR_HIGHLIGHT));
    }
    draw.pictureSource = s->pictureSource;
    HDC wash = s->wash;

    const int32_t headerHeight = HeaderHeight(sheet);
    const int32_t numbersWidth = RowNumberWidth(sheet);
    // The anchor may be on any side of the active cell, so the corners are sorted: active column
    // 2, row 5 with the anchor at column 4, row 3 gives columns 2 to 4 and rows 3 to 5.
    const int32_t c1 = std::min(s->sheet.activeColumn, s->anchorColumn);
    const int32_t c2 = std::max(s->sheet.activeColumn, s->anchorColumn);
    const int32_t r1 = std::min(s->sheet.activeRow, s->anchorRow);
    const int32_t r2 = std::max(s->sheet.activeRow, s->anchorRow);
    // The columns shown with their edges, and the lines between the cells.
    std::vector<int32_t> shownColumns;
    std::vector<int32_t> rights;
    std::vector<int32_t> bottoms;
    int32_t cellsRight = numbersWidth;
    // Goes on until an edge reaches the client's, so a column that is partly cut off on the right
    // is included. The row loop below does the same at the bottom.
    for (int32_t c = s->leftColumn; c <= sheet.columnCount && cellsRight < client.right; ++c) {
        if (!Visible(sheet, c)) continue;
        cellsRight += GridColumnWidth(sheet, c);
        shownColumns.push_back(c);
        rights.push_back(cellsRight);
    }
    int32_t cellsBottom = headerHeight;
    for (int32_t r = s->topRow; r <= sheet.rowCount && cellsBottom < client.bottom; ++r) {
        cellsBottom += GridRowHeight(sheet, r);
        bottoms.push_back(cellsBottom);
    }
    // With no text and ETO_OPAQUE, the text call is a plain fill in the background colour. These
    // two cover what lies right of and below the cells, as no background is erased beforehand.
    SetBkColor(dc, GetSysColor(COLOR_APPWORKSPACE));
    const RECT besideCells{cellsRight, 0, client.right, client.bottom};
    const RECT belowCells{0, cellsBottom, cellsRight, client.bottom};
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &besideCells, nullptr, 0, nullptr);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &belowCells, nullptr, 0, nullptr);
    // The header cells' highlight lines: under the whole header row and
    // row-number column, each cell then drawing inside its own.
    const COLORREF highlight = GridHeaderHighlight(draw, sheet);
    if (highlight != CLR_INVALID) {
        GridFillSolid(draw, RECT{0, 0, cellsRight, headerHeight}, highlight);
        if (numbersWidth > 0) GridFillSolid(draw, RECT{0, headerHeight, numbersWidth, cellsBottom}, highlight);
        draw.headerHighlightFilled = true;
    }
    // One waiting run per shown column, as the loop goes row by row while the runs grow downwards.
    std::vector<FillRun> runs(shownColumns.size());
    std::vector<RECT> washed;
    int32_t y = headerHeight;
    for (int32_t r = s->topRow; r <= sheet.rowCount && y < client.bottom; ++r) {
        const int32_t h = GridRowHeight(sheet, r);
        int32_t x = numbersWidth;
        for (size_t i = 0; i < shownColumns.size(); ++i) {
            const int32_t c = shownColumns[i];
            const int32_t w = GridColumnWidth(sheet, c);
            const RECT rect{x, y, x + w, y + h};
            FillRun& run = runs[i];
            COLORREF colour = CLR_INVALID;
            // A true result means that the cell cannot join a run, so the run above it is closed.
            // On false the cell is plain and colour says what to fill it with, later and together
            // with its neighbours.
            if (GridDrawCell(draw, sheet, c, r, rect, &colour)) {
                FlushRun(draw, &run);
            } else if (colour == run.colour) {
                // Same colour as the cell above: the waiting box just grows down. Three plain
                // white cells in a column thus cost one fill instead of three.
                run.box.bottom = GridCellBox(draw, rect).bottom;
            } else {
                FlushRun(draw, &run);
                run.box = GridCellBox(draw, rect);
                run.colour = colour;
            }
            // A selection of one cell gets no wash; the active cell's frame is enough to show it.
            const bool selected = c >= c1 && c <= c2 && r >= r1 && r <= r2 && (c1 != c2 || r1 != r2);
            if (selected && !(c == sheet.activeColumn && r == sheet.activeRow)) {
                // One pixel less on the right and bottom keeps the wash off the grid lines. The
                // areas are collected for now, because the runs beneath them have not been filled
                // yet.
                washed.push_back(RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1});
            }
            x += w;
        }
        if (numbersWidth > 0) {
            GridDrawHeaderCell(draw, sheet, RECT{0, y, numbersWidth, y + h}, std::to_string(r));
        }
        y += h;
    }
    // Runs that reach the last row are still waiting. They must be filled before the grid lines
    // are drawn, or the fills would cover the lines.
    for (FillRun& run : runs) FlushRun(draw, &run);
    GridDrawGridLines(draw, rights, bottoms, RECT{numbersWidth, headerHeight, cellsRight, cellsBottom});
    std::vector<int32_t> headerRights;
    // The right edge of the row-number column is a line of the header row as well, ahead of those
    // of the cells.
    if (numbersWidth > 0) headerRights.push_back(numbersWidth);
    headerRights.insert(headerRights.end(), rights.begin(), rights.end());
    GridDrawHeaderLines(draw, sheet, headerRights, {headerHeight}, RECT{0, 0, cellsRight, headerHeight});
    if (numbersWidth > 0) {
        GridDrawHeaderLines(draw, sheet, {numbersWidth}, bottoms, RECT{0, headerHeight, numbersWidth, cellsBottom});
    }
    // The selection's wash over the cells it covers, the active cell left clear.
    for (const RECT& area : washed) {
        // A constant alpha of 80 out of 255 mixes in about 31 percent of the highlight colour, so
        // the cell's text and colours stay readable.
        BLENDFUNCTION blend{AC_SRC_OVER, 0, 80, 0};
        GdiAlphaBlend(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, wash, 0, 0, 1, 1,
                      blend);
    }
    // Header row over everything scrolled.
    int32_t x = numbersWidth;
    // Columns without a header text of their own show their letters.
    for (size_t i = 0; i < shownColumns.size(); ++i) {
        const int32_t c = shownColumns[i];
        const int32_t w = GridColumnWidth(sheet, c);
        const std::string header = GridGetText(sheet, c, kGridHeaderRow);
        GridDrawHeaderCell(draw, sheet, RECT{x, 0, x + w, headerHeight},
                           header.empty() ? GridColumnLetters(c) : header);
        x += w;
    }
    if (numbersWidth > 0) {
        GridDrawHeaderCell(draw, sheet, RECT{0, 0, numbersWidth, headerHeight}, std::string());
    }
    RECT active{};
    if (CellRect(s, sheet.activeColumn, sheet.activeRow, &active) && active.top >= headerHeight) {
        // The entry in progress exists only in the window state, so it is drawn here over the
        // cell's stored value.
        if (s->editing && s->editColumn == sheet.activeColumn && s->editRow == sheet.activeRow) {
            GridDrawEditCell(draw, sheet, s->editColumn, s->editRow, active, s->editText, s->caret);
        }
        // Two one-pixel frames, the second inset by one, make a border two pixels wide. It comes
        // after the edit cell so that it stays on top.
        HBRUSH frame = CreateSolidBrush(RGB(0, 0, 0));
        RECT outer = active;
        FrameRect(dc, &outer, frame);
        InflateRect(&outer, -1, -1);
        FrameRect(dc, &outer, frame);
        DeleteObject(frame);
    }
    // A font still selected into a device context cannot be deleted, so a stock font takes its
    // place before the bold fonts go.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    GridDeleteScaledFonts(boldFonts);
    ReleaseDC(s->window, dc);
    // A changed range or page is drawn now, after the cells, so that both appear together.
    if (s->scrollBarsStale) RedrawScrollBars(s);
}

// Has two separate sets of keys: while an entry is open each case returns, and the navigation
// further down is reached only without one. Characters come through OnChar.
void OnKeyDown(HWND window, GridWindowState* s, WPARAM key) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    GridSheet& sheet = s->sheet;
    if (s->editing) {
        switch (key) {
        case VK_RETURN:
            // Enter stores the entry in any case; the sheet option decides whether the active cell
            // then goes one row down or stays.
            CommitAndMove(window, s, 0, ((sheet.options >> kGridOptionEnterMovesDown) & 1) ? 1 : 0);
            return;
        case VK_TAB:
            CommitAndMove(window, s, shift ? -1 : 1, 0);
            return;
        case VK_ESCAPE:
            CancelEdit(s);
            return;
        case VK_F2:
            // Switches what Left and Right do during this entry: leave the cell, or move the
            // caret.
            s->typing = !s->typing;
            return;
        case VK_LEFT:
        case VK_RIGHT:
            if (s->typing) {
                CommitAndMove(window, s, key == VK_LEFT ? -1 : 1, 0);
            } else {
                if (key == VK_LEFT && s->caret > 0) --s->caret;
                if (key == VK_RIGHT && s->caret < s->editText.size()) ++s->caret;
                GridModelChanged(s);
            }
            return;
        case VK_UP:
        case VK_DOWN:
            // An entry has a single line, so Up and Down leave the cell in both modes.
            CommitAndMove(window, s, 0, key == VK_UP ? -1 : 1);
            return;
        case VK_HOME:
            s->caret = 0;
            GridModelChanged(s);
            return;
        case VK_END:
            s->caret = s->editText.size();
            GridModelChanged(s);
            return;
        case VK_DELETE:
            if (s->caret < s->editText.size()) s->editText.erase(s->caret, 1);
            GridModelChanged(s);
            return;
        default:
            return;
        }
    }
    // Taken before any scrolling, since the number of rows that fit depends on the top row when
    // heights differ.
    const int32_t page = VisibleRows(s);
    switch (key) {
    case VK_LEFT: SetActive(s, StepColumn(sheet, sheet.activeColumn, -1), sheet.activeRow, shift); break;
    case VK_RIGHT: SetActive(s, StepColumn(sheet, sheet.activeColumn, 1), sheet.activeRow, shift); break;
    case VK_UP: SetActive(s, sheet.activeColumn, sheet.activeRow - 1, shift); break;
    case VK_DOWN: SetActive(s, sheet.activeColumn, sheet.activeRow + 1, shift); break;
    case VK_PRIOR:
        // Each Page Down records where it came from and went to. If the view and active row are
        // still as the last one left them, Page Up undoes it exactly. With 10 rows, 4 to a page,
        // paging down from top row 5 stops at 7; this returns to 5, where a computed page would
        // give 3.
        if (!s->pagedDown.empty() && s->pagedDown.back().toTop == s->topRow &&
            s->pagedDown.back().toRow == sheet.activeRow) {
            // Back to the rows shown before that Page Down.
            const GridWindowState::PageStep step = s->pagedDown.back();
            s->pagedDown.pop_back();
            ScrollTo(s, step.fromTop, s->leftColumn);
            SetActive(s, sheet.activeColumn, step.fromRow, shift);
        } else {
            // The view or active row has moved since, so the recorded steps no longer lead back to
            // anything the user saw.
            s->pagedDown.clear();
            ScrollTo(s, PageAboveTop(s), s->leftColumn);
            SetActive(s, sheet.activeColumn, sheet.activeRow - page, shift);
        }
        break;
    case VK_NEXT: {
        GridWindowState::PageStep step{s->topRow, sheet.activeRow, 0, 0};
        // The same check before adding a step: the records must form an unbroken chain, each
        // starting where the one before ended.
        if (!s->pagedDown.empty() &&
            (s->pagedDown.back().toTop != s->topRow || s->pagedDown.back().toRow != sheet.activeRow)) {
            s->pagedDown.clear();
        }
        // The last page ends with the last row at the bottom of the view.
        ScrollTo(s, std::min(s->topRow + page, std::max(LastTopRow(s), s->topRow)), s->leftColumn);
        SetActive(s, sheet.activeColumn, sheet.activeRow + page, shift);
        // Read after SetActive, which may have scrolled further to show the active row; these are
        // the values Page Up compares.
        step.toTop = s->topRow;
        step.toRow = sheet.activeRow;
        // At the end of the sheet nothing moves and no step is kept, so extra presses there do not
        // have to be undone one by one. The limit keeps a held key from growing the list without
        // bound.
        if ((step.toTop != step.fromTop || step.toRow != step.fromRow) && s->pagedDown.size() < 4096) {
            s->pagedDown.push_back(step);
        }
        break;
    }
    case VK_HOME: SetActive(s, StepColumn(sheet, 0, 1), control ? 1 : sheet.activeRow, shift); break;
    case VK_END: SetActive(s, StepColumn(sheet, sheet.columnCount + 1, -1), control ? sheet.rowCount : sheet.activeRow, shift); break;
    // Shift means backwards here, so Tab does not extend the selection.
    case VK_TAB: SetActive(s, StepColumn(sheet, sheet.activeColumn, shift ? -1 : 1), sheet.activeRow, false); break;
    case VK_RETURN:
        if ((sheet.options >> kGridOptionEnterMovesDown) & 1) {
            SetActive(s, sheet.activeColumn, sheet.activeRow + 1, false);
        }
        break;
    case VK_F2:
        if (CellEditable(s, sheet.activeColumn, sheet.activeRow)) {
            // Starts from the stored text, not the displayed one, with Left and Right moving the
            // caret.
            StartEdit(s, false, GridGetText(sheet, sheet.activeColumn, sheet.activeRow));
        }
        break;
    case VK_DELETE:
        if (CellEditable(s, sheet.activeColumn, sheet.activeRow) &&
            GridCellHasValue(sheet, sheet.activeColumn, sheet.activeRow)) {
            // Deleting is an empty entry committed on the spot. It thus follows the rules of
            // StoreEdit, number cells keeping their type, and the parent is told. Cells without a
            // value were ruled out above and cause no notice.
            StartEdit(s, true, std::string());
            CommitAndMove(window, s, 0, 0);
        }
        break;
    default:
        break;
    }
}

void OnChar(HWND window, GridWindowState* s, WPARAM code) {
    // Control characters and Ctrl combinations are not text. Backspace is the one handled here,
    // and just while an entry has something before the caret.
    if (code < 0x20 || GetKeyState(VK_CONTROL) < 0) {
        if (code == 0x08 && s->editing && s->caret > 0) {
            s->editText.erase(--s->caret, 1);
            GridModelChanged(s);
        }
        return;
    }
    // Entries are kept in the cells' own Windows-1252 bytes. A character outside that code page
    // comes back as 0 and is refused with a beep.
    const uint8_t c = UnicodeToCp1252(static_cast<uint32_t>(code));
    if (!c) {
        MessageBeep(MB_OK);
        return;
    }
    GridSheet& sheet = s->sheet;
    const int32_t column = s->editing ? s->editColumn : sheet.activeColumn;
    const int32_t row = s->editing ? s->editRow : sheet.activeRow;
    const GridCellType type = GridEffectiveType(sheet, column, row);
    if (!s->editing) {
        if (!CellEditable(s, column, row)) {
            return;
        }
        // Typing on a cell replaces its value: the entry starts empty and the character below
        // becomes its first.
        StartEdit(s, true, std::string());
    }
    // A key the cell's type cannot take beeps, yet stays in the entry as
    // typed: dropping it would turn "12a5" into 125. The whole entry is
    // checked when it is committed.
    if (!GridAcceptsCharacter(type, static_cast<char>(c))) {
        MessageBeep(MB_OK);
    }
    // An entry stops growing at 32767 bytes.
    if (s->editText.size() >= 32767) return;
    s->editText.insert(s->caret, 1, static_cast<char>(c));
    ++s->caret;
    GridModelChanged(s);
}

void OnButtonDown(HWND window, GridWindowState* s, int32_t x, int32_t y, bool doubleClick) {
    SetFocus(window);
    // Changing the focus runs other windows' handlers, which may destroy the grid, so the state is
    // fetched again.
    s = GridStateOf(window);
    if (!s) return;
    HideTip(s);
    int32_t column, row;
    const Hit hit = HitTest(s, x, y, &column, &row);
    // A click inside the cell being edited leaves the entry open; one anywhere else, headers and
    // empty areas included, stores it first.
    if (s->editing && !(hit == Hit::Cell && column == s->editColumn && row == s->editRow)) {
        CommitAndMove(window, s, 0, 0);
        s = GridStateOf(window);
        if (!s) return;
    }
    if (hit == Hit::ColumnBorder) {
        // The pointer position and width at the start are kept, and OnMouseMove works out each new
        // width from them rather than from the previous move.
        s->sizingColumn = column;
        s->sizingStartX = x;
        s->sizingStartWidth = GridColumnWidth(s->sheet, column);
        SetCapture(window);
        return;
    }
    if (hit != Hit::Cell) return;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    // An entry still open here means that the click was in its own cell.
    if (s->editing) return;
    SetActive(s, column, row, shift);
    // The editor opens instead of a drag, so no capture is taken.
    if (doubleClick && CellEditable(s, column, row)) {
        StartEdit(s, false, GridGetText(s->sheet, column, row));
        return;
    }
    // With the mouse captured, moves and the button release still arrive when the pointer leaves
    // the window.
    s->selecting = true;
    SetCapture(window);
}

void OnMouseMove(HWND window, GridWindowState* s, int32_t x, int32_t y) {
    if (s->sizingColumn) {
        if (GridColumn* c = GridColumnAt(s->sheet, s->sizingColumn)) {
            // Starting at width 64 and x 200, a move to 180 gives 44; a move to 120 would give -16
            // and is held at 0.
            c->width = std::max(0, s->sizingStartWidth + x - s->sizingStartX);
            GridModelChanged(s);
        }
        return;
    }
    int32_t column, row;
    const Hit hit = HitTest(s, x, y, &column, &row);
    if (s->selecting && hit == Hit::Cell) {
        // Acts when the pointer enters another cell and not for every pixel, which would repaint
        // for nothing. The anchor stays where the button went down.
        if (column != s->sheet.activeColumn || row != s->sheet.activeRow) SetActive(s, column, row, true);
        return;
    }
    if (s->tipColumn && (column != s->tipColumn || row != s->tipRow)) {
        HideTip(s);
    }
    // Asks for a hover message unless the tip for this very cell is already up. WM_MOUSELEAVE is
    // requested along with it, so that the tip goes when the pointer leaves the grid.
    if (s->sheet.tip.mode != 0 && (!s->tipColumn || column != s->tipColumn || row != s->tipRow)) {
        TRACKMOUSEEVENT track{sizeof track, TME_HOVER | TME_LEAVE, window,
                              static_cast<DWORD>(std::max(1, s->sheet.tip.delay))};
        TrackMouseEvent(&track);
        s->tracking = true;
    }
}

// Serves both bars, as the left and right codes have the same values as up and down. Positions are
// whole rows or columns, and ScrollTo clamps those past either end.
void OnScroll(GridWindowState* s, int bar, WPARAM wParam) {
    const bool vertical = bar == SB_VERT;
    int32_t position = vertical ? s->topRow : s->leftColumn;
    const int32_t page = vertical ? VisibleRows(s) : VisibleColumns(s);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: position -= 1; break;
    case SB_LINEDOWN: position += 1; break;
    case SB_PAGEUP: position -= page; break;
    case SB_PAGEDOWN: position += page; break;
    case SB_TOP: position = 1; break;
    case SB_BOTTOM: position = vertical ? s->sheet.rowCount : s->sheet.columnCount; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The message carries 16 bits of the thumb's position. Asking for the tracking position
        // gives all 32, which a sheet of more than 65535 rows needs.
        SCROLLINFO info{sizeof info, SIF_TRACKPOS};
        GetScrollInfo(s->window, bar, &info);
        position = info.nTrackPos;
        break;
    }
    default: return;
    }
    if (vertical) {
        ScrollTo(s, position, s->leftColumn);
    } else {
        ScrollTo(s, s->topRow, position);
    }
}

LRESULT CALLBACK TipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        // Null until ShowTip has set it; a paint before that draws nothing.
        auto* s = reinterpret_cast<GridWindowState*>(GetWindowLongPtrW(window, 0));
        if (s) {
            RECT rect;
            GetClientRect(window, &rect);
            SetBkColor(dc, s->sheet.tip.back);
            ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
            HGDIOBJ old = SelectObject(dc, GridFontOrDefault(s->sheet.tip.font ? s->sheet.tip.font : s->sheet.defaultFont));
            SetTextColor(dc, s->sheet.tip.fore);
            SetBkMode(dc, TRANSPARENT);
            // The margins that ShowTip added: a text of 100 by 16 got a client of 108 by 22, and 4
            // and 3 off each side give 100 by 16 again.
            InflateRect(&rect, -4, -3);
            const std::u16string wide = Cp1252ToUtf16(s->tipText);
            DrawTextW(dc, reinterpret_cast<LPCWSTR>(wide.c_str()), static_cast<int>(wide.size()), &rect,
                      DT_NOPREFIX | DT_WORDBREAK);
            SelectObject(dc, old);
        }
        EndPaint(window, &ps);
        return 0;
    }
    // A click on the tip must not take the activation away from the window being worked in.
    if (message == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
    // Mouse messages pass through to the grid underneath, so a tip beneath the pointer does not
    // get in the way.
    if (message == WM_NCHITTEST) return HTTRANSPARENT;
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK GridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null before WM_NCCREATE has stored the state and again after WM_NCDESTROY has cleared it;
    // messages outside that span go to the default handling.
    GridWindowState* s = reinterpret_cast<GridWindowState*>(GetWindowLongPtrW(window, 0));
    switch (message) {
    case WM_NCCREATE: {
        // Without memory for the state, FALSE makes the creation of the window fail.
        auto* state = new (std::nothrow) GridWindowState;
        if (!state) return FALSE;
        state->window = window;
        SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(state));
        GridWindows[window] = state;
        SetWindowLongW(window, GWL_STYLE, GetWindowLongW(window, GWL_STYLE) | WS_VSCROLL | WS_HSCROLL);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    case WM_CREATE:
        // The row height comes first, since the scroll bars' page depends on how many rows fit.
        GridFitDefaultRowHeight(s);
        GridUpdateScrollBars(s);
        return 0;
    case WM_NCDESTROY:
        if (s) {
            if (s->tipWindow) DestroyWindow(s->tipWindow);
            if (s->pictureSource) DeleteDC(s->pictureSource);
            // The context goes before its bitmap, because a bitmap still selected into one cannot
            // be deleted.
            if (s->wash) DeleteDC(s->wash);
            if (s->washPixel) DeleteObject(s->washPixel);
            GridReleaseAll(s->sheet);
            // Called here for its first half: it deletes the fonts and pictures listed as
            // released, and those lists are about to go with the state.
            GridModelChanged(s);
            // Both ways to the state, the window's pointer and the map entry, are cut before it is
            // deleted, so later messages and lookups find nothing.
            SetWindowLongPtrW(window, 0, 0);
            GridWindows.erase(window);
            delete s;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        break;
    }
    if (!s) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_PAINT:
        Paint(s);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased: Paint covers the whole client, and an erase before it
        // would flicker.
        return 1;
    case WM_SIZE:
        GridUpdateScrollBars(s);
        return 0;
    case WM_GETDLGCODE: {
        // In a dialog, Tab and Shift+Tab go on to its other controls (an
        // entry being typed is stored as the grid loses the focus), and
        // Enter and Escape are the dialog's unless they end an entry.
        const MSG* key = reinterpret_cast<const MSG*>(lParam);
        const LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (key && (key->message == WM_KEYDOWN || key->message == WM_CHAR) &&
            (key->wParam == VK_RETURN || key->wParam == VK_ESCAPE) && s->editing) {
            return code | DLGC_WANTMESSAGE;
        }
        return code;
    }
    case WM_KEYDOWN:
        OnKeyDown(window, s, wParam);
        return 0;
    case WM_CHAR:
        OnChar(window, s, wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(window, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(window, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_LBUTTONUP:
        // While a border is dragged, just the cells are repainted; the scroll bar's page is
        // brought up to date once, at the end. This must precede the release of the capture, whose
        // message clears sizingColumn.
        if (s->sizingColumn) {
            s->sizingColumn = 0;
            GridUpdateScrollBars(s);
        }
        s->selecting = false;
        if (GetCapture() == window) ReleaseCapture();
        return 0;
    // Also reached when something else takes the capture in mid-drag; the button release may then
    // not arrive here, so the drag ends now.
    case WM_CAPTURECHANGED:
        s->sizingColumn = 0;
        s->selecting = false;
        return 0;
    case WM_MOUSEHOVER:
        OnHover(window, s, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
    case WM_MOUSELEAVE:
        s->tracking = false;
        HideTip(s);
        return 0;
    case WM_TIMER:
        if (wParam == kScrollBarTimer) {
            // System timers repeat until killed; both used here are meant to fire once.
            KillTimer(window, kScrollBarTimer);
            if (GridWindowState* s = GridStateOf(window)) RedrawScrollBars(s);
            return 0;
        }
        if (wParam == kTipTimer) {
            KillTimer(window, kTipTimer);
            HideTip(s);
        }
        return 0;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            POINT p;
            GetCursorPos(&p);
            ScreenToClient(window, &p);
            int32_t column, row;
            // The sizing cursor stays on during a drag even if the pointer has moved off the
            // border.
            const bool border = s->sizingColumn || HitTest(s, p.x, p.y, &column, &row) == Hit::ColumnBorder;
            SetCursor(LoadCursor(nullptr, border ? IDC_SIZEWE : IDC_ARROW));
            return TRUE;
        }
        break;
    case WM_MOUSEWHEEL: {
        // One notch scrolls three rows: a delta of 240 is two notches, and turning away from the
        // user moves the top row up by 6.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        ScrollTo(s, s->topRow - 3 * notches, s->leftColumn);
        return 0;
    }
    case WM_VSCROLL:
        OnScroll(s, SB_VERT, wParam);
        return 0;
    case WM_HSCROLL:
        OnScroll(s, SB_HORZ, wParam);
        return 0;
    case WM_KILLFOCUS:
        // A dialog opened over the grid takes the focus; its tip goes too.
        HideTip(s);
        if (s->editing) {
            // Leaving the grid stores the entry as Enter would, but without moving the active
            // cell.
            CommitAndMove(window, s, 0, 0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

bool RegisterGridControlClasses(HINSTANCE instance) {
    WNDCLASSEXW existing{sizeof existing};
    // Safe to call again: with the class already there, only the preview class is passed on to its
    // own registration.
    if (GridAtom && GetClassInfoExW(instance, kGridClassW, &existing)) {
        return RegisterGridPreviewClass(instance);
    }
    WNDCLASSEXW wc{sizeof wc};
    // Without this style the system would not send WM_LBUTTONDBLCLK, and double clicks would not
    // open the editor.
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = GridProc;
    // Room for the state pointer, which GridProc reads at offset 0. The system sets these bytes to
    // zero, so the pointer starts out null.
    wc.cbWndExtra = sizeof(void*);
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kGridClassW;
    GridAtom = RegisterClassExW(&wc);
    WNDCLASSEXW tip{sizeof tip};
    tip.style = CS_SAVEBITS;
    tip.lpfnWndProc = TipProc;
    tip.cbWndExtra = sizeof(void*);
    tip.hInstance = instance;
    tip.hCursor = LoadCursor(nullptr, IDC_ARROW);
    tip.lpszClassName = kTipClassW;
    RegisterClassExW(&tip);
    return GridAtom != 0 && RegisterGridPreviewClass(instance);
}

// Lets a caller finish an open entry before it reads the sheet. True says that an entry was open,
// not that its value was accepted. The parent is notified on the way, so a state pointer held by
// the caller must be fetched again.
bool GridStoreEditOf(HWND grid) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !s->editing) return false;
    CommitAndMove(grid, s, 0, 0);
    return true;
}

GridWindowState* GridStateOf(HWND grid) {
    if (!grid) return nullptr;
    auto it = GridWindows.find(grid);
    return it == GridWindows.end() ? nullptr : it->second;
}

// To be called after each change to the sheet or the window state. It deletes the fonts and
// pictures the sheet has let go of, then asks for a repaint. Many calls in a row cost one
// invalidation, as the pending flag stays up until Paint lowers it.
void GridModelChanged(GridWindowState* state) {
    GridSheet& sheet = state->sheet;
    for (const uint64_t font : sheet.releasedFonts) {
        DeleteObject(reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(font)));
    }
    for (const uint64_t picture : sheet.releasedPictures) {
        DeleteObject(reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(picture)));
    }
    sheet.releasedFonts.clear();
    sheet.releasedPictures.clear();
    if (!state->invalidatePending && state->window) {
        state->invalidatePending = true;
        InvalidateRect(state->window, nullptr, FALSE);
    }
}

void GridUpdateScrollBars(GridWindowState* s) {
    // Rows or columns may have been removed since the last call, so the view is brought back
    // inside the sheet before anything is measured from it.
    s->topRow = std::clamp(s->topRow, 1, std::max(1, s->sheet.rowCount));
    s->leftColumn = std::clamp(s->leftColumn, 1, std::max(1, s->sheet.columnCount));
    const int32_t wanted[2][3] = {
        {std::max(1, s->sheet.rowCount), VisibleRows(s), s->topRow},
        {std::max(1, s->sheet.columnCount), VisibleColumns(s), s->leftColumn},
    };
    const int bars[2] = {SB_VERT, SB_HORZ};
    for (int i = 0; i < 2; ++i) {
        // shownScroll holds what the bar was last given; equal numbers need no call to the window
        // system.
        if (std::equal(wanted[i], wanted[i] + 3, s->shownScroll[i])) continue;
        // A bar with nothing to scroll is greyed instead of removed, so the client area keeps its
        // size.
        SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
        info.nMin = 1;
        // With the page given, the system ends the thumb's travel at maximum - page + 1: 10 rows
        // and a page of 4 end at 7, the top row from which the last row is at the bottom.
        info.nMax = wanted[i][0];
        info.nPage = static_cast<UINT>(wanted[i][1]);
        info.nPos = wanted[i][2];
        // Drawing a scroll bar costs the window system several repaints of
        // the cells: a new range or page (rows laid out) is drawn once, with
        // the next paint of the cells; a new position alone once scrolling
        // pauses (or at most every kScrollBarDelay while it goes on).
        const bool positionOnly = wanted[i][0] == s->shownScroll[i][0] && wanted[i][1] == s->shownScroll[i][1];
        SetScrollInfo(s->window, bars[i], &info, FALSE);
        if (!positionOnly) {
            s->scrollBarsStale = true;
        } else if (!s->scrollBarsBehind) {
            // A timer already running is not restarted, which is why the bar still gets drawn
            // during a long scroll.
            s->scrollBarsBehind = true;
            SetTimer(s->window, kScrollBarTimer, kScrollBarDelay, nullptr);
        }
        std::copy(wanted[i], wanted[i] + 3, s->shownScroll[i]);
    }
    GridModelChanged(s);
}

void GridFitDefaultRowHeight(GridWindowState* s) {
    HDC dc = GetDC(s->window);
    if (!dc) return;
    HGDIOBJ old = SelectObject(dc, GridFontOrDefault(s->sheet.defaultFont));
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc, &metrics)) {
        // The font's height plus 6 pixels, and at least 12: a font 16 high gives rows of 22.
        s->sheet.defaultRowHeight = std::max<int32_t>(metrics.tmHeight + 6, 12);
    }
    SelectObject(dc, old);
    ReleaseDC(s->window, dc);
}

// The width of a "0" in the sheet's default font, as the pixel size of one width unit. If it
// cannot be measured the answer is 8, so callers do not get zero.
int32_t GridWidthUnitPixels(GridWindowState* s) {
    HDC dc = GetDC(s->window);
    if (!dc) return 8;
    HGDIOBJ old = SelectObject(dc, GridFontOrDefault(s->sheet.defaultFont));
    SIZE size{};
    const BOOL ok = GetTextExtentPoint32W(dc, L"0", 1, &size);
    SelectObject(dc, old);
    ReleaseDC(s->window, dc);
    return ok && size.cx > 0 ? size.cx : 8;
}
