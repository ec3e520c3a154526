#include "editor/image_files.h"

#include <commdlg.h>

#include <cstring>
#include <vector>

#include "framework/app_globals.h"
#include "framework/program_handles.h"
#include "framework/bitmap_header.h"
#include "framework/language.h"

int32_t ConvertedImageWidth = 0;
int32_t ConvertedImageHeight = 0;

namespace {

constexpr size_t kDialogBufferSize = 512;
OPENFILENAMEA OpenImageDescription = {};
char OpenImageFilter[1024] = {};

bool HasExtension(const char* path, const char* extension)
{
    const size_t length = std::strlen(path);
    return length >= 3 && lstrcmpiA(path + length - 3, extension) == 0;
}

// The first bytes of a file, enough for its headers.
bool ReadFileStart(const char* path, uint8_t* bytes, size_t count)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD got = 0;
    const bool read = ReadFile(file, bytes, static_cast<DWORD>(count), &got, nullptr) && got == count;
    CloseHandle(file);
    return read;
}

bool WriteBitmap24(const char* path, HBITMAP bitmap, int32_t width, int32_t height)
{
    uint8_t headers[kBitmapFileHeaderSize + kBitmapInfoHeaderSize];
    if (!BuildBitmap24Headers(width, height, headers))
        return false;
    std::vector<uint8_t> pixels(static_cast<size_t>(Bitmap24RowSize(width)) * height);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                               DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return false;
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    bool ok = WriteFile(file, headers, sizeof headers, &written, nullptr) && written == sizeof headers;
    ok = ok && WriteFile(file, pixels.data(), static_cast<DWORD>(pixels.size()), &written, nullptr) &&
         written == pixels.size();
    ok = CloseHandle(file) && ok;
    if (!ok)
        DeleteFileA(path);
    return ok;
}

} // namespace

bool ConvertImageToBitmap(const char* imagePath, const char* bitmapPath)
{
    if (!imagePath || !bitmapPath || !imagePath[0] || !bitmapPath[0])
        return false;
    if (!HasExtension(imagePath, "bmp"))
        return false;
    uint8_t start[kBitmapFileHeaderSize + kBitmapInfoHeaderSize];
    BitmapHeaderSize size = {};
    if (!ReadFileStart(imagePath, start, sizeof start) ||
        !ReadBitmapHeaderSize(start, sizeof start, &size))
        return false;
    HBITMAP bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, imagePath, IMAGE_BITMAP, 0, 0,
                                                     LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!bitmap)
        return false;
    const bool written = WriteBitmap24(bitmapPath, bitmap, size.width, size.height);
    DeleteObject(bitmap);
    if (written) {
        ConvertedImageWidth = size.width;
        ConvertedImageHeight = size.height;
    }
    return written;
}

void ReleaseImageKit() {}


void InitOpenImageDialog(HWND owner)
{
    const char* filter = TranslateText("Windows Bitmap (*.BMP)|*.bmp|All Files (*.*)|*.*|");
    std::strncpy(OpenImageFilter, filter, sizeof OpenImageFilter - 2);
    OpenImageFilter[sizeof OpenImageFilter - 2] = '\0';
    OpenImageFilter[sizeof OpenImageFilter - 1] = '\0';
    SplitFilterString(OpenImageFilter);
    OpenImageDescription = OPENFILENAMEA{};
    OpenImageDescription.lStructSize = sizeof OpenImageDescription;
    OpenImageDescription.hwndOwner = owner;
    OpenImageDescription.hInstance = ResourceInstance;
    OpenImageDescription.lpstrFilter = OpenImageFilter;
    OpenImageDescription.nMaxFile = kDialogBufferSize;
    OpenImageDescription.nMaxFileTitle = kDialogBufferSize;
    OpenImageDescription.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY |
                                 OFN_ENABLESIZING;
}

BOOL RunOpenImageDialog(HWND owner, char* file, char* title)
{
    if (!file || !title)
        return FALSE;
    OpenImageDescription.hwndOwner = owner;
    OpenImageDescription.lpstrFile = file;
    OpenImageDescription.lpstrFileTitle = title;
    OpenImageDescription.nMaxFile = kDialogBufferSize;
    OpenImageDescription.nMaxFileTitle = kDialogBufferSize;
    return GetOpenFileNameA(&OpenImageDescription);
}
