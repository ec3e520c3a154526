// Entry points of the custom colour list and overlay mask files that the
// frame's file commands call before those files are in the tree. The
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

void PrepareColorListOpenDialog(HWND owner);
BOOL ChooseColorListToOpen(HWND owner, char* file, char* fileTitle);
void PrepareColorListSaveDialog(HWND owner);
BOOL ChooseColorListToSave(HWND owner, char* file, char* fileTitle);
bool ReadColorListFile(HANDLE file);
bool WriteColorListFile(HANDLE file);
