#include "framework/startup.h"

#include <cstring>

ViewFontRecord ViewFontA = {};
ViewFontRecord ViewFontB = {};

namespace {

void SetFontDefault(ViewFontRecord& font, int32_t height)
{
    font = ViewFontRecord{};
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
