// Natively a window is only a handle that is not null.
#include "support/test_window.h"

namespace {
char PlainWindow;
}

HWND__* CreatePlainTestWindow()
{
    return reinterpret_cast<HWND__*>(&PlainWindow);
}

void DestroyPlainTestWindow(HWND__*) {}
