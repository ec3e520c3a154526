// The platform side of reading the exchange file.
#include "estimator/app/exchange_reader.h"

#include <windows.h>

#include <cstdlib>

// Reads the whole file into a malloc block, which the caller frees. The outputs are filled only
// after a complete read.
bool LoadExchangeFileBytes(const char* path, uint8_t** data, uint32_t* size)
{
    if (!path || !data || !size)
        return false;
    *data = nullptr;
    *size = 0;
    const HFILE file = _lopen(path, OF_READ | OF_SHARE_DENY_WRITE);
    if (file == HFILE_ERROR)
        return false;
    const LONG length = _llseek(file, 0, FILE_END);
    _llseek(file, 0, FILE_BEGIN);
    if (length < 0) {
        _lclose(file);
        return false;
    }
    // malloc may return null for 0 bytes, which would look like lack of memory, so an empty file
    // gets one byte and succeeds with size 0.
    auto* bytes = static_cast<uint8_t*>(std::malloc(length ? static_cast<size_t>(length) : 1));
    if (!bytes) {
        _lclose(file);
        return false;
    }
    const UINT read = length ? _lread(file, bytes, static_cast<UINT>(length)) : 0;
    _lclose(file);
    // Catches a short read as well as HFILE_ERROR, which as an unsigned value exceeds any length
    // possible here.
    if (read != static_cast<UINT>(length)) {
        std::free(bytes);
        return false;
    }
    *data = bytes;
    *size = static_cast<uint32_t>(length);
    return true;
}

bool FolderExists(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    // The invalid value has all bits set and would pass the directory test alone.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
