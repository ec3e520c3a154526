/*
 * Sets up the obstacle a program's write is to meet and takes it away on destruction. The full
 * disk is passed on through an environment variable that child processes inherit, so they must be
 * started while the object lives. Both classes set and clear that same variable, so their
 * lifetimes should not overlap.
 */
#include "support/troubled_target.h"

#include <windows.h>

const char* DescribeTrouble(WriteTrouble trouble)
{
    switch (trouble) {
    case WriteTrouble::FullDisk: return "full disk";
    case WriteTrouble::ReadOnly: return "read-only";
    default: return "longest path";
    }
}

FullDiskForPrograms::FullDiskForPrograms(const std::string& folder, long long room)
{
    SetEnvironmentVariableA("QUARL_TEST_FILE_ROOM", (std::to_string(room) + " " + folder).c_str());
}

FullDiskForPrograms::~FullDiskForPrograms()
{
    SetEnvironmentVariableA("QUARL_TEST_FILE_ROOM", nullptr);
}

TroubledTarget::TroubledTarget(const TempDir& dir, const std::string& name, WriteTrouble how)
    : trouble(how), folder(dir.file("user"))
{
    CreateDirectoryA(folder.c_str(), nullptr);
    if (trouble == WriteTrouble::LongestPath)
        folder = LongestPathFolder(folder, name.size());
    // For the longest path, folder has just been deepened so that this comes to 259 characters.
    path = folder + "\\" + name;
    if (trouble == WriteTrouble::LongestPath)
        return;
    old.resize(10000);
    // Repeats only every 251 bytes: 0, 13, 26 and so on, with index 20 giving 260 % 251 = 9.
    for (size_t i = 0; i < old.size(); ++i)
        old[i] = char(i * 13 % 251);
    WriteWholeFile(path, old);
    if (trouble == WriteTrouble::ReadOnly)
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    if (trouble == WriteTrouble::FullDisk)
        SetEnvironmentVariableA("QUARL_TEST_FILE_ROOM", ("16 " + folder).c_str());
}

TroubledTarget::~TroubledTarget()
{
    if (trouble == WriteTrouble::FullDisk)
        SetEnvironmentVariableA("QUARL_TEST_FILE_ROOM", nullptr);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}
