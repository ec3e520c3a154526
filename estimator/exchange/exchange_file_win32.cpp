// The platform side of reading the exchange file: whether the header's
// folder exists.
#include "estimator/exchange/exchange_reader.h"

#include <windows.h>


bool FolderExists(const char* path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
