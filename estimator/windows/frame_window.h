// The estimator's frame: category tabs along the top, side and bottom bands,
// the document window inside, the close question and the teardown.
#pragma once
#include <windows.h>

#include <cstdint>

extern const char kFrameClassName[];     // "FrameClass"
extern const char kDocumentClassName[];  // "DocClass"

// Set by the host's close request or the start-up dialog's Exit: closing
// then neither asks nor writes back.
extern bool HostCloseRequested;
// Set once the frame's teardown has run.
extern bool FrameTornDown;

// Client-area geometry.
constexpr int kTabBandHeight = 23;
constexpr int kSideBandWidth = 8;
constexpr int kBottomBandHeight = 20;
constexpr int kTabPictureX = 7;

struct CategoryTab {
    int16_t left;      // open interval of x
    int16_t right;
    int16_t category;  // 100 to 108, or 0 for the totals sheet
    const char* picture;
    int16_t viewCommand;
};
constexpr int kCategoryTabCount = 10;
extern const CategoryTab kCategoryTabs[kCategoryTabCount];

// The tab under a frame client point (logical units), or -1: x inside a
// tab's open interval and 3 < y < 24.
int FindCategoryTab(int32_t x, int32_t y);
// The grid a tab shows.
HWND TabGrid(int tab);
// The tab of the shown grid, or -1.
int ShownTab();
// Hides the shown grid and shows grid instead; false when it was shown.
bool ShowWorksheet(HWND grid);
// The keys go to the shown grid's active cell, while the frame is the active
// window (a dialog or box up over it keeps them).
void FocusShownWorksheet();

LRESULT CALLBACK EstimateFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts the closing notice (once) and destroys the frame, whose WM_DESTROY
// is the teardown.
void CloseEstimatorFrame(HWND frame, bool updated);
// The close question and its three outcomes; false when the user cancelled.
bool RunCloseSequence(HWND frame, const char* question);
