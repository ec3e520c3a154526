#include "base/translation.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "base/byte_order.h"

int32_t LanguageId = 0;
int32_t TranslationEntryCount = 0;
std::vector<TranslationEntry> TranslationTable[kTranslationBuckets];

namespace {

constexpr uint32_t kLongKeyBucket = 129;

uint32_t BucketOfLength(size_t length) {
    return length > 128 ? kLongKeyBucket : static_cast<uint32_t>(length);
}

// A cursor over the string table's bytes that never reads past their end.
struct TableReader {
    const uint8_t* next;
    size_t left;

    bool ReadInt32(int32_t* value) {
        if (left < 4) {
            return false;
        }
        *value = static_cast<int32_t>(LoadLittleEndian32(next));
        next += 4;
        left -= 4;
        return true;
    }

    bool outOfMemory = false;

    // A zero-terminated copy of a length-prefixed text; null when the length
    // is negative, runs past the end, or memory runs out (outOfMemory set).
    char* ReadText(uint32_t* length) {
        int32_t stored;
        if (!ReadInt32(&stored) || stored < 0 || static_cast<size_t>(stored) > left) {
            return nullptr;
        }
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

}  // namespace

bool ReadStringTableBytes(const uint8_t* bytes, size_t size) {
    if (!bytes) {
        return false;
    }
    TableReader reader{bytes, size};
    if (!reader.ReadInt32(&TranslationEntryCount)) {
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
    return fits && !reader.outOfMemory;
}

void ClearTranslationTable() {
    for (auto& bucket : TranslationTable) {
        for (auto& entry : bucket) {
            std::free(entry.key);
            std::free(entry.value);
        }
        bucket.clear();
    }
    TranslationEntryCount = 0;
}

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
        if (entry.keyLength == length && std::memcmp(entry.key, text, length) == 0) {
            return entry.value[0] ? entry.value : text;
        }
    }
    return text;
}
