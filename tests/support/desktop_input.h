// Keys sent through SendInput as a user types them, to a window of this
// thread that holds the focus.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

INPUT KeyInput(WORD key, bool up);
// The key events that type text (Shift where its characters need it).
std::vector<INPUT> TypedKeys(const std::string& text);
// Sends the key events and waits until this thread has taken them all. When
// another program held the foreground and they went there, the foreground is
// taken back and they are sent once more. A null focus leaves the focus where
// the program put it. pump runs this thread's messages for the given
// milliseconds.
void SendKeysTo(HWND foreground, HWND focus, const std::vector<INPUT>& keys, void (*pump)(DWORD));
