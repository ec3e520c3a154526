// The operations callers apply to a grid window: each finds the window's
// state, changes the cell model and leaves one repaint pending.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/file_replacement.h"
#include "estimator/grid/grid_control.h"
#include "estimator/grid/grid_exports.h"
#include "estimator/grid/grid_sheet_file.h"
#include "estimator/grid/grid_text.h"
#include "estimator/grid/grid_window_state.h"

namespace {

// The sheet keeps fonts and pictures as 64-bit integers instead of Windows handles; a null handle
// becomes 0. Readers cast back through uintptr_t.
uint64_t HandleValue(const void* handle) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(handle));
}

// Whole files only; a sheet file above this is not one of ours.
constexpr DWORD kMaxFileBytes = 256u << 20;

// Opened with read sharing only, so the call fails while another program holds the file open for
// writing. An empty file succeeds with no bytes; it is then up to the parser to judge it.
bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size{};
    // Checked before the buffer is sized, so an oversized file costs no memory, and the size is
    // known to fit the DWORD that ReadFile takes.
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart <= kMaxFileBytes;
    if (ok) {
        bytes->resize(static_cast<size_t>(size.QuadPart));
        DWORD read = 0;
        // A read that returns fewer bytes than the file's size counts as a failure, so a partly
        // filled buffer is never passed on as a whole file.
        ok = bytes->empty() ||
             (ReadFile(file, bytes->data(), static_cast<DWORD>(bytes->size()), &read, nullptr) &&
              read == bytes->size());
    }
    CloseHandle(file);
    return ok;
}

// Written beside the target and put in its place only when whole, so a
// failed write leaves the old file as it was; a read-only target is refused.
bool WriteWholeFile(const char* path, const void* data, size_t size) {
    return path && *path && ReplaceFileWithBytes(path, data, size);
}

// Swaps a loaded sheet in: the old sheet's own font stays the grid's font,
// everything else it owned is released.
void AdoptLoadedSheet(GridWindowState* s, GridSheet&& loaded) {
    GridSheet& old = s->sheet;
    // These three come from the running grid, not from the loaded sheet, and must be copied before
    // the old sheet is released and overwritten.
    loaded.defaultFont = old.defaultFont;
    loaded.tip.font = old.tip.font;
    loaded.defaultRowHeight = old.defaultRowHeight;
    if (old.defaultFont) {
        auto it = old.ownedFonts.find(old.defaultFont);
        if (it != old.ownedFonts.end()) {
            // Ownership of the default font moves to the new sheet before GridReleaseAll runs.
            // Left in the old map, the font would be released with the rest while the new sheet
            // still names it.
            loaded.ownedFonts[old.defaultFont] = 1;
            old.ownedFonts.erase(it);
        }
    }
    GridReleaseAll(old);
    // The order matters: the lists are taken after GridReleaseAll, so they include what it adds,
    // and before the assignment below, which would otherwise overwrite the handles still waiting
    // in them.
    loaded.releasedFonts = std::move(old.releasedFonts);
    loaded.releasedPictures = std::move(old.releasedPictures);
    s->sheet = std::move(loaded);
    s->editing = false;
    // The view returns to the first cell, since the old scroll position may lie outside the new
    // sheet. The active cell is the one the loaded sheet carries, and the anchor is set on it.
    s->topRow = s->leftColumn = 1;
    s->anchorColumn = s->sheet.activeColumn;
    s->anchorRow = s->sheet.activeRow;
    GridUpdateScrollBars(s);
}

// Parses into a separate sheet and swaps it in only on Ok, so refused data leaves the grid's
// current sheet as it was. The result is recorded either way for GridLastLoadErrorOf; the return
// value is just 1 or 0.
int32_t LoadBytes(GridWindowState* s, const uint8_t* data, size_t size) {
    GridSheet loaded;
    const GridFileResult result = ReadGridSheetFile(data, size, &loaded);
    s->lastLoadError = static_cast<int32_t>(result);
    if (result != GridFileResult::Ok) return 0;
    AdoptLoadedSheet(s, std::move(loaded));
    return 1;
}

// Callback that GridExportExcelOf hands to the exporter to turn a stored font number into a face,
// size and style. If the font cannot be queried, the facts keep their defaults.
GridFontFacts ResolveFont(uint64_t font, void*) {
    GridFontFacts facts;
    LOGFONTA logFont{};
    if (!GetObjectA(GridFontOrDefault(font), sizeof logFont, &logFont)) return facts;
    facts.face = logFont.lfFaceName;
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ReleaseDC(nullptr, screen);
    // A LOGFONT height may be negative (character height) or positive (cell height), and both are
    // taken by magnitude. Zero asks Windows for a default size, for which 11 pixels stands in.
    const int height = logFont.lfHeight == 0 ? 11 : std::abs(static_cast<int>(logFont.lfHeight));
    // A twip is 1/1440 inch: 16 pixels at 96 dpi give 16 * 1440 / 96 = 240 twips, or 12 points.
    // The result is at least 20 twips, one point.
    facts.heightTwips = std::max(20, height * 1440 / std::max(1, dpi));
    facts.bold = logFont.lfWeight >= FW_BOLD;
    facts.italic = logFont.lfItalic != 0;
    return facts;
}

}  // namespace

// Gives direct access to the sheet inside the window state, not a copy. Changes made through it
// bypass the wrappers here, so the caller follows them with GridSheetChangedOf. A load assigns
// into this same object, so pointers taken to its cells or columns should not be kept across one.
GridSheet* GridSheetOf(HWND grid) {
    GridWindowState* s = GridStateOf(grid);
    return s ? &s->sheet : nullptr;
}

// Brings the window back in step after the sheet was changed directly: it ends editing, pulls the
// active cell inside the current size and renews the scroll bars.
void GridSheetChangedOf(HWND grid) {
    if (GridWindowState* s = GridStateOf(grid)) {
        s->editing = false;
        // std::clamp needs its upper bound to be no less than its lower one, so a sheet with no
        // columns is treated as having one. The active cell is then 1.
        s->sheet.activeColumn = std::clamp(s->sheet.activeColumn, 1, std::max(1, s->sheet.columnCount));
        s->sheet.activeRow = std::clamp(s->sheet.activeRow, 1, std::max(1, s->sheet.rowCount));
        GridUpdateScrollBars(s);
    }
}

// Counts, column widths, hidden columns and inserted rows finish with GridUpdateScrollBars;
// changes to cell contents and looks finish with GridModelChanged.
void GridSetColumnCountOf(HWND grid, int32_t count) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetColumnCount(s->sheet, count);
        GridUpdateScrollBars(s);
    }
}

void GridSetRowCountOf(HWND grid, int32_t count) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetRowCount(s->sheet, count);
        GridUpdateScrollBars(s);
    }
}

int32_t GridGetRowCountOf(HWND grid) {
    GridWindowState* s = GridStateOf(grid);
    return s ? s->sheet.rowCount : 0;
}

int32_t GridGetColumnCountOf(HWND grid) {
    GridWindowState* s = GridStateOf(grid);
    return s ? s->sheet.columnCount : 0;
}

void GridInsertRowOf(HWND grid, int32_t row) {
    if (GridWindowState* s = GridStateOf(grid)) {
        // Editing ends before the rows move, so no edit in progress stays tied to a row number
        // that now means another row.
        s->editing = false;
        GridInsertRow(s->sheet, row);
        GridUpdateScrollBars(s);
    }
}

void GridClearOf(HWND grid, int32_t column, int32_t row) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridClear(s->sheet, column, row);
        GridModelChanged(s);
    }
}

void GridSetTextOf(HWND grid, int32_t column, int32_t row, const char* text) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetText(s->sheet, column, row, text ? text : "");
        GridModelChanged(s);
    }
}

// Copies as much text as fits and always terminates it, returning the bytes copied without the
// terminator. With size 4, "12345" gives "123" and 3, the same as an exact "123", so a result of
// size - 1 may mean the text was cut.
int32_t GridGetTextOf(HWND grid, int32_t column, int32_t row, char* buffer, int32_t size) {
    if (!buffer || size <= 0) return 0;
    // Cleared before the window is looked up, so the caller holds a valid empty string even when
    // the grid has no state.
    buffer[0] = 0;
    GridWindowState* s = GridStateOf(grid);
    if (!s) return 0;
    const std::string text = GridGetText(s->sheet, column, row);
    const size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = 0;
    return static_cast<int32_t>(count);
}

void GridSetNumberOf(HWND grid, int32_t column, int32_t row, double value) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetNumber(s->sheet, column, row, value);
        GridModelChanged(s);
    }
}

// The output is set to 0 before the window is looked up, so a window without grid state gives
// false and 0 rather than leaving the caller's variable as it was.
bool GridGetNumberOf(HWND grid, int32_t column, int32_t row, double* value) {
    if (!value) return false;
    *value = 0.0;
    GridWindowState* s = GridStateOf(grid);
    return s && GridGetNumber(s->sheet, column, row, value);
}

// A long has 32 bits on Windows, so every value fits a double exactly.
void GridSetWholeNumberOf(HWND grid, int32_t column, int32_t row, long value) {
    GridSetNumberOf(grid, column, row, static_cast<double>(value));
}

void GridSetFormulaOf(HWND grid, int32_t column, int32_t row, const char* formula, int32_t) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetFormula(s->sheet, column, row, formula ? formula : "");
        GridModelChanged(s);
    }
}

// Like the other two builders, resets the caller's whole structure first, so no field survives
// from an earlier use. It returns the same pointer, which lets the call stand directly as the type
// argument of GridSetCellTypeOf; null gives null, which that function ignores.
GridCellType* GridMakeStaticTextType(GridCellType* type, uint32_t style) {
    if (!type) return nullptr;
    *type = GridCellType{};
    type->kind = GridCellKind::StaticText;
    type->style = style;
    return type;
}

GridCellType* GridMakeNumberType(GridCellType* type, uint32_t style, int32_t integerDigits,
                                 int32_t decimals, double minimum, double maximum, char currency,
                                 char decimal, char thousands) {
    if (!type) return nullptr;
    *type = GridCellType{};
    type->kind = GridCellKind::Number;
    type->style = style;
    // A double carries 15 significant decimal digits reliably, so more whole digits than that
    // could not be kept. The decimals are held to the same range the formatting code applies.
    type->integerDigits = std::clamp(integerDigits, 1, 15);
    type->decimals = std::clamp(decimals, 0, 15);
    // Limits given in the wrong order are swapped: 100 and 0 become a minimum of 0 and a maximum
    // of 100.
    type->minimum = std::min(minimum, maximum);
    type->maximum = std::max(minimum, maximum);
    type->currency = currency;
    // A missing decimal character becomes ".", because a number needs one. A zero currency or
    // thousands character stays zero, which means none is shown or parsed.
    type->decimal = decimal ? decimal : '.';
    type->thousands = thousands;
    return type;
}

GridCellType* GridMakePictureType(GridCellType* type, uint32_t style, HBITMAP picture, int32_t,
                                  int32_t owned) {
    if (!type) return nullptr;
    *type = GridCellType{};
    type->kind = GridCellKind::Picture;
    type->style = style;
    type->picture = HandleValue(picture);
    // Only notes in the type who owns the bitmap. The sheet learns of it when the type is applied
    // to cells through GridSetRangeTypeOf.
    type->ownsPicture = owned != 0;
    return type;
}

void GridSetCellTypeOf(HWND grid, int32_t column, int32_t row, const GridCellType* type) {
    GridSetRangeTypeOf(grid, column, row, column, row, type);
}

void GridSetRangeTypeOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                        const GridCellType* type) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !type) return;
    GridSetType(s->sheet, column, row, column2, row2, *type);
    GridModelChanged(s);
}

void GridSetRangeFontOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                        HFONT font, int32_t owned) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !font) return;
    // Either corner given as kGridEvery in both directions means the whole grid. Only then is the
    // default row height fitted again, and only after GridSetFont, so that the fit sees the new
    // font.
    const bool whole = (column == kGridEvery && row == kGridEvery) ||
                       (column2 == kGridEvery && row2 == kGridEvery);
    GridSetFont(s->sheet, column, row, column2, row2, HandleValue(font), owned != 0);
    if (whole) {
        GridFitDefaultRowHeight(s);
    }
    GridModelChanged(s);
}

HFONT GridGetCellFontOf(HWND grid, int32_t column, int32_t row) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return nullptr;
    return reinterpret_cast<HFONT>(static_cast<uintptr_t>(GridEffectiveFont(s->sheet, column, row)));
}

void GridSetCellColorOf(HWND grid, int32_t column, int32_t row, COLORREF back, COLORREF text) {
    GridSetRangeColorOf(grid, column, row, column, row, back, text);
}

void GridSetRangeColorOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2,
                         COLORREF back, COLORREF text) {
    if (GridWindowState* s = GridStateOf(grid)) {
        // A COLORREF keeps red, green and blue in its low 24 bits; the mask drops the high byte,
        // which Windows uses for palette flags. Special values therefore turn into plain colors:
        // 0xFFFFFFFF becomes white.
        GridSetColors(s->sheet, column, row, column2, row2, back & 0xFFFFFF, text & 0xFFFFFF);
        GridModelChanged(s);
    }
}

bool GridGetCellColorOf(HWND grid, int32_t column, int32_t row, COLORREF* back, COLORREF* text) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return false;
    if (back) *back = GridEffectiveBack(s->sheet, column, row);
    if (text) *text = GridEffectiveFore(s->sheet, column, row);
    return true;
}

void GridSetHeaderColorsOf(HWND grid, COLORREF back, COLORREF text, COLORREF shadow, COLORREF highlight) {
    if (GridWindowState* s = GridStateOf(grid)) {
        // The position in the array is the meaning: 0 background, 1 text, 2 shadow, 3 highlight.
        // Code that reads headerColors must keep to this order.
        s->sheet.headerColors[0] = back & 0xFFFFFF;
        s->sheet.headerColors[1] = text & 0xFFFFFF;
        s->sheet.headerColors[2] = shadow & 0xFFFFFF;
        s->sheet.headerColors[3] = highlight & 0xFFFFFF;
        GridModelChanged(s);
    }
}

void SSSetAppearance(HWND grid, int32_t style) {
    if (GridWindowState* s = GridStateOf(grid)) {
        s->sheet.appearance = style ? 1 : 0;
        GridModelChanged(s);
    }
}

// Each option is one bit of a 32-bit word, so index 3 sets or clears the value 8. Indexes outside
// 0 to 31 are ignored, as a shift by 32 or more is undefined. No repaint is requested here.
void GridSetBoolOptionOf(HWND grid, int32_t index, int32_t value) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || index < 0 || index > 31) return;
    if (value) {
        s->sheet.options |= 1u << index;
    } else {
        s->sheet.options &= ~(1u << index);
    }
}

bool GridGetBoolOptionOf(HWND grid, int32_t index) {
    GridWindowState* s = GridStateOf(grid);
    return s && index >= 0 && index <= 31 && ((s->sheet.options >> index) & 1);
}

void GridSetColumnWidthOf(HWND grid, int32_t column, double units) {
    GridWindowState* s = GridStateOf(grid);
    // NaN passes through std::clamp unchanged and has no meaningful rounding, so it is refused
    // first, along with the infinities.
    if (!s || !std::isfinite(units)) return;
    // The units are limited before they are scaled. If one unit is 8 pixels wide, 10.5 units
    // become 84 pixels, which the pixel version then stores.
    const double pixels = std::clamp(units, 0.0, 1000.0) * GridWidthUnitPixels(s);
    GridSetColumnWidthPixelsOf(grid, column, static_cast<int32_t>(std::lround(pixels)));
}

void GridSetColumnWidthPixelsOf(HWND grid, int32_t column, int32_t pixels) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return;
    // kGridEvery covers columns 1 to the current count; column 0 is left out and changes only when
    // it is named itself. Columns without a record are skipped, and the scroll bars are updated
    // once, after the loop.
    const int32_t first = column == kGridEvery ? 1 : column;
    const int32_t last = column == kGridEvery ? s->sheet.columnCount : column;
    for (int32_t c = first; c <= last; ++c) {
        if (GridColumn* record = GridColumnAt(s->sheet, c)) {
            record->width = std::clamp(pixels, 0, 100000);
        }
    }
    GridUpdateScrollBars(s);
}

// Accepts column 0 and any column up to kGridMaxColumns, even beyond the sheet's current count. On
// false the caller's variable is left untouched.
bool GridGetColumnWidthPixelsOf(HWND grid, int32_t column, int32_t* pixels) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !pixels || column < 0 || column > kGridMaxColumns) return false;
    *pixels = GridColumnWidth(s->sheet, column);
    return true;
}

void GridSetRowHeightOf(HWND grid, int32_t row, int32_t pixels) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetRowHeight(s->sheet, row, pixels);
        GridModelChanged(s);
    }
}

void GridShowColumnOf(HWND grid, int32_t column, int32_t show) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return;
    if (GridColumn* record = GridColumnAt(s->sheet, column)) {
        // Hiding is a flag beside the width, so a column shown again comes back at the width it
        // had.
        record->hidden = !show;
        GridUpdateScrollBars(s);
    }
}

void GridLockCellOf(HWND grid, int32_t column, int32_t row, int32_t locked) {
    GridLockRangeOf(grid, column, row, column, row, locked);
}

void GridLockRangeOf(HWND grid, int32_t column, int32_t row, int32_t column2, int32_t row2, int32_t locked) {
    if (GridWindowState* s = GridStateOf(grid)) {
        GridSetLock(s->sheet, column, row, column2, row2, locked != 0);
        GridModelChanged(s);
    }
}

bool GridGetActiveCellOf(HWND grid, int32_t* column, int32_t* row) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return false;
    if (column) *column = s->sheet.activeColumn;
    if (row) *row = s->sheet.activeRow;
    return true;
}

// Ends editing and moves the active cell and the anchor together. A position outside the sheet
// goes to the nearest edge: column 50 of 10 becomes 10, and column 0 becomes 1.
void GridSetActiveCellOf(HWND grid, int32_t column, int32_t row) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return;
    s->editing = false;
    s->sheet.activeColumn = std::clamp(column, 1, std::max(1, s->sheet.columnCount));
    s->sheet.activeRow = std::clamp(row, 1, std::max(1, s->sheet.rowCount));
    s->anchorColumn = s->sheet.activeColumn;
    s->anchorRow = s->sheet.activeRow;
    GridModelChanged(s);
}

void GridSetRowMarkOf(HWND grid, int32_t row, uint8_t mark) {
    if (GridWindowState* s = GridStateOf(grid)) GridSetRowMark(s->sheet, row, mark);
}

uint8_t GridGetRowMarkOf(HWND grid, int32_t row) {
    GridWindowState* s = GridStateOf(grid);
    return s ? GridRowMark(s->sheet, row) : 0;
}

// Any output pointer may be null when the caller does not want that value. On false none of them
// is written.
bool SSGetTextTip(HWND grid, int32_t* mode, int32_t* delay, HFONT* font, COLORREF* back, COLORREF* text) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return false;
    if (mode) *mode = s->sheet.tip.mode;
    if (delay) *delay = s->sheet.tip.delay;
    if (font) *font = reinterpret_cast<HFONT>(static_cast<uintptr_t>(s->sheet.tip.font));
    if (back) *back = s->sheet.tip.back;
    if (text) *text = s->sheet.tip.fore;
    return true;
}

void SSSetTextTip(HWND grid, int32_t mode, int32_t delay, HFONT font, COLORREF back, COLORREF text) {
    if (GridWindowState* s = GridStateOf(grid)) {
        s->sheet.tip.mode = std::clamp(mode, 0, 2);
        s->sheet.tip.delay = std::clamp(delay, 0, 60000);
        // Stored without an owned flag, unlike the font given to GridSetRangeFontOf, so the caller
        // must keep it alive while the grid uses it. It also stays in use after a sheet is loaded,
        // since AdoptLoadedSheet carries it over.
        s->sheet.tip.font = HandleValue(font);
        s->sheet.tip.back = back & 0xFFFFFF;
        s->sheet.tip.fore = text & 0xFFFFFF;
    }
}

int32_t GridSaveSheetOf(HWND grid, const char* path, int32_t) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !path) return 0;
    // The whole file is built in memory before the target is touched. A failed save returns 0 and
    // does not change the last load error.
    const std::vector<uint8_t> bytes = WriteGridSheetFile(s->sheet);
    return WriteWholeFile(path, bytes.data(), bytes.size()) ? 1 : 0;
}

int32_t GridLoadSheetOf(HWND grid, const char* path) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return 0;
    std::vector<uint8_t> bytes;
    if (!path || !ReadWholeFile(path, &bytes)) {
        // Missing stands for every failure before parsing: no path, a file that cannot be opened,
        // one above the size limit or an incomplete read. Errors in the contents get their code
        // from ReadGridSheetFile.
        s->lastLoadError = static_cast<int32_t>(GridFileResult::Missing);
        return 0;
    }
    return LoadBytes(s, bytes.data(), bytes.size());
}

int32_t GridLoadSheetFromMemoryOf(HWND grid, HGLOBAL block, int32_t size) {
    GridWindowState* s = GridStateOf(grid);
    if (!s) return 0;
    // The sign is tested before the cast, which would turn a negative size into a huge one.
    // GlobalSize may report more than was asked for at allocation, so it serves only as an upper
    // bound and the caller's size says where the data ends.
    if (!block || size <= 0 || static_cast<SIZE_T>(size) > GlobalSize(block)) {
        s->lastLoadError = static_cast<int32_t>(GridFileResult::Missing);
        return 0;
    }
    const auto* data = static_cast<const uint8_t*>(GlobalLock(block));
    if (!data) {
        s->lastLoadError = static_cast<int32_t>(GridFileResult::Missing);
        return 0;
    }
    // The bytes are read straight from the locked block, so it is unlocked only after LoadBytes
    // has returned. The block is not freed here and stays with the caller.
    const int32_t result = LoadBytes(s, data, static_cast<size_t>(size));
    GlobalUnlock(block);
    return result;
}

int32_t GridLastLoadErrorOf(HWND grid) {
    GridWindowState* s = GridStateOf(grid);
    return s ? s->lastLoadError : 0;
}

int32_t GridExportExcelOf(HWND grid, const char* path, const char* sheetName, const char*) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !path) return 0;
    const std::vector<uint8_t> bytes = ExportGridExcel(s->sheet, sheetName ? sheetName : "", ResolveFont, nullptr);
    // An empty result means the export produced nothing, so an existing file at the path is not
    // replaced.
    return !bytes.empty() && WriteWholeFile(path, bytes.data(), bytes.size()) ? 1 : 0;
}

int32_t GridExportHtmlOf(HWND grid, const char* path, int32_t, const char*) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !path) return 0;
    // The page's title is the file's own name without its folder and extension.
    std::string title = path;
    // The colon counts as a separator too, so "C:bid.html" gives "bid", as does "C:\out\bid.html".
    const size_t slash = title.find_last_of("\\/:");
    if (slash != std::string::npos) title.erase(0, slash + 1);
    const size_t dot = title.find_last_of('.');
    // Only the last extension goes: "bid.v2.html" becomes "bid.v2". A name that starts with its
    // only dot, such as ".html", is kept whole so the title is not empty.
    if (dot != std::string::npos && dot > 0) title.erase(dot);
    const std::string page = ExportGridHtml(s->sheet, title);
    return WriteWholeFile(path, page.data(), page.size()) ? 1 : 0;
}

int32_t SSExportToTextFile(HWND grid, const char* path, const char*, const char* cellSeparator,
                           const char* rowSeparator, int32_t flags, const char*) {
    GridWindowState* s = GridStateOf(grid);
    if (!s || !path) return 0;
    const GridTextFields fields =
        (flags & kGridTextExportFlat) ? GridTextFields::Flat : GridTextFields::Quoted;
    // A null separator selects the default, tab between cells and CR LF between rows, while an
    // empty string is passed on as it is.
    const std::string text = ExportGridText(s->sheet, cellSeparator ? cellSeparator : "\t",
                                            rowSeparator ? rowSeparator : "\r\n", fields);
    return WriteWholeFile(path, text.data(), text.size()) ? 1 : 0;
}

// Fills in the characters GridMakeNumberType expects, taken from the user's Windows settings. Each
// pointer may be null.
void GridLocaleMoneyCharacters(char* currency, char* decimal, char* thousands) {
    auto first = [](LCTYPE item, char fallback) {
        wchar_t buffer[16] = {};
        if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 16) || !buffer[0]) return fallback;
        // A cell type holds one byte per character, so only the first character of the setting is
        // used: a currency of "CHF" becomes "C". The fallback applies when the setting cannot be
        // read, is empty or has no CP1252 byte.
        const uint8_t c = UnicodeToCp1252(buffer[0]);
        return c ? static_cast<char>(c) : fallback;
    };
    if (currency) *currency = first(LOCALE_SCURRENCY, '$');
    if (decimal) *decimal = first(LOCALE_SMONDECIMALSEP, '.');
    if (thousands) *thousands = first(LOCALE_SMONTHOUSANDSEP, ' ');
}
