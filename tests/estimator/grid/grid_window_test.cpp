/*
 * Tests the grid control through its window: cells are set by the control's functions, keys and
 * mouse come from the fixture, and the outcome is read from the stored values, the window state,
 * the parent's notices or the pixels on screen. SetUpWorksheet supplies the sheet that many tests
 * start from, and they set the active cell, sizes or types on top of it. Pixel checks take their
 * positions from CellCentre, and InkColumns and TextInk turn drawn text into a shape that can be
 * compared.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "grid_window_fixture.h"

namespace {

constexpr COLORREF kUnitCost = RGB(224, 255, 224);
constexpr COLORREF kHeading = RGB(166, 202, 240);

// Adds a ready worksheet and short readers to the window fixture. In rows 2 to 4 the cost is 10 *
// row and the quantity is the row, so the totals are 40, 90 and 160.
class GridWindow : public GridWindowTest {
protected:
    // A worksheet as the estimator sets one up: five columns, a money Unit
    // Cost, whole-number Quantity and a Total Cost formula; every cell locked
    // but the Unit Cost cells of rows 2 to 4.
    void SetUpWorksheet(int32_t rows = 30) {
        GridSetColumnCountOf(grid_, 5);
        GridSetRowCountOf(grid_, rows);
        const char* headers[] = {"Tool", "Description", "Unit Cost", "Quantity(\xB1)", "Total Cost"};
        for (int32_t c = 1; c <= 5; ++c) GridSetTextOf(grid_, c, kGridHeaderRow, headers[c - 1]);
        GridSetColumnWidthPixelsOf(grid_, 1, 35);
        GridSetColumnWidthPixelsOf(grid_, 2, 200);
        GridCellType money, whole, text;
        // Both types take the same limits and separators and differ in style and decimals: the 2
        // here gives the cents that 20.00 shows, the 0 below whole quantities.
        GridMakeNumberType(&money, 12290, 12, 2, -999999999999.99, 999999999999.99, '$', '.', ',');
        GridMakeNumberType(&whole, 8194, 12, 0, -999999999999.99, 999999999999.99, '$', '.', ',');
        GridMakeStaticTextType(&text, 9);
        GridSetRangeTypeOf(grid_, 2, 1, 2, rows, &text);
        GridSetRangeTypeOf(grid_, 3, 1, 3, rows, &money);
        GridSetRangeTypeOf(grid_, 4, 1, 4, rows, &whole);
        GridSetRangeTypeOf(grid_, 5, 1, 5, rows, &money);
        // Locks everything first; the loop below then opens three cells. In the other order this
        // call would lock them again.
        GridLockRangeOf(grid_, kGridEvery, kGridEvery, kGridEvery, kGridEvery, 1);
        // Option 0 is what makes the locks count: with it off, a locked cell takes typing.
        GridSetBoolOptionOf(grid_, 0, 1);
        GridSetBoolOptionOf(grid_, 22, 1);
        GridSetTextOf(grid_, 2, 1, "FLOOR SCHEDULE");
        GridSetRangeColorOf(grid_, 1, 1, 5, 1, kHeading, RGB(0, 0, 0));
        for (int32_t r = 2; r <= 4; ++r) {
            char name[32];
            std::snprintf(name, sizeof name, "Row %d", r);
            GridSetTextOf(grid_, 2, r, name);
            GridLockCellOf(grid_, 3, r, 0);
            GridSetCellColorOf(grid_, 3, r, kUnitCost, RGB(0, 0, 0));
            GridSetNumberOf(grid_, 3, r, 10.0 * r);
            GridSetWholeNumberOf(grid_, 4, r, r);
            GridSetFormulaOf(grid_, 5, r, "product(C#:D#)", 1);
        }
        Pump();
    }

    double Number(int32_t column, int32_t row) {
        double value = -1;
        GridGetNumberOf(grid_, column, row, &value);
        return value;
    }
    POINT Active() {
        POINT p{};
        int32_t c = 0, r = 0;
        GridGetActiveCellOf(grid_, &c, &r);
        p.x = c;
        p.y = r;
        return p;
    }
};

TEST_F(GridWindow, NullAndForeignWindowsAreHarmless)
{
    // A window of another class, so it has no grid state behind it. Like null and the parent, it
    // must get the neutral answers: 0, an empty text, a null font.
    HWND foreign = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, parent_, nullptr, nullptr, nullptr);
    for (HWND window : {static_cast<HWND>(nullptr), foreign, parent_}) {
        GridSetTextOf(window, 1, 1, "x");
        GridSetNumberOf(window, 1, 1, 2);
        GridClearOf(window, -1, -1);
        // Filled beforehand, as is value below, to show that a refused read still overwrites its
        // output.
        char buffer[8] = "junk";
        EXPECT_EQ(GridGetTextOf(window, 1, 1, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, "");
        double value = 5;
        EXPECT_FALSE(GridGetNumberOf(window, 1, 1, &value));
        EXPECT_EQ(value, 0.0);
        EXPECT_EQ(GridGetRowCountOf(window), 0);
        EXPECT_EQ(GridSaveSheetOf(window, "unused.sheet", 0), 0);
        EXPECT_EQ(GridLoadSheetOf(window, "unused.sheet"), 0);
        EXPECT_EQ(GridPrintOf(window, "job", nullptr, 0, 0, 0), 0);
        EXPECT_EQ(GridGetCellFontOf(window, 1, 1), nullptr);
    }
    DestroyWindow(foreign);
}

TEST_F(GridWindow, CellsAreReadBackAndTextsFitTheBuffer)
{
    SetUpWorksheet();
    EXPECT_EQ(Number(5, 3), 90.0);
    char buffer[64];
    EXPECT_EQ(GridGetTextOf(grid_, 2, 3, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Row 3");
    char small[4];
    // Four bytes hold three characters and the terminator; the result counts what was copied, 3,
    // not the 14 of the whole text.
    EXPECT_EQ(GridGetTextOf(grid_, 2, 1, small, sizeof small), 3);
    EXPECT_STREQ(small, "FLO");
    GridGetTextOf(grid_, 3, 2, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "20.00");
    COLORREF back = 0, text = 1;
    ASSERT_TRUE(GridGetCellColorOf(grid_, 3, 2, &back, &text));
    EXPECT_EQ(back, kUnitCost);
    EXPECT_EQ(text, RGB(0, 0, 0));
    EXPECT_EQ(GridGetRowCountOf(grid_), 30);
    GridSetActiveCellOf(grid_, 4, 7);
    EXPECT_EQ(Active().x, 4);
    EXPECT_EQ(Active().y, 7);
}

TEST_F(GridWindow, PaintShowsHeadersColoursAndText)
{
    SetUpWorksheet();
    GridSetHeaderColorsOf(grid_, RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200));
    // Moves the active frame to row 20, off the cells sampled below.
    GridSetActiveCellOf(grid_, 2, 20);
    SaveScreenshot("grid_worksheet.bmp");
    const POINT unitCost = CellCentre(3, 2);
    const POINT heading = CellCentre(4, 1);
    // A corner of the cell, away from its text and the active frame.
    EXPECT_EQ(PixelAt(unitCost.x - 30, unitCost.y - 6), kUnitCost);
    EXPECT_EQ(PixelAt(heading.x - 30, heading.y - 6), kHeading);
    EXPECT_EQ(PixelAt(CellCentre(4, 1).x - 30, 4), RGB(180, 180, 180));
    // Text is drawn: the money cell holds dark pixels to the right.
    int32_t w, h;
    const std::vector<uint32_t> pixels = Capture(&w, &h);
    RECT cell{unitCost.x - 20, unitCost.y - 5, unitCost.x + 40, unitCost.y + 5};
    int dark = 0;
    for (int32_t y = cell.top; y < cell.bottom; ++y) {
        for (int32_t x = cell.left; x < cell.right; ++x) {
            // Compares the packed 0xRRGGBB value, so red weighs most: the pale green background,
            // 0xE0FFE0, lies far above the limit.
            if ((pixels[size_t(y) * w + x] & 0xFFFFFF) < 0x404040) ++dark;
        }
    }
    EXPECT_GT(dark, 10);
}

// A bitmap of one colour, as the tool pictures are loaded.
HBITMAP SolidBitmap(int32_t size, COLORREF colour) {
    HDC screen = GetDC(nullptr);
    // Made compatible with the screen, not with the memory DC, which starts with a one-bit bitmap
    // and would yield a monochrome one.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, size, size);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

TEST_F(GridWindow, PictureCellsShowTheirBitmapCentred)
{
    SetUpWorksheet();
    GridSetRowHeightOf(grid_, 3, 25);
    GridCellType type;
    GridMakePictureType(&type, 0x220020, SolidBitmap(16, RGB(200, 0, 0)), 0, 1);
    GridSetCellTypeOf(grid_, 1, 3, &type);
    const POINT centre = CellCentre(1, 3);
    EXPECT_EQ(PixelAt(centre.x, centre.y), RGB(200, 0, 0));
    // The 16 pixel bitmap reaches 8 to each side of the centre, so 12 to the left and 11 up are
    // cell background, still inside a cell of 35 by 25.
    EXPECT_EQ(PixelAt(centre.x - 12, centre.y), RGB(255, 255, 255));
    EXPECT_EQ(PixelAt(centre.x, centre.y - 11), RGB(255, 255, 255));
}

// Plain cells of one colour, one under the other, with the grid lines
// between them; a picture, a text, another colour or a taller row among them;
// the header cells' highlight and shadow edges: every cell and line keeps its
// own colour.
TEST_F(GridWindow, EveryCellAndLineShowsItsOwnColour)
{
    constexpr COLORREF white = RGB(255, 255, 255), red = RGB(220, 40, 40), line = RGB(192, 192, 192);
    constexpr COLORREF shadow = RGB(100, 100, 100), light = RGB(230, 230, 230), blue = RGB(0, 0, 200);
    GridSetColumnCountOf(grid_, 4);
    GridSetRowCountOf(grid_, 10);
    GridSetHeaderColorsOf(grid_, RGB(180, 180, 180), RGB(0, 0, 0), shadow, light);
    GridShowColumnOf(grid_, 2, 0);
    GridSetRowHeightOf(grid_, 5, 31);
    GridCellType type;
    GridMakePictureType(&type, 0x220020, SolidBitmap(8, blue), 0, 1);
    GridSetCellTypeOf(grid_, 1, 7, &type);
    GridSetTextOf(grid_, 3, 3, "x");
    // Each column has runs of equal colour that break at different rows, so a colour carried too
    // far down shows up as a wrong sample.
    struct Case {
        int32_t row;
        COLORREF first;  // column 1
        COLORREF third;  // column 3
    } cases[] = {
        {1, white, white}, {2, white, red},  {3, white, white}, {4, red, red},   {5, red, red},
        {6, white, red},   {7, white, red},  {8, red, white},   {9, red, white}, {10, white, white},
    };
    for (const Case& c : cases) {
        GridSetCellColorOf(grid_, 1, c.row, c.first, RGB(0, 0, 0));
        GridSetCellColorOf(grid_, 3, c.row, c.third, RGB(0, 0, 0));
    }
    // Column 4 is not sampled, so the active frame is put there.
    GridSetActiveCellOf(grid_, 4, 10);
    Pump();
    SaveScreenshot("grid_cell_colours.bmp");
    int32_t w, h;
    const std::vector<uint32_t> pixels = Capture(&w, &h);
    auto at = [&](int32_t x, int32_t y) {
        const uint32_t p = pixels[size_t(y) * w + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    };
    const GridSheet& sheet = State()->sheet;
    const int32_t numbers = GridColumnWidth(sheet, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        const int32_t height = GridRowHeight(sheet, c.row);
        // CellCentre adds height / 2 rounded down, and taking off the same amount returns the
        // exact top: for row 5, 31 high, 15 is added and 15 removed.
        const int32_t top = CellCentre(1, c.row).y - height / 2;
        const int32_t bottom = top + height - 1;  // the grid line
        for (const int32_t column : {1, 3}) {
            const int32_t width = GridColumnWidth(sheet, column);
            const int32_t left = CellCentre(column, c.row).x - width / 2;
            // The last pixel column belongs to the grid line, so the cell's own colour ends at
            // right - 1.
            const int32_t right = left + width - 1;
            const COLORREF back = column == 1 ? c.first : c.third;
            // The box's corners inside the lines, away from a text or picture.
            EXPECT_EQ(at(left, top), back) << "column " << column;
            EXPECT_EQ(at(right - 1, bottom - 1), back) << "column " << column;
            EXPECT_EQ(at(left, bottom - 1), back) << "column " << column;
            EXPECT_EQ(at(right, top + height / 2), line) << "column " << column;
            EXPECT_EQ(at(left + width / 2, bottom), line) << "column " << column;
        }
        // A row-number cell looks raised: its left and top edges are light, its right and bottom
        // edges shadow.
        EXPECT_EQ(at(0, top + height / 2), light);
        EXPECT_EQ(at(numbers / 2, top), light);
        EXPECT_EQ(at(numbers - 1, top + height / 2), shadow);
        EXPECT_EQ(at(0, bottom), shadow);
    }
    const POINT picture = CellCentre(1, 7);
    EXPECT_EQ(at(picture.x, picture.y), blue);
    const int32_t header = GridRowHeight(sheet, kGridHeaderRow);
    const int32_t firstRight = numbers + GridColumnWidth(sheet, 1) - 1;
    EXPECT_EQ(at(numbers + 5, 0), light);
    EXPECT_EQ(at(numbers, header / 2), light);
    EXPECT_EQ(at(firstRight, 0), shadow);
    EXPECT_EQ(at(numbers + 5, header - 1), shadow);
}

TEST_F(GridWindow, ScrollingKeepsTheHeaderRowAndRowNumbers)
{
    SetUpWorksheet(300);
    for (int32_t r = 1; r <= 300; ++r) {
        // The red part carries the row number modulo 256, so a pixel tells which row is drawn
        // there.
        GridSetCellColorOf(grid_, 2, r, RGB(r % 256, 100, 50), RGB(0, 0, 0));
    }
    GridSetHeaderColorsOf(grid_, RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200));
    const POINT first = CellCentre(2, 1);
    // Two notches towards the user move the top row from 1 to 7, three rows a notch. The point
    // taken for row 1 stays where it was and now shows row 7.
    Wheel(first.x, first.y, -2);
    EXPECT_EQ(State()->topRow, 7);
    EXPECT_EQ(PixelAt(first.x + 60, first.y - 6), RGB(7, 100, 50));
    EXPECT_EQ(PixelAt(first.x + 60, 3), RGB(180, 180, 180));
    EXPECT_EQ(PixelAt(3, first.y - 6), RGB(180, 180, 180));
    // Page Down moves the active cell and scrolls it into view.
    Click(first.x, first.y);
    Press(VK_NEXT);
    EXPECT_GT(Active().y, 7);
    EXPECT_GE(Active().y, State()->topRow);
    SaveScreenshot("grid_scrolled.bmp");
}

// The pixels down the middle of the vertical scroll bar, as the screen shows them.
std::vector<COLORREF> ScrollBarColumn(HWND grid)
{
    RECT client;
    GetClientRect(grid, &client);
    // The bar begins just right of the client area, which is why it is read from the screen and
    // not through the client DC.
    POINT corner{client.right, 0};
    ClientToScreen(grid, &corner);
    const int32_t x = corner.x + GetSystemMetrics(SM_CXVSCROLL) / 2;
    std::vector<COLORREF> column;
    HDC screen = GetDC(nullptr);
    for (int32_t y = corner.y; y < corner.y + client.bottom; y += 2) column.push_back(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return column;
}

TEST_F(GridWindow, TheScrollBarFollowsOnceScrollingPauses)
{
    SetUpWorksheet(300);
    Pump(150);
    const std::vector<COLORREF> before = ScrollBarColumn(grid_);
    Press(VK_NEXT);
    Press(VK_NEXT);
    // Gives the bar time to be redrawn, which happens after scrolling has paused.
    Pump(200);
    EXPECT_EQ(GetScrollPos(grid_, SB_VERT), State()->topRow);
    EXPECT_GT(State()->topRow, 1);
    EXPECT_NE(ScrollBarColumn(grid_), before);
}

// Dispatches until the queue holds nothing more, the paint included.
void Settle()
{
    // Unlike Pump it does not sleep or wait for a time: it stops at the first moment the queue is
    // empty.
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

TEST_F(GridWindow, RowsLaidOutOnAShownGridDrawTheScrollBarOnceWithTheCells)
{
    SetUpWorksheet(30);
    Settle();
    // A mark in the middle of the vertical bar, in the window's own pixels.
    RECT client, window;
    GetClientRect(grid_, &client);
    GetWindowRect(grid_, &window);
    // Client coordinates become screen and then window coordinates, because GetWindowDC has its
    // origin at the window's corner and covers the bar too.
    POINT mark{client.right + GetSystemMetrics(SM_CXVSCROLL) / 2, client.bottom / 2};
    ClientToScreen(grid_, &mark);
    mark.x -= window.left;
    mark.y -= window.top;
    constexpr COLORREF kMark = RGB(255, 0, 255);
    HDC dc = GetWindowDC(grid_);
    SetPixel(dc, mark.x, mark.y, kMark);
    // The counts run 31, 38 and so on up to 31 + 7 * 424 = 2999, the last one not above 3000. The
    // loop dispatches no messages itself, so a surviving mark shows that the setter draws no bar.
    for (int32_t rows = 31; rows <= 3000; rows += 7) GridSetRowCountOf(grid_, rows);
    // Not drawn per change...
    EXPECT_EQ(GetPixel(dc, mark.x, mark.y), kMark);
    Settle();
    // ...but once the cells are painted, at the last range.
    EXPECT_NE(GetPixel(dc, mark.x, mark.y), kMark);
    ReleaseDC(grid_, dc);
    SCROLLINFO info{sizeof info, SIF_RANGE};
    ASSERT_TRUE(GetScrollInfo(grid_, SB_VERT, &info));
    EXPECT_EQ(info.nMax, 2999);
}

TEST_F(GridWindow, TypingReplacesAndEnterCommitsDown)
{
    SetUpWorksheet();
    GridSetActiveCellOf(grid_, 3, 2);
    // The first key opens the edit with a fresh text, so the old 20.00 is not added to.
    Type("12.5");
    EXPECT_TRUE(State()->editing);
    EXPECT_EQ(Number(3, 2), 20.0);  // not yet stored
    Press(VK_RETURN);
    EXPECT_EQ(Number(3, 2), 12.5);
    EXPECT_EQ(Number(5, 2), 25.0);
    EXPECT_EQ(Active().y, 3);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].column, 3);
    EXPECT_EQ(notices_[0].row, 2);
}

TEST_F(GridWindow, EditingKeysActAsAUserExpects)
{
    SetUpWorksheet();
    // A key sequence run on a cost of 20 in row 2, with the value, active cell and number of
    // notices it must leave.
    struct Case {
        const char* what;
        std::function<void(GridWindow*)> keys;
        double stored;
        int32_t activeColumn;
        int32_t activeRow;
        size_t notices;
    };
    const Case cases[] = {
        {"Tab commits and moves right", [](GridWindow* t) { t->Type("7"); t->Press(VK_TAB); }, 7, 4, 2, 1},
        {"Escape cancels", [](GridWindow* t) { t->Type("99"); t->Press(VK_ESCAPE); }, 20, 3, 2, 0},
        {"an arrow commits after typing", [](GridWindow* t) { t->Type("8"); t->Press(VK_DOWN); }, 8, 3, 3, 1},
        {"arrows move the caret after F2",
         [](GridWindow* t) {
             // F2 opens the edit on 20.00 with the caret at the end; three steps left put it
             // before the point, so typing 3 gives 203.00.
             t->Press(VK_F2);
             t->Press(VK_LEFT);
             t->Press(VK_LEFT);
             t->Press(VK_LEFT);
             t->Type("3");
             t->Press(VK_RETURN);
         },
         203, 3, 3, 1},
        {"a refused entry keeps the value",
         [](GridWindow* t) {
             // Three decimals do not fit a type with two, so Enter stores nothing, sends no notice
             // and leaves the active cell in row 2.
             t->Type("1.234");
             t->Press(VK_RETURN);
         },
         20, 3, 2, 0},
        {"letters are not typed into money", [](GridWindow* t) { t->Type("abc"); }, 20, 3, 2, 0},
    };
    for (const Case& c : cases) {
        GridSetNumberOf(grid_, 3, 2, 20);
        GridSetActiveCellOf(grid_, 3, 2);
        notices_.clear();
        c.keys(this);
        // Closes an entry that is still open, so it cannot leak into the next case; after a commit
        // it must change nothing.
        Press(VK_ESCAPE);
        EXPECT_EQ(Number(3, 2), c.stored) << c.what;
        EXPECT_EQ(Active().x, c.activeColumn) << c.what;
        EXPECT_EQ(Active().y, c.activeRow) << c.what;
        EXPECT_EQ(notices_.size(), c.notices) << c.what;
    }
}

TEST_F(GridWindow, ATypedPriceIsTakenWholeOrRefusedWhole)
{
    SetUpWorksheet();
    struct Case {
        const char* typed;
        double stored;
        size_t notices;
    };
    // A parser that stops at the first bad character would take 12 from 12a5, and a general one
    // would accept 1e3, inf and nan. The entry must be a plain amount as a whole; the long row of
    // nines is plain but lies above the type's maximum of 999999999999.99.
    const Case cases[] = {
        {"12a5", 20, 0},
        {"1e3", 20, 0},
        {"a5", 20, 0},
        {"7-", 20, 0},
        {"12.5", 12.5, 1},
        {"$1,234.50", 1234.5, 1},
        {"1e999", 20, 0},
        {"inf", 20, 0},
        {"-inf", 20, 0},
        {"nan", 20, 0},
        {"9999999999999999999999", 20, 0},
    };
    for (const Case& c : cases) {
        GridSetNumberOf(grid_, 3, 2, 20);
        GridSetActiveCellOf(grid_, 3, 2);
        notices_.clear();
        Type(c.typed);
        // The entry holds every key typed, refused ones too.
        ASSERT_TRUE(State()->editing) << c.typed;
        EXPECT_EQ(State()->editText, c.typed);
        Press(VK_RETURN);
        EXPECT_FALSE(State()->editing) << c.typed;
        EXPECT_EQ(Number(3, 2), c.stored) << c.typed;
        EXPECT_EQ(notices_.size(), c.notices) << c.typed;
        // A refused entry leaves the active cell where it was.
        EXPECT_EQ(Active().y, c.notices ? 3 : 2) << c.typed;
    }
}

// A separator typed anywhere but between groups of three digits is refused
// like a letter: a beep on Enter and the cell as it was. The cell types are
// the two ways locales write money.
TEST_F(GridWindow, ATypedPriceGroupsItsThousandsOrIsRefused)
{
    SetUpWorksheet();
    // The two types swap point and comma, so the same text can differ in meaning: 12.345 is 12345
    // for the second, while 12.5 is refused there because a group after a separator needs three
    // digits.
    GridCellType us, comma;
    GridMakeNumberType(&us, 12290, 12, 2, -999999999999.99, 999999999999.99, '$', '.', ',');
    GridMakeNumberType(&comma, 12290, 12, 2, -999999999999.99, 999999999999.99, '$', ',', '.');
    struct Case {
        const GridCellType* type;
        const char* typed;
        double stored;
    };
    const Case cases[] = {
        {&us, "12,5", 20},           {&us, "1,2,3", 20},          {&us, "1234,5", 20},
        {&us, "1,23.50", 20},        {&us, "1,234.50", 1234.5},   {&us, "12,345", 12345},
        {&us, "$1,234,567", 1234567}, {&comma, "12.5", 20},       {&comma, "1.2.3", 20},
        {&comma, "1.234,50", 1234.5}, {&comma, "12,5", 12.5},     {&comma, "12.345", 12345},
    };
    for (const Case& c : cases) {
        GridSetCellTypeOf(grid_, 3, 2, c.type);
        GridSetNumberOf(grid_, 3, 2, 20);
        GridSetActiveCellOf(grid_, 3, 2);
        notices_.clear();
        Type(c.typed);
        ASSERT_TRUE(State()->editing) << c.typed;
        Press(VK_RETURN);
        EXPECT_FALSE(State()->editing) << c.typed;
        EXPECT_EQ(Number(3, 2), c.stored) << c.typed;
        // A stored 20 stands for a refused entry, so no accepted case may be worth 20.
        EXPECT_EQ(notices_.size(), c.stored == 20 ? 0u : 1u) << c.typed;
    }
}

// The edit's pixels after each key: the text starts at the cell's left
// edge, the caret stands right after what was typed, and once the text is
// longer than the cell its end and the caret stay in view.
TEST_F(GridWindow, TheCellEditorShowsWhatIsTyped)
{
    SetUpWorksheet();
    GridSetActiveCellOf(grid_, 3, 3);
    Pump();
    const POINT centre = CellCentre(3, 3);
    const int32_t width = GridColumnWidth(State()->sheet, 3);
    const int32_t left = centre.x - width / 2;
    const int32_t right = left + width;
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, GetStockObject(DEFAULT_GUI_FONT));
    // Twelve digits are the longest whole amount the type's maximum allows, so the final Enter can
    // still store them.
    const std::string typed = "123456789012";
    for (size_t n = 1; n <= typed.size(); ++n) {
        Type(typed.substr(n - 1, 1));
        SIZE extent{};
        GetTextExtentPoint32A(screen, typed.c_str(), static_cast<int>(n), &extent);
        int32_t w, h;
        const std::vector<uint32_t> pixels = Capture(&w, &h);
        // Dark columns between the active frame's sides, on the text's rows.
        int32_t firstInk = -1, lastInk = -1;
        // The two pixels at each side belong to the active frame, whose dark lines would count as
        // ink.
        for (int32_t x = left + 2; x < right - 2; ++x) {
            for (int32_t y = centre.y - 4; y <= centre.y + 4; ++y) {
                if ((pixels[size_t(y) * w + x] & 0xFFFFFF) < 0x505050) {
                    if (firstInk < 0) firstInk = x;
                    lastInk = x;
                    break;
                }
            }
        }
        SCOPED_TRACE(typed.substr(0, n));
        ASSERT_GE(firstInk, 0);
        // The cell's width less two pixels of frame at each side and one for the caret: a width of
        // 65 leaves 60.
        const int32_t room = right - 2 - (left + 2) - 1;
        if (extent.cx < room) {
            EXPECT_LE(firstInk, left + 5);
            // The caret is the last ink while the text fits, standing right at the measured end of
            // the text.
            EXPECT_NEAR(lastInk, left + 2 + extent.cx, 2);
        } else {
            // Slid left: the last digit and the caret at the right edge.
            EXPECT_GE(lastInk, right - 5);
            EXPECT_LE(firstInk, left + 4);
        }
    }
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    SaveScreenshot("grid_editing.bmp");
    Press(VK_RETURN);
    EXPECT_EQ(Number(3, 3), 123456789012.0);
}

TEST_F(GridWindow, LockedAndStaticCellsNeverEdit)
{
    SetUpWorksheet();
    // A locked quantity, a static text and a formula result: three kinds of cell that must refuse
    // the same keys.
    for (const POINT cell : {POINT{4, 2}, POINT{2, 3}, POINT{5, 3}}) {
        GridSetActiveCellOf(grid_, cell.x, cell.y);
        char before[64];
        GridGetTextOf(grid_, cell.x, cell.y, before, sizeof before);
        Type("5");
        Press(VK_F2);
        Type("5");
        Press(VK_RETURN);
        char after[64];
        GridGetTextOf(grid_, cell.x, cell.y, after, sizeof after);
        EXPECT_STREQ(before, after);
        EXPECT_FALSE(State()->editing);
    }
    EXPECT_TRUE(notices_.empty());
    // Unprotected, a locked edit cell takes typing.
    GridSetBoolOptionOf(grid_, 0, 0);
    GridSetActiveCellOf(grid_, 4, 2);
    Type("6");
    Press(VK_RETURN);
    EXPECT_EQ(Number(4, 2), 6.0);
}

TEST_F(GridWindow, ClicksSelectAndShiftExtends)
{
    SetUpWorksheet();
    const POINT a = CellCentre(2, 3);
    Click(a.x, a.y);
    EXPECT_EQ(Active().x, 2);
    EXPECT_EQ(Active().y, 3);
    // Shift moves the active cell and leaves the anchor, so the selection spans from column 2, row
    // 3 to column 3, row 4.
    Press(VK_DOWN, true);
    Press(VK_RIGHT, true);
    EXPECT_EQ(Active().x, 3);
    EXPECT_EQ(Active().y, 4);
    EXPECT_EQ(State()->anchorColumn, 2);
    EXPECT_EQ(State()->anchorRow, 3);
    // Without Shift the anchor follows the active cell: from column 3, row 4 one step left to
    // column 2, row 4. Only the anchor's row shows the change, as its column was 2 already.
    Press(VK_LEFT);
    EXPECT_EQ(State()->anchorColumn, 2);
    EXPECT_EQ(State()->anchorRow, 4);
    // A double click on an editable cell opens it with its text.
    const POINT cost = CellCentre(3, 2);
    Click(cost.x, cost.y, true);
    ASSERT_TRUE(State()->editing);
    EXPECT_EQ(State()->editText, "20.00");
    Press(VK_ESCAPE);
}

TEST_F(GridWindow, TheParentMayLayTheSheetOutAgainInsideTheNotice)
{
    SetUpWorksheet();
    // Runs inside the commit of the typed value. It empties the sheet and cuts it to two rows, so
    // the grid must not go on using positions from before the notice.
    onChange_ = [](HWND grid, const GridCellNotice&) {
        GridClearOf(grid, kGridEvery, kGridEvery);
        GridSetRowCountOf(grid, 2);
        GridSetActiveCellOf(grid, 1, 1);
        GridSetTextOf(grid, 2, 1, "laid out again");
    };
    GridSetActiveCellOf(grid_, 3, 2);
    Type("5");
    Press(VK_RETURN);
    // Still one: the changes made inside the callback send no notices, or it would call itself
    // without end.
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(GridGetRowCountOf(grid_), 2);
    EXPECT_LE(Active().y, 2);
    // Two steps down from row 1 or row 2 both end at the last row, so the limit is tested wherever
    // Enter left the cell.
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(Active().y, 2);
    UpdateWindow(grid_);
}

TEST_F(GridWindow, HoverAsksTheParentForTheTip)
{
    SetUpWorksheet();
    // Mode 2 asks the parent for the text, while mode 1 in the next test uses the cell's own; the
    // delay is in milliseconds.
    SSSetTextTip(grid_, 2, 150, nullptr, RGB(255, 255, 225), RGB(0, 0, 0));
    int32_t mode = 0, delay = 0;
    SSGetTextTip(grid_, &mode, &delay, nullptr, nullptr, nullptr);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(delay, 150);
    tipAnswer_ = "Two by four studs, sixteen inches apart";
    const POINT cell = CellCentre(2, 3);
    MoveTo(cell.x, cell.y);
    // A second point one pixel on makes sure that the pointer moves within the cell, even if it
    // already stood on the first.
    MoveTo(cell.x + 1, cell.y);
    Pump(600);
    ASSERT_FALSE(tips_.empty());
    EXPECT_EQ(tips_.back().column, 2);
    EXPECT_EQ(tips_.back().row, 3);
    EXPECT_EQ(tips_.back().textSize, 1024);
    ASSERT_TRUE(State()->tipWindow);
    EXPECT_TRUE(IsWindowVisible(State()->tipWindow));
    EXPECT_EQ(State()->tipText, tipAnswer_);
    // The whole text fits inside the tip's margins on one line, its border aside.
    HWND tip = State()->tipWindow;
    HDC dc = GetDC(tip);
    HGDIOBJ old = SelectObject(dc, GridFontOrDefault(State()->sheet.defaultFont));
    SIZE text{};
    GetTextExtentPoint32A(dc, tipAnswer_.c_str(), static_cast<int>(tipAnswer_.size()), &text);
    SelectObject(dc, old);
    ReleaseDC(tip, dc);
    RECT client{};
    GetClientRect(tip, &client);
    // The 8 are the margins at both sides together; less than two text heights means a single
    // line.
    EXPECT_GE(client.right - 8, text.cx);
    EXPECT_LT(client.bottom, 2 * text.cy);
}

TEST_F(GridWindow, TipsOfTheCellsOwnTextShowOnlyWhatDoesNotFit)
{
    SetUpWorksheet();
    SSSetTextTip(grid_, 1, 100, nullptr, RGB(255, 255, 225), RGB(0, 0, 0));
    const std::string longText = "A description far too long for its column of two hundred pixels, cut short";
    GridSetTextOf(grid_, 2, 5, longText.c_str());
    struct Case {
        int32_t row;
        bool shown;
    };
    // Row 3 holds a short text that fits its 200 pixels and must show nothing; row 5 is cut and
    // shows the whole text.
    for (const Case c : {Case{3, false}, Case{5, true}}) {
        const POINT cell = CellCentre(2, c.row);
        MoveTo(cell.x, cell.y);
        MoveTo(cell.x + 1, cell.y);
        Pump(500);
        const bool visible = State()->tipWindow && IsWindowVisible(State()->tipWindow);
        EXPECT_EQ(visible, c.shown) << c.row;
        if (c.shown) {
            EXPECT_EQ(State()->tipText, longText);
        }
    }
    EXPECT_TRUE(tips_.empty());  // the parent is not asked
}

// Dark pixels in each pixel column of an area, from its first dark column to
// its last: the shape of a line of text wherever it stands.
std::vector<int32_t> InkColumns(const std::vector<uint32_t>& pixels, int32_t stride, const RECT& area) {
    // Counts of 0, 0, 3, 0, 2, 0 become 3, 0, 2: the blank edges go, so position does not matter,
    // while inner gaps stay and keep the spacing. An area without ink gives an empty list.
    std::vector<int32_t> ink;
    for (int32_t x = area.left; x < area.right; ++x) {
        int32_t dark = 0;
        for (int32_t y = area.top; y < area.bottom; ++y) {
            const uint32_t p = pixels[size_t(y) * stride + x];
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128) ++dark;
        }
        ink.push_back(dark);
    }
    while (!ink.empty() && ink.back() == 0) ink.pop_back();
    const auto first = std::find_if(ink.begin(), ink.end(), [](int32_t d) { return d != 0; });
    ink.erase(ink.begin(), first);
    return ink;
}

// The same shape of a text drawn alone in the font, black on white.
std::vector<int32_t> TextInk(HFONT font, const std::string& text) {
    // Large enough that the texts drawn here are not cut, since a cut reference could match a cut
    // cell.
    constexpr int32_t kWidth = 600, kHeight = 60;
    const BITMAPINFO info = GridTopDownBitmapInfo(kWidth, kHeight);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, dib);
    HGDIOBJ oldFont = SelectObject(dc, font);
    const RECT all{0, 0, kWidth, kHeight};
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    ExtTextOutA(dc, 10, 10, ETO_OPAQUE, &all, text.c_str(), static_cast<UINT>(text.size()), nullptr);
    GdiFlush();
    const std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                                       static_cast<const uint32_t*>(bits) + size_t(kWidth) * kHeight);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteDC(dc);
    DeleteObject(dib);
    return InkColumns(pixels, kWidth, all);
}

// A number wider than its column shows as a row of # marks, never cut; with
// room it shows whole.
TEST_F(GridWindow, NumbersThatDoNotFitShowMarksNeverCutDigits)
{
    SetUpWorksheet();
    GridSetColumnWidthPixelsOf(grid_, 3, 60);
    GridSetColumnWidthPixelsOf(grid_, 5, 70);
    GridSetColumnWidthPixelsOf(grid_, 4, 45);
    HFONT plain = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HFONT large = CreateFontA(-21, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    GridSetRangeFontOf(grid_, kGridEvery, kGridEvery, kGridEvery, kGridEvery, plain, 1);
    // Set after the font for all cells, which would otherwise replace it.
    GridSetRangeFontOf(grid_, 4, 8, 4, 8, large, 1);
    GridSetRowHeightOf(grid_, 8, 30);
    struct Case {
        int32_t column;
        int32_t row;
        double value;
        const char* whole;
    } cases[] = {
        {3, 6, 123456789.12, "$123,456,789.12"},
        {5, 7, 143456808.85, "$143,456,808.85"},
        // A money cell narrower than its text in a 16-point font.
        {4, 8, 0.0, "$0.00"},
    };
    GridCellType money;
    GridMakeNumberType(&money, 12290, 12, 2, -999999999999.99, 999999999999.99, '$', '.', ',');
    // Column 4 holds whole numbers, so this one cell is turned into money to show $0.00.
    GridSetRangeTypeOf(grid_, 4, 8, 4, 8, &money);
    for (const Case& c : cases) GridSetNumberOf(grid_, c.column, c.row, c.value);
    Pump();
    SaveScreenshot("grid_number_marks.bmp");
    // The first round sees the narrow columns; at its end they are widened, and the second round
    // must find the full numbers.
    for (const bool widened : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.whole) + (widened ? " widened" : ""));
            const HFONT font = GridGetCellFontOf(grid_, c.column, c.row);
            ASSERT_NE(font, nullptr);
            int32_t w, h;
            const std::vector<uint32_t> pixels = Capture(&w, &h);
            const POINT centre = CellCentre(c.column, c.row);
            int32_t width = 0;
            GridGetColumnWidthPixelsOf(grid_, c.column, &width);
            const int32_t height = GridRowHeight(State()->sheet, c.row);
            // Inside the grid lines.
            const RECT cell{centre.x - width / 2, centre.y - height / 2 + 1, centre.x + (width + 1) / 2 - 1,
                            centre.y + (height + 1) / 2 - 1};
            const std::vector<int32_t> shown = InkColumns(pixels, w, cell);
            if (widened) {
                EXPECT_EQ(shown, TextInk(font, c.whole));
                continue;
            }
            int32_t marks = 0;
            // Looks for a count of marks, up to 39, whose shape equals the cell's exactly; cut
            // digits equal none of them and leave marks at 0.
            for (int32_t n = 1; n < 40 && !marks; ++n) {
                if (shown == TextInk(font, std::string(size_t(n), '#'))) marks = n;
            }
            EXPECT_GT(marks, 0) << "neither marks nor the whole number";
        }
        // Room for every number.
        GridSetColumnWidthPixelsOf(grid_, 2, 40);
        for (int32_t column = 3; column <= 5; ++column) GridSetColumnWidthPixelsOf(grid_, column, 140);
        Pump();
    }
    SaveScreenshot("grid_number_marks_widened.bmp");
}

TEST_F(GridWindow, WidthsSetInUnitsAndPixelsReadBack)
{
    SetUpWorksheet();
    HDC dc = GetDC(grid_);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SIZE zero{};
    // One width unit is the width of a 0 in the default GUI font, so 10 units are ten times
    // zero.cx.
    GetTextExtentPoint32A(dc, "0", 1, &zero);
    SelectObject(dc, old);
    ReleaseDC(grid_, dc);
    GridSetColumnWidthOf(grid_, 3, 10.0);
    int32_t pixels = 0;
    ASSERT_TRUE(GridGetColumnWidthPixelsOf(grid_, 3, &pixels));
    EXPECT_EQ(pixels, 10 * zero.cx);
    GridSetColumnWidthPixelsOf(grid_, 0, 30);
    GridGetColumnWidthPixelsOf(grid_, 0, &pixels);
    EXPECT_EQ(pixels, 30);
    // A hidden column takes no space: the centre of column 2 is the 30 of the row numbers plus
    // half of its own 200.
    GridShowColumnOf(grid_, 1, 0);
    // Column 2 now starts where column 1 did.
    EXPECT_EQ(CellCentre(2, 1).x, 30 + 100);
}

TEST_F(GridWindow, SavedSheetsLoadIntoAnotherGridAndFailedLoadsChangeNothing)
{
    SetUpWorksheet();
    GridSetRowMarkOf(grid_, 1, 1);
    char path[MAX_PATH];
    GetTempPathA(sizeof path, path);
    std::string sheetPath = std::string(path) + "grid_window_test.sheet";
    ASSERT_EQ(GridSaveSheetOf(grid_, sheetPath.c_str(), 0), 1);

    // Not destroyed here: as a child of parent_ it goes when TearDown destroys the parent.
    HWND other = CreateWindowA("fpSpread35", "", WS_CHILD, 0, 0, 100, 100, parent_, nullptr, nullptr, nullptr);
    ASSERT_EQ(GridLoadSheetOf(other, sheetPath.c_str()), 1);
    EXPECT_EQ(GridGetRowCountOf(other), 30);
    double value = 0;
    // The total in row 4 is 40 * 4 = 160, so the formula cell has to come through the file as
    // well.
    ASSERT_TRUE(GridGetNumberOf(other, 5, 4, &value));
    EXPECT_EQ(value, 160.0);
    EXPECT_EQ(GridGetRowMarkOf(other, 1), 1);
    EXPECT_TRUE(GridGetBoolOptionOf(other, 22));

    // The same bytes through a global memory block.
    FILE* file = std::fopen(sheetPath.c_str(), "rb");
    ASSERT_TRUE(file);
    // Must hold the whole file: size feeds the memory load and the damaged copy below, and fread
    // stops at 65536 bytes.
    std::vector<char> bytes(1 << 16);
    const size_t size = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    // A movable block has no fixed address, so it is locked for the copy and unlocked before its
    // handle is passed on.
    std::memcpy(GlobalLock(block), bytes.data(), size);
    GlobalUnlock(block);
    HWND third = CreateWindowA("fpSpread35", "", WS_CHILD, 0, 0, 100, 100, parent_, nullptr, nullptr, nullptr);
    EXPECT_EQ(GridLoadSheetFromMemoryOf(third, block, static_cast<int32_t>(size)), 1);
    EXPECT_EQ(GridGetRowCountOf(third), 30);
    EXPECT_EQ(GridLoadSheetFromMemoryOf(third, block, static_cast<int32_t>(size) + 100), 0);
    GlobalFree(block);

    struct Case {
        const char* name;
        std::string content;
        // The expected code: 1 for a file that is not there, 2 for one cut short by three bytes, 3
        // for content of another kind.
        int32_t error;
    };
    const Case cases[] = {
        {"missing", "", 1},
        {"damaged", std::string(bytes.data(), size - 3), 2},
        {"foreign", "Some other program's sheet", 3},
    };
    // A mark set after the good load; each failing load must leave it in place.
    GridSetTextOf(other, 1, 1, "kept");
    for (const Case& c : cases) {
        const std::string target = std::string(path) + "grid_window_test_" + c.name;
        // Removes what an earlier run may have left, without which the missing case could find a
        // file.
        DeleteFileA(target.c_str());
        if (!c.content.empty()) {
            FILE* out = std::fopen(target.c_str(), "wb");
            std::fwrite(c.content.data(), 1, c.content.size(), out);
            std::fclose(out);
        }
        EXPECT_EQ(GridLoadSheetOf(other, target.c_str()), 0) << c.name;
        EXPECT_EQ(GridLastLoadErrorOf(other), c.error) << c.name;
        char text[16];
        GridGetTextOf(other, 1, 1, text, sizeof text);
        EXPECT_STREQ(text, "kept") << c.name;
        DeleteFileA(target.c_str());
    }
    DeleteFileA(sheetPath.c_str());
}

TEST_F(GridWindow, FontsAndPicturesHandedOverAreDeletedOnce)
{
    SetUpWorksheet();
    std::vector<HGDIOBJ> handed;
    for (int run = 0; run < 3; ++run) {
        HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        GridSetRangeFontOf(grid_, kGridEvery, kGridEvery, kGridEvery, kGridEvery, font, 1);
        HBITMAP picture = CreateBitmap(16, 16, 1, 32, nullptr);
        GridCellType type;
        GridMakePictureType(&type, 0x220020, picture, 0, 1);
        GridSetCellTypeOf(grid_, 1, 2, &type);
        // The same picture on a second cell: the next run replaces the two one after the other,
        // and the picture may be deleted only with the second replacement, and once.
        GridSetCellTypeOf(grid_, 1, 3, &type);
        handed.push_back(font);
        handed.push_back(picture);
    }
    // Only the last run's font and picture are alive.
    for (size_t i = 0; i + 2 < handed.size(); ++i) {
        // GetObjectType returns 0 for a handle that no longer names an object.
        EXPECT_EQ(GetObjectType(handed[i]), 0u) << i;
    }
    EXPECT_NE(GetObjectType(handed[handed.size() - 2]), 0u);
    EXPECT_NE(GetObjectType(handed.back()), 0u);
    // A lent font stays the caller's.
    HFONT lent = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    GridSetRangeFontOf(grid_, kGridEvery, kGridEvery, kGridEvery, kGridEvery, lent, 0);
    EXPECT_EQ(GridGetCellFontOf(grid_, 1, 1), lent);
    // The lent font replaced the last owned one on all cells, so that one is deleted now.
    EXPECT_EQ(GetObjectType(handed[handed.size() - 2]), 0u);
    // Destroying the window releases the picture it owned and spares the lent font, which the test
    // deletes itself.
    DestroyWindow(grid_);
    grid_ = nullptr;
    EXPECT_EQ(GetObjectType(handed.back()), 0u);
    EXPECT_NE(GetObjectType(lent), 0u);
    DeleteObject(lent);
}

}  // namespace
