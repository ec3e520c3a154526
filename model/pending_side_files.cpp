/*
 * Answers the mask and colour list file commands without touching a file: the dialog preparations
 * do nothing, the choosers return FALSE, and reading and writing report failure.
 */
#include "model/pending_side_files.h"

void PrepareMaskOpenDialog(HWND owner) {}
BOOL ChooseMaskToOpen(HWND owner, char* file, char* fileTitle) { return FALSE; }
void PrepareMaskSaveDialog(HWND owner) {}
BOOL ChooseMaskToSave(HWND owner, char* file, char* fileTitle) { return FALSE; }
// An answer of 0 would read as a sound header with no objects.
int32_t ReadMaskHeader(HANDLE file) { return -1; }
bool ReadMaskObjects(HANDLE file, int32_t count) { return false; }
bool WriteMaskHeader(HANDLE file) { return false; }
bool WriteMaskObjects(HANDLE file) { return false; }

void PrepareColorListOpenDialog(HWND owner) {}
BOOL ChooseColorListToOpen(HWND owner, char* file, char* fileTitle) { return FALSE; }
void PrepareColorListSaveDialog(HWND owner) {}
BOOL ChooseColorListToSave(HWND owner, char* file, char* fileTitle) { return FALSE; }
bool ReadColorListFile(HANDLE file) { return false; }
bool WriteColorListFile(HANDLE file) { return false; }
