// The estimate document's reader (estimate_file.h has the layout).
#pragma once
#include <cstddef>
#include <cstdint>

// Replaces the floors and settings of CurrentEstimate with the file's; false
// (the document unchanged) when the file cannot be opened, is damaged (with
// the damaged-file box) or lacks one of the three standard floors.
bool ReadEstimateFile(const char* path);
bool ReadEstimateBytes(const uint8_t* data, size_t size);
