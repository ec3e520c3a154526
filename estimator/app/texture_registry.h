// Numbers for texture files that are not in the host's library: every name
// met in an exchange file gets an id from 50000 up, kept for the whole run.
#pragma once
#include <cstdint>

struct TextureRegistryEntry {
    TextureRegistryEntry* prev;
    int32_t textureId;
    char* name;  // owned; null when no memory was left for the copy
    TextureRegistryEntry* next;
};

constexpr int32_t kFirstCustomTextureId = 50000;

extern TextureRegistryEntry* TextureRegistry;
extern int32_t NextTextureId;

int32_t RegisterTextureName(const char* name);
int32_t FindTextureId(const char* name);
const char* FindTextureName(int32_t id);
void AddTextureEntry(int32_t id, const char* name);
// One texture reference from the exchange stream: a plain id, or -1, a
// length and the file name. 0 for an empty name.
int32_t ReadTextureNameId();
// ProgramFolder\Textures\CustomTextures\ and the registered name with "QTI"
// for its last three characters; false (path untouched) for an id below
// 50000, no folder, or a path that would not fit.
bool GetCustomMaterialInfoPath(int32_t id, char* path, int pathSize);
// Forgets every entry and restarts the numbering (tests).
void ResetTextureRegistry();
