// The design's two default view fonts, set at start-up; the exchange file's
// settings replace them.
#pragma once
#include <windows.h>

extern LOGFONTA ViewFontA;
extern LOGFONTA ViewFontB;

// Arial, italic, heights -16 and -28.
void SetViewFontDefaults();
