// The plainest Win32 program that paints: one window of one colour, ended by
// closing it. The start-up benchmark's baseline.
#include <windows.h>

LRESULT CALLBACK EmptyWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = EmptyWindowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = CreateSolidBrush(RGB(200, 30, 40));
    wc.lpszClassName = "EmptyStartWindow";
    if (!RegisterClassA(&wc))
        return 1;
    HWND window = CreateWindowA(wc.lpszClassName, "Empty", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 105, 75,
                                400, 300, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
