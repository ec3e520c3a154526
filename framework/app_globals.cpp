#include "framework/app_globals.h"

#include <cstring>

HINSTANCE ResourceInstance = nullptr;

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
