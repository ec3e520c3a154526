// A plain window for tests that need a live handle (the image view a reader
// expects), without the platform header.
#pragma once

struct HWND__;

HWND__* CreatePlainTestWindow();
void DestroyPlainTestWindow(HWND__* window);
