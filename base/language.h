// Language resources: the language chosen in the tool's local\lang.id, its
// resource library and its string table of translations of the code's texts.
#pragma once
#include <cstdint>

#include "base/translation.h"

struct HINSTANCE__;  // a module handle (HINSTANCE), opaque here

// The library and file parts are Windows work, in base/language.cpp;
// the table and its translations are portable, in base/translation.cpp.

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
void UseProgramResources();
