// Paint and plant catalogues and the palettes of the design. Until the
// catalogues are read, every lookup answers as with no palette and no
// description.
#pragma once
#include <cstdint>

struct PlantDescription;
struct PaletteGroup;

bool IsPaletteMaterialId(int32_t id);          // -1999 to -1001
int32_t ResolvePaletteMaterial(int32_t id);    // the library id; the id itself without palettes

// The description of the plant named by a material number, or null.
PlantDescription* ReadPlantDescriptionForMaterial(int32_t material);
// The description read from the plant's own description file, or null.
PlantDescription* NewPlantDescriptionFromFile(const char* path);
PlantDescription* CopyPlantDescription(const PlantDescription* description);
void FreePlantDescription(PlantDescription* description);

// The document's palette groups; null: no palette.
PaletteGroup* InitPaletteGroups();
void FreePaletteGroups(PaletteGroup* groups);
