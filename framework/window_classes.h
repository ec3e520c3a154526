// The photo editor's 22 window classes, its cursors, the MiscClass
// procedure and the status bar's help texts.
#pragma once
#include <windows.h>

#include <cstdint>

// Builds HelpFilePath, sets the view fonts and registers the classes in
// order; false at the first that fails.
bool RegisterWindowClasses(HINSTANCE instance);
// Loads every CursorTable entry from ResourceInstance; DestroyCursorTable
// destroys those loaded and clears the table.
void LoadCursorTable();
void DestroyCursorTable();
// Answers 0 to every message, so no MiscClass window ever comes into being.
LRESULT CALLBACK MiscWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// -1 the idle text, -4 the swatch under the mouse, else a string resource.
void ShowStatusHelp(int32_t id);
