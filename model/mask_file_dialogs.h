// The overlay mask file on a handle from CreateFileA, and its dialogs.
#pragma once
#include <windows.h>

#include <cstdint>

void PrepareMaskOpenDialog(HWND owner);
BOOL ChooseMaskToOpen(HWND owner, char* file, char* fileTitle);
void PrepareMaskSaveDialog(HWND owner);
BOOL ChooseMaskToSave(HWND owner, char* file, char* fileTitle);
// The object count of the header, or -1 (after its box) for a file that is
// not a mask.
int32_t ReadMaskHeader(HANDLE file);
// Reads the objects onto the document's current layer; false when none came.
bool ReadMaskObjects(HANDLE file, int32_t count);
// Each false when a write failed.
bool WriteMaskHeader(HANDLE file);
bool WriteMaskObjects(HANDLE file);
