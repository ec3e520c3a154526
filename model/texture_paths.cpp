#include "model/texture_paths.h"

char HostTextureFolder[HostTextureFolderSize] = {};
