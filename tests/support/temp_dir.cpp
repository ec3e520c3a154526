#include "temp_dir.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace {

void RemoveTree(const std::string& dir)
{
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..")
                continue;
            const std::string full = dir + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(full);
            else {
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(h, &found));
        FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
}

} // namespace

TempDir::TempDir()
{
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static unsigned sequence = 0;
    for (;;) {
        char name[MAX_PATH];
        std::snprintf(name, sizeof name, "%squarl-test-%lu-%u", base,
                      GetCurrentProcessId(), ++sequence);
        if (CreateDirectoryA(name, nullptr)) {
            path_ = name;
            return;
        }
    }
}

TempDir::~TempDir() { RemoveTree(path_); }

std::string TempDir::file(const std::string& name) const { return path_ + "\\" + name; }

std::set<std::string> NamesInFolder(const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..")
            names.insert(name);
    } while (FindNextFileA(h, &found));
    FindClose(h);
    return names;
}

std::string LongestPathFolder(const std::string& start, size_t name)
{
    std::string folder = start;
    while (folder.size() + 1 + name < 259) {
        // Folders of 80 characters at most, and never of none.
        const size_t left = 259 - name - 1 - folder.size() - 1;
        folder += "\\" + std::string(left > 80 ? std::min<size_t>(80, left - 2) : left, 'f');
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder;
}
