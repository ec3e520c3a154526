// Paths of the host's texture library, addressed by texture id.
#pragma once
#include <cstddef>

// Room for a full path and its terminating zero.
constexpr size_t HostTextureFolderSize = 260;

// The host's texture folder from the exchange header, zero-terminated; empty
// until an exchange file has been read.
extern char HostTextureFolder[HostTextureFolderSize];
