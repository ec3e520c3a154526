/*
 * Wraps a hidden top-level STATIC window, a system class that needs no registering.
 */
#include "test_window.h"

#include <windows.h>

HWND__* CreatePlainTestWindow()
{
    return CreateWindowA("STATIC", "view", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                         nullptr);
}

void DestroyPlainTestWindow(HWND__* window)
{
    DestroyWindow(window);
}
