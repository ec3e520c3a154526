// The placement categories of the design's object kinds.
#pragma once
#include <cstdint>

// The placement bits an older file's object or element of this kind takes.
uint32_t CategoryBitsOfKind(int16_t kind);
