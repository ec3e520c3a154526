// The translation of the code's texts into the chosen language, as the
// portable code asks for it, and the table of translations the language's
// string table fills; the frame loads the table's file (base/language.cpp).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// The loaded language's translation of text, or text itself; never null.
const char* TranslateText(const char* text);

// 0: built-in English; 1 to 8: en, de, fr, nl, it, es, pl, ru.
extern int32_t LanguageId;
extern int32_t TranslationEntryCount;

struct TranslationEntry {
    char* key;    // the English text, zero-terminated
    char* value;  // its translation; empty keeps the English text
    uint32_t keyLength;
};
// Bucket n (0 to 128) holds the keys n bytes long; bucket 129 the longer ones.
constexpr int kTranslationBuckets = 130;
extern std::vector<TranslationEntry> TranslationTable[kTranslationBuckets];

// Fills TranslationTable from a string table's bytes; false when the table is
// damaged or memory runs out. Entries read whole stay.
bool ReadStringTableBytes(const uint8_t* bytes, size_t size);
// Frees every entry of TranslationTable and sets the count to 0.
void ClearTranslationTable();
