// Small Windows bitmap files built byte by byte for the tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// A bottom-up 24-bit bitmap file of one colour (0x00BBGGRR).
std::string SolidBitmapFile(int32_t width, int32_t height, uint32_t colour);
// A bottom-up 24-bit bitmap file whose pixel (x, y), y from the top, is
// colour(x, y) as 0x00RRGGBB.
std::string PictureBitmapFile(int32_t width, int32_t height,
                              const std::function<uint32_t(int32_t, int32_t)>& colour);
