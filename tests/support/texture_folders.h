// The program folder and the host texture folder set for a test and put back
// afterwards, for the routines that build texture-library paths.
#pragma once
#include <cstring>
#include <string>

#include "base/app_globals.h"
#include "model/texture_paths.h"

class TextureFolders {
public:
    explicit TextureFolders(const std::string& textureFolder)
        : savedProgram_(ProgramFolder)
    {
        std::memcpy(savedFolder_, HostTextureFolder, sizeof savedFolder_);
        ProgramFolder = program_;
        std::strncpy(HostTextureFolder, textureFolder.c_str(), HostTextureFolderSize - 1);
        HostTextureFolder[HostTextureFolderSize - 1] = '\0';
    }
    ~TextureFolders()
    {
        ProgramFolder = savedProgram_;
        std::memcpy(HostTextureFolder, savedFolder_, sizeof savedFolder_);
    }
    TextureFolders(const TextureFolders&) = delete;
    TextureFolders& operator=(const TextureFolders&) = delete;

    char* program() { return program_; }

private:
    char program_[16] = "C:\\Host";
    char* savedProgram_;
    char savedFolder_[HostTextureFolderSize] = {};
};
