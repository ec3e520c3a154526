// The one open/save dialog description that every file dialog of the photo
// editor fills and runs, and the bitmap dialogs built on it. A preparing
// routine fills all of it; a choosing routine sets the owner, the caller's
// buffers (512 characters each), the title and the flags, and keeps the rest.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <cstddef>

extern OPENFILENAMEA FileDialogDescription;

// Size of the filter buffer each dialog kind owns.
constexpr size_t kDialogFilterSize = 1024;
// Copies the translated filter into buffer (at most size bytes, always ending
// in two zero bytes) and splits it at every '|'; returns buffer.
char* CopyDialogFilter(char* buffer, size_t size, const char* filter);

void PrepareOpenBitmapDialog(HWND owner);
// Nonzero when the user chose a file.
BOOL ChooseFileToOpen(HWND owner, char* file, char* fileTitle);
BOOL ChooseFileToSave(HWND owner, char* file, char* fileTitle);
// The estimator's open dialogs: a name not yet there may be chosen after
// the dialog asks.
BOOL ChooseFileToOpenOrCreate(HWND owner, char* file, char* fileTitle);
BOOL ChooseBitmapToSave(HWND owner, char* file, char* fileTitle);
// As PrepareOpenBitmapDialog with the given filter and extension and no title;
// nothing when either is missing.
void PrepareFileDialog(HWND owner, const char* filter, const char* defaultExtension);
BOOL ChooseFileToOpenWithFilter(HWND owner, char* file, char* fileTitle, const char* filter,
                                const char* title);

// The side files' dialogs (colour list, overlay mask): the whole description
// with 512-character buffers, and the choice's owner, buffers and translated title.
void FillSideFileDialog(HWND owner, const char* filter, DWORD flags, const char* defaultExtension);
void SetSideFileChoice(HWND owner, char* file, char* fileTitle, const char* title);
