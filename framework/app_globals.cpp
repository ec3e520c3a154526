#include "framework/app_globals.h"

#include <cstring>

char* ProgramFolder = nullptr;
HINSTANCE ResourceInstance = nullptr;
HINSTANCE ProgramInstance = nullptr;
char ExchangeFilePath[kProgramPathSize] = {};
char HelpFilePath[kProgramPathSize] = {};
char ProgramCaption[kProgramCaptionSize] = {};
int16_t ScreenWidth = 0;
int16_t ScreenHeight = 0;
HCURSOR CursorTable[kCursorCount] = {};
const char* const CursorNames[kCursorCount] = {
    "ZoomCursor",     "ZoomCursorIn",  "ZoomCursorOut", "DropperCursor",  "HandCursor",
    "FootCursor",     "FootCursorLeft", "FootCursorRight", "Chopper1",    "Chopper2",
    "Chopper3",       "EyeCenterCursor", "EyeLeftCursor", "EyeRightCursor", "EyeBlinkCursor",
    "Rotate",         "NoDrag",        "Camera",        "Finger",         "FingerDrag",
    "Finger3D",       "Invisible",     "CAD",           "CROSSHAIR",
};
HMENU MainMenu = nullptr;
HWND FrameWindow = nullptr;
COLORREF CustomColorTable[16] = {};
int32_t StatusHelpId = -1;
char StatusHoverText[256] = {};

HCURSOR FindCursor(const char* name)
{
    if (!name)
        return nullptr;
    for (int i = 0; i < kCursorCount; ++i)
        if (lstrcmpiA(CursorNames[i], name) == 0)
            return CursorTable[i];
    return nullptr;
}

void SplitFilterString(char* text) {
    if (!text) {
        return;
    }
    for (size_t i = std::strlen(text); i > 0; --i) {
        if (text[i - 1] == '|') {
            text[i - 1] = '\0';
        }
    }
}
