/*
 * Wraps the Win32 file calls behind plain integer handles and answers questions about file names,
 * attributes and identity. Each call that opens a file for writing passes its handle through
 * Opened, which notes it when a test limit covers its folder. WriteFileBytes then checks noted
 * handles against the limit, and closing forgets them. The limit and the noted handles are one
 * shared state without a lock.
 */
#include "base/file_access.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

// SeekStreamFile hands its origin straight to _llseek, and results are compared with the project's
// own invalid handle, so the numbers must agree.
static_assert(kSeekFromStart == FILE_BEGIN && kSeekFromCurrent == FILE_CURRENT &&
              kSeekFromEnd == FILE_END);
static_assert(kInvalidStreamHandle == HFILE_ERROR);

namespace {

// The test seam's limit and the open handles of files under it.
struct FileRoom {
    std::string folder;   // full path, lower case, with a closing separator
    // Negative means no limit.
    int64_t room = -1;
    std::vector<StreamHandle> limited;
};

FileRoom& Room()
{
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static FileRoom room;
    return room;
}

std::string FullLowerPath(const char* path)
{
    char full[MAX_PATH * 2] = {};
    const DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
    // GetFullPathNameA returns 0 on failure and the size it needs when the buffer is too small; in
    // both cases the path is used as given.
    std::string whole = length > 0 && length < sizeof full ? full : path;
    for (char& c : whole)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        else if (c == '/')
            c = '\\';
    return whole;
}

void SetRoom(const char* folder, int64_t room)
{
    FileRoom& r = Room();
    // Handles noted under the previous limit are forgotten, so files already open are not limited
    // by the new one.
    r.limited.clear();
    r.room = folder && *folder ? room : -1;
    r.folder = r.room >= 0 ? FullLowerPath(folder) : std::string();
    // The closing separator keeps "c:\a" from matching a file in "c:\ab".
    if (!r.folder.empty() && r.folder.back() != '\\')
        r.folder += '\\';
}

// Notes a handle opened on path when the seam limits its folder.
StreamHandle Opened(StreamHandle file, const char* path)
{
    FileRoom& r = Room();
    if (file == kInvalidStreamHandle || r.room < 0 || !path)
        return file;
    const std::string full = FullLowerPath(path);
    // Only files directly in the folder count: with "c:\t\" the file "c:\t\a.txt" is noted and
    // "c:\t\sub\a.txt" is not, because another backslash follows the folder.
    if (full.size() > r.folder.size() && full.rfind(r.folder, 0) == 0 &&
        full.find('\\', r.folder.size()) == std::string::npos)
        r.limited.push_back(file);
    return file;
}

bool Limited(StreamHandle file)
{
    const FileRoom& r = Room();
    return r.room >= 0 && std::find(r.limited.begin(), r.limited.end(), file) != r.limited.end();
}

} // namespace

void LimitFileRoomForTests(const char* folder, int64_t room)
{
    SetRoom(folder, room);
}

StreamHandle OpenFileToRead(const char* path)
{
    return static_cast<StreamHandle>(_lopen(path, OF_READ | OF_SHARE_DENY_WRITE));
}

StreamHandle OpenFileToWrite(const char* path)
{
    return Opened(static_cast<StreamHandle>(_lopen(path, OF_WRITE | OF_SHARE_EXCLUSIVE)), path);
}

StreamHandle CreateFileToWrite(const char* path)
{
    return Opened(static_cast<StreamHandle>(_lcreat(path, 0)), path);
}

StreamHandle CreateNewFileToWrite(const char* path, bool hidden)
{
    if (!path || !*path)
        return kInvalidStreamHandle;
    // CREATE_NEW tests for the name and makes the file in one step, so no other program can take
    // the name in between. Sharing is 0, so nobody else can open the file until it is closed.
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL, nullptr);
    // Windows handles carry only 32 significant bits, so one fits a StreamHandle in a 64-bit build
    // too.
    return Opened(file == INVALID_HANDLE_VALUE ? kInvalidStreamHandle : static_cast<StreamHandle>(HandleToLong(file)),
                  path);
}

int32_t ReadFileBytes(StreamHandle file, void* destination, uint32_t count)
{
    return static_cast<int32_t>(_lread(static_cast<HFILE>(file), destination, count));
}

int32_t WriteFileBytes(StreamHandle file, const void* data, uint32_t count)
{
    // A count of 0 truncates or extends to the current position and skips the limit.
    if (count > 0 && Limited(file)) {
        const LONG position = _llseek(static_cast<HFILE>(file), 0, FILE_CURRENT);
        // Room is counted from the write position, not the file's size: with a limit of 100 and
        // the position at 90, a write of 20 puts in 10 bytes and returns -1. Past the limit it is
        // negative and nothing is written.
        const int64_t room = Room().room - (position == HFILE_ERROR ? 0 : position);
        if (int64_t(count) > room) {
            // What fits goes in, as on a full disk.
            if (room > 0)
                _lwrite(static_cast<HFILE>(file), static_cast<LPCCH>(data), UINT(room));
            // Set after the partial write, which could change the last error itself.
            SetLastError(ERROR_DISK_FULL);
            return -1;
        }
    }
    return static_cast<int32_t>(
        _lwrite(static_cast<HFILE>(file), static_cast<LPCCH>(data), count));
}

int32_t SeekStreamFile(StreamHandle file, int32_t offset, int32_t origin)
{
    const LONG position = _llseek(static_cast<HFILE>(file), offset, origin);
    return position == HFILE_ERROR ? -1 : static_cast<int32_t>(position);
}

bool CloseStreamFileHandle(StreamHandle file)
{
    // Forgotten before the close, since Windows may give the same value to the next file opened.
    std::vector<StreamHandle>& limited = Room().limited;
    limited.erase(std::remove(limited.begin(), limited.end(), file), limited.end());
    return _lclose(static_cast<HFILE>(file)) != HFILE_ERROR;
}

bool ReplaceFileWith(const char* source, const char* target)
{
    if (!source || !target)
        return false;
    // The new file is the old one to the user: it keeps the old one's marks.
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD old = GetFileAttributesA(target);
    const DWORD marks = old == INVALID_FILE_ATTRIBUTES || (old & FILE_ATTRIBUTE_DIRECTORY) ? FILE_ATTRIBUTE_ARCHIVE
                                                                                          : old & kept;
    // The marks are set before the move, so the file never appears under the target's name without
    // them. An empty set is passed as FILE_ATTRIBUTE_NORMAL, the value that clears the others. A
    // failure here doesn't stop the move.
    SetFileAttributesA(source, marks ? marks : FILE_ATTRIBUTE_NORMAL);
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of becoming a copy.
    // Write-through waits until the move is on the disk.
    return MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void RemoveFileAt(const char* path)
{
    if (path)
        DeleteFileA(path);
}

bool IsReadOnlyFile(const char* path)
{
    const DWORD attributes = path ? GetFileAttributesA(path) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
           !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FileNameTaken(const char* path)
{
    return path && GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> HiddenFileNamesMatching(const char* pattern)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    const HANDLE search = pattern ? FindFirstFileExA(pattern, FindExInfoBasic, &found, FindExSearchNameMatch,
                                                     nullptr, 0)
                                  : INVALID_HANDLE_VALUE;
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileExA has already filled in the first match, so it is examined before asking for
    // the next.
    do {
        const DWORD a = found.dwFileAttributes;
        if ((a & FILE_ATTRIBUTE_HIDDEN) && !(a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
            names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

size_t FileNameStart(const char* path)
{
    size_t start = 0;
    if (!path)
        return start;
    for (const char* c = path; *c;) {
        // A lead byte right before the closing null counts as one byte, or the loop would step
        // over the end. For "C:\a\b.txt" the result is 5.
        const bool twoBytes = IsDBCSLeadByte(BYTE(*c)) && c[1];
        if (!twoBytes && (*c == '\\' || *c == '/' || *c == ':'))
            start = size_t(c - path) + 1;
        c += twoBytes ? 2 : 1;
    }
    return start;
}

namespace {

// A handle on what path names, for its name and identity only.
HANDLE OpenToLookAt(const char* path)
{
    // Access 0 asks for no read or write right, and full sharing leaves other programs free to use
    // the file. The backup flag is what lets a folder be opened.
    return CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

std::string FinalFileName(const char* path)
{
    if (!path || !*path)
        return std::string();
    HANDLE file = OpenToLookAt(path);
    if (file == INVALID_HANDLE_VALUE)
        return path;
    char name[MAX_PATH * 2] = {};
    const DWORD length = GetFinalPathNameByHandleA(file, name, sizeof name, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    CloseHandle(file);
    if (length == 0 || length >= sizeof name)
        return path;
    std::string final = name;
    // The answer is in the long form: "\\?\C:\..." or "\\?\UNC\server\...".
    if (final.rfind("\\\\?\\UNC\\", 0) == 0)
        final = "\\" + final.substr(7);
    else if (final.rfind("\\\\?\\", 0) == 0)
        final = final.substr(4);
    return final;
}

bool NameTheSameFile(const char* a, const char* b)
{
    if (!a || !b || !*a || !*b)
        return false;
    // Both handles stay open while the files are compared, since a file index is only dependable
    // while its file is open. Two hard links to one file compare as the same.
    BY_HANDLE_FILE_INFORMATION first{}, second{};
    HANDLE one = OpenToLookAt(a);
    if (one == INVALID_HANDLE_VALUE)
        return false;
    HANDLE other = OpenToLookAt(b);
    const bool known = other != INVALID_HANDLE_VALUE && GetFileInformationByHandle(one, &first) &&
                       GetFileInformationByHandle(other, &second);
    CloseHandle(one);
    if (other != INVALID_HANDLE_VALUE)
        CloseHandle(other);
    return known && first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh && first.nFileIndexLow == second.nFileIndexLow;
}
