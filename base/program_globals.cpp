/*
 * Holds the program-wide strings and cuts filter text into zero-separated parts, scanning back
 * from its original end.
 */
#include "base/program_globals.h"

#include <cstring>


char* ProgramFolder = nullptr;
char ProgramCaption[kProgramCaptionSize] = {};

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
