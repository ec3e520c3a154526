// The HTML Help control, loaded from hhctrl.ocx at the first call. Without
// the control or its entry, help shows nothing and nothing fails.
#pragma once
#include <windows.h>

using HtmlHelpEntryFn = HWND(WINAPI*)(HWND owner, LPCSTR file, UINT command, DWORD_PTR data);

// The control's HtmlHelpA once loaded; tests may set their own first.
extern HtmlHelpEntryFn HtmlHelpEntry;

// Shows the help file's table of contents (1) or index (2).
void ShowHtmlHelp(HWND owner, const char* file, UINT command);
