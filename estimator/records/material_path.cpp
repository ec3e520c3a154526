/*
 * Turns a material number into the path of its description file and reads the material's name from
 * there. ReadMaterialName gets the path from GetMaterialInfoPath, looks it up in a map of names
 * already read, and goes to the file only on a miss. The map is emptied by ForgetMaterialNames, or
 * on its next use after ScheduleListGeneration has changed.
 */
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

#include "base/app_globals.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/texture_registry.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {

// Both ends belong to the range; prefix holds the folder and the start of the file name.
struct TextureRange {
    int32_t first;
    int32_t last;
    const char* prefix;
};

// Library numbers: the file number counts from 1 at the range's first number.
constexpr TextureRange kTextureRanges[] = {
    {300, 326, "SHRUBS\\SHRUB"},       {400, 425, "ANNUALS\\ANNUAL"},
    {500, 551, "TREES\\TREE"},         {800, 822, "BLOCK\\BLOCK"},
    {850, 915, "BRICK\\BRICK"},        {950, 955, "CONCRETE\\CONCRE"},
    {1000, 1040, "FABRICS\\FABRIC"},   {1100, 1129, "FILLS\\FILL"},
    {1150, 1170, "GROUND\\GROUND"},    {1200, 1215, "PAVERS\\PAVER"},
    {1250, 1286, "ROOFING\\ROOF"},     {1300, 1347, "SIDING\\SIDING"},
    {1350, 1391, "STONE\\STONE"},      {1400, 1410, "STUCCO\\STUCCO"},
    {1450, 1481, "TILE\\TILE"},        {1500, 1519, "WOOD\\WOOD"},
    {1525, 1542, "DECK\\DECK"},        {1550, 1550, "SKY\\SKY"},
    {1600, 1630, "WALLCVRS\\COVER"},   {1700, 1834, "FABRICS\\FABRIC"},
    {1900, 1955, "CARPET\\CARPET"},    {2000, 2014, "GRAVEL\\GRAVEL"},
    {2050, 2152, "TILE\\TILE"},        {2200, 2247, "WOOD\\WOOD"},
    {2300, 2344, "DECK\\DECK"},        {3000, 3230, "SHRUBS\\SHRUB"},
    {3300, 3371, "ANNUALS\\ANNUAL"},   {3400, 3550, "TREES\\TREE"},
    {3600, 3609, "BULBS\\BULB"},       {3650, 3659, "CACTI\\CACTI"},
    {3700, 3733, "GROUNDCOVER\\GRDCVR"}, {3750, 3759, "HEDGES\\HEDGE"},
    {3800, 3809, "GRASSES\\ORNAM"},    {3850, 3952, "PERENNIALS\\PEREN"},
    {4000, 4034, "TROPICALS\\TROP"},   {4050, 4066, "WILDFLOWERS\\WILDF"},
    {5000, 5681, "SHRUBS\\SHRUB"},     {6000, 6213, "ANNUALS\\ANNUAL"},
    {7000, 7460, "TREES\\TREE"},       {7461, 7474, "TREES\\QUARL"},
    {8000, 8082, "BULBS\\BULB"},       {9000, 9085, "CACTI\\CACTI"},
    {10000, 10055, "HEDGES\\HEDGE"},   {11000, 11098, "GRASSES\\ORNAM"},
    {12000, 12504, "PERENNIALS\\PEREN"}, {13000, 13022, "EDIBLES\\EDIBLES"},
};

constexpr int32_t kLastLibraryNumber = 13999;

// The path under the library's folder; empty for a number without a file.
void LibraryRelativePath(int32_t material, char* text, size_t size)
{
    text[0] = '\0';
    // These numbers lie outside every range in the table. 3 is in neither place, so its text stays
    // empty.
    switch (material) {
    case 1: std::snprintf(text, size, "SKY\\SKY1.QTI"); return;
    case 2: std::snprintf(text, size, "GROUND\\GROUND1.QTI"); return;
    case 4: std::snprintf(text, size, "WOOD\\WOOD1.QTI"); return;
    default: break;
    }
    for (const TextureRange& range : kTextureRanges) {
        if (material >= range.first && material <= range.last) {
            // Material 1352 in the range from 1350 becomes STONE\STONE3.QTI, since 1352 - 1350 + 1
            // = 3.
            std::snprintf(text, size, "%s%d.QTI", range.prefix,
                          static_cast<int>(material - range.first + 1));
            return;
        }
    }
}

} // namespace

void GetMaterialInfoPath(int32_t material, char* path)
{
    // Resolved first, so that the range tests below see the material behind the palette entry.
    if (IsPaletteMaterialId(material))
        material = ResolvePaletteMaterial(material);
    if (!path || !ProgramFolder)
        return;
    if (material >= 1 && material <= kLastLibraryNumber) {
        char relative[64];
        LibraryRelativePath(material, relative, sizeof relative);
        char built[kMaterialPathSize];
        const int n = std::snprintf(built, sizeof built, "%s\\TEXTURES\\%s", ProgramFolder, relative);
        // snprintf returns the length it needed, so a cut path is detected here and the caller's
        // buffer keeps its old content. The extra byte copies the terminator.
        if (n > 0 && static_cast<size_t>(n) < sizeof built)
            std::memcpy(path, built, static_cast<size_t>(n) + 1);
    } else if (material >= kFirstCustomTextureId) {
        GetCustomMaterialInfoPath(material, path, static_cast<int>(kMaterialPathSize));
    }
}

namespace {

// Names read in this run by description file: a large design names the same
// few materials thousands of times. A new schedule list starts afresh.
std::unordered_map<std::string, std::string>& KnownNames()
{
    static std::unordered_map<std::string, std::string> names;
    static uint32_t generation = 0;
    // Checked on every access, so names from before a FreeSchedules call are dropped at the next
    // lookup.
    if (generation != ScheduleListGeneration) {
        names.clear();
        generation = ScheduleListGeneration;
    }
    return names;
}

} // namespace

void ForgetMaterialNames()
{
    KnownNames().clear();
}

bool ReadMaterialName(int32_t material, char* name)
{
    if (!name)
        return false;
    name[0] = '\0';
    // Must start empty: GetMaterialInfoPath reports failure only by leaving the buffer as it was.
    char path[kMaterialPathSize] = "";
    GetMaterialInfoPath(material, path);
    // Without a path the profile reader would look in the Windows folder.
    if (!path[0])
        return false;
    char text[kMaterialNameSize] = "";
    const auto known = KnownNames().find(path);
    if (known != KnownNames().end()) {
        std::snprintf(text, sizeof text, "%s", known->second.c_str());
    } else {
        ReadProfileText("Description", "Name", "Done", text, sizeof text, path);
        // The fallback "Done" is stored like a real name, so a file without a name is not read
        // again for each row that uses the material.
        KnownNames().emplace(path, text);
    }
    if (std::strcmp(text, "Done") == 0) {
        return false;
    }
    // Copies all kMaterialNameSize bytes however short the name is, so the caller's buffer must
    // have that full size.
    std::memcpy(name, text, sizeof text);
    return true;
}
