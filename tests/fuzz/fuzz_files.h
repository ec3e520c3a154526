// The files a fuzz target hands to a reader that opens its own file: one
// name per process under /tmp, written whole from the input.
#pragma once
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string FuzzFile(const char* name)
{
    return "/tmp/quarl-fuzz-" + std::to_string(static_cast<long>(getpid())) + "-" + name;
}

inline bool WriteFuzzFile(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool whole = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && whole;
}
