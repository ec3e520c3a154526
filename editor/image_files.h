// Reading image files into the working bitmap, writing the painted picture
// out, and the open-image dialog.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignObject;

// Size of the image last written by ConvertImageToBitmap.
extern int32_t ConvertedImageWidth;
extern int32_t ConvertedImageHeight;

// Reads the image (its type by the last three letters of its name) and
// writes it as a 24-bit BMP file to bitmapPath; false when a path is
// missing, the type is not one it reads or the image cannot be read.
bool ConvertImageToBitmap(const char* imagePath, const char* bitmapPath);
// Frees what the image routines keep between calls.
void ReleaseImageKit();

void InitOpenImageDialog(HWND owner);
// Non-zero when the user chose a file; file and title hold 512 bytes each.
BOOL RunOpenImageDialog(HWND owner, char* file, char* title);
