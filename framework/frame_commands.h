// The frame's command dispatcher and the commands of the program's life
// cycle: exit, new document, the start-up read, the design's picture, saving
// back, closing, the side files, help and the about box.
#pragma once
#include <windows.h>

#include <cstdint>

#include "base/command_ids.h"

// Command ids the program's own code sends (the host program's numbers).
constexpr uint16_t IDM_EXIT_COMMAND = IDM_EXIT;
constexpr uint16_t IDM_NEW_DOCUMENT_COMMAND = IDM_NEW_DOCUMENT;
constexpr uint16_t IDM_PLAN_VIEW_COMMAND = IDM_PLAN_VIEW;
constexpr uint16_t IDM_RESET_VIEW_COMMAND = IDM_RESET_VIEW;
constexpr uint16_t IDM_AFTER_FIRST_DOCUMENT_COMMAND = IDM_AFTER_FIRST_DOCUMENT;
constexpr uint16_t IDM_OPEN_PICTURE_COMMAND = IDM_OPEN_PICTURE;
constexpr uint16_t IDM_UNDO_COMMAND = IDM_UNDO;
constexpr uint16_t IDM_REDO_COMMAND = IDM_REDO;
constexpr uint16_t IDM_STARTUP_READ_COMMAND = IDM_STARTUP_READ;
constexpr uint16_t IDM_CLOSE_ALL_COMMAND = IDM_CLOSE_ALL;

extern int32_t UntitledCounter;   // number of the next "Untitled" document
extern int16_t CascadeIndex;      // diagonal step of the next document window, 0 to 4

// The shared file-name buffers of the file dialogs.
constexpr size_t kDialogNameSize = 512;
extern char DialogFileName[kDialogNameSize];
extern char DialogFileTitle[kDialogNameSize];

// True when the command was handled; the frame then answers 0.
bool HandleFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam);
// Places the live preview camera from the design's camera heading and position.
void PlaceLookspanCamera();
// The same without the render window's redraw.
void AimLookspanCamera();
// The commands of this file; false for an id they do not know.
bool RunFileCommand(HWND frame, uint16_t id, WPARAM wParam, LPARAM lParam);

// The select tool's button in the select palette; null without the palette.
HWND FindSelectButton();
