// Program-wide globals set once at start-up and kept for the whole run.
#pragma once

#include <cstdint>

// The platform's handles, opaque here.
struct HINSTANCE__;  // HINSTANCE
struct HWND__;       // HWND
struct HMENU__;      // HMENU
struct HACCEL__;     // HACCEL

// The current directory at start-up, without a trailing backslash: the host's
// program folder, root of \PlugIns and of the texture library. Null until set.
extern char* ProgramFolder;
// Replaces ProgramFolder with an owned copy of folder (std::malloc); false
// when memory runs out (the old folder stays).
bool SetProgramFolder(const char* folder);
// The module every menu, accelerator, cursor, icon, bitmap, dialog and string
// resource is loaded from: the language resource library, or the program itself.
extern HINSTANCE__* ResourceInstance;

// Set by each program's entry and kept for the whole run.
extern HINSTANCE__* ProgramInstance;
extern HWND__* FrameWindow;
extern HMENU__* MainMenu;
extern HACCEL__* MdiAccel;
extern int16_t ScreenWidth;
extern int16_t ScreenHeight;

// Turns every '|' of a file-dialog filter text into a zero byte, in place, so
// "A|*.a|" becomes the double-NUL list the file dialogs take; null is ignored.
void SplitFilterString(char* text);
