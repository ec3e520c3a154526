#pragma once
// Small drawing and input routines shared by the image view, its tools and the frame:
// dashed lines whose rhythm runs on from segment to segment, rectangles, arcs, text at
// the pen position, menus, the double-click speed, cursor and button states and the
// message tests that end the tools' drag loops.

#include <windows.h>

#include <cstdint>

#include "model/copy_recording.h"

// A dashed line style: alternating dash and gap lengths in view units, beginning with
// a dash; the current entry and how much of it is used carry the phase along.
struct DashPattern {
    int16_t count;
    float entries[6];
    int16_t current;
    float used;
};

struct TextMetricsSummary {
    int16_t ascent;
    int16_t descent;
    int16_t maxCharWidth;
    int16_t externalLeading;
};

// The copy's metafile while CopyRecording is set.
extern HDC CopyRecordingContext;

// Pen styles 7 to 11 fill the pattern (zoomed) and restart its phase; others leave it.
void SetDashPattern(int16_t style, DashPattern* pattern);
// The dashed line between the ground points (x1, 0, z1) and (x2, 0, z2).
void DrawDashedLine(HDC context, float x1, float z1, float x2, float z2, DashPattern* pattern, uint8_t continueLine);
// Moves the float pen by a piece of the given length and angle; even entries draw.
void DrawDashPiece(HDC context, float length, float angle, float* penX, float* penY, int16_t entry);
void MovePenRounded(HDC context, float x, float y);
void LineToRounded(HDC context, float x, float y);
void MoveCopyPen(float x, float y);
void LineToCopy(float x, float y);

void NormalizeRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, RECT* rectangle);
bool IsRectDegenerate(const RECT* rectangle);
void DrawRectOutline(const RECT* rectangle);
void DrawRectOutlineOnContext(HDC context, const RECT* rectangle);
void EraseWindowRect(HWND window, const RECT* rectangle);
void FillRectWithPreviewBackground(HDC context, const RECT* rectangle);
// Start and sweep in whole degrees, clockwise from the top.
void DrawArcInRect(const RECT* rectangle, int32_t start, int32_t sweep);

void MoveWindowPen(HWND window, int16_t x, int16_t y);
void MoveViewPen(int16_t x, int16_t y);
void LineToInView(int16_t x, int16_t y);
void LineToInWindow(HWND window, int16_t x, int16_t y);
void OutputTextAtPen(HWND window, const char* text);
void OutputTextBelowPen(HWND window, const char* text);
void OutputTextAtPenOnContext(HDC context, const char* text);
// Text width plus 2; 2 without a context or text.
int32_t MeasureTextWidth(HDC context, const char* text);
int32_t MeasureViewTextWidth(const char* text);
void GetViewTextMetrics(TextMetricsSummary* summary);
void GetContextTextMetrics(HDC context, TextMetricsSummary* summary);

void SetMenuItemCheck(HMENU menu, UINT command, uint8_t checked);
void EnableMenuCommand(HMENU menu, UINT command);
void GrayMenuCommand(HMENU menu, UINT command);

// Milliseconds, 550 without a win.ini entry.
int32_t GetDoubleClickSpeed();
void GetViewCursorPosition(POINT* point);
void GetCursorLogicalPosition(HWND window, POINT* point);
// A point in the window's client pixels into its logical units.
void ClientToLogical(HWND window, POINT* point);
bool GetMouseButtonState();
// GetMouseButtonState for a polling loop: Wine takes the buttons' state from
// the display's events, which a thread reads when it looks at its queue, so
// the queue is peeked (nothing taken) first and the release is not missed.
bool MouseButtonsStillHeld();
bool IsLeftButtonDown();
bool IsRightButtonDown();

// The Peek tests take the next message off the queue whatever it is; the Test ones leave it.
bool PeekClickOrKey(MSG* message);
bool PeekButtonOrKey(MSG* message);
bool PeekButtonDown(MSG* message);
bool TestButtonOrKey(MSG* message);
bool TestMouseOrKey(MSG* message);
