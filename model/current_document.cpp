#include "model/document_record.h"
#include "model/view_fonts.h"

DocumentRecord* CurrentDocument = nullptr;
HWND__* ActiveImageView = nullptr;

// The design's default view fonts; the frame sets them at start-up.
ViewFontRecord ViewFontA = {};
ViewFontRecord ViewFontB = {};
