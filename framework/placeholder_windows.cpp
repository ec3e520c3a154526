/*
 * Answers every message of six window classes with 0 and never calls DefWindowProc. A zero result
 * for WM_NCCREATE makes CreateWindowEx give up, so code that creates such a window has to cope
 * with a null handle.
 */
#include "framework/placeholder_windows.h"

LRESULT CALLBACK ElevationPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return 0;
}

LRESULT CALLBACK ElevationArrowWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return 0;
}

LRESULT CALLBACK ReadoutPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return 0;
}

LRESULT CALLBACK SlicePaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return 0;
}

LRESULT CALLBACK SliceTrackWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return 0;
}

LRESULT CALLBACK SnapPaneWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return 0;
}
