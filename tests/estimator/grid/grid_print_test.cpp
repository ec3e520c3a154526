#include "grid_window_fixture.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr COLORREF kRed = RGB(230, 20, 20);
constexpr int32_t kDpi = 300;
// Letter paper less half-inch margins, at 300 dots per inch.
constexpr RECT kPortrait{0, 0, 2250, 3000};
constexpr RECT kLandscape{0, 0, 3000, 2250};

// A device-independent bitmap to print into, white at first.
struct PageBitmap {
    explicit PageBitmap(const RECT& area) : width(area.right), height(area.bottom) {
        const BITMAPINFO info = GridTopDownBitmapInfo(width, height);
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
        PatBlt(dc, 0, 0, width, height, WHITENESS);
    }
    ~PageBitmap() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    COLORREF At(int32_t x, int32_t y) const {
        GdiFlush();
        const uint32_t p = bits[size_t(y) * width + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    int32_t width, height;
    HBITMAP bitmap = nullptr;
    uint32_t* bits = nullptr;
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;
};

class GridPrint : public GridWindowTest {
protected:
    void SetUp() override {
        GridWindowTest::SetUp();
        GridSetColumnCountOf(grid_, 3);
        GridSetRowCountOf(grid_, 200);
        GridSetHeaderColorsOf(grid_, RGB(180, 180, 180), RGB(0, 0, 0), RGB(100, 100, 100), RGB(200, 200, 200));
        for (int32_t c = 1; c <= 3; ++c) GridSetColumnWidthPixelsOf(grid_, c, 150);
        GridSetColumnWidthPixelsOf(grid_, 0, 40);
        GridSetRowHeightOf(grid_, kGridHeaderRow, 20);
        for (int32_t r = 1; r <= 200; ++r) {
            GridSetRowHeightOf(grid_, r, 20);
            GridSetTextOf(grid_, 1, r, "Item");
            GridSetNumberOf(grid_, 2, r, r);
        }
        GridSetCellColorOf(grid_, 3, 1, kRed, RGB(0, 0, 0));
        options_ = GridDefaultPrintOptions();
        options_.shadows = 1;
    }

    void Draw(PageBitmap& page, const RECT& area, int32_t number = 0) {
        SSSetPrintOptions(grid_, &options_, 0, 0);
        ASSERT_TRUE(GridDrawPageOf(grid_, page.dc, area, kDpi, kDpi, number));
    }

    // Device position of a point given in the sheet's own pixels.
    static int32_t At(int32_t sheetPixels) { return (sheetPixels * kDpi + 48) / 96; }

    GridPrintOptions options_{};
};

TEST_F(GridPrint, WithoutAPrinterPrintingFailsAtOnce)
{
    EXPECT_EQ(GridPrintOf(grid_, "Quarl Estimation", &options_, 0, 0, 0), 0);
}

// A DEVNAMES block of the given size with the three offsets; each name is
// written where its offset points, cut (unterminated) at the block's end.
HGLOBAL NamesBlock(size_t size, WORD driver, WORD device, WORD output) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    auto* bytes = static_cast<char*>(GlobalLock(block));
    if (size >= sizeof(DEVNAMES)) {
        DEVNAMES names{driver, device, output, 0};
        std::memcpy(bytes, &names, sizeof names);
    }
    auto put = [&](WORD at, const char* text) {
        if (at < sizeof(DEVNAMES) || at >= size) return;
        std::memcpy(bytes + at, text, std::min(std::strlen(text), size - at));
    };
    put(driver, "WINSPOOL");
    put(device, "Office Laser");
    put(output, "LPT1:");
    GlobalUnlock(block);
    return block;
}

TEST_F(GridPrint, AChosenPrinterIsTheOneTried)
{
    struct Case {
        const char* what;
        size_t size;
        WORD driver, device, output;
        const char* name;  // what the block names; null: malformed
    };
    const Case cases[] = {
        {"a printer that is not there", 64, 8, 20, 40, "Office Laser"},
        {"a device name past the block", 40, 8, 60, 30, nullptr},
        {"a name running off the block's end", 30, 8, 20, 0, nullptr},
        {"offsets inside the header", 64, 2, 20, 40, nullptr},
        {"a block too small for its header", 4, 8, 20, 40, nullptr},
    };
    for (const Case& c : cases) {
        HGLOBAL names = NamesBlock(c.size, c.driver, c.device, c.output);
        EXPECT_EQ(GridPrintOnOf(grid_, "Quarl Estimation", &options_, names, nullptr), 0) << c.what;
        // Not the default printer in its place: there is none here.
        EXPECT_EQ(GridLastPrintErrorOf(grid_), kGridPrintFailed) << c.what;
        char name[40] = "?";
        EXPECT_EQ(GridPrinterNameOf(names, name, sizeof name), c.name != nullptr) << c.what;
        EXPECT_STREQ(name, c.name ? c.name : "") << c.what;
        GlobalFree(names);
    }
    EXPECT_EQ(GridPrintOf(grid_, "Quarl Estimation", &options_, 0, 0, 0), 0);
    EXPECT_EQ(GridLastPrintErrorOf(grid_), kGridPrintNoPrinter);
}

TEST_F(GridPrint, PagesFollowThePaperAndTheOrientation)
{
    SSSetPrintOptions(grid_, &options_, 0, 0);
    // 960 sheet pixels a page less the header: 47 rows; landscape 35.
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 5);
    EXPECT_EQ(GridPageCountOf(grid_, kLandscape.right, kLandscape.bottom, kDpi, kDpi), 6);
    // Wider than the page only as shown: each column narrows to its short
    // texts and numbers, and the page holds as many rows as before.
    GridSetColumnWidthPixelsOf(grid_, 3, 600);
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 5);
    // Columns with a picture keep their widths: the sheet shrinks to the
    // page's width, so a page holds more rows. 940 pixels across on 720:
    // 1253 down, 61 rows a page.
    GridCellType picture{};
    GridMakePictureType(&picture, 0, nullptr, 0, 0);
    for (int32_t c = 1; c <= 3; ++c) GridSetCellTypeOf(grid_, c, 200, &picture);
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 4);
    // 1240 across: 1653 down, 81 rows.
    GridSetColumnWidthPixelsOf(grid_, 3, 900);
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 3);
    // More than four pages wide it shrinks only to a quarter (2880 across,
    // 3840 down, 191 rows) and the columns split across, down first.
    GridSetColumnWidthPixelsOf(grid_, 3, 2600);
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 4);
    // One wider than any page is cut at the edge of the page it starts on.
    GridSetColumnWidthPixelsOf(grid_, 3, 4000);
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 2);
    // Only cells with values: no further rows, and column 3 holds only a colour.
    options_.dataCellsOnly = 1;
    GridSetRowCountOf(grid_, 5000);
    SSSetPrintOptions(grid_, &options_, 0, 0);
    EXPECT_EQ(GridPageCountOf(grid_, kPortrait.right, kPortrait.bottom, kDpi, kDpi), 5);
    PageBitmap page(kPortrait);
    EXPECT_FALSE(GridDrawPageOf(grid_, page.dc, kPortrait, kDpi, kDpi, 10));
}

// A worksheet's wide Description column: each page shows a row's name and
// its price side by side, in both orientations, at the sheet's own size; a
// name too long for the page is cut.
TEST_F(GridPrint, ARowKeepsItsNameBesideItsNumbersOnEveryPage)
{
    GridSetColumnWidthPixelsOf(grid_, 1, 900);
    GridSetTextOf(grid_, 1, 7, std::string(200, 'W').c_str());
    for (const RECT& paper : {kPortrait, kLandscape}) {
        const bool wide = paper.right > paper.bottom;
        SCOPED_TRACE(wide ? "landscape" : "portrait");
        SSSetPrintOptions(grid_, &options_, 0, 0);
        const int32_t pages = GridPageCountOf(grid_, paper.right, paper.bottom, kDpi, kDpi);
        // Nothing shrinks: 47 rows a page in portrait, 35 in landscape.
        EXPECT_EQ(pages, wide ? 6 : 5);
        PageBitmap page(paper);
        Draw(page, paper, pages - 1);
        if (!wide) WriteBitmapFile("grid_print_fitted.bmp", std::vector<uint32_t>(page.bits, page.bits + size_t(page.width) * page.height), page.width, page.height);
        // The border closes the sheet at the page's right edge.
        const int32_t middle = At(20 + 10);
        int32_t border = -1;
        for (int32_t x = paper.right - 1; x >= paper.right - 40 && border < 0; --x) {
            if (page.At(x, middle) == RGB(0, 0, 0)) border = x;
        }
        EXPECT_GE(border, paper.right - 12);
        // The first row of the last page: its name and its number both
        // drawn, the number in the page's last third.
        auto inked = [&](int32_t from, int32_t to) {
            int dark = 0;
            for (int32_t y = At(20 + 4); y < At(20 + 16); ++y) {
                for (int32_t x = from; x < to; ++x) dark += (page.At(x, y) & 0xFFFFFF) < 0x404040;
            }
            return dark;
        };
        EXPECT_GT(inked(At(40 + 2), At(40 + 60)), 20) << "the name";
        EXPECT_GT(inked(paper.right * 2 / 3, paper.right - 12), 20) << "the number";
    }
}

TEST_F(GridPrint, SwitchesChangeWhatThePageShows)
{
    struct Case {
        const char* what;
        int32_t color, grid, columnHeaders, rowHeaders;
        COLORREF cell, gridLine, header;
    };
    // Cell (3, 1) starts at 40 + 300 across and 20 down; row 2's bottom line
    // is the last dot above 60.
    const Case cases[] = {
        {"everything on", 1, 1, 1, 1, kRed, RGB(192, 192, 192), RGB(180, 180, 180)},
        {"colour off", 0, 1, 1, 1, RGB(255, 255, 255), RGB(192, 192, 192), RGB(255, 255, 255)},
        {"no grid lines", 1, 0, 1, 1, kRed, RGB(255, 255, 255), RGB(180, 180, 180)},
    };
    for (const Case& c : cases) {
        options_.color = c.color;
        options_.grid = c.grid;
        PageBitmap page(kPortrait);
        Draw(page, kPortrait);
        EXPECT_EQ(page.At(At(340 + 75), At(30)), c.cell) << c.what;
        EXPECT_EQ(page.At(At(340 + 20), At(60) - 1), c.gridLine) << c.what;
        EXPECT_EQ(page.At(At(340 + 20), At(5)), c.header) << c.what;
    }
    // Without headers the cells move up and left.
    options_ = GridDefaultPrintOptions();
    options_.columnHeaders = options_.rowHeaders = 0;
    PageBitmap page(kPortrait);
    Draw(page, kPortrait);
    EXPECT_EQ(page.At(At(300 + 75), At(10)), kRed);
}

TEST_F(GridPrint, PagesDrawIntoAMetafileToo)
{
    SSSetPrintOptions(grid_, &options_, 0, 0);
    HDC metafile = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(metafile);
    ASSERT_TRUE(GridDrawPageOf(grid_, metafile, kPortrait, kDpi, kDpi, 1));
    HENHMETAFILE recorded = CloseEnhMetaFile(metafile);
    ASSERT_TRUE(recorded);
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(recorded, sizeof header, &header);
    EXPECT_GT(header.nRecords, 100u);
    // Played back, the second page starts with row 48.
    PageBitmap page(kPortrait);
    const RECT frame{header.rclBounds.left, header.rclBounds.top, header.rclBounds.right + 1, header.rclBounds.bottom + 1};
    PlayEnhMetaFile(page.dc, recorded, &frame);
    DeleteEnhMetaFile(recorded);
    EXPECT_EQ(page.At(At(340 + 75), At(30)), RGB(255, 255, 255));
    EXPECT_EQ(page.At(At(5), At(5)), RGB(180, 180, 180));
}

TEST_F(GridPrint, ThePreviewShowsThePagesAndTurnsThem)
{
    HWND preview = CreateWindowA("fpSpreadPreview35", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 10, 10, 600,
                                 380, parent_, reinterpret_cast<HMENU>(110), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(preview);
    ShowWindow(grid_, SW_HIDE);
    SSSetPrintOptions(grid_, &options_, 0, 0);
    SpvSethWndSpread(preview, grid_);
    SpvSetAllowUserZoom(preview, 1);
    SpvSetPageViewType(preview, 0);
    EXPECT_EQ(SpvGetPageCount(preview), 5);
    EXPECT_EQ(SpvGetPage(preview), 0);
    SaveScreenshot("grid_preview.bmp", preview);
    int32_t w, h;
    std::vector<uint32_t> pixels = Capture(&w, &h, preview);
    // Grey desk around a white page.
    EXPECT_EQ(pixels[5 * w + 5] & 0xFFFFFF, 0x808080u);
    int white = 0;
    for (int32_t x = 0; x < w; ++x) white += (pixels[(h / 2) * w + x] & 0xFFFFFF) == 0xFFFFFF;
    EXPECT_GT(white, w / 10);
    SetFocus(preview);
    SendMessageA(preview, WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(SpvGetPage(preview), 1);
    SendMessageA(preview, WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(SpvGetPage(preview), 4);
    // Landscape pages are wider than high.
    options_.orientation = 2;
    SSSetPrintOptions(grid_, &options_, 0, 0);
    SpvSethWndSpread(preview, grid_);
    EXPECT_EQ(SpvGetPageCount(preview), 6);
    SaveScreenshot("grid_preview_landscape.bmp", preview);
    DestroyWindow(preview);
}

}  // namespace
