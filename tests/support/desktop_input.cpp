/*
 * Sends key events through the system's input queue and confirms their arrival. A keyboard hook on
 * this thread counts the key messages taken while the caller's pump runs, and that count decides
 * whether to wait on, stop or send again.
 */
#include "desktop_input.h"

namespace {

// Key messages this thread took from its queue.
int KeysSeen = 0;

LRESULT CALLBACK CountKeys(int code, WPARAM wParam, LPARAM lParam)
{
    // A message only peeked at and left in the queue comes with another code, so it isn't counted
    // twice.
    if (code == HC_ACTION)
        ++KeysSeen;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void TakeInput(HWND foreground, HWND focus)
{
    if (GetForegroundWindow() != foreground)
        SetForegroundWindow(foreground);
    if (focus && GetFocus() != focus)
        SetFocus(focus);
}

} // namespace

INPUT KeyInput(WORD key, bool up)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

std::vector<INPUT> TypedKeys(const std::string& text)
{
    std::vector<INPUT> keys;
    for (const char c : text) {
        // The low byte is the key and bit 8 asks for Shift: on a US layout 'A' gives 0x141, hence
        // four events, with Shift around the key.
        const SHORT scan = VkKeyScanA(c);
        const bool shift = (scan >> 8) & 1;
        if (shift)
            keys.push_back(KeyInput(VK_SHIFT, false));
        keys.push_back(KeyInput(static_cast<WORD>(scan & 0xFF), false));
        keys.push_back(KeyInput(static_cast<WORD>(scan & 0xFF), true));
        if (shift)
            keys.push_back(KeyInput(VK_SHIFT, true));
    }
    return keys;
}

void SendKeysTo(HWND foreground, HWND focus, const std::vector<INPUT>& keys, void (*pump)(DWORD))
{
    HHOOK hook = SetWindowsHookExA(WH_KEYBOARD, CountKeys, nullptr, GetCurrentThreadId());
    std::vector<INPUT> events = keys;
    for (int attempt = 0; attempt < 3; ++attempt) {
        TakeInput(foreground, focus);
        const int before = KeysSeen;
        SendInput(static_cast<UINT>(events.size()), events.data(), sizeof(INPUT));
        const DWORD end = GetTickCount() + 1000;
        do {
            pump(10);
        } while (KeysSeen - before < static_cast<int>(events.size()) &&
                 static_cast<int32_t>(end - GetTickCount()) > 0);
        // Even a partial arrival ends the attempts, since sending again would type the arrived
        // keys twice.
        if (KeysSeen - before > 0)
            break;
    }
    UnhookWindowsHookEx(hook);
}
