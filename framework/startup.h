// Start-up of the photo editor: the design's default fonts, the window
// classes, the help path, the colour dialog's start colours and the status
// bar's help texts.
#pragma once
#include <windows.h>

#include <cstdint>

extern LOGFONTA ViewFontA;
extern LOGFONTA ViewFontB;

// Arial, italic, heights -16 and -28.
void SetViewFontDefaults();

// The 22 window classes in order; false at the first that fails.
bool RegisterWindowClasses(HINSTANCE instance);
// ProgramFolder (when known) followed by the help file's place in the tool folder.
void BuildHelpPath(char* buffer, size_t size);
void SetDefaultCustomColors();
// Loads every CursorTable entry from ResourceInstance; DestroyCursorTable
// destroys those loaded and clears the table.
void LoadCursorTable();
void DestroyCursorTable();
LRESULT CALLBACK MiscWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// -1 the idle text, -4 the swatch under the mouse, else a string resource.
void ShowStatusHelp(int32_t id);
