/*
 * Wraps the Windows private-profile read for narrow text; a null or zero-sized buffer returns
 * before any call.
 */
#include <windows.h>

#include "estimator/records/material_path.h"

void ReadProfileText(const char* section, const char* key, const char* fallback, char* text,
                     size_t size, const char* path)
{
    if (!text || size == 0)
        return;
    text[0] = '\0';
    GetPrivateProfileStringA(section, key, fallback, text, static_cast<DWORD>(size), path);
}
