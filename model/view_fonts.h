// The design's two default view fonts, set at start-up by the frame
// (framework/startup.cpp); the exchange file's settings replace them.
#pragma once
#include <cstdint>

// A LOGFONTA, field for field and byte for byte, so the fonts can be read,
// written and copied as the exchange file's 60-byte font blocks without the
// platform header; framework/view_fonts.cpp checks the layout against it.
struct ViewFontRecord {
    int32_t lfHeight;
    int32_t lfWidth;
    int32_t lfEscapement;
    int32_t lfOrientation;
    int32_t lfWeight;
    uint8_t lfItalic;
    uint8_t lfUnderline;
    uint8_t lfStrikeOut;
    uint8_t lfCharSet;
    uint8_t lfOutPrecision;
    uint8_t lfClipPrecision;
    uint8_t lfQuality;
    uint8_t lfPitchAndFamily;
    char lfFaceName[32];
};
static_assert(sizeof(ViewFontRecord) == 60);

extern ViewFontRecord ViewFontA;
extern ViewFontRecord ViewFontB;
