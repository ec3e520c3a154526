#include "base/file_access.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

static_assert(kSeekFromStart == FILE_BEGIN && kSeekFromCurrent == FILE_CURRENT &&
              kSeekFromEnd == FILE_END);
static_assert(kInvalidStreamHandle == HFILE_ERROR);

namespace {

// The test seam's limit and the open handles of files under it.
struct FileRoom {
    std::string folder;   // full path, lower case, with a closing separator
    int64_t room = -1;
    std::vector<StreamHandle> limited;
};

FileRoom& Room()
{
    static FileRoom room;
    return room;
}

std::string FullLowerPath(const char* path)
{
    char full[MAX_PATH * 2] = {};
    const DWORD length = GetFullPathNameA(path, sizeof full, full, nullptr);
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
    r.limited.clear();
    r.room = folder && *folder ? room : -1;
    r.folder = r.room >= 0 ? FullLowerPath(folder) : std::string();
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

StreamHandle CreateNewFileToWrite(const char* path)
{
    if (!path || !*path)
        return kInvalidStreamHandle;
    HANDLE file = CreateFileA(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    return Opened(file == INVALID_HANDLE_VALUE ? kInvalidStreamHandle : static_cast<StreamHandle>(HandleToLong(file)),
                  path);
}

int32_t ReadFileBytes(StreamHandle file, void* destination, uint32_t count)
{
    return static_cast<int32_t>(_lread(static_cast<HFILE>(file), destination, count));
}

int32_t WriteFileBytes(StreamHandle file, const void* data, uint32_t count)
{
    if (count > 0 && Limited(file)) {
        const LONG position = _llseek(static_cast<HFILE>(file), 0, FILE_CURRENT);
        const int64_t room = Room().room - (position == HFILE_ERROR ? 0 : position);
        if (int64_t(count) > room) {
            // What fits goes in, as on a full disk.
            if (room > 0)
                _lwrite(static_cast<HFILE>(file), static_cast<LPCCH>(data), UINT(room));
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
    std::vector<StreamHandle>& limited = Room().limited;
    limited.erase(std::remove(limited.begin(), limited.end(), file), limited.end());
    return _lclose(static_cast<HFILE>(file)) != HFILE_ERROR;
}

bool ReplaceFileWith(const char* source, const char* target)
{
    return source && target &&
           MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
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
