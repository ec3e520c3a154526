// The imaging kit the photo editor reads and writes picture files with:
// file sources and destinations, one reader and one writer per format, each
// picture a global memory block of width x height 24-bit pixels (top-down,
// red, green, blue) that the caller frees with GlobalFree.
#pragma once
#include <windows.h>

#include <cstdint>

#include "editor/imaging/pixel_image.h"

struct KitSource;
struct KitDestination;

// The whole file read into memory; null when it cannot be opened or read.
KitSource* KitOpenFileSource(const char* path);
// Moves the read position; origin is 0 (start), 1 (current) or 2 (end).
bool KitSeekSource(KitSource* source, int64_t offset, int32_t origin);
void KitCloseSource(KitSource* source);

// Creates a temporary file beside path that a successful write replaces the
// target with when the destination is closed; a destination closed without a
// successful write leaves the target as it was. Null when it cannot be made
// or the target is read-only.
KitDestination* KitOpenFileDestination(const char* path, uint32_t flags);
// False when a written picture could not be put in place.
bool KitCloseDestination(KitDestination* destination);

// Readers (bits 24, no palette): the block, or null with KitLastError set.
HGLOBAL KitReadJpeg(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags);
HGLOBAL KitReadPng(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags);
HGLOBAL KitReadTga(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags);
HGLOBAL KitReadBmp(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags);
HGLOBAL KitReadPcx(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags);
HGLOBAL KitReadPsd(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags);
HGLOBAL KitReadTiff(KitSource* source, uint32_t* width, uint32_t* height, int32_t bits, const void* palette, uint32_t flags,
                    uint32_t page);
HGLOBAL KitReadWbmp(KitSource* source, uint32_t* width, uint32_t* height, const void* palette, int32_t bits, uint32_t flags);
// Pages of a TIFF source from its current position; 0 when it is not one.
int32_t KitGetTiffPageCount(KitSource* source);
// A WMF (placeable or not) or EMF file drawn on white at its own size: a
// placeable header's box at 72 units to the pixel, an enhanced header's
// bounds, the window extent a plain metafile sets, else defaultWidth x defaultHeight.
HGLOBAL KitReadMetafile(const char* path, uint32_t* width, uint32_t* height, int32_t defaultWidth,
                        int32_t defaultHeight, uint32_t flags, uint32_t reserved);

// Writers of a block read above (bits 24, no palette).
bool KitWriteBmp(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height, int32_t bits,
                 const void* palette);
bool KitWriteJpeg(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height,
                  int32_t quality, int32_t bits);
bool KitWritePng(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height,
                 uint32_t rowLength, int32_t bitsPerChannel, int32_t colourType);
bool KitWriteTga(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height, int32_t bits);
bool KitWritePsd(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height, int32_t bits);
bool KitWriteWmf(KitDestination* destination, const uint8_t* pixels, uint32_t width, uint32_t height);

// Why the last read or write of this thread failed (None after a success).
ImageError KitLastError();
// Frees what the kit holds and deletes its lock; it is set up again on next use.
void KitEnd();
