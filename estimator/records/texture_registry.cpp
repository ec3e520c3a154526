/*
 * Keeps a linked list that pairs custom texture file names with numbers, so that a name read from
 * an exchange stream can be carried as a plain id and turned back into a name on writing. Readers
 * pass a name to RegisterTextureName, which reuses a known id or appends an entry under the next
 * number. Writers and the path and size lookups go the other way, through FindTextureName.
 * TextureRegistry and NextTextureId are the shared state, and ResetTextureRegistry puts both back
 * together.
 */
#include "estimator/records/texture_registry.h"

#include "base/app_globals.h"
#include "base/bounded_read.h"
#include "base/byte_stream.h"
#include "base/platform_services.h"
#include "estimator/records/catalogues.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

TextureRegistryEntry* TextureRegistry = nullptr;
int32_t NextTextureId = kFirstCustomTextureId;

namespace {

// Folds only a to z; other bytes, accented letters included, must match exactly.
char FoldLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (FoldLetter(*a) != FoldLetter(*b))
            return false;
    }
    // Both must end together: "Oak" against "Oak.jpg" stops with a terminator against '.', which
    // is no match.
    return *a == *b;
}

int32_t ResolvePaletteId(int32_t id)
{
    return IsPaletteMaterialId(id) ? ResolvePaletteMaterial(id) : id;
}

} // namespace

int32_t FindTextureId(const char* name)
{
    if (!name)
        return 0;
    for (const TextureRegistryEntry* e = TextureRegistry; e; e = e->next) {
        // An entry whose name copy failed has a null name and is passed over.
        if (e->name && SameName(e->name, name))
            return e->textureId;
    }
    return 0;
}

// The text returned belongs to the entry: callers must not free it, nor keep it past
// ResetTextureRegistry.
const char* FindTextureName(int32_t id)
{
    id = ResolvePaletteId(id);
    for (const TextureRegistryEntry* e = TextureRegistry; e; e = e->next) {
        if (e->textureId == id)
            return e->name;
    }
    return nullptr;
}

// Appends at the tail, so with duplicate names or ids the searches, which run from the head,
// return the earliest entry. calloc leaves both links null, as the first entry needs.
void AddTextureEntry(int32_t id, const char* name)
{
    if (!name)
        return;
    auto* entry = static_cast<TextureRegistryEntry*>(std::calloc(1, sizeof(TextureRegistryEntry)));
    if (!entry)
        return;
    entry->textureId = ResolvePaletteId(id);
    const size_t n = std::strlen(name);
    entry->name = static_cast<char*>(std::malloc(n + 1));
    if (entry->name)
        std::memcpy(entry->name, name, n + 1);
    if (!TextureRegistry) {
        TextureRegistry = entry;
        return;
    }
    TextureRegistryEntry* last = TextureRegistry;
    while (last->next)
        last = last->next;
    last->next = entry;
    entry->prev = last;
}

// The first new name gets 50000 and moves the counter to 50001; the same name in other letter case
// then returns 50000 again. The number is used up even if no memory was left for the entry.
int32_t RegisterTextureName(const char* name)
{
    if (!name)
        return 0;
    const int32_t known = FindTextureId(name);
    if (known)
        return known;
    const int32_t id = NextTextureId;
    AddTextureEntry(id, name);
    ++NextTextureId;
    return id;
}

int32_t ReadTextureNameId()
{
    int32_t value = 0;
    if (!TakeLong(&value))
        return 0;
    // -1 announces a name; any other value is the id itself and is returned unchecked.
    if (value != -1)
        return value;
    int32_t length = 0;
    char* name = TakeAllocatedText(&length);
    if (!name)
        return 0;
    const int32_t id = RegisterTextureName(name);
    std::free(name);
    return id;
}

bool GetCustomMaterialInfoPath(int32_t id, char* path, int pathSize)
{
    if (id < kFirstCustomTextureId || !path || pathSize <= 0 || !ProgramFolder || !ProgramFolder[0])
        return false;
    char built[1024];
    const char* name = FindTextureName(id);
    int n = std::snprintf(built, sizeof built, "%s\\Textures\\CustomTextures\\", ProgramFolder);
    // snprintf returns the length it wanted to write, so 1024 or more means the text was cut.
    if (n <= 0 || static_cast<size_t>(n) >= sizeof built)
        return false;
    if (name && name[0]) {
        // A name that leaves the folder (absolute, or with "..") names nothing.
        const bool escapes = std::strstr(name, "..") || name[0] == '\\' || name[0] == '/' ||
                             std::strchr(name, ':');
        if (!escapes) {
            const int m = std::snprintf(built + n, sizeof built - static_cast<size_t>(n), "%s", name);
            if (m < 0 || static_cast<size_t>(n + m) >= sizeof built)
                return false;
            // The extension is overwritten in place: "Oak.jpg" becomes "Oak.QTI".
            const size_t length = std::strlen(built);
            if (length >= 3)
                std::memcpy(built + length - 3, "QTI", 3);
        }
    }
    // Equal lengths fail too, since the terminator needs a byte. The caller's buffer is written
    // only after this test.
    if (std::strlen(built) >= static_cast<size_t>(pathSize))
        return false;
    std::memcpy(path, built, std::strlen(built) + 1);
    return true;
}

void GetCustomTextureSize(int32_t id, int32_t* width, int32_t* height)
{
    id = ResolvePaletteId(id);
    if (id < kFirstCustomTextureId || !width || !height)
        return;
    *width = *height = 100;
    char path[1024];
    if (!GetCustomMaterialInfoPath(id, path, static_cast<int>(sizeof path)))
        return;
    *width = ReadProfileInt("Size", "Width", 100, path);
    *height = ReadProfileInt("Size", "Height", 100, path);
}

namespace {

// Shared by both byte orders; writeLong supplies the order and returns above zero on success. Id
// 12 is written as 12 alone, while a custom id named "Oak.jpg" becomes -1, 7 and seven bytes
// without a terminator.
template <typename WriteLong>
bool WriteTextureRefWith(int32_t id, WriteLong writeLong)
{
    if (id < kFirstCustomTextureId)
        return writeLong(id) > 0;
    const char* name = FindTextureName(id);
    const size_t length = name ? std::strlen(name) : 0;
    if (length > 0x7FFFFFFF)
        return false;
    if (writeLong(-1) <= 0 || writeLong(static_cast<int32_t>(length)) <= 0)
        return false;
    return length == 0 || WriteStreamBytes(name, static_cast<uint32_t>(length)) > 0;
}

} // namespace

bool WriteTextureRef(int32_t id) { return WriteTextureRefWith(id, WriteExchangeLong); }

bool WriteTextureRefBigEndian(int32_t id) { return WriteTextureRefWith(id, WriteBigEndianLong); }

int32_t ReadTextureRefBigEndian()
{
    int32_t value = 0;
    if (!TakeBigEndianLong(&value))
        return 0;
    if (value != -1)
        return value;
    int32_t length = 0;
    if (!TakeBigEndianLong(&length) || length <= 0)
        return 0;
    // Checked before allocating, so a damaged length cannot ask for memory the stream could never
    // fill.
    if (!StreamHasBytes(length)) {
        FailBoundedRead();
        return 0;
    }
    // The zeroed spare bytes end the name, which comes without a terminator.
    char* name = static_cast<char*>(std::calloc(static_cast<size_t>(length) + 5, 1));
    if (!name) {
        // Steps over the name so that the next read starts at the following field.
        SkipBytes(length);
        return 0;
    }
    int32_t id = 0;
    if (TakeBytes(name, static_cast<uint32_t>(length)))
        id = RegisterTextureName(name);
    std::free(name);
    return id;
}

void ResetTextureRegistry()
{
    TextureRegistryEntry* e = TextureRegistry;
    while (e) {
        // The link is read before its entry is freed.
        TextureRegistryEntry* next = e->next;
        std::free(e->name);
        std::free(e);
        e = next;
    }
    TextureRegistry = nullptr;
    NextTextureId = kFirstCustomTextureId;
}
