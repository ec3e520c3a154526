// Program-wide globals set once at start-up and kept for the whole run.
#pragma once
#include <windows.h>

#include <cstdint>

// The current directory at start-up, without a trailing backslash: the host's
// program folder, root of \PlugIns and of the texture library. Null until set.
extern char* ProgramFolder;
// The module every menu, accelerator, cursor, icon, bitmap, dialog and string
// resource is loaded from: the language resource library, or the program itself.
extern HINSTANCE ResourceInstance;
extern HINSTANCE ProgramInstance;

// Room for the longest program folder the file calls take, and the tool's
// relative paths after it.
constexpr size_t kProgramPathSize = MAX_PATH + 64;
extern char ExchangeFilePath[kProgramPathSize];  // ProgramFolder\PlugIns\Vistrella\Data.QXF
extern char HelpFilePath[kProgramPathSize];      // ProgramFolder\PlugIns\Vistrella\Vistrella.chm
// The caption of the editor's message boxes; translated, cut to fit.
constexpr size_t kProgramCaptionSize = 256;
extern char ProgramCaption[kProgramCaptionSize];

extern int16_t ScreenWidth;
extern int16_t ScreenHeight;

constexpr int kCursorCount = 24;
// Loaded by name from ResourceInstance; a cursor it lacks stays null.
extern HCURSOR CursorTable[kCursorCount];
extern const char* const CursorNames[kCursorCount];
// The CursorTable entry of a resource name, null when unknown or not loaded.
HCURSOR FindCursor(const char* name);

extern HMENU MainMenu;
extern HWND FrameWindow;

// The custom colours of the colour dialog, kept for the whole run.
extern COLORREF CustomColorTable[16];

// The id whose help text the status bar shows now; -1 the idle text.
extern int32_t StatusHelpId;
// The text of the swatch under the mouse, shown for id -4.
extern char StatusHoverText[256];

// Turns every '|' of a file-dialog filter text into a zero byte, in place, so
// "A|*.a|" becomes the double-NUL list the file dialogs take; null is ignored.
void SplitFilterString(char* text);
