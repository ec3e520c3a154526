// Material names in row names: the description file's name, or the paint's.
#pragma once
#include <cstddef>
#include <cstdint>

#include "estimator/assembly/row_format.h"
#include "estimator/records/material_path.h"

struct MaterialSlot;

// Appends " (<name>)": the material's name, else its paint's.
void AppendMaterialText(char* name, size_t size, const MaterialSlot& material);
