// Program-wide globals set once at start-up and kept for the whole run.
#pragma once
#include <windows.h>

#include <cstdint>

#include "framework/program_folder.h"

// Set by each program's entry and kept for the whole run.
extern HINSTANCE ProgramInstance;
extern HWND FrameWindow;
extern HMENU MainMenu;
extern HACCEL MdiAccel;
extern int16_t ScreenWidth;
extern int16_t ScreenHeight;

// The module every menu, accelerator, cursor, icon, bitmap, dialog and string
// resource is loaded from: the language resource library, or the program itself.
extern HINSTANCE ResourceInstance;

// Turns every '|' of a file-dialog filter text into a zero byte, in place, so
// "A|*.a|" becomes the double-NUL list the file dialogs take; null is ignored.
void SplitFilterString(char* text);
