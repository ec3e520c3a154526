/*
 * Gives tests a scratch folder and helpers for the files, links and child processes they need
 * around it. A TempDir claims its folder by creating it and deletes the whole tree when destroyed,
 * so paths taken from it are good only while it lives. The link and child process helpers start
 * other programs; one polls for the result on disk, the other waits on the process handle.
 */
#include "temp_dir.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Empties the folder depth first, since RemoveDirectoryA takes only an empty one. Failures are
// passed over, so a file still held open leaves its folder behind.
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
                // DeleteFileA refuses a read-only file, and tests do leave such files.
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(h, &found));
        // The search handle keeps the folder in use, so it is closed before the folder is removed.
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
        // GetTempPathA ends its path with a backslash, so none is added here. The process id keeps
        // programs running at once apart, and the sequence keeps apart the objects of one program.
        std::snprintf(name, sizeof name, "%squarl-test-%lu-%u", base,
                      GetCurrentProcessId(), ++sequence);
        // Creation fails on a name that exists, so a folder left by an earlier process with the
        // same id is passed over and the next number tried.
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
        // With 81 characters left, a folder of 80 would leave no room for a name after the next
        // separator; taking 79 leaves a last folder of 1. With 200 left the folders are 80, 80 and
        // 38.
        folder += "\\" + std::string(left > 80 ? std::min<size_t>(80, left - 2) : left, 'f');
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder;
}

// Makes a Unix symbolic link at link (a Windows path) to to (a path relative
// to the link's folder): under Wine a Windows program may start a Unix one.
bool MakeUnixLink(const std::string& link, const std::string& to)
{
    using UnixName = char* (*)(const wchar_t*);
    // Only Wine's kernel32 exports this function, so on Windows itself the lookup gives null and
    // the result is false.
    const auto unixName =
        reinterpret_cast<UnixName>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name"));
    wchar_t wide[MAX_PATH] = {};
    if (!unixName || !MultiByteToWideChar(CP_ACP, 0, link.c_str(), -1, wide, MAX_PATH))
        return false;
    char* where = unixName(wide);
    if (!where)
        return false;
    std::string line = "Z:\\bin\\ln -s " + to + " " + where;
    // Wine allocates the name on the process heap and leaves the caller to free it; line already
    // holds a copy.
    HeapFree(GetProcessHeap(), 0, where);
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA("Z:\\bin\\ln", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The handle of a Unix process does not tell its end: the link is waited for.
    for (int waited = 0; waited < 60000 && GetFileAttributesA(link.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 10)
        Sleep(10);
    return GetFileAttributesA(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

long RunTestCaseApart(const std::string& program, const std::string& testCase, const std::string& variable,
                      const std::string& value)
{
    std::string line = "\"" + program + "\" --gtest_also_run_disabled_tests --gtest_filter=" + testCase;
    // The child runs its one case whole: not a shard of this run's, and with
    // no claim on this program's exit record.
    const char* const inherited[] = {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE",
                                     "QUARL_EXIT_FILE"};
    // The child inherits this process's environment, so the variables are changed here, and those
    // removed are kept to be put back.
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : inherited) {
        char text[1024];
        const DWORD length = GetEnvironmentVariableA(name, text, sizeof text);
        // A length of 0 means unset or empty, and one at or above the buffer size means the value
        // did not fit; both are left as they are.
        if (length > 0 && length < sizeof text) {
            kept.emplace_back(name, text);
            SetEnvironmentVariableA(name, nullptr);
        }
    }
    SetEnvironmentVariableA(variable.c_str(), value.c_str());
    STARTUPINFOA start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION child{};
    const bool started =
        CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start, &child);
    // The child got its own copy of the environment when it was created, so this one can be
    // restored while the child still runs.
    SetEnvironmentVariableA(variable.c_str(), nullptr);
    for (const auto& [name, text] : kept)
        SetEnvironmentVariableA(name.c_str(), text.c_str());
    if (!started)
        return -1;
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return long(code);
}
