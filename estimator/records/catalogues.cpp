/*
 * Looks up what an estimate's materials, paints and plants refer to, in lists held in memory and
 * in keyed text files on disk. Palette groups and their numbered entries hang off the current
 * estimate as doubly linked lists, and negative material ids are resolved through the active
 * group. Paint names come from a catalogue that is read step by step on demand and kept until the
 * program folder or schedule list generation changes. Plant descriptions are pool objects filled
 * from description files, whose contents are cached only while a PlantDescriptionReads object is
 * alive.
 */
#include "estimator/records/catalogues.h"

#include "base/app_globals.h"
#include "base/language.h"
#include "base/platform_services.h"
#include "base/record_pool.h"
#include "estimator/records/estimate_document.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"
#include "estimator/records/texture_registry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kProfileTextSize = 251;  // 250 characters and the terminator
// Paint keys are numbered 1 to 499; a higher number in a file is not looked at.
constexpr int kPaintsPerFile = 499;
// Passed as the default of text reads and compared with the result, so it marks a missing key and
// ends the numbered lists. A key whose real value is "Done" is taken for missing too.
constexpr char kDone[] = "Done";

void CopyText(char* field, size_t size, const char* text)
{
    std::snprintf(field, size, "%s", text);
}

// Frees a whole chain from the given entry on. The next pointer is taken before the entry is
// freed, and both strings must come from the malloc family because std::free releases them.
void FreeEntries(PaletteEntry* entry)
{
    while (entry) {
        PaletteEntry* next = entry->next;
        std::free(entry->textureName);
        std::free(entry->text2);
        std::free(entry);
        entry = next;
    }
}

// Gives kDone for a key the file lacks, so callers compare with that and not with an empty string.
std::string ProfileText(const char* section, const char* key, const char* path)
{
    char text[kProfileTextSize] = {};
    ReadProfileText(section, key, kDone, text, sizeof text, path);
    return text;
}

// One paint file: its category number and, once searched, its colours.
struct PaintFile {
    int32_t categoryId = 0;
    // Reading the colours takes 499 × 4 = 1996 key reads, so it is put off until a file's category
    // number has matched.
    bool colorsRead = false;
    struct Paint {
        int32_t rgb[3];
        std::string name;
    };
    std::vector<Paint> paints;
};

struct PaintCategory {
    std::string name;
    // True if the index has a directory key for the category; the key's value itself is not kept.
    bool usable = false;
    std::vector<std::string> subCategories;
};

// The catalogue as far as it has been read in this run.
struct PaintCatalogue {
    std::string folder;
    uint32_t generation = 0;
    bool categoriesRead = false;
    std::vector<PaintCategory> categories;
    // Keyed by full path. References to the elements stay good while others are added, but not
    // after the catalogue is reset.
    std::map<std::string, PaintFile> files;
};

PaintCatalogue& Catalogue()
{
    static PaintCatalogue catalogue;
    return catalogue;
}

// Numbers run from 1 and the first missing one ends the list, so entries after a gap are not seen.
// For a first category "Interior" the keys are "1Paint" and "1PaintDirectory" in section "Paint",
// then "1Interior", "2Interior" and so on in section "Interior".
void ReadCategories(PaintCatalogue& c)
{
    c.categoriesRead = true;
    const std::string index = c.folder + "\\PaintCat.ini";
    for (int n = 1;; ++n) {
        const std::string key = std::to_string(n) + "Paint";
        PaintCategory category;
        category.name = ProfileText("Paint", key.c_str(), index.c_str());
        if (category.name == kDone)
            break;
        category.usable = ProfileText("Paint", (key + "Directory").c_str(), index.c_str()) != kDone;
        if (category.usable) {
            for (int m = 1;; ++m) {
                const std::string sub = ProfileText(category.name.c_str(),
                                                    (std::to_string(m) + category.name).c_str(),
                                                    index.c_str());
                if (sub == kDone)
                    break;
                category.subCategories.push_back(sub);
            }
        }
        // Categories without a directory key are kept as well, with no subcategories;
        // LookUpPaintName skips them by the usable flag.
        c.categories.push_back(std::move(category));
    }
}

// Reads only the category number, once for each path. The default of 0 matches no search, since
// LookUpPaintName turns away categories below 1.
PaintFile& OpenPaintFile(PaintCatalogue& c, const std::string& path)
{
    auto found = c.files.find(path);
    if (found != c.files.end())
        return found->second;
    PaintFile& file = c.files[path];
    file.categoryId = ReadProfileInt("CategoryInfo", "CatID", 0, path.c_str());
    return file;
}

void ReadPaints(PaintFile& file, const std::string& path)
{
    file.colorsRead = true;
    for (int k = 1; k <= kPaintsPerFile; ++k) {
        const std::string n = std::to_string(k);
        PaintFile::Paint paint = {};
        paint.rgb[0] = ReadProfileInt("PaintInfo", ("Red-" + n).c_str(), 0, path.c_str());
        paint.rgb[1] = ReadProfileInt("PaintInfo", ("Green-" + n).c_str(), 0, path.c_str());
        paint.rgb[2] = ReadProfileInt("PaintInfo", ("Blue-" + n).c_str(), 0, path.c_str());
        paint.name = ProfileText("PaintInfo", ("Name-" + n).c_str(), path.c_str());
        // Numbers the file lacks are stored too, as colour 0, 0, 0 with the name kDone;
        // SearchPaints relies on that name to tell them from real paints.
        file.paints.push_back(std::move(paint));
    }
}

// The name found in the file, or the prefix alone.
void SearchPaints(PaintFile& file, const std::string& path, const uint16_t color[3], char* text)
{
    if (!file.colorsRead)
        ReadPaints(file, path);
    const char* prefix = TranslateText("Paint: ");
    // Scales 16-bit channels to the 0 to 255 of the files: 65535 / 257 = 255 and 32896 / 257 =
    // 128. The division drops remainders, and the match must then be exact in all three channels.
    const int32_t wanted[3] = {color[0] / 257, color[1] / 257, color[2] / 257};
    for (const PaintFile::Paint& paint : file.paints) {
        if (paint.rgb[0] != wanted[0] || paint.rgb[1] != wanted[1] || paint.rgb[2] != wanted[2])
            continue;
        // The first paint of the right colour decides. If it has no name the search ends with the
        // prefix alone, as happens when black reaches an unused number before a black paint.
        if (paint.name == kDone)
            break;
        std::snprintf(text, kPaintNameSize, "%s%s", prefix, paint.name.c_str());
        return;
    }
    CopyText(text, kPaintNameSize, prefix);
}

// True means the file belongs to the category, not that the colour was found. The caller stops
// there either way, so the first file with the category number settles the text.
bool SearchFileOfCategory(PaintCatalogue& c, const std::string& path, int32_t category,
                          const uint16_t color[3], char* text)
{
    PaintFile& file = OpenPaintFile(c, path);
    if (file.categoryId != category)
        return false;
    SearchPaints(file, path, color, text);
    return true;
}

// What a description file says, as read onto a description: the names only
// where the file has them.
struct PlantKeys {
    bool commonNamed = false;
    bool botanicalNamed = false;
    PlantDescription values = {};
};

PlantKeys ReadPlantKeyFile(const char* path)
{
    PlantKeys keys;
    PlantDescription* d = &keys.values;
    char text[kProfileTextSize] = {};
    ReadProfileText("Description", "CommonName", kDone, text, sizeof text, path);
    keys.commonNamed = std::strcmp(text, kDone) != 0;
    if (keys.commonNamed)
        std::snprintf(d->commonName, 60, "%s", text);
    ReadProfileText("Description", "BotanicalName", kDone, text, sizeof text, path);
    keys.botanicalNamed = std::strcmp(text, kDone) != 0;
    if (keys.botanicalNamed)
        std::snprintf(d->botanicalName, 60, "%s", text);
    // A missing number reads as 0, and ReadPlantKeys copies that 0 over what the description held.
    auto shortKey = [&](const char* key) {
        return static_cast<int16_t>(ReadProfileInt("Description", key, 0, path));
    };
    d->plantType = shortKey("Type");
    d->propagation = shortKey("Propagation");
    d->water = shortKey("Water");
    d->sunLight = shortKey("SunLight");
    d->maximumGrowthHeight = shortKey("MaximumGrowthHeight");
    d->soilType = shortKey("SoilType");
    for (int z = 0; z < kPlantZoneCount; ++z) {
        // Zone keys count from 1 and the array from 0: "Zone1" goes to zones[0].
        const std::string key = "Zone" + std::to_string(z + 1);
        d->zones[z] = static_cast<uint8_t>(ReadProfileInt("Description", key.c_str(), 0, path));
    }
    d->annualGrowthRate = static_cast<float>(shortKey("AnnualGrowthRate"));
    return keys;
}

// Description files read so far in the read of a design, by path; empty and
// unused outside one.
struct PlantKeyCache {
    // How many PlantDescriptionReads objects are alive; they may nest, and the cache is used while
    // this is above 0.
    int reads = 0;
    std::unordered_map<std::string, PlantKeys> files;
};

PlantKeyCache& PlantFiles()
{
    static PlantKeyCache cache;
    return cache;
}

// Names missing from the file leave the description's own in place, while all the other fields are
// overwritten. Outside a design read the file is read again on each call.
void ReadPlantKeys(PlantDescription* d, const char* path)
{
    PlantKeyCache& cache = PlantFiles();
    PlantKeys read;
    const PlantKeys* keys = &read;
    if (cache.reads > 0) {
        auto found = cache.files.find(path);
        if (found == cache.files.end())
            found = cache.files.emplace(path, ReadPlantKeyFile(path)).first;
        keys = &found->second;
    } else {
        read = ReadPlantKeyFile(path);
    }
    const PlantDescription& v = keys->values;
    if (keys->commonNamed)
        std::snprintf(d->commonName, 60, "%s", v.commonName);
    if (keys->botanicalNamed)
        std::snprintf(d->botanicalName, 60, "%s", v.botanicalName);
    d->plantType = v.plantType;
    d->propagation = v.propagation;
    d->water = v.water;
    d->sunLight = v.sunLight;
    d->maximumGrowthHeight = v.maximumGrowthHeight;
    d->soilType = v.soilType;
    std::memcpy(d->zones, v.zones, sizeof d->zones);
    d->annualGrowthRate = v.annualGrowthRate;
}

} // namespace

// Id -1001 stands for entry number 1 and -1999 for number 999.
bool IsPaletteMaterialId(int32_t id) { return id >= -1999 && id <= -1001; }

// The first active group wins. Null can mean no estimate, no active group, or an active group
// without entries.
PaletteEntry* GetActivePaletteEntries()
{
    if (!CurrentEstimate)
        return nullptr;
    for (PaletteGroup* g = CurrentEstimate->palettes; g; g = g->next) {
        if (g->active)
            return g->firstEntry;
    }
    return nullptr;
}

// Ids outside the palette range come back unchanged. A palette id gives 0 when no active entry has
// its number, or when the entry's kind holds neither a material nor a texture name.
int32_t ResolvePaletteMaterial(int32_t id)
{
    if (!IsPaletteMaterialId(id))
        return id;
    // Id -1005 gives -(-1005 + 1000) = 5.
    const uint32_t number = static_cast<uint32_t>(-(id + 1000));
    for (PaletteEntry* e = GetActivePaletteEntries(); e; e = e->next) {
        if (e->number != number)
            continue;
        switch (e->entryKind) {
        case 5:
            return static_cast<int32_t>(e->materialId);
        case 9:
            return e->textureName ? RegisterTextureName(e->textureName) : 0;
        default:
            return 0;
        }
    }
    return 0;
}

// The strings are freed here, so they must be null or heap-owned on entry; a calloc'd entry meets
// this. The number, kind and links are left as they are.
void ResetPaletteEntry(PaletteEntry* entry)
{
    entry->materialId = 0;
    entry->paintRef[0] = entry->paintRef[1] = 100;
    for (int i = 0; i < 3; ++i)
        entry->color1[i] = entry->color2[i] = 255;
    std::free(entry->textureName);
    std::free(entry->text2);
    entry->textureName = entry->text2 = nullptr;
}

// Walks to the tail and links the new entry there. The number is not checked for duplicates;
// ResolvePaletteMaterial takes the first entry that has it.
PaletteEntry* AppendPaletteEntry(PaletteGroup* group, uint32_t number)
{
    if (!group)
        return nullptr;
    auto* entry = static_cast<PaletteEntry*>(std::calloc(1, sizeof(PaletteEntry)));
    if (!entry)
        return nullptr;
    entry->number = number;
    ResetPaletteEntry(entry);
    PaletteEntry** link = &group->firstEntry;
    PaletteEntry* last = nullptr;
    while (*link) {
        last = *link;
        link = &last->next;
    }
    entry->prev = last;
    *link = entry;
    return entry;
}

// Appends a group to the current estimate with its entries numbered from 1. The group starts
// inactive, because calloc leaves the flag zero and nothing here sets it.
PaletteGroup* InitPaletteGroups()
{
    if (!CurrentEstimate)
        return nullptr;
    auto* group = static_cast<PaletteGroup*>(std::calloc(1, sizeof(PaletteGroup)));
    if (!group)
        return nullptr;
    for (int i = 0; i < kPaletteSlotCount; ++i)
        std::snprintf(group->slotNames[i], kPaletteSlotNameSize, "%s%d", TranslateText("Group "), i + 1);
    CopyText(group->groupName, sizeof group->groupName, "Default Palette");
    PaletteGroup** link = &CurrentEstimate->palettes;
    while (*link) {
        group->prev = *link;
        link = &(*link)->next;
    }
    *link = group;
    // Entries are appended at the tail kept here, not found by walking.
    PaletteEntry* last = nullptr;
    for (uint32_t n = 1; n <= kPaletteEntryCount; ++n) {
        auto* entry = static_cast<PaletteEntry*>(std::calloc(1, sizeof(PaletteEntry)));
        // When memory runs out the group stays linked and is returned with the entries made so
        // far.
        if (!entry)
            break;
        entry->number = n;
        ResetPaletteEntry(entry);
        entry->prev = last;
        (last ? last->next : group->firstEntry) = entry;
        last = entry;
    }
    return group;
}

// Unlinks the group from its neighbours, or from the estimate if it is the head, before freeing it
// with its entries.
void FreePaletteGroup(PaletteGroup* group)
{
    if (!group || !CurrentEstimate)
        return;
    if (group->prev)
        group->prev->next = group->next;
    else if (CurrentEstimate->palettes == group)
        CurrentEstimate->palettes = group->next;
    if (group->next)
        group->next->prev = group->prev;
    FreeEntries(group->firstEntry);
    std::free(group);
}

// Frees a whole chain without touching the estimate's palettes pointer, so the caller must drop
// its own pointer to the chain.
void FreePaletteGroups(PaletteGroup* groups)
{
    while (groups) {
        PaletteGroup* next = groups->next;
        FreeEntries(groups->firstEntry);
        std::free(groups);
        groups = next;
    }
}

// Leaves the description untouched for a material outside 1 to 13999, without estimate settings,
// or when the material has no info path.
void ReadPlantDescription(PlantDescription* description, int32_t material)
{
    if (!description || material < 1 || material > 13999 || !CurrentEstimateSettings())
        return;
    char path[kMaterialPathSize] = {};
    GetMaterialInfoPath(material, path);
    if (path[0])
        ReadPlantKeys(description, path);
}

namespace {

// Descriptions come from a pool: a read makes one for every plant, and frees
// them all with the design.
PlantDescription* NewPlantDescription()
{
    return static_cast<PlantDescription*>(PoolOf<PlantDescription>().Allocate());
}

} // namespace

// The result is null only when the pool gives no object; one for which no file was read is
// returned all the same. Release it with FreePlantDescription.
PlantDescription* ReadPlantDescriptionForMaterial(int32_t material)
{
    auto* d = NewPlantDescription();
    if (d)
        ReadPlantDescription(d, material);
    return d;
}

bool PlantDescriptionPath(const char* imagePath, char* path, size_t size)
{
    if (!imagePath || !path || size == 0)
        return false;
    const char* dot = std::strrchr(imagePath, '.');
    const char* slash = std::strrchr(imagePath, '\\');
    // A dot before the last backslash belongs to a folder: "plants\v1.2\rose" becomes
    // "plants\v1.2\rose.qti", and "plants\rose.bmp" becomes "plants\rose.qti".
    if (dot && slash && dot < slash)
        dot = nullptr;
    const size_t stem = dot ? static_cast<size_t>(dot - imagePath) : std::strlen(imagePath);
    const int n = std::snprintf(path, size, "%.*s.qti", static_cast<int>(stem), imagePath);
    // A path that does not fit is emptied and refused, so a cut-off name is never opened.
    if (n < 0 || static_cast<size_t>(n) >= size) {
        path[0] = '\0';
        return false;
    }
    return true;
}

// Takes the path of the image or of the description, as the extension is replaced by .qti either
// way. A growth height below 1 becomes 24, which reading by material does not do.
void ReadPlantDescriptionFile(PlantDescription* description, const char* path)
{
    if (!description || !path || !CurrentEstimateSettings())
        return;
    char own[kMaterialPathSize];
    if (PlantDescriptionPath(path, own, sizeof own))
        ReadPlantKeys(description, own);
    if (description->maximumGrowthHeight < 1)
        description->maximumGrowthHeight = 24;
}

PlantDescription* NewPlantDescriptionFromFile(const char* path)
{
    if (!path)
        return nullptr;
    auto* d = NewPlantDescription();
    if (d)
        ReadPlantDescriptionFile(d, path);
    return d;
}

PlantDescription* CopyPlantDescription(const PlantDescription* description)
{
    if (!description)
        return nullptr;
    auto* copy = NewPlantDescription();
    // Copies the bytes, so PlantDescription must stay free of members that own memory.
    if (copy)
        std::memcpy(copy, description, sizeof(PlantDescription));
    return copy;
}

void FreePlantDescription(PlantDescription* description) { PoolOf<PlantDescription>().Free(description); }

PlantDescriptionReads::PlantDescriptionReads() { ++PlantFiles().reads; }

PlantDescriptionReads::~PlantDescriptionReads()
{
    PlantKeyCache& cache = PlantFiles();
    // Only the end of the outermost read empties the cache, so a nested one does not lose the
    // files read so far.
    if (--cache.reads == 0)
        cache.files.clear();
}

void ResetPaintCatalogue() { Catalogue() = PaintCatalogue{}; }

// The text buffer must hold kPaintNameSize bytes. It starts as the translated "Painted", which
// stays unless a file of the wanted category is found; only paint code -1 with a category of 1 or
// more is searched for.
void LookUpPaintName(const uint16_t color[3], int32_t paintCode, int32_t paintCategory, char* text)
{
    if (!text)
        return;
    CopyText(text, kPaintNameSize, TranslateText("Painted"));
    if (!color || paintCategory < 1 || paintCode != -1 || !ProgramFolder)
        return;
    PaintCatalogue& c = Catalogue();
    // Read afresh for each run (a new schedule list) and data folder.
    if (c.folder != ProgramFolder || c.generation != ScheduleListGeneration) {
        c = PaintCatalogue{};
        c.folder = ProgramFolder;
        c.generation = ScheduleListGeneration;
    }
    if (!c.categoriesRead)
        ReadCategories(c);
    const std::string paintFolder = c.folder + "\\Paint\\";
    for (const PaintCategory& category : c.categories) {
        if (!category.usable)
            continue;
        for (const std::string& sub : category.subCategories) {
            // Subcategory "Reds" of "Interior" is read from Paint\Interior\Reds\Reds.ini under the
            // program folder; a category without subcategories uses Paint\Interior\Interior.ini.
            const std::string path = paintFolder + category.name + "\\" + sub + "\\" + sub + ".ini";
            if (SearchFileOfCategory(c, path, paintCategory, color, text))
                return;
        }
        if (category.subCategories.empty()) {
            const std::string path = paintFolder + category.name + "\\" + category.name + ".ini";
            if (SearchFileOfCategory(c, path, paintCategory, color, text))
                return;
        }
    }
}
