// A custom colour list from any bytes, written back and read again.
#include <cstdint>
#include <cstring>

#include "model/color_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    uint32_t colours[kColorListEntries] = {};
    if (!DecodeColorList(data, size, colours))
        return 0;
    uint8_t bytes[kColorListFileSize];
    EncodeColorList(colours, bytes);
    uint32_t again[kColorListEntries] = {};
    if (!DecodeColorList(bytes, sizeof bytes, again) || std::memcmp(colours, again, sizeof colours) != 0)
        __builtin_trap();
    for (uint32_t c : colours)
        if (c > 0xFFFFFFu)
            __builtin_trap();
    return 0;
}
