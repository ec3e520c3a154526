/*
 * Defines two program-wide pointers and splits filter text, measuring its length before writing
 * any zero.
 */
#include "framework/app_globals.h"

#include <cstring>

char* ProgramFolder = nullptr;
HINSTANCE__* ResourceInstance = nullptr;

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
