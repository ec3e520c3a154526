// The estimate document's writer (estimate_file.h has the layout).
#pragma once
#include <cstdint>
#include <vector>

// Saves CurrentEstimate in the newest version: written beside the target and
// put in its place once whole. False, with SaveFailed left set and the save
// error box shown, when it could not be written.
bool WriteEstimateFile(const char* path);
// The file's bytes; false when there is no estimate or memory ran out.
bool WriteEstimateBytes(std::vector<uint8_t>* out);
