// The lookup every user-visible English text passes through.
#pragma once

// The loaded language's translation of text, or text itself; never null.
const char* TranslateText(const char* text);
