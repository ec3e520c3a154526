// Material names in row names: the description file's name, or the paint's.
#pragma once
#include <cstddef>
#include <cstdint>

#include "estimator/assembly/material_path.h"
#include "estimator/assembly/row_format.h"

// Writes the material's name into text (kMaterialNameSize bytes); true when
// its description file named it, false when it is named as a paint.
bool NameMaterialOrPaint(int32_t material, char* text);
// Appends " (<name>)".
void AppendMaterialText(char* name, size_t size, int32_t material);
