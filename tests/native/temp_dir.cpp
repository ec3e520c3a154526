// The test folders of the native build, under the machine's temporary folder.
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

// The process id keeps parallel test programs apart and the counter keeps folders within one
// program apart. create_directory returns false for an existing folder, so one left behind by an
// earlier process is skipped rather than reused.
TempDir::TempDir()
{
    static unsigned sequence = 0;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        char name[64];
        std::snprintf(name, sizeof name, "quarl-test-%ld-%u", static_cast<long>(getpid()), ++sequence);
        const std::filesystem::path candidate = base / name;
        std::error_code error;
        if (std::filesystem::create_directory(candidate, error)) {
            path_ = candidate.string();
            return;
        }
    }
}

TempDir::~TempDir()
{
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string TempDir::file(const std::string& name) const { return path_ + "/" + name; }
