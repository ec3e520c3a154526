/*
 * Drives a real grid window with simulated keyboard and mouse input and reads its pixels back.
 * SetUp creates a topmost parent with the grid as its child; the parent's window procedure records
 * change notices and tip requests in the fixture's static members, which the tests then compare.
 * The input methods send events and then run Pump, since the grid reacts only while messages are
 * dispatched. CellCentre turns a cell into client coordinates for the mouse and pixel methods, and
 * Capture copies the client area for PixelAt and SaveScreenshot.
 */
#include "grid_window_fixture.h"

#include <cstdio>

#include "support/desktop_input.h"

// Static because the window procedure has no pointer to the running test; they outlive a test, so
// SetUp empties them.
std::vector<GridCellNotice> GridWindowTest::notices_;
std::vector<RecordedTip> GridWindowTest::tips_;
std::string GridWindowTest::tipAnswer_;
std::function<void(HWND, const GridCellNotice&)> GridWindowTest::onChange_;

namespace {

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Never instantiated: deriving from the fixture only lets the handler name its static members
// without qualification.
struct ParentHooks : GridWindowTest {
    static LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kGridCellChangedMessage) {
            const auto* notice = reinterpret_cast<const GridCellNotice*>(lParam);
            // Copied before the callback runs, so the record holds whatever the callback then does
            // to the sheet. wParam is the grid's control id.
            notices_.push_back(*notice);
            if (onChange_) onChange_(GetDlgItem(window, static_cast<int>(wParam)), *notice);
            return 0;
        }
        if (message == kGridTextTipMessage) {
            auto* request = reinterpret_cast<GridTipRequest*>(lParam);
            tips_.push_back({request->column, request->row, request->textSize});
            request->wrap = request->atPointer = request->keep = 1;
            // With no answer set, show is left as it came. lstrcpynA copies at most textSize - 1
            // characters and ends the text.
            if (!tipAnswer_.empty() && request->textSize > 0) {
                lstrcpynA(request->text, tipAnswer_.c_str(), request->textSize);
                request->show = 1;
            }
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ParentHooks::Handle(window, message, wParam, lParam);
}

}  // namespace

void GridWindowTest::SetUp() {
    ASSERT_TRUE(RegisterGridControlClasses(GetModuleHandleA(nullptr)));
    WNDCLASSA wc{};
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "GridTestParent";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // The result is not checked: in later tests of the same process the class is already
    // registered, and window creation below is what must succeed.
    RegisterClassA(&wc);
    notices_.clear();
    tips_.clear();
    tipAnswer_.clear();
    onChange_ = nullptr;
    // Topmost: other tests' windows on the same desktop must not take the clicks.
    parent_ = CreateWindowExA(WS_EX_TOPMOST, "GridTestParent", "Grid", WS_POPUP | WS_VISIBLE, 40, 40, 640, 420,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(parent_);
    grid_ = CreateWindowA("fpSpread35", "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP, 0, 0, 620, 400, parent_,
                          reinterpret_cast<HMENU>(100), GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(grid_);
    SetForegroundWindow(parent_);
    SetFocus(grid_);
    Pump();
}

// Runs even when SetUp failed, hence the check on parent_. The callback goes first so that
// messages sent during destruction cannot reach it; destroying the parent destroys the grid too.
void GridWindowTest::TearDown() {
    onChange_ = nullptr;
    if (parent_) DestroyWindow(parent_);
    Pump(10);
}

void GridWindowTest::Pump(DWORD milliseconds) {
    // The signed difference survives the tick count's wrap: with end at 5 and the clock at
    // 0xFFFFFFFB it is 10, still to wait.
    const DWORD end = GetTickCount() + milliseconds;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (static_cast<int32_t>(end - GetTickCount()) > 0);
}

void GridWindowTest::Press(WORD key, bool shift) {
    std::vector<INPUT> keys;
    if (shift) keys.push_back(KeyInput(VK_SHIFT, false));
    keys.push_back(KeyInput(key, false));
    keys.push_back(KeyInput(key, true));
    if (shift) keys.push_back(KeyInput(VK_SHIFT, true));
    SendKeysTo(parent_, grid_, keys, [](DWORD ms) { Pump(ms); });
    Pump();
}

void GridWindowTest::Type(const std::string& text) {
    SendKeysTo(parent_, grid_, TypedKeys(text), [](DWORD ms) { Pump(ms); });
    Pump();
}

void GridWindowTest::MoveTo(int32_t x, int32_t y) {
    if (GetForegroundWindow() != parent_) SetForegroundWindow(parent_);
    POINT p{x, y};
    ClientToScreen(grid_, &p);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 over the screen: x = 100 on a screen 1024 wide
    // gives 100 * 65535 / 1023 = 6406.
    input.mi.dx = p.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = p.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    Pump();
}

void GridWindowTest::Click(int32_t x, int32_t y, bool twice) {
    MoveTo(x, y);
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        INPUT input[2]{};
        input[0].type = input[1].type = INPUT_MOUSE;
        input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(2, input, sizeof input[0]);
        Pump(20);
    }
    Pump();
}

void GridWindowTest::Wheel(int32_t x, int32_t y, int32_t notches) {
    MoveTo(x, y);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
    SendInput(1, &input, sizeof input);
    Pump();
}

// Right only for cells at or beyond the scrolled top left: the sums start at leftColumn and
// topRow, after the row-number column and the header row. Hidden columns take no width.
POINT GridWindowTest::CellCentre(int32_t column, int32_t row) {
    GridWindowState* s = State();
    int32_t x = GridColumnWidth(s->sheet, 0);
    for (int32_t c = s->leftColumn; c < column; ++c) {
        if (!GridColumnHidden(s->sheet, c)) x += GridColumnWidth(s->sheet, c);
    }
    int32_t y = GridRowHeight(s->sheet, kGridHeaderRow);
    for (int32_t r = s->topRow; r < row; ++r) y += GridRowHeight(s->sheet, r);
    return POINT{x + GridColumnWidth(s->sheet, column) / 2, y + GridRowHeight(s->sheet, row) / 2};
}

std::vector<uint32_t> GridWindowTest::Capture(int32_t* width, int32_t* height, HWND target) {
    if (!target) target = grid_;
    UpdateWindow(target);
    Pump(20);
    RECT client;
    GetClientRect(target, &client);
    *width = client.right;
    *height = client.bottom;
    const BITMAPINFO info = GridTopDownBitmapInfo(*width, *height);
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, dib);
    HDC window = GetDC(target);
    BitBlt(memory, 0, 0, *width, *height, window, 0, 0, SRCCOPY);
    ReleaseDC(target, window);
    // GDI may batch the copy; the bits are read directly, so it must be finished first.
    GdiFlush();
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                                 static_cast<const uint32_t*>(bits) + size_t(*width) * *height);
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(dib);
    return pixels;
}

COLORREF GridWindowTest::PixelAt(int32_t x, int32_t y) {
    int32_t w, h;
    const std::vector<uint32_t> pixels = Capture(&w, &h);
    const uint32_t p = pixels[size_t(y) * w + x];
    // The pixel is 0xRRGGBB while COLORREF keeps red in the low byte, so the channels are taken
    // apart and put together again.
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void GridWindowTest::SaveScreenshot(const char* name, HWND window) {
    int32_t w, h;
    const std::vector<uint32_t> pixels = Capture(&w, &h, window);
    WriteBitmapFile(name, pixels, w, h);
}

void WriteBitmapFile(const char* path, const std::vector<uint32_t>& pixels, int32_t width, int32_t height) {
    FILE* file = std::fopen(path, "wb");
    if (!file) return;
    BITMAPFILEHEADER header{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A negative height marks the rows as top-down, the order in which Capture delivers them.
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size() * 4);
    std::fwrite(&header, sizeof header, 1, file);
    std::fwrite(&info, sizeof info, 1, file);
    std::fwrite(pixels.data(), 4, pixels.size(), file);
    std::fclose(file);
}
