#include "framework/app_globals.h"

#include <cstring>

HINSTANCE ResourceInstance = nullptr;
HINSTANCE ProgramInstance = nullptr;
HWND FrameWindow = nullptr;
HMENU MainMenu = nullptr;
HACCEL MdiAccel = nullptr;
int16_t ScreenWidth = 0;
int16_t ScreenHeight = 0;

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
