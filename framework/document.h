// The routines of the record of one open design of the photo editor; the
// record and the globals that point at the active one are in
// model/document_record.h.
#pragma once

#include "model/document_record.h"

struct LengthFormatCodes;
// The photo editor's LengthFormatSource: the current document's unit system
// and the display codes of rmvsupp.ini; false without a document and settings.
bool DocumentLengthFormatCodes(LengthFormatCodes* codes);
