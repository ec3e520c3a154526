// The handle calls under the byte stream's file mode and the readers that open
// their own files. Declared without the platform's types; the Windows build
// implements them over _lopen, _lread and the rest in base/file_access.cpp.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A file handle as the handle calls take it; -1 is invalid.
using StreamHandle = int32_t;
constexpr StreamHandle kInvalidStreamHandle = -1;

// Origins of SeekStreamFile, as _llseek numbers them.
constexpr int32_t kSeekFromStart = 0;
constexpr int32_t kSeekFromCurrent = 1;
constexpr int32_t kSeekFromEnd = 2;

// _lopen(path, OF_READ | OF_SHARE_DENY_WRITE).
StreamHandle OpenFileToRead(const char* path);
// _lopen(path, OF_WRITE | OF_SHARE_EXCLUSIVE): an existing file, kept whole.
StreamHandle OpenFileToWrite(const char* path);
// _lcreat(path, 0): a new or emptied file.
StreamHandle CreateFileToWrite(const char* path);
// _lread: the count read (short at the end of the file) or -1.
int32_t ReadFileBytes(StreamHandle file, void* destination, uint32_t count);
// _lwrite: the count written or -1; a count of 0 cuts the file at the position.
int32_t WriteFileBytes(StreamHandle file, const void* data, uint32_t count);
// _llseek: the new position or -1.
int32_t SeekStreamFile(StreamHandle file, int32_t offset, int32_t origin);
// _lclose; false when the handle was not open.
bool CloseStreamFileHandle(StreamHandle file);
// A new file, opened to write; invalid when the name is taken or cannot be
// made. A hidden one is left out of file lists where the file system allows.
StreamHandle CreateNewFileToWrite(const char* path, bool hidden = false);
// Puts the file at source in target's place in one step, replacing it; false
// when it could not. The file placed takes the target's hidden, system and
// archive attributes (a plain file's when there was none). A read-only
// target may be replaced: see IsReadOnlyFile.
bool ReplaceFileWith(const char* source, const char* target);
void RemoveFileAt(const char* path);
// True when path names a file (not a folder) whose read-only attribute is set.
bool IsReadOnlyFile(const char* path);
// True when anything, file or folder, has that name.
bool FileNameTaken(const char* path);
// The names, without their folder, of the hidden files (not folders, not
// read-only) that match pattern's last part, whose * and ? are wildcards,
// in pattern's folder: one look at the folder.
std::vector<std::string> HiddenFileNamesMatching(const char* pattern);
// The byte of path where its last part, the file's name, starts: after the
// last backslash, slash or colon, where a backslash byte that ends a
// double-byte character of the code page is no separator.
size_t FileNameStart(const char* path);
// The name of the file path finally names, every link followed: what a
// replacement writes, so that a link stays a link. Path itself when nothing
// is there or it cannot be followed.
std::string FinalFileName(const char* path);
// True when both names name one existing file.
bool NameTheSameFile(const char* a, const char* b);

// Test seam: no file in folder (not below it) written through these calls may
// grow past room bytes, as on a disk that is full; a write that would is cut
// there and fails. A negative room ends the limit. Only test code calls it:
// the programs never do, and read nothing that would.
void LimitFileRoomForTests(const char* folder, int64_t room);
