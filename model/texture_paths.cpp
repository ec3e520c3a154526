/*
 * Turns a texture id into a file path by finding the range that holds the id and numbering the
 * file from the start of that range. Image paths carry no leading folder, description and preview
 * paths start with HostTextureFolder, and trim paths start with ProgramFolder. The caller supplies
 * the buffer, and each length check assumes it has HostTextureFolderSize bytes. Description and
 * preview paths can be built only once HostTextureFolder has been filled.
 */
#include "model/texture_paths.h"

#include <cstdio>
#include <cstring>

#include "base/design_settings_record.h"
#include "base/object_kinds.h"
#include "base/program_globals.h"
#include "model/document_record.h"

char HostTextureFolder[HostTextureFolderSize] = {};

namespace {

// Both ends belong to the range. The file number is id - first + 1, so moving first renumbers each
// file of the row.
struct LibraryRange {
    int32_t first;
    int32_t last;
    const char* folderAndBase;
};

// The rows do not overlap, so their order does not affect the result. Numbering restarts at 1 in
// each row, even where two rows share a folder: 500 and 3400 both give TREES\TREE1.
const LibraryRange kLibrary[] = {
    {1, 1, "SKY\\SKY"},
    {2, 2, "GROUND\\GROUND"},
    {4, 4, "WOOD\\WOOD"},
    {300, 326, "SHRUBS\\SHRUB"},
    {400, 425, "ANNUALS\\ANNUAL"},
    {500, 551, "TREES\\TREE"},
    {800, 822, "BLOCK\\BLOCK"},
    {850, 915, "BRICK\\BRICK"},
    {950, 955, "CONCRETE\\CONCRE"},
    {1000, 1040, "FABRICS\\FABRIC"},
    {1100, 1129, "FILLS\\FILL"},
    {1150, 1170, "GROUND\\GROUND"},
    {1200, 1215, "PAVERS\\PAVER"},
    {1250, 1285, "ROOFING\\ROOF"},
    {1300, 1347, "SIDING\\SIDING"},
    {1350, 1391, "STONE\\STONE"},
    {1400, 1408, "STUCCO\\STUCCO"},
    {1450, 1481, "TILE\\TILE"},
    {1500, 1519, "WOOD\\WOOD"},
    {1525, 1542, "DECK\\DECK"},
    {1550, 1551, "SKY\\SKY"},
    {1600, 1630, "WALLCVRS\\COVER"},
    {1700, 1834, "FABRICS\\FABRIC"},
    {1900, 1955, "CARPET\\CARPET"},
    {2000, 2014, "GRAVEL\\GRAVEL"},
    {2050, 2151, "TILE\\TILE"},
    {2200, 2247, "WOOD\\WOOD"},
    {2300, 2344, "DECK\\DECK"},
    {3000, 3230, "SHRUBS\\SHRUB"},
    {3300, 3371, "ANNUALS\\ANNUAL"},
    {3400, 3550, "TREES\\TREE"},
    {3600, 3609, "BULBS\\BULB"},
    {3650, 3659, "CACTI\\CACTI"},
    {3700, 3733, "GROUNDCOVER\\GRDCVR"},
    {3750, 3759, "HEDGES\\HEDGE"},
    {3800, 3809, "GRASSES\\ORNAM"},
    {3850, 3952, "PERENNIALS\\PEREN"},
    {4000, 4034, "TROPICALS\\TROP"},
    {4050, 4066, "WILDFLOWERS\\WILDF"},
    {5000, 5681, "SHRUBS\\SHRUB"},
    {6000, 6213, "ANNUALS\\ANNUAL"},
    {7000, 7460, "TREES\\TREE"},
    {7461, 7474, "TREES\\QUARL"},
    {8000, 8082, "BULBS\\BULB"},
    {9000, 9085, "CACTI\\CACTI"},
    {10000, 10055, "HEDGES\\HEDGE"},
    {11000, 11098, "GRASSES\\ORNAM"},
    {12000, 12504, "PERENNIALS\\PEREN"},
    {13000, 13022, "EDIBLES\\EDIBLES"},
};

// Returns null for an id in a gap between rows, such as 3 or 350, so callers must test the result.
const LibraryRange* FindRange(int32_t id)
{
    for (const LibraryRange& range : kLibrary)
        if (id >= range.first && id <= range.last)
            return &range;
    return nullptr;
}

bool IsLibraryId(int32_t id)
{
    // This tests only the outer limits. An id in a gap of the table passes here and is sorted out
    // by FindRange.
    return id >= 1 && id <= kLastLibraryTextureId;
}

// Folder, backslash, base name and number of the id, then the extension.
void AppendFileName(const LibraryRange& range, int32_t id, const char* extension, char* buffer)
{
    // Appending starts at the terminating zero, so the buffer must already hold a valid string.
    // With an empty buffer, id 511 and .QTX, the number is 511 - 500 + 1 = 12 and the result is
    // TREES\TREE12.QTX.
    const size_t used = std::strlen(buffer);
    const int n = std::snprintf(buffer + used, HostTextureFolderSize - used, "%s%ld%s", range.folderAndBase,
                                static_cast<long>(id - range.first + 1), extension);
    // A path that would not fit is refused, not cut.
    if (n < 0 || static_cast<size_t>(n) >= HostTextureFolderSize - used)
        buffer[0] = '\0';
}

} // namespace

void GetTextureImagePath(int32_t id, char* buffer)
{
    if (!buffer || !IsLibraryId(id))
        return;
    // Must come before AppendFileName, which measures the text already in the buffer. It also
    // leaves an empty path for an id without a range.
    buffer[0] = '\0';
    if (const LibraryRange* range = FindRange(id))
        AppendFileName(*range, id, ".QTX", buffer);
}

namespace {

// HostTextureFolder, a backslash and, for an id of the table, the file; the
// preview table leaves out the row of the host's own trees.
void WriteLibraryFilePath(int32_t id, const char* extension, bool preview, char* buffer)
{
    // ProgramFolder is only a precondition here; the path itself is built from HostTextureFolder.
    if (!buffer || !IsLibraryId(id) || !ProgramFolder || !HostTextureFolder[0])
        return;
    const int n = std::snprintf(buffer, HostTextureFolderSize, "%s\\", HostTextureFolder);
    // snprintf returns the length without the terminating zero, so a result equal to the buffer
    // size is already one byte too long.
    if (n < 0 || static_cast<size_t>(n) >= HostTextureFolderSize) {
        buffer[0] = '\0';
        return;
    }
    const LibraryRange* range = FindRange(id);
    // The row is recognised by its first id, so this number must change together with the table if
    // that row is ever moved.
    if (range && !(preview && range->first == 7461))
        AppendFileName(*range, id, extension, buffer);
}

// These ids also occur in the library's number space: 300 is a shrub in kLibrary and a WC here.
// The function called decides which table applies.
const LibraryRange kTrims[] = {
    {100, 104, "BASETRIM\\BASETRIM"},
    {200, 204, "LIBPANEL\\LIBPANEL"},
    {300, 304, "WC\\WC"},
};

void WriteTrimPath(int32_t id, const char* extension, char* buffer)
{
    if (!buffer || !ProgramFolder)
        return;
    const DesignSettings* settings = CurrentDesignSettings();
    // Without a current document the name gets no M, as for a design that is not metric.
    const char* metric = settings && settings->unitSystem == kUnitMetric ? "M" : "";
    int n = std::snprintf(buffer, HostTextureFolderSize, "%s\\TEXTURES\\", ProgramFolder);
    // A match rewrites the whole path from the start instead of appending, and n then describes
    // the new text for the check below. In a metric design, id 202 with .QSG ends in
    // LIBPANEL\LIBPANEL3M.QSG.
    for (const LibraryRange& range : kTrims)
        if (n > 0 && id >= range.first && id <= range.last)
            n = std::snprintf(buffer, HostTextureFolderSize, "%s\\TEXTURES\\%s%ld%s%s", ProgramFolder,
                              range.folderAndBase, static_cast<long>(id - range.first + 1), metric, extension);
    // A path that would not fit is refused, not cut.
    if (n < 0 || static_cast<size_t>(n) >= HostTextureFolderSize)
        buffer[0] = '\0';
}

} // namespace

void GetTextureInfoPath(int32_t id, char* buffer) { WriteLibraryFilePath(id, ".QTI", false, buffer); }
void GetTexturePreviewPath(int32_t id, char* buffer) { WriteLibraryFilePath(id, ".QSG", true, buffer); }
void GetTrimInfoPath(int32_t id, char* buffer) { WriteTrimPath(id, ".QTI", buffer); }
void GetTrimPreviewPath(int32_t id, char* buffer) { WriteTrimPath(id, ".QSG", buffer); }
