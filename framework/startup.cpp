#include "framework/startup.h"

#include <cstring>

LOGFONTA ViewFontA = {};
LOGFONTA ViewFontB = {};

namespace {

void SetFontDefault(LOGFONTA& font, LONG height)
{
    font = LOGFONTA{};
    font.lfHeight = height;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 52;
    std::strcpy(font.lfFaceName, "Arial");
}

} // namespace

void SetViewFontDefaults()
{
    SetFontDefault(ViewFontA, -16);
    SetFontDefault(ViewFontB, -28);
}
