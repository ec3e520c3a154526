// Tool palettes, their panes and the mode tabs, with the hover highlight
// that every window's mouse handling clears first.
#pragma once
#include <windows.h>

#include <cstdint>

#include "base/bitmap_drawing.h"

struct ToolPaletteRecord {
    int16_t kind;
    int16_t firstToolId;
    int16_t buttonCount;
};

// Window long 0 of a pane; a pane whose picture is missing has none.
struct ToolButtonRecord {
    int16_t toolId;
    HBITMAP bitmap;
};

extern HWND CurrentToolButton;
extern int16_t CurrentPatternId;
extern HWND CurrentPatternPane;
extern HWND HoveredPane;
extern HWND HoverFrameWindow;
extern RECT HoverFrameRect;

LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolTabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Makes the buttons of a palette from its record, pictures from instance.
void CreateToolPanes(HWND palette, HINSTANCE instance, const ToolPaletteRecord* record);
// Gives the pane its record with the tool's picture; false (no record) when
// the picture is missing.
bool AttachButtonRecord(HWND pane, HINSTANCE instance, int16_t toolId);
void AddPaneTooltip(HWND palette, HWND pane, int16_t toolId);
void PaintToolPane(HDC dc, const ToolButtonRecord* record, HWND pane);
void HandlePaneClick(const ToolButtonRecord* record, HWND pane, UINT message, LPARAM position);
void HandlePaneDoubleClick(const ToolButtonRecord* record, HWND pane, UINT message, LPARAM position);
// Forgets and repaints the hover highlight of panes, bars and the frame.
void ClearHoverHighlight();
void SelectEditingMode(int16_t mode);
void MoveModeTabIndicator(int16_t oldTab, int16_t newTab);
// Re-applies the current editing mode to the frame and the design.
void ApplyEditingModeCommand();
void SetToolCursor(int16_t toolId);
// Presses the pane of the tool as a click would.
void PressToolButton(int16_t toolId);

void DrawRaisedFrame(HWND window, HDC dc, const RECT* rectangle);
// A one-pixel line in a system colour, the end point left out.
void DrawSysColourLine(HDC dc, int colour, int x1, int y1, int x2, int y2);
// A one-pixel frame: the first system colour on the top and left edges, the
// second on the right and bottom ones.
void DrawOneLineFrame(HDC dc, const RECT* rectangle, int topLeftColour, int bottomRightColour);
// Selects the small "Arial" of the status bar and the toolbar strip
// (character height 11) into the window's own device context with a
// transparent background; returns the font, null when it cannot be made.
HFONT SelectBarFont(HWND window, bool buttonTextColour, UINT textAlign);
