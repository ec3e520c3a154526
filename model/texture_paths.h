// Paths of the host's texture library, addressed by texture id.
#pragma once
#include <cstddef>
#include <cstdint>

// Room for a full path and its terminating zero.
constexpr size_t HostTextureFolderSize = 260;
// Library materials have ids 1 to this.
constexpr int32_t kLastLibraryTextureId = 13999;

// The host's texture folder from the exchange header, zero-terminated; empty
// until an exchange file has been read.
extern char HostTextureFolder[HostTextureFolderSize];

// Each fills a buffer of HostTextureFolderSize bytes. Ids outside 1 to 13999
// (and, for the description, a missing program or texture folder) leave the
// buffer as it was. An id in no library range gives an empty image path and a
// description path of only the texture folder and its backslash.
void GetTextureImagePath(int32_t id, char* buffer);
void GetTextureInfoPath(int32_t id, char* buffer);
// The preview (.QSG) beside a description; the host's own trees (7461 to
// 7474) have none, so their path is only the folder.
void GetTexturePreviewPath(int32_t id, char* buffer);
// Trims and panels (100 to 104, 200 to 204, 300 to 304) under the program
// folder's TEXTURES, with "M" after the number in metric designs; any other
// id gives only the folder.
void GetTrimInfoPath(int32_t id, char* buffer);
void GetTrimPreviewPath(int32_t id, char* buffer);
