// A language's string table (.lsf) from any bytes, then a few look-ups.
#include <cstdint>
#include <cstring>
#include <string>

#include "base/language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LanguageId = 2;
    ReadStringTableBytes(data, size);
    // Keys of every bucket length the input could name, taken from the input.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (size_t length : {size_t{0}, size_t{1}, size_t{4}, size_t{128}, size_t{129}, size}) {
        const std::string key = text.substr(0, std::min(length, text.size()));
        const char* translated = TranslateText(key.c_str());
        if (!translated || std::strlen(translated) > size + key.size())
            __builtin_trap();
    }
    ClearTranslationTable();
    LanguageId = 0;
    return 0;
}
