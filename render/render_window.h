#pragma once
// The OpenGL view inside the live 3D preview window.

#include <windows.h>

// Null while the preview has no render view.
extern HWND RenderWindow;

LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
