/*
 * Gives fixed answers: an id resolves to itself, descriptions and groups are null, and the free
 * functions do nothing, so callers must accept null.
 */
#include "estimator/app/catalogues.h"

// Both ends count: -1999 and -1001 pass, -2000 and -1000 do not.
bool IsPaletteMaterialId(int32_t id) { return id >= -1999 && id <= -1001; }

int32_t ResolvePaletteMaterial(int32_t id) { return id; }

PlantDescription* ReadPlantDescriptionForMaterial(int32_t) { return nullptr; }

PlantDescription* NewPlantDescriptionFromFile(const char*) { return nullptr; }

PlantDescription* CopyPlantDescription(const PlantDescription*) { return nullptr; }

void FreePlantDescription(PlantDescription*) {}

PaletteGroup* InitPaletteGroups() { return nullptr; }

void FreePaletteGroups(PaletteGroup*) {}
