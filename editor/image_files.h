// Opening pictures of any readable format and converting them: the
// open-image dialog with its live preview, conversion into the 24-bit BMP the
// editor holds pictures in, and conversion of a BMP into the format a file
// name asks for.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <cstdint>

// Preview state of the open-image dialog.
extern uint8_t ShowImagePreview;        // 1 at start; toggled by "Show Preview", kept across openings
extern uint8_t OpenImageDialogPainted;  // cleared by InitOpenImageDialog, set on the dialog's first paint
extern uint8_t ImagePreviewValid;
extern uint8_t UnreadableImageFile;     // set by a conversion that met an extension it has no coder for
extern char ImagePreviewPath[MAX_PATH];  // <ProgramFolder>\PlugIns\Vistrella\tmpMat.bmp
extern char ErrorPicturePath[MAX_PATH];  // <ProgramFolder>\PlugIns\Vistrella\error.bmp

// Size of the picture the last successful conversion read; 0 x 0 while one runs.
extern int32_t ConvertedImageWidth;
extern int32_t ConvertedImageHeight;

// The open-image dialog's one set-up, reused on every opening.
extern OPENFILENAMEA OpenImageDialogDescription;

// The preview square of the dialog, in pixels.
constexpr int32_t kImagePreviewSide = 180;

void InitOpenImageDialog(HWND owner);
// file: 260 bytes, fileTitle: 512 bytes. The result of GetOpenFileName.
BOOL RunOpenImageDialog(HWND owner, char* file, char* fileTitle);

// True when a picture was read and written as a 24-bit BMP at destination.
bool ConvertImageToBitmap(const char* source, const char* destination);
void ReleaseImageKit();

UINT_PTR CALLBACK OpenImageDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// True when the picture was read and written in the format destination's
// name asks for (JPG at quality 100, PNG, TGA, BMP, PSD, WMF).
bool ConvertImageFile(const char* source, const char* destination);

// The fitted preview of a picture of width x height in the preview square:
// its drawn size and its offsets from the square's top-left corner.
struct PreviewPlacement {
    int32_t width;
    int32_t height;
    int32_t x;
    int32_t y;
};
PreviewPlacement FitImagePreview(int32_t width, int32_t height);
