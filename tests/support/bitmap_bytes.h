// Small Windows bitmap files built byte by byte for the tests.
#pragma once
#include <cstdint>
#include <string>

// A bottom-up 24-bit bitmap file of one colour (0x00BBGGRR).
std::string SolidBitmapFile(int32_t width, int32_t height, uint32_t colour);
