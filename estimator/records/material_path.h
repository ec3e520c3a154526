// Material numbers to description files of the host's texture library, and
// the name a description file gives a material.
#pragma once
#include <cstddef>
#include <cstdint>

// Paths are bounded to this many bytes with the terminator.
constexpr size_t kMaterialPathSize = 260;
constexpr size_t kMaterialNameSize = 250;

// Writes the description file's path into path (kMaterialPathSize bytes) for
// library numbers 1..13999 (a number in no range gives the folder alone,
// ending in "\TEXTURES\"), palette numbers through their entry and custom
// textures from 50000; otherwise, without HostDataFolder, or when the path
// would not fit, path is left as it was.
void GetMaterialInfoPath(int32_t material, char* path);

// The material's "Name" from section "Description" of its description file
// into name (kMaterialNameSize bytes); false, with name empty, when the
// material has none (no path, no file, no key, or the text "Done").
bool ReadMaterialName(int32_t material, char* name);
// Every estimate run reads description files afresh.
void ForgetMaterialNames();

// The platform's private-profile text read: key of section in the ini file
// at path into text (size bytes, terminated), fallback when missing.
void ReadProfileText(const char* section, const char* key, const char* fallback, char* text,
                     size_t size, const char* path);
