// The custom colour list file (.QCC): the design's 72 custom colours as
// three 16-bit little-endian words each (red, green, blue), the component in
// the low byte and 0 in the high byte; 432 bytes, no header.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kColorListEntries = 72;
constexpr size_t kColorListFileSize = kColorListEntries * 6;

// The file's bytes for the colours (COLORREF 0x00BBGGRR).
void EncodeColorList(const uint32_t* colours, uint8_t* out);
// Reads the colours from a file's bytes. A short file fills the colours
// after its end from the words last read; a partial last word still gives
// its low byte. An empty file changes no colour and gives false.
bool DecodeColorList(const uint8_t* bytes, size_t size, uint32_t* colours);
