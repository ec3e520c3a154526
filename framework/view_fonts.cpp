// The view fonts go to the font calls as LOGFONTA: the portable record must
// lie exactly as the platform's.
#include "framework/startup.h"

#include <windows.h>

#include <cstddef>

static_assert(sizeof(ViewFontRecord) == sizeof(LOGFONTA));
static_assert(offsetof(ViewFontRecord, lfWeight) == offsetof(LOGFONTA, lfWeight));
static_assert(offsetof(ViewFontRecord, lfItalic) == offsetof(LOGFONTA, lfItalic));
static_assert(offsetof(ViewFontRecord, lfPitchAndFamily) == offsetof(LOGFONTA, lfPitchAndFamily));
static_assert(offsetof(ViewFontRecord, lfFaceName) == offsetof(LOGFONTA, lfFaceName));
static_assert(sizeof(ViewFontRecord::lfFaceName) == LF_FACESIZE);
