/*
 * Holds the starting values of the program's shared globals and the one routine that replaces the
 * folder text, which the program owns as a malloc block.
 */
#include "base/app_globals.h"

#include <cstdlib>
#include <cstring>

HINSTANCE__* ResourceInstance = nullptr;
char ExchangeFilePath[kProgramPathSize] = {};
char HelpFilePath[kProgramPathSize] = {};
int16_t ScreenWidth = 0;
int16_t ScreenHeight = 0;
const char* const CursorNames[kCursorCount] = {
    "ZoomCursor",     "ZoomCursorIn",    "ZoomCursorOut",   "DropperCursor",  "HandCursor",
    "FootCursor",     "FootCursorLeft",  "FootCursorRight", "Chopper1",       "Chopper2",
    "Chopper3",       "EyeCenterCursor", "EyeLeftCursor",   "EyeRightCursor", "EyeBlinkCursor",
    "Rotate",         "NoDrag",          "Camera",          "Finger",         "FingerDrag",
    "Finger3D",       "Invisible",       "CAD",             "CROSSHAIR",
};
uint32_t CustomColorTable[16] = {};
int32_t StatusHelpId = -1;
char StatusHoverText[256] = {};

bool SetProgramFolder(const char* folder) {
    const size_t n = folder ? std::strlen(folder) : 0;
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy) {
        return false;
    }
    // A null folder counts as an empty one, so memcpy must not see it.
    if (n) {
        std::memcpy(copy, folder, n);
    }
    copy[n] = '\0';
    // The old text goes only after the copy is made, so folder may point into ProgramFolder
    // itself.
    std::free(ProgramFolder);
    ProgramFolder = copy;
    return true;
}
