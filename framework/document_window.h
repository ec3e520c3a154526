// The MDI child that holds one open design: its image view, scroll bars and
// size box, the update question on close, and loading the picture's bitmap.
#pragma once
#include <windows.h>

#include <cstdint>

struct DesignObject;
struct DesignSettings;

// Set when closing must skip the update question.
extern uint8_t CloseWithoutAsking;
constexpr size_t kImagePathSize = 512;
// The image file the picture came from; the backup copy is made from it.
extern char OriginalImagePath[kImagePathSize];
// The file the export writes: the name chosen with "Save Image as BMP", or
// the original image when the close updates the design.
extern char ExportedImagePath[kImagePathSize];
// The bitmap the Picture object shows.
extern char PictureBitmapPath[kImagePathSize];
extern int32_t PictureImageWidth;
extern int32_t PictureImageHeight;
extern float SavedViewOrigin[2];   // ViewOrigin x and z after a picture is loaded

LRESULT CALLBACK DocumentWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK UpdateDesignDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void LoadPictureFile(DesignObject* picture, DesignSettings* settings);
// The warning box for a picture file the editor cannot read.
void ShowPictureFileError();

// Results of the update question.
constexpr INT_PTR kUpdateCancel = 0;
constexpr INT_PTR kUpdateNo = 1;
constexpr INT_PTR kUpdateYesWithBackup = 3;
constexpr INT_PTR kUpdateYes = 4;
