// Program-wide globals set once at start-up and kept for the whole run.
#pragma once
#include <cstddef>
#include <cstdint>

#include "base/program_globals.h"

struct HINSTANCE__;  // a module handle (HINSTANCE), opaque here

// Replaces ProgramFolder with an owned copy of folder (std::malloc); false
// when memory runs out (the old folder stays).
bool SetProgramFolder(const char* folder);
// The module every menu, accelerator, cursor, icon, bitmap, dialog and string
// resource is loaded from: the language resource library, or the program itself.
extern HINSTANCE__* ResourceInstance;

// Room for the longest folder the file calls take (260) and the tool's
// relative paths after it.
constexpr size_t kProgramPathSize = 260 + 64;
extern char ExchangeFilePath[kProgramPathSize];  // ProgramFolder\PlugIns\Vistrella\Data.QXF
extern char HelpFilePath[kProgramPathSize];      // ProgramFolder\PlugIns\Vistrella\Vistrella.chm

extern int16_t ScreenWidth;
extern int16_t ScreenHeight;

// The cursors' resource names, in the order of CursorTable.
constexpr int kCursorCount = 24;
extern const char* const CursorNames[kCursorCount];

// The custom colours of the colour dialog (COLORREF 0x00BBGGRR), kept for the whole run.
extern uint32_t CustomColorTable[16];

// The id whose help text the status bar shows now; -1 the idle text.
extern int32_t StatusHelpId;
// The text of the swatch under the mouse, shown for id -4.
extern char StatusHoverText[256];
