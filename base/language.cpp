/*
 * Picks the language from a number in a file, loads its string table and then its resource
 * library, and leaves the outcome in LanguageId and ResourceInstance. LoadLanguageResources drives
 * the rest; when a path, the table or the library fails, UseProgramResources sets both back to the
 * program's own. UnloadLanguageResources clears the table and releases the library.
 */
#include "base/language.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "base/app_globals.h"
#include "base/byte_order.h"

namespace {

constexpr size_t kPathSize = 260;
constexpr int32_t kLastLanguage = 8;
// Indexed by the language number, so the order is fixed by the numbers stored in lang.id: 2 gives
// "de" and files ending in "_de".
const char* const kLanguageCodes[kLastLanguage + 1] = {"", "en", "de", "fr", "nl", "it", "es", "pl", "ru"};

HINSTANCE LanguageProgramInstance = nullptr;
HMODULE LanguageLibrary = nullptr;

// Formats into a 260-byte path; false when the path would not fit.
bool BuildPath(char* path, const char* format, const char* folder, const char* name = nullptr,
               const char* code = nullptr) {
    const int length = std::snprintf(path, kPathSize, format, folder, name, code);
    // A cut path could name another file, so it is refused.
    return length >= 0 && static_cast<size_t>(length) < kPathSize;
}

// The bytes from the file's position to its end, in a block the caller frees.
uint8_t* ReadRestOfFile(HANDLE file, size_t* size) {
    LARGE_INTEGER length;
    LARGE_INTEGER position;
    const LARGE_INTEGER zero{};
    // ReadFile counts in a DWORD, so a longer rest is refused rather than cut.
    if (!GetFileSizeEx(file, &length) || !SetFilePointerEx(file, zero, &position, FILE_CURRENT) ||
        position.QuadPart > length.QuadPart || length.QuadPart - position.QuadPart > MAXDWORD) {
        return nullptr;
    }
    const auto count = static_cast<DWORD>(length.QuadPart - position.QuadPart);
    // One byte is asked for when nothing is left, so a null block here means memory ran out.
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

void UseProgramResources() {
    if (!LanguageProgramInstance) {
        return;
    }
    // The number goes back to 0 together with the module; LoadLanguageResources reads 0 as the
    // sign of the fallback.
    LanguageId = 0;
    ResourceInstance = LanguageProgramInstance;
}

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
    // The result is not needed: bytes not read stay zero, so an empty file means no language, and
    // a file with the single byte 2 gives 2.
    ReadFile(file, bytes, sizeof bytes, &read, nullptr);
    CloseHandle(file);
    return static_cast<int32_t>(LoadLittleEndian32(bytes));
}

bool ReadStringTable(void* handle) {
    const HANDLE file = handle;
    if (file == INVALID_HANDLE_VALUE || !file) {
        return false;
    }
    size_t size = 0;
    uint8_t* bytes = ReadRestOfFile(file, &size);
    if (!bytes) {
        return false;
    }
    const bool read = ReadStringTableBytes(bytes, size);
    std::free(bytes);
    return read;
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
    // Past this point both paths are filled, since each branch that leaves one unset has
    // LanguageId at 0.
    if (LanguageId == 0) {
        return ResourceInstance;
    }

    const HANDLE table = CreateFileA(tablePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    // The table comes before the library: if the table cannot be used, the library is not loaded
    // at all.
    if (!ReadStringTable(table)) {
        UseProgramResources();
    } else {
        // Only the library's resources are used: map it as data so none of its code runs.
        LanguageLibrary = LoadLibraryExA(libraryPath, nullptr,
                                         LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (LanguageLibrary) {
            ResourceInstance = reinterpret_cast<HINSTANCE>(LanguageLibrary);
        } else {
            UseProgramResources();
        }
    }
    // ReadStringTable leaves the handle open, so it is closed here whether or not the table was
    // good.
    if (table != INVALID_HANDLE_VALUE) {
        CloseHandle(table);
    }
    return ResourceInstance;
}

void UnloadLanguageResources() {
    ClearTranslationTable();
    if (LanguageLibrary) {
        FreeLibrary(LanguageLibrary);
        LanguageLibrary = nullptr;
        // The handle belonged to the freed library; when the program's own module was in use,
        // ResourceInstance stays as it is.
        ResourceInstance = nullptr;
    }
}
