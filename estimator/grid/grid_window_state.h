// What a grid window keeps besides its cell model; shared by the window
// procedure, the operations and printing.
#pragma once
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "estimator/grid/grid_print_layout.h"
#include "estimator/grid/grid_sheet.h"

struct GridWindowState {
    HWND window = nullptr;
    GridSheet sheet;
    int32_t topRow = 1;
    int32_t leftColumn = 1;
    int32_t anchorColumn = 1;
    int32_t anchorRow = 1;
    // The Page Downs since the view last moved otherwise: the top and active
    // rows before and after each, so that Page Up goes back through them.
    struct PageStep {
        int32_t fromTop = 0;
        int32_t fromRow = 0;
        int32_t toTop = 0;
        int32_t toRow = 0;
    };
    std::vector<PageStep> pagedDown;
    // In-place editing: typing replaced the cell (arrows commit) or F2 opened
    // it (arrows move the caret).
    bool editing = false;
    bool typing = false;
    int32_t editColumn = 0;
    int32_t editRow = 0;
    std::string editText;
    size_t caret = 0;
    // A column border being dragged in the header row.
    int32_t sizingColumn = 0;
    int32_t sizingStartX = 0;
    int32_t sizingStartWidth = 0;
    bool selecting = false;
    // Text tips.
    HWND tipWindow = nullptr;
    std::string tipText;
    int32_t tipColumn = 0;
    int32_t tipRow = 0;
    bool tracking = false;
    GridPrintOptions printOptions = GridDefaultPrintOptions();
    bool invalidatePending = false;
    // The scroll bars as last set: redrawing one costs far more than a paint,
    // so it is set only when its range, page or position really changes.
    int32_t shownScroll[2][3] = {{-1, -1, -1}, {-1, -1, -1}};
    // A position was set without drawing the bar; a timer draws it.
    bool scrollBarsBehind = false;
    // A range or page was set without drawing the bar; the next paint draws it.
    bool scrollBarsStale = false;
    // Kept for painting: the context pictures are copied from, and one
    // pixel of the highlight colour blended over a selection.
    HDC pictureSource = nullptr;
    HDC wash = nullptr;
    HBITMAP washPixel = nullptr;
    int32_t lastLoadError = 0;
    int32_t lastPrintError = 0;
};

// The state of a grid window of this process, or null.
GridWindowState* GridStateOf(HWND grid);
// After a change to the model: one invalidation until the next paint, and the
// handles no cell uses any more deleted.
void GridModelChanged(GridWindowState* state);
// After the counts changed: scroll ranges follow.
void GridUpdateScrollBars(GridWindowState* state);
// Recomputes the row height that follows the sheet's font.
void GridFitDefaultRowHeight(GridWindowState* state);
// The width of "0" in the sheet's font, in pixels; 8 without one.
int32_t GridWidthUnitPixels(GridWindowState* state);
HFONT GridFontOrDefault(uint64_t font);
// A 32-bit top-down device-independent bitmap of the given size.
BITMAPINFO GridTopDownBitmapInfo(int32_t width, int32_t height);
bool RegisterGridPreviewClass(HINSTANCE instance);

// Drawing shared by the window and the printed pages. scale turns the
// sheet's pixels into device pixels; fonts are scaled through the map, which
// the caller empties (deleting them) when done.
struct GridDrawContext {
    HDC dc = nullptr;
    double scale = 1.0;
    bool colour = true;
    bool gridLines = true;
    bool shadows = true;
    bool raisedHeaders = true;
    std::map<HFONT, HFONT>* scaledFonts = nullptr;
    // Bold forms of the fonts, made once per drawing; the caller deletes them.
    std::map<HFONT, HFONT>* boldFonts = nullptr;
    // On screen: a memory context pictures are selected into and copied
    // from. Null: pictures go through device-independent bits, which any
    // device takes.
    HDC pictureSource = nullptr;
    // Text heights of the fonts, measured once per drawing.
    std::map<HFONT, int32_t>* fontHeights = nullptr;
    // The cell's column was cut on the page: a text too long ends in an ellipsis.
    bool cutText = false;
    // On screen: the header cells' highlight was filled under them all at
    // once, so each header cell draws only inside it.
    bool headerHighlightFilled = false;
    // Advance widths of characters 0x20 to 0xFF by font, measured once per
    // drawing; null: every number is measured whole.
    std::map<HFONT, std::vector<int32_t>>* charWidths = nullptr;
    // What the context holds now, so unchanged settings are not set again.
    mutable HFONT currentFont = nullptr;
    mutable COLORREF currentBack = CLR_INVALID;
    mutable COLORREF currentInk = CLR_INVALID;
    mutable UINT currentAlign = TA_LEFT | TA_TOP;
    mutable HFONT guiFont = nullptr;
    // The text being drawn, kept so that its storage serves every cell.
    mutable std::u16string wide;
};
// Cells paint inside their grid lines, header cells inside their shadow
// lines: callers fill the area of the cells, and of the headers, first.
void GridFillGridLines(const GridDrawContext& draw, const RECT& area);
void GridFillHeaderLines(const GridDrawContext& draw, const GridSheet& sheet, const RECT& area);
// The grid lines alone, as strips inside the right and bottom edges of the
// cells (x and y past each column and row): on screen each pixel is painted
// once, by a line or by its cell.
void GridDrawGridLines(const GridDrawContext& draw, const std::vector<int32_t>& rights,
                       const std::vector<int32_t>& bottoms, const RECT& area);
// The same for header cells, in the header shadow colour.
void GridDrawHeaderLines(const GridDrawContext& draw, const GridSheet& sheet,
                         const std::vector<int32_t>& rights, const std::vector<int32_t>& bottoms,
                         const RECT& area);
HFONT GridDrawFont(const GridDrawContext& draw, uint64_t font);
// With fillOnly, a cell that shows nothing but its colour is not drawn: its
// colour goes there and the answer is false, so that the caller fills a run
// of such cells at once.
bool GridDrawCell(const GridDrawContext& draw, const GridSheet& sheet, int32_t column, int32_t row,
                  const RECT& rect, COLORREF* fillOnly = nullptr);
// Fills one rectangle with a colour.
void GridFillSolid(const GridDrawContext& draw, const RECT& rect, COLORREF colour);
// The box a cell paints inside its grid lines.
RECT GridCellBox(const GridDrawContext& draw, const RECT& rect);
// The header highlight colour (raised headers with shadows), or CLR_INVALID.
COLORREF GridHeaderHighlight(const GridDrawContext& draw, const GridSheet& sheet);
void GridDrawHeaderCell(const GridDrawContext& draw, const GridSheet& sheet, const RECT& rect,
                        const std::string& text);
// The cell being edited: the text typed so far, black on white, and the
// caret before character `caret`.
void GridDrawEditCell(const GridDrawContext& draw, const GridSheet& sheet, int32_t column, int32_t row,
                      const RECT& rect, const std::string& text, size_t caret);
void GridDeleteScaledFonts(std::map<HFONT, HFONT>& fonts);
