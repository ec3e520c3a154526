// The translation of the code's texts into the chosen language, as the
// portable code asks for it; the table is base/translation_table.h.
#pragma once

// The loaded language's translation of text, or text itself; never null.
const char* TranslateText(const char* text);
