#include "base/file_access.h"

#include <windows.h>

static_assert(kSeekFromStart == FILE_BEGIN && kSeekFromCurrent == FILE_CURRENT &&
              kSeekFromEnd == FILE_END);
static_assert(kInvalidStreamHandle == HFILE_ERROR);

StreamHandle OpenFileToRead(const char* path)
{
    return static_cast<StreamHandle>(_lopen(path, OF_READ | OF_SHARE_DENY_WRITE));
}

StreamHandle OpenFileToWrite(const char* path)
{
    return static_cast<StreamHandle>(_lopen(path, OF_WRITE | OF_SHARE_EXCLUSIVE));
}

StreamHandle CreateFileToWrite(const char* path)
{
    return static_cast<StreamHandle>(_lcreat(path, 0));
}

int32_t ReadFileBytes(StreamHandle file, void* destination, uint32_t count)
{
    return static_cast<int32_t>(_lread(static_cast<HFILE>(file), destination, count));
}

int32_t WriteFileBytes(StreamHandle file, const void* data, uint32_t count)
{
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
    return _lclose(static_cast<HFILE>(file)) != HFILE_ERROR;
}

bool ReplaceFileWith(const char* source, const char* target)
{
    return source && target &&
           MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING) != 0;
}

void RemoveFileAt(const char* path)
{
    if (path)
        DeleteFileA(path);
}
