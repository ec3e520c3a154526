// Tool palettes, their panes and the mode tabs, with the hover highlight
// that every window's mouse handling clears first.
#pragma once
#include <windows.h>

#include <cstdint>

struct ToolPaletteRecord {
    int16_t kind;
    int16_t firstToolId;
    int16_t buttonCount;
};

extern int16_t CurrentToolId;
extern HWND CurrentToolButton;
extern int16_t CurrentEditingMode;

LRESULT CALLBACK ToolWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ToolTabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Makes the buttons of a palette from its record.
void CreateToolPanes(HWND palette);
// Forgets and repaints the hover highlight of panes, bars and the frame.
void ClearHoverHighlight();
// Re-applies the current editing mode to the panes and the design.
void ApplyEditingModeCommand();

void DrawBitmapAt(HDC dc, HBITMAP bitmap, int x, int y);
void DrawBitmapStretched(HDC dc, HBITMAP bitmap, int x, int y, int width, int height);
void DrawRaisedFrame(HDC dc, const RECT* rectangle);
