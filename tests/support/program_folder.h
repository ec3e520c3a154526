// A temporary folder laid out as the host's program folder, with the photo
// editor's tool folder, made ProgramFolder for the object's life.
#pragma once
#include <string>

#include "temp_dir.h"

class ProgramFolderInUse {
public:
    ProgramFolderInUse();
    ~ProgramFolderInUse();
    ProgramFolderInUse(const ProgramFolderInUse&) = delete;
    ProgramFolderInUse& operator=(const ProgramFolderInUse&) = delete;

    // path() + "\\" + name, and the same under PlugIns\Vistrella.
    std::string file(const std::string& name) const { return dir_.file(name); }
    std::string toolFile(const std::string& name) const { return dir_.file("PlugIns\\Vistrella\\" + name); }

private:
    TempDir dir_;
    char* saved_;
};
