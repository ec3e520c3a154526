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

// A new bitmap of the old one's colour format, stretched to dialog units of
// the display font (width x average character width / 4, height x font
// height / 8); the old bitmap is deleted. Null, the old one kept, when it
// cannot be made.
HBITMAP ScaleBitmapToDialogUnits(HBITMAP bitmap);
// Centres its dialog on the screen when it opens and ends it with 1 at a
// left click.
INT_PTR CALLBACK CenteredClickDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The window's client rectangle less a strip of 90 pixels at the left.
void ClientRectBesideStrip(HWND window, RECT* rectangle);
