// Entry points of the overlay mask file that the frame's file commands
// call before that file is in the tree. The
// choosers answer "cancelled", so no file is opened or written yet. Each
// goes when its own code lands.
#pragma once
#include <windows.h>

#include <cstdint>

void PrepareMaskOpenDialog(HWND owner);
BOOL ChooseMaskToOpen(HWND owner, char* file, char* fileTitle);
void PrepareMaskSaveDialog(HWND owner);
BOOL ChooseMaskToSave(HWND owner, char* file, char* fileTitle);
// The object count of the header, or -1 for a damaged header.
int32_t ReadMaskHeader(HANDLE file);
bool ReadMaskObjects(HANDLE file, int32_t count);
bool WriteMaskHeader(HANDLE file);
bool WriteMaskObjects(HANDLE file);
