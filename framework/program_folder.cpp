/*
 * Keeps one heap copy of the program folder and replaces it only when the new copy is complete.
 */
#include "framework/program_folder.h"

#include <cstdlib>
#include <cstring>

char* ProgramFolder = nullptr;

bool SetProgramFolder(const char* folder)
{
    const size_t n = folder ? std::strlen(folder) : 0;
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (!copy)
        return false;
    if (n)
        std::memcpy(copy, folder, n);
    copy[n] = '\0';
    // Freed after the copying, so folder may be ProgramFolder itself; pointers taken from it
    // earlier become invalid.
    std::free(ProgramFolder);
    ProgramFolder = copy;
    return true;
}
