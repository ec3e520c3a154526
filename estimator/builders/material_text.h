// Material names in row names: the description file's name, or the paint's.
#pragma once
#include <cstddef>
#include <cstdint>

#include "estimator/assembly/material_path.h"

// Writes the material's name into text (kMaterialNameSize bytes); true when
// its description file named it, false when it is named as a paint.
bool NameMaterialOrPaint(int32_t material, char* text);
void AppendText(char* name, size_t size, const char* text);
// Appends " (<name>)".
void AppendMaterialText(char* name, size_t size, int32_t material);
// Merges quantity into schedule code under name; a contribution below 0
// adds nothing, so it never takes from other walls' share of the row.
void MergeAmount(int16_t code, const char* name, float quantity, uint32_t itemCode,
                 const char* description);
