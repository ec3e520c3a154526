// The swatch bar in the frame's right-hand column: a scrolling column of
// 94 x 94 tiles showing one list of colours or materials at a time.
#pragma once
#include <windows.h>

#include <cstdint>

// The lists: SwatchListMode names what the bar shows, CurrentListId the list
// under the list header (5246, 5247, 5332, 5371, or 6999 for none).
constexpr int16_t kColorCategories = 1;
constexpr int16_t kMaterialLibrary = 2;
constexpr int16_t kColorRamp = 8;
constexpr int16_t kCustomMaterials = 9;
extern int32_t CurrentListId;
extern int16_t SwatchListMode;

enum SwatchEntryKind : int16_t {
    CustomMaterialEntry = 2,
    ColorEntry = 4,
    LibraryMaterialEntry = 5,
};

// Window long 0 of a tile, owned by it.
struct SwatchEntry {
    int16_t kind;
    int32_t entryNumber;      // from 1; also the tile's child id
    int32_t colorSlot;        // ColorEntry: the custom colour slot or the ramp step
    int32_t textureId;        // LibraryMaterialEntry; a custom tile's Source
    int16_t scales[2];        // custom tiles, percent
    uint16_t color[3];        // custom tiles, red, green, blue
    char* previewPath;
    char* secondText;
    char* descriptionPath;
};

// Per mode (1, 2, 8, 9): its saved scroll position and selected entry.
struct SwatchModeState {
    int32_t scrollPosition;
    int32_t selectedEntry;
};
struct SwatchListStateRecord {
    int32_t colorCategoryFirst;   // 0, 12, ... 60
    int32_t materialFirst;        // first texture id of the material category
    int32_t materialCount;
    int32_t rampFirst;
    int32_t rampCount;
    SwatchModeState modes[4];
};
extern SwatchListStateRecord SwatchListState;
// The state of the list shown, null for a mode without one.
SwatchModeState* CurrentSwatchModeState();

// Shared with the option strip.
extern int32_t SelectedBarEntry;   // -1 for none
struct BarScrollRecord {
    int32_t entryCount;
    int32_t minimum;
    int32_t maximum;
    int32_t position;
};
extern BarScrollRecord BarScrollState;

// The value of the tile last described in the status bar, -1 after the
// mouse crossed the bar's background.
extern intptr_t LastHoveredSwatch;

constexpr int kSwatchSize = 94;
constexpr int kSwatchPitch = 93;

LRESULT CALLBACK SymbarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SymEntryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Refills the bar with the tiles of the list it shows (modes 1, 2 and 8);
// nothing without the bar. The model asks it through ModelAsks when its lists
// change.
void RebuildSwatchBar();
// Shows the swatch bar, without activating it, when the option strip is shown.
void ShowSwatchBarInPlaceOfStrip();
// Scrolls a tile column by a tile up (0) or down (1) from a position, again and
// again while a mouse button is held; the position reached.
int32_t RepeatScrollColumn(HWND column, int direction, int32_t position);
void RepeatScrollSwatchBar(int direction);
// While held, a rebuild of either kind is only noted; the release makes the
// one rebuild owed, for the list shown then. Start-up holds them until the
// frame's last layout.
void HoldSwatchBarRebuilds();
void ReleaseSwatchBarRebuilds();
// Mode 9: one tile per description file of the host's Custom texture folder.
void RebuildCustomSwatchList();
HWND CreateSwatchEntry(HWND bar, int32_t value, int32_t y, int32_t entryNumber, int16_t kind);
HWND CreateCustomSwatchEntry(HWND bar, const char* previewPath, const char* descriptionPath, int32_t y,
                             int32_t entryNumber, int16_t kind);
HWND CreateTextSwatchEntry(HWND bar, const char* first, const char* second, const char* third, int32_t y,
                           int32_t entryNumber, int16_t kind);
void DestroySwatchEntries(HWND window);
void TrackSwatchMouse(intptr_t value, HWND tile, UINT message, LPARAM position);
// COLORREF of a ramp step of the design's ramp hue; 0 without a design.
uint32_t GetRampColor(int32_t step);
// Scrolls the bar's lists back to their start.
void ResetSwatchBarScroll();
// Set while the frame lays out its windows and will rebuild the bar itself
// once they are placed: the bar's own resize does not rebuild it first.
extern uint8_t SwatchBarRebuildFollows;
bool IsSwatchListId(int32_t id);
