// Paint and plant catalogues and the palettes of the design.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kPaletteGroupNameSize = 128;
constexpr int kPaletteSlotCount = 15;
constexpr int kPaletteSlotNameSize = 64;
constexpr int kPaletteEntryCount = 150;
constexpr int kPlantNameSize = 64;
constexpr int kPlantZoneCount = 10;
// "Paint: " and up to 250 characters of a name.
constexpr int kPaintNameSize = 272;

struct PaletteEntry {
    PaletteEntry* prev;
    uint32_t number;
    int16_t entryKind;  // 4 none, 5 library material, 9 registered texture name
    uint32_t materialId;
    int16_t paintRef[2];
    uint16_t color1[3];
    uint16_t color2[3];
    char* textureName;  // owned
    char* text2;        // owned
    PaletteEntry* next;
};

struct PaletteGroup {
    PaletteGroup* prev;
    char groupName[kPaletteGroupNameSize];
    char slotNames[kPaletteSlotCount][kPaletteSlotNameSize];
    uint8_t slotFlags[kPaletteSlotCount];
    uint8_t active;
    PaletteEntry* firstEntry;
    PaletteGroup* next;
};

struct PlantDescription {
    char commonName[kPlantNameSize];
    char botanicalName[kPlantNameSize];
    int16_t plantType;
    int16_t propagation;
    int16_t water;
    int16_t sunLight;
    int16_t maximumGrowthHeight;
    int16_t soilType;
    uint8_t zones[kPlantZoneCount];
    float annualGrowthRate;
};

bool IsPaletteMaterialId(int32_t id);          // -1999 to -1001
// The library id or registered texture id of a palette number; 0 without an
// active group or entry; any other id unchanged.
int32_t ResolvePaletteMaterial(int32_t id);

// A new group ("Default Palette", inactive) with its 150 entries, appended to
// the current estimate's palettes; null when memory runs out.
PaletteGroup* InitPaletteGroups();
// Unlinks the group from the current estimate's list and frees it.
void FreePaletteGroup(PaletteGroup* group);
// Frees a whole list of groups that belongs to no document.
void FreePaletteGroups(PaletteGroup* groups);
PaletteEntry* GetActivePaletteEntries();
PaletteEntry* AppendPaletteEntry(PaletteGroup* group, uint32_t number);
// The entry's defaults: no material, paint reference 100, 100, white, no texts.
void ResetPaletteEntry(PaletteEntry* entry);

// Descriptions made here (read, new or copied) come from a pool of their own:
// FreePlantDescription, never std::free, gives one back.
// The description of the plant named by a material number, or null.
PlantDescription* ReadPlantDescriptionForMaterial(int32_t material);
void ReadPlantDescription(PlantDescription* description, int32_t material);
// The description read from the plant's own description file, or null.
PlantDescription* NewPlantDescriptionFromFile(const char* path);
void ReadPlantDescriptionFile(PlantDescription* description, const char* path);
// While one lives (the read of a design holds one), each description file is
// read once: plants that name the same file take what it said then.
class PlantDescriptionReads {
public:
    PlantDescriptionReads();
    ~PlantDescriptionReads();
    PlantDescriptionReads(const PlantDescriptionReads&) = delete;
    PlantDescriptionReads& operator=(const PlantDescriptionReads&) = delete;
};
PlantDescription* CopyPlantDescription(const PlantDescription* description);
void FreePlantDescription(PlantDescription* description);
// The description file of a plant's image: the extension after the last dot
// becomes "qti" (".qti" is added when there is none); false when it does not
// fit in size bytes.
bool PlantDescriptionPath(const char* imagePath, char* path, size_t size);

// "Paint: <name>" of the catalogue entry with the colour, "Paint: " when the
// category has no such colour, else "Painted". text holds kPaintNameSize bytes.
void LookUpPaintName(const uint16_t color[3], int32_t paintCode, int32_t paintCategory, char* text);
// Forgets the catalogue read so far; each estimate run starts with this so
// that every catalogue file is read once per run.
void ResetPaintCatalogue();
