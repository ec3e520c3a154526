// The window procedures of the view classes the frame registers: the image
// view (class MainClass), the live 3D preview, its render view and the
// pattern pane. The editor and the rendering define them.
#pragma once
#include <windows.h>

LRESULT CALLBACK ImageViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK LookspanWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Answers 0 to every message, so no pattern pane is ever made.
LRESULT CALLBACK PatternPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK RenderViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
