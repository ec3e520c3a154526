/*
 * Loads a BMP file into one global memory block and paints it from there with GDI. A drawing
 * allocates the block, lets LoadBitmapFile grow and fill it, locks it, selects a palette where the
 * picture has one, draws, and frees everything again. The block, the bits offset and the palette
 * are shared globals, so LoadBitmapFile needs a block allocated beforehand, and one drawing has to
 * end before the next begins.
 */
#include "editor/bitmap_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/imaging/bitmap_block.h"

HGLOBAL BitmapBlock = nullptr;
uint16_t BitmapBitsOffset = 0;
HPALETTE BitmapPalette = nullptr;

namespace {

constexpr SIZE_T kFirstBlockSize = 1064;  // header and 256 colours

// The whole file, or nothing when it cannot be opened, read or is larger than any block.
bool ReadWholeFile(const char* path, std::vector<uint8_t>* bytes)
{
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    // The limit is the largest block plus 1 MiB. An empty file passes with nothing read, so
    // PlanBitmapBlock then gets a size of 0.
    bool read = GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
                uint64_t(size.QuadPart) <= kMaxBitmapBlockBytes + (uint64_t{1} << 20);
    if (read) {
        bytes->resize(size_t(size.QuadPart));
        size_t done = 0;
        while (read && done < bytes->size()) {
            DWORD got = 0;
            // Reads go in pieces of at most 16 MiB, so 40 MiB takes three; a piece that comes back
            // short fails the whole file.
            const DWORD want = DWORD(std::min<size_t>(bytes->size() - done, 1u << 24));
            read = ReadFile(file, bytes->data() + done, want, &got, nullptr) && got == want;
            done += got;
        }
    }
    CloseHandle(file);
    return read;
}

void DrawBitmap(HDC dc, const char* path, int32_t width, int32_t height, int32_t x, int32_t y)
{
    BitmapBlock = GlobalAlloc(GMEM_MOVEABLE, kFirstBlockSize);
    if (!BitmapBlock)
        return;
    if (LoadBitmapFile(path)) {
        auto* block = static_cast<uint8_t*>(GlobalLock(BitmapBlock));
        if (block) {
            const auto* info = reinterpret_cast<const BITMAPINFO*>(block);
            const BITMAPINFOHEADER& header = info->bmiHeader;
            const uint8_t* bits = block + BitmapBitsOffset;
            DeleteBitmapPalette();
            HPALETTE previous = nullptr;
            bool drawable = true;
            if (header.biClrUsed != 0 && header.biBitCount <= 8) {
                BitmapPalette = CreateBitmapPalette(block);
                drawable = BitmapPalette != nullptr;
                if (drawable) {
                    previous = SelectPalette(dc, BitmapPalette, FALSE);
                    RealizePalette(dc);
                }
            }
            if (drawable) {
                // A negative biHeight marks a bitmap stored top row first; the calls below take
                // the row count as a positive number.
                const LONG picHeight = header.biHeight < 0 ? -header.biHeight : header.biHeight;
                if (width || height)
                    StretchDIBits(dc, x, y, width, height, 0, 0, header.biWidth, picHeight, bits, info,
                                  DIB_RGB_COLORS, SRCCOPY);
                else
                    SetDIBitsToDevice(dc, x, y, DWORD(header.biWidth), DWORD(picHeight), 0, 0, 0, UINT(picHeight),
                                      bits, info, DIB_RGB_COLORS);
            }
            // The old palette goes back into the device context first, because a palette should
            // not be deleted while it is selected.
            if (previous) {
                SelectPalette(dc, previous, FALSE);
                RealizePalette(dc);
            }
            DeleteBitmapPalette();
            GlobalUnlock(BitmapBlock);
        }
    }
    GlobalFree(BitmapBlock);
    BitmapBlock = nullptr;
}

}  // namespace

int32_t LoadBitmapFile(const char* path)
{
    if (!path || !BitmapBlock)
        return 0;
    std::vector<uint8_t> file;
    if (!ReadWholeFile(path, &file))
        return 0;
    BitmapBlockPlan plan;
    if (PlanBitmapBlock(file.data(), file.size(), &plan) != ImageError::None)
        return 0;
    // A failed reallocation leaves the old block valid and still in BitmapBlock, so the caller can
    // go on to free it.
    HGLOBAL grown = GlobalReAlloc(BitmapBlock, SIZE_T(plan.blockSize), GMEM_MOVEABLE);
    if (!grown)
        return 0;
    BitmapBlock = grown;
    auto* block = static_cast<uint8_t*>(GlobalLock(BitmapBlock));
    if (!block)
        return 0;
    FillBitmapBlock(file.data(), plan, block);
    GlobalUnlock(BitmapBlock);
    // With a 40-byte header and 256 colours the bits start at 40 + 256 * 4 = 1064.
    BitmapBitsOffset = uint16_t(plan.headerSize + plan.colourCount * 4);
    return 1;
}

HPALETTE CreateBitmapPalette(const void* block)
{
    const auto* header = static_cast<const BITMAPINFOHEADER*>(block);
    if (!header || header->biBitCount > 8 || header->biClrUsed == 0)
        return static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    const uint32_t count = header->biClrUsed;
    // LOGPALETTE already contains one entry, so this buffer has room for one more than count.
    std::vector<uint8_t> storage(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * count);
    auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
    palette->palVersion = 0x300;
    palette->palNumEntries = WORD(count);
    const auto* table = static_cast<const uint8_t*>(block) + header->biSize;
    for (uint32_t i = 0; i < count; ++i) {
        // The file's colour table stores blue, green, red and a spare byte, so the channels are
        // picked in reverse.
        palette->palPalEntry[i].peRed = table[i * 4 + 2];
        palette->palPalEntry[i].peGreen = table[i * 4 + 1];
        palette->palPalEntry[i].peBlue = table[i * 4];
        palette->palPalEntry[i].peFlags = 0;
    }
    return CreatePalette(palette);
}

void DeleteBitmapPalette()
{
    // The stock palette belongs to the system, so it is forgotten here but not deleted.
    if (BitmapPalette && BitmapPalette != GetStockObject(DEFAULT_PALETTE))
        DeleteObject(BitmapPalette);
    BitmapPalette = nullptr;
}

void DrawBitmapFile(HWND, HDC dc, const char* path) { DrawBitmap(dc, path, 0, 0, 0, 0); }

void DrawBitmapFileStretched(HWND, HDC dc, const char* path, int32_t width, int32_t height, int32_t x, int32_t y)
{
    DrawBitmap(dc, path, width, height, x, y);
}
