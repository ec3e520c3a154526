// Cell texts are the program's Windows-1252 bytes; these turn them into
// Unicode for drawing and for the export formats that need it.
#pragma once
#include <cstdint>
#include <string>

// The Unicode code point of one Windows-1252 byte; the five bytes the code
// page leaves undefined map to themselves, as Windows does.
uint32_t Cp1252ToUnicode(uint8_t byte);
// The Windows-1252 byte of a code point, or 0 when the code page has none.
uint8_t UnicodeToCp1252(uint32_t codePoint);
// Whole text as UTF-16 units.
std::u16string Cp1252ToUtf16(const std::string& text);
// The same into out, whose storage is kept.
void Cp1252ToUtf16(const std::string& text, std::u16string* out);
