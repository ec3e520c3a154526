// The platform services of the portable core for the native build: POSIX
// file handles, and windows, boxes, cursors and display lists that do
// nothing. Tests whose outcome rests on the real services stay in the
// Windows build.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "base/file_access.h"
#include "base/measure_format.h"
#include "base/message_box.h"
#include "base/platform_services.h"
#include "editor/selection.h"
#include "estimator/exchange/exchange_reader.h"
#include "render/display_lists.h"

StreamHandle OpenFileToRead(const char* path)
{
    return path ? open(path, O_RDONLY) : kInvalidStreamHandle;
}

StreamHandle OpenFileToWrite(const char* path)
{
    return path ? open(path, O_WRONLY) : kInvalidStreamHandle;
}

StreamHandle CreateFileToWrite(const char* path)
{
    return path ? open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666) : kInvalidStreamHandle;
}

// O_EXCL together with O_CREAT makes the call fail when the name already exists, so an existing
// file is never opened or emptied. The second argument has no effect here.
StreamHandle CreateNewFileToWrite(const char* path, bool)
{
    return path && *path ? open(path, O_RDWR | O_CREAT | O_EXCL, 0666) : kInvalidStreamHandle;
}

// Repeats the read because one call may return fewer bytes than asked. A result below count means
// the end of the file or an error after some bytes had arrived; -1 is returned only when the error
// came before the first byte.
int32_t ReadFileBytes(StreamHandle file, void* destination, uint32_t count)
{
    uint32_t done = 0;
    while (done < count) {
        const ssize_t got = read(file, static_cast<char*>(destination) + done, count - done);
        if (got < 0)
            return done > 0 ? static_cast<int32_t>(done) : -1;
        if (got == 0)
            break;
        done += static_cast<uint32_t>(got);
    }
    return static_cast<int32_t>(done);
}

// A count of zero is a request to cut the file at the current position: at position 10 of a
// 50-byte file, 10 bytes remain. Otherwise it writes until all bytes are out, as one call may take
// only part of them.
int32_t WriteFileBytes(StreamHandle file, const void* data, uint32_t count)
{
    if (count == 0) {
        const off_t position = lseek(file, 0, SEEK_CUR);
        return position >= 0 && ftruncate(file, position) == 0 ? 0 : -1;
    }
    uint32_t done = 0;
    while (done < count) {
        const ssize_t put = write(file, static_cast<const char*>(data) + done, count - done);
        // A failure partway gives -1 even though earlier bytes may already be in the file, so the
        // caller can't learn how many were written.
        if (put <= 0)
            return -1;
        done += static_cast<uint32_t>(put);
    }
    return static_cast<int32_t>(done);
}

int32_t SeekStreamFile(StreamHandle file, int32_t offset, int32_t origin)
{
    // An origin that is neither the end nor the current position counts from the start of the
    // file.
    const int whence = origin == kSeekFromEnd ? SEEK_END : origin == kSeekFromCurrent ? SEEK_CUR : SEEK_SET;
    const off_t position = lseek(file, offset, whence);
    // An offset above INT32_MAX can't be expressed in the result and is reported as a failure.
    return position < 0 || position > INT32_MAX ? -1 : static_cast<int32_t>(position);
}

bool CloseStreamFileHandle(StreamHandle file)
{
    return file >= 0 && close(file) == 0;
}

// On POSIX rename replaces an existing target in one step, so no separate removal is needed. It
// fails when the two paths lie on different file systems.
bool ReplaceFileWith(const char* source, const char* target)
{
    return source && target && std::rename(source, target) == 0;
}

void RemoveFileAt(const char* path)
{
    if (path)
        std::remove(path);
}

// Looks at the owner's write bit rather than at what the running user may do, so the answer stays
// the same for a privileged user. Folders and missing files are not read-only.
bool IsReadOnlyFile(const char* path)
{
    struct stat status = {};
    return path && stat(path, &status) == 0 && S_ISREG(status.st_mode) && !(status.st_mode & S_IWUSR);
}

bool FileNameTaken(const char* path)
{
    struct stat status = {};
    return path && stat(path, &status) == 0;
}

// Hidden means a leading dot here. Only regular, writable files are listed, by bare name without
// the folder, and in the order readdir gives them, which is not sorted.
std::vector<std::string> HiddenFileNamesMatching(const char* pattern)
{
    std::vector<std::string> names;
    const std::string whole = pattern ? pattern : "";
    const size_t start = FileNameStart(whole.c_str());
    const std::string folder = start ? whole.substr(0, start) : "./";
    const std::string last = whole.substr(start);
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        const std::string path = folder + name;
        struct stat status = {};
        // FNM_PERIOD is not passed, so a leading '*' in the pattern also matches the dot that
        // every name accepted here begins with.
        if (name[0] == '.' && fnmatch(last.c_str(), name.c_str(), FNM_CASEFOLD) == 0 &&
            stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && access(path.c_str(), W_OK) == 0)
            names.push_back(name);
    }
    closedir(listing);
    return names;
}

// Gives the index just after the last separator, or 0 when there is none or path is null. Both
// slashes and the drive colon count: "C:\a\b.txt" gives 5.
size_t FileNameStart(const char* path)
{
    size_t start = 0;
    for (size_t i = 0; path && path[i]; ++i)
        if (path[i] == '/' || path[i] == '\\' || path[i] == ':')
            start = i + 1;
    return start;
}

// With a null buffer realpath allocates its result, which must be freed here. It fails for a path
// that does not exist, and then the path comes back as given.
std::string FinalFileName(const char* path)
{
    if (!path)
        return std::string();
    char* final = realpath(path, nullptr);
    const std::string name = final ? final : path;
    std::free(final);
    return name;
}

// Compares device and inode numbers, so two spellings, a symbolic link or a hard link to one file
// all count as the same. Both files must exist.
bool NameTheSameFile(const char* a, const char* b)
{
    struct stat first = {}, second = {};
    return a && b && stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

int ShowPlatformMessageBox(const char*, const char*, uint32_t)
{
    return kBoxResultOk;
}

uint32_t RegisterPlatformMessage(const char* name)
{
    // As the platform numbers them: one id per name, from 0xC000 up.
    static std::map<std::string, uint32_t> ids;
    if (!name)
        return 0;
    const auto found = ids.find(name);
    if (found != ids.end())
        return found->second;
    // Entries are never removed, so the map's size is always the next unused number: the first
    // name gets 0xC000, the second 0xC001, and a repeated name its earlier id.
    const uint32_t id = 0xC000u + static_cast<uint32_t>(ids.size());
    ids.emplace(name, id);
    return id;
}

bool BroadcastPlatformMessage(uint32_t)
{
    return true;
}

int32_t WindingRegionContains(const int32_t* points, int32_t count, int32_t x, int32_t y)
{
    // The winding number of the polygon about the pixel centre.
    if (!points || count < 3)
        return 0;
    // With whole-number corners, a centre at a half never lies level with a corner. In the square
    // from (0, 0) to (10, 10), pixel (9, 9) is tested at (9.5, 9.5) and is inside, while (10, 9)
    // is tested at 10.5 and is outside.
    const double px = x + 0.5;
    const double py = y + 0.5;
    int winding = 0;
    for (int32_t i = 0; i < count; ++i) {
        const double x0 = points[2 * i];
        const double y0 = points[2 * i + 1];
        const double x1 = points[2 * ((i + 1) % count)];
        const double y1 = points[2 * ((i + 1) % count) + 1];
        // The sign tells on which side of the edge the centre lies. Edges with rising y add one
        // and edges with falling y subtract one, each only when the centre is on its smaller-x
        // side, so a point left of the whole polygon cancels to zero.
        const double side = (x1 - x0) * (py - y0) - (px - x0) * (y1 - y0);
        if (y0 <= py && y1 > py && side > 0)
            ++winding;
        else if (y0 > py && y1 <= py && side < 0)
            --winding;
    }
    return winding != 0 ? 1 : 0;
}

void DeleteCurrentDisplayList(uint32_t) {}

int32_t ReadProfileInt(const char*, const char*, int32_t fallback, const char*)
{
    return fallback;
}

bool ReadTextWindow(HWND__*, std::string*, int16_t*, uint8_t*)
{
    return false;
}

void* ShowWaitCursor()
{
    return nullptr;
}

void RestoreCursor(void*) {}
void SetWindowRedraw(HWND__*, bool) {}
void RequestWindowRedraw(HWND__*, bool) {}
void SendWindowActivate(HWND__*) {}
void DestroyPlatformWindow(HWND__*) {}

void* CopyPlatformMetafile(void*)
{
    return nullptr;
}

void DeletePlatformMetafile(void*) {}

// The editing core's window services: there is no image view or frame here.
#include "editor/view_redraw.h"
#include "model/edit_platform.h"

uint8_t ImageViewRepaintPending = 0;
void UpdateActiveImageView() {}
void BeepOnce() {}
void SendFrameCommand(int32_t) {}
void RecordCopyPicture(bool) {}
void GetImageViewOrigin(int32_t* x, int32_t* y)
{
    *x = 0;
    *y = 0;
}

// An existing name counts as success, and errno is read only after mkdir has failed. Only the last
// level is created, so the parent must already exist.
bool EnsureFolder(const char* path) { return path && (mkdir(path, 0777) == 0 || errno == EEXIST); }

char LocaleDecimalSeparator()
{
    return '.';
}

bool FolderExists(const char* path)
{
    struct stat info;
    return path && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The image view's tool and selection marks: the select tool, nothing drawn.
int16_t ReadCurrentToolId()
{
    return 200;
}

void DrawPointHandle(const PointRecord*) {}
void DrawObjectSelectionMarks(const DesignObject*) {}
void DrawObjectOutlineInverted(const DesignObject*) {}
