/*
 * Puts start values into shared globals and builds the help file's path. BuildHelpPath reads
 * ProgramFolder at the time of the call, so it gives the full path only after SetProgramFolder has
 * succeeded.
 */
#include "framework/startup.h"

#include <cstring>

#include "base/app_globals.h"
#include "framework/program_paths.h"

namespace {

void SetFontDefault(ViewFontRecord& font, int32_t height)
{
    // Resets the whole record, so nothing of an earlier font survives in the fields not set below.
    font = ViewFontRecord{};
    font.lfHeight = height;
    font.lfItalic = 1;
    font.lfPitchAndFamily = 52;
    std::strcpy(font.lfFaceName, "Arial");
}

// 0x00BBGGRR
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | g << 8 | b << 16; }

// Red lies in the low byte, so the first entry is stored as 0x00D3F2F9.
const uint32_t StartCustomColors[16] = {
    Rgb(249, 242, 211), Rgb(224, 174, 100), Rgb(176, 124, 30),  Rgb(244, 188, 151),
    Rgb(255, 255, 162), Rgb(137, 193, 68),  Rgb(238, 214, 168), Rgb(193, 255, 224),
    Rgb(0, 193, 224),   Rgb(255, 255, 255), Rgb(199, 155, 112), Rgb(170, 90, 0),
    Rgb(87, 174, 162),  Rgb(117, 137, 174), Rgb(199, 139, 79),  Rgb(255, 211, 192),
};

} // namespace

void SetViewFontDefaults()
{
    SetFontDefault(ViewFontA, -16);
    SetFontDefault(ViewFontB, -28);
}

void BuildHelpPath(char* buffer, size_t size)
{
    // A failed build leaves the buffer empty, so the tail alone is tried; if that does not fit
    // either, the buffer stays empty.
    if (!BuildProgramPath(ProgramFolder, kHelpFileTail, buffer, size))
        BuildProgramPath(nullptr, kHelpFileTail, buffer, size);
}

void SetDefaultCustomColors()
{
    // The destination sets the byte count, so CustomColorTable must not be larger than these 16
    // entries.
    std::memcpy(CustomColorTable, StartCustomColors, sizeof CustomColorTable);
}
