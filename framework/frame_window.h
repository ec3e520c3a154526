// The photo editor's multiple-document frame: its children, their layout,
// and the close of the whole program.
#pragma once
#include <windows.h>

#include <cstdint>

extern HWND MdiClientWindow;     // control id 1
extern HWND TooltipWindow;
extern HWND ToolbarWindow;       // control id 9, 1 x 1 and never shown
extern HWND SelectToolPalette;   // tools 200 to 202, id 2
extern HWND ModeTabPalette;      // editing modes 8500 to 8503, id 111
extern HWND ShapeToolPalette;    // shape tools 7700 to 7704, id 107
extern HWND PatternPalette;      // id 109, never shown
extern HWND ReadoutPalette;      // id 110, never shown
extern HWND ExtraToolPalette;    // id 108, never shown
extern HWND SpareToolPalette;    // id 5, hidden
extern HWND LookspanWindow;      // the live 3D preview, id 11
extern HWND SwatchBarWindow;     // id 13
extern HWND OptionListWindow;    // id 14
extern uint8_t AppActive;
extern uint8_t ListMenuOpen;

// Sizes of the frame's bands and right-hand column.
constexpr int kTopBandHeight = 43;
constexpr int kLeftBandWidth = 30;
constexpr int kStatusBarHeight = 17;

struct ToolPaletteRecord;

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL CALLBACK CloseAllDocuments(HWND child, LPARAM lParam);
void UpdateUndoMenu();
HWND CreateToolPalette(const ToolPaletteRecord* record, int16_t x, int16_t y, int16_t width,
                       int16_t height, int16_t id, HWND parent);
// As CreateToolPalette, as a small-captioned tool window with a system menu
// whose inside is width x height.
HWND CreateFloatingToolPalette(const ToolPaletteRecord* record, int16_t x, int16_t y, int16_t width,
                               int16_t height, int16_t id, HWND parent);
void SetFrameTitle(const char* path);
// Start-up, in this order around the first document's open: the frame and
// its children (false when no frame came); the frame shown and painted; the
// swatch bar shown over the option strip.
bool CreateStartFrame();
void ShowStartFrame();
void ShowStartSwatchBar();
void SetPictureFile(const char* path);
