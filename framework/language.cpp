/*
 * Picks the program's language and translates its texts. LoadLanguageResources reads a language id
 * from the tool's folder, fills the string table, and then maps the matching resource library. If
 * a step fails, LanguageId returns to 0 and the program's own resources and texts are used.
 * TranslateText looks texts up in buckets chosen by length, and UnloadLanguageResources releases
 * the table and the library.
 */
#include "framework/language.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "framework/app_globals.h"

// 0 means the program's own texts; TranslateText then returns its argument unchanged.
int32_t LanguageId = 0;
int32_t TranslationEntryCount = 0;
// Owns the key and value blocks of its entries, which UnloadLanguageResources frees.
std::vector<TranslationEntry> TranslationTable[kTranslationBuckets];

namespace {

constexpr size_t kPathSize = 260;
constexpr int32_t kLastLanguage = 8;
constexpr uint32_t kLongKeyBucket = 129;
// Indexed by LanguageId, so 2 gives "de". The empty first entry keeps the numbering; a new code
// needs kLastLanguage raised with it.
const char* const kLanguageCodes[kLastLanguage + 1] = {"", "en", "de", "fr", "nl", "it", "es", "pl", "ru"};

HINSTANCE LanguageProgramInstance = nullptr;
HMODULE LanguageLibrary = nullptr;

// Lengths 0 to 128 have a bucket each; 129 and 4000 both go to bucket 129, so the table needs at
// least 130 buckets.
uint32_t BucketOfLength(size_t length) {
    return length > 128 ? kLongKeyBucket : static_cast<uint32_t>(length);
}

// Formats into a 260-byte path; false when the path would not fit.
bool BuildPath(char* path, const char* format, const char* folder, const char* name = nullptr,
               const char* code = nullptr) {
    // snprintf returns the length without the terminator, so 259 characters fit and 260 do not.
    // Formats with one %s ignore the spare arguments.
    const int length = std::snprintf(path, kPathSize, format, folder, name, code);
    return length >= 0 && static_cast<size_t>(length) < kPathSize;
}

// A cursor over the string table's bytes that never reads past their end.
struct TableReader {
    const uint8_t* next;
    size_t left;

    // Reads little-endian: the bytes 05 01 00 00 give 261. With fewer than four bytes left,
    // nothing is consumed.
    bool ReadInt32(int32_t* value) {
        if (left < 4) {
            return false;
        }
        *value = static_cast<int32_t>(uint32_t{next[0]} | uint32_t{next[1]} << 8 |
                                      uint32_t{next[2]} << 16 | uint32_t{next[3]} << 24);
        next += 4;
        left -= 4;
        return true;
    }

    bool outOfMemory = false;

    // A zero-terminated copy of a length-prefixed text; null when the length
    // is negative, runs past the end, or memory runs out (outOfMemory set).
    char* ReadText(uint32_t* length) {
        int32_t stored;
        // The sign is tested before the cast, which would turn a negative length into a huge one.
        // left no longer counts the prefix here.
        if (!ReadInt32(&stored) || stored < 0 || static_cast<size_t>(stored) > left) {
            return nullptr;
        }
        // The extra zeroed byte is the terminator, so a length of 0 gives an empty text and not
        // null.
        char* text = static_cast<char*>(std::calloc(static_cast<size_t>(stored) + 1, 1));
        if (!text) {
            outOfMemory = true;
            return nullptr;
        }
        std::memcpy(text, next, static_cast<size_t>(stored));
        next += stored;
        left -= static_cast<size_t>(stored);
        *length = static_cast<uint32_t>(stored);
        return text;
    }
};

// The bytes from the file's position to its end, in a block the caller frees.
uint8_t* ReadRestOfFile(HANDLE file, size_t* size) {
    LARGE_INTEGER length;
    LARGE_INTEGER position;
    const LARGE_INTEGER zero{};
    // A move by zero reports the current position. The rest must fit a DWORD, because one ReadFile
    // call fetches it all.
    if (!GetFileSizeEx(file, &length) || !SetFilePointerEx(file, zero, &position, FILE_CURRENT) ||
        position.QuadPart > length.QuadPart || length.QuadPart - position.QuadPart > MAXDWORD) {
        return nullptr;
    }
    const auto count = static_cast<DWORD>(length.QuadPart - position.QuadPart);
    // An empty rest still gets one byte, so a null pointer means failure.
    auto* bytes = static_cast<uint8_t*>(std::malloc(count == 0 ? 1 : count));
    DWORD read = 0;
    if (!bytes || !ReadFile(file, bytes, count, &read, nullptr) || read != count) {
        std::free(bytes);
        return nullptr;
    }
    *size = count;
    return bytes;
}

}  // namespace

// Setting the id to 0 also switches translation off, even if entries are already in the table.
// Before LoadLanguageResources has stored an instance this does nothing.
void UseProgramResources() {
    if (!LanguageProgramInstance) {
        return;
    }
    LanguageId = 0;
    ResourceInstance = LanguageProgramInstance;
}

// Each failure gives 0, the program's own language. The value is not range-checked here;
// LoadLanguageResources does that.
int32_t ReadLanguageId(const char* toolFolder) {
    if (!toolFolder) {
        return 0;
    }
    char path[kPathSize];
    if (!BuildPath(path, "%s\\local", toolFolder)) {
        return 0;
    }
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return 0;
    }
    if (!BuildPath(path, "%s\\local\\lang.id", toolFolder)) {
        return 0;
    }
    const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 0;
    }
    // A shorter file gives the bytes it has as the low-order bytes.
    uint8_t bytes[4] = {};
    DWORD read = 0;
    ReadFile(file, bytes, sizeof bytes, &read, nullptr);
    CloseHandle(file);
    return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                                uint32_t{bytes[3]} << 24);
}

// The layout is a count, then for each entry a key and a value, both length-prefixed. One entry
// with a 2-byte key and a 4-byte value takes 4 + 6 + 8 = 18 bytes in all.
bool ReadStringTable(HANDLE file) {
    if (file == INVALID_HANDLE_VALUE || !file) {
        return false;
    }
    size_t size = 0;
    uint8_t* bytes = ReadRestOfFile(file, &size);
    if (!bytes) {
        return false;
    }
    TableReader reader{bytes, size};
    if (!reader.ReadInt32(&TranslationEntryCount)) {
        std::free(bytes);
        return false;
    }
    // The format carries no checks: a damaged entry (a negative length, one
    // past the end, a file shorter than its count) ends the table, and the
    // entries read whole before it still translate. Every entry takes at least
    // eight bytes, so the loop ends with the data whatever the count says.
    bool fits = true;
    for (int32_t i = 0; i < TranslationEntryCount; ++i) {
        TranslationEntry entry{};
        uint32_t valueLength = 0;
        entry.key = reader.ReadText(&entry.keyLength);
        entry.value = entry.key ? reader.ReadText(&valueLength) : nullptr;
        // A key whose value could not be read is freed here, as it never reached the table.
        if (!entry.value) {
            std::free(entry.key);
            break;
        }
        try {
            TranslationTable[BucketOfLength(entry.keyLength)].push_back(entry);
        } catch (const std::bad_alloc&) {
            std::free(entry.key);
            std::free(entry.value);
            fits = false;
            break;
        }
    }
    std::free(bytes);
    // A damaged table still counts as read; running out of memory does not, and makes the caller
    // fall back.
    return fits && !reader.outOfMemory;
}

HINSTANCE LoadLanguageResources(HINSTANCE programInstance, const char* toolFolder,
                                const char* libraryBaseName, const char* stringTableBaseName,
                                int32_t lastLanguage) {
    if (!programInstance || !toolFolder || !libraryBaseName || !stringTableBaseName) {
        return nullptr;
    }
    LanguageProgramInstance = programInstance;
    LanguageId = ReadLanguageId(toolFolder);

    char libraryPath[kPathSize];
    char tablePath[kPathSize];
    if (LanguageId == 0) {
        ResourceInstance = programInstance;
    } else if (LanguageId < 1 || LanguageId > kLastLanguage || LanguageId > lastLanguage) {
        UseProgramResources();
    } else {
        const char* code = kLanguageCodes[LanguageId];
        if (!BuildPath(libraryPath, "%s\\local\\%s_%s.dll", toolFolder, libraryBaseName, code) ||
            !BuildPath(tablePath, "%s\\local\\%s_%s.lsf", toolFolder, stringTableBaseName, code)) {
            UseProgramResources();
        }
    }
    // UseProgramResources has set the id to 0 in each case that failed above, so this one test
    // covers them all.
    if (LanguageId == 0) {
        return ResourceInstance;
    }

    const HANDLE table = CreateFileA(tablePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    // The table comes first: the library is mapped only when the texts could be read, so texts and
    // resources change language together. A table that did not open is refused inside the call.
    if (!ReadStringTable(table)) {
        UseProgramResources();
    } else {
        // Only the library's resources are used: map it as data so none of its code runs.
        LanguageLibrary = LoadLibraryExA(libraryPath, nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (LanguageLibrary) {
            // A module mapped as data serves resource calls such as LoadImageA, not calls that
            // need running code.
            ResourceInstance = reinterpret_cast<HINSTANCE>(LanguageLibrary);
        } else {
            UseProgramResources();
        }
    }
    if (table != INVALID_HANDLE_VALUE) {
        CloseHandle(table);
    }
    return ResourceInstance;
}

// Pointers that TranslateText returned from the table are invalid after this. With the count at 0,
// later calls return their argument.
void UnloadLanguageResources() {
    for (auto& bucket : TranslationTable) {
        for (auto& entry : bucket) {
            std::free(entry.key);
            std::free(entry.value);
        }
        bucket.clear();
    }
    TranslationEntryCount = 0;
    if (LanguageLibrary) {
        FreeLibrary(LanguageLibrary);
        LanguageLibrary = nullptr;
        ResourceInstance = nullptr;
    }
}

// Returns the table's text or the argument itself, so the caller must not free it. "&Undo " has 6
// characters, trailing space included, and is sought in bucket 6.
const char* TranslateText(const char* text) {
    static const char empty[] = "";
    if (!text) {
        return empty;
    }
    if (TranslationEntryCount < 1 || LanguageId == 0) {
        return text;
    }
    const size_t length = std::strlen(text);
    for (const auto& entry : TranslationTable[BucketOfLength(length)]) {
        // The length test matters in the bucket for long keys, where lengths differ, and keeps
        // memcmp inside the key.
        if (entry.keyLength == length && std::memcmp(entry.key, text, length) == 0) {
            // An entry with an empty translation shows the original text.
            return entry.value[0] ? entry.value : text;
        }
    }
    return text;
}
