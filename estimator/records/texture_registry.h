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
// The custom texture's size in pixels: Width and Height of the section Size
// of its description file, 100 each when the file has none. Nothing for an
// id below 50000 (after a palette id is resolved).
void GetCustomTextureSize(int32_t id, int32_t* width, int32_t* height);
// A texture reference onto the stream, little-endian or most significant
// byte first: an id of 50000 or more as -1, the registered name's length (0
// without one) and its bytes; any other id as it is. False when a write fails.
bool WriteTextureRef(int32_t id);
bool WriteTextureRefBigEndian(int32_t id);
// ReadTextureNameId for a reference written most significant byte first.
int32_t ReadTextureRefBigEndian();
// Forgets every entry and restarts the numbering (tests).
void ResetTextureRegistry();
