// The custom colour list file of the current design and its dialogs.
#pragma once
#include <windows.h>

void PrepareColorListOpenDialog(HWND owner);
BOOL ChooseColorListToOpen(HWND owner, char* file, char* fileTitle);
void PrepareColorListSaveDialog(HWND owner);
BOOL ChooseColorListToSave(HWND owner, char* file, char* fileTitle);
// Reads the file into the design's custom colours and rebuilds the swatch
// bar; false without a design or when nothing could be read.
bool ReadColorListFile(HANDLE file);
// False without a design or when the file did not take all 432 bytes.
bool WriteColorListFile(HANDLE file);
