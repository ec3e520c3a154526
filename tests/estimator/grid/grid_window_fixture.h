// A grid window in a visible parent under Xvfb, driven by SendInput as a user
// drives it, with the parent's notices recorded.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "estimator/grid/grid_control.h"
#include "estimator/grid/grid_window_state.h"

struct RecordedTip {
    int32_t column;
    int32_t row;
    int32_t textSize;
};

class GridWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // Runs the message loop for a while.
    static void Pump(DWORD milliseconds = 30);
    // Key presses through SendInput, to the focused grid.
    void Press(WORD key, bool shift = false);
    void Type(const std::string& text);
    // The pointer, in grid client coordinates.
    void MoveTo(int32_t x, int32_t y);
    void Click(int32_t x, int32_t y, bool twice = false);
    void Wheel(int32_t x, int32_t y, int32_t notches);
    // The centre of a cell on screen, in grid client coordinates.
    POINT CellCentre(int32_t column, int32_t row);
    // The grid's client area as 32-bit pixels, read from the window.
    std::vector<uint32_t> Capture(int32_t* width, int32_t* height, HWND window = nullptr);
    COLORREF PixelAt(int32_t x, int32_t y);
    // Writes the grid's (or another window's) client area into the test folder as a BMP.
    void SaveScreenshot(const char* name, HWND window = nullptr);

    GridWindowState* State() { return GridStateOf(grid_); }

    HWND parent_ = nullptr;
    HWND grid_ = nullptr;
    static std::vector<GridCellNotice> notices_;
    static std::vector<RecordedTip> tips_;
    static std::string tipAnswer_;
    // Runs inside the parent's change notice.
    static std::function<void(HWND grid, const GridCellNotice&)> onChange_;
};

// Writes 32-bit top-down pixels as a BMP file.
void WriteBitmapFile(const char* path, const std::vector<uint32_t>& pixels, int32_t width, int32_t height);
