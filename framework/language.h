// Language resources: the language chosen in the tool's local\lang.id, its
// resource library and its string table of translations of the code's texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/translation.h"

struct HINSTANCE__;  // a module handle (HINSTANCE), opaque here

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

// The library and file parts are Windows work, in framework/language_resources.cpp;
// the table and its translations are portable, in framework/language.cpp.

// Returns the module to load every resource from (the caller keeps it as
// ResourceInstance): the language's library, or the program instance when no
// language is chosen or its files cannot be used. Null when an argument is null.
// lastLanguage: the highest language number the program knows (8 for the
// photo editor, 7 for the estimator); a higher one falls back to English.
HINSTANCE__* LoadLanguageResources(HINSTANCE__* programInstance, const char* toolFolder,
                                   const char* libraryBaseName, const char* stringTableBaseName,
                                   int32_t lastLanguage = 8);
void UnloadLanguageResources();
int32_t ReadLanguageId(const char* toolFolder);
// Fills TranslationTable from an open string table (a HANDLE from CreateFileA)
// read from its position to its end; false when the handle is invalid, the
// table is damaged or memory runs out. Entries read whole stay.
bool ReadStringTable(void* file);
// The same over a string table's bytes already in memory.
bool ReadStringTableBytes(const uint8_t* bytes, size_t size);
// Frees every entry of TranslationTable and sets the count to 0.
void ClearTranslationTable();
void UseProgramResources();
