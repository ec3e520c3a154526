// The design's two default view fonts, set at start-up; the exchange file's
// settings replace them.
#pragma once
#include <cstddef>
#include <cstdint>
#include "model/view_fonts.h"

// Arial, italic, heights -16 and -28.
void SetViewFontDefaults();

// ProgramFolder (when known) followed by the help file's place in the tool
// folder; just that place when the folder is unknown or too long.
void BuildHelpPath(char* buffer, size_t size);
// Fills CustomColorTable with the colour dialog's 16 start colours.
void SetDefaultCustomColors();
