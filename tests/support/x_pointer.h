// The real X pointer and keyboard of the test display, driven by xdotool as a
// user's hand drives them.
#pragma once
#include <windows.h>

#include <functional>
#include <string>

// " mousemove x y" for a screen point.
std::string XMoveTo(POINT p);
// Runs xdotool with the actions and returns once it has done them all, running
// pump meanwhile and a little after (the program's own windows see the events
// only as they look at their queue). Wine does not always signal the end of a
// Unix program, so the script ends by making a marker file that is waited for.
// A tool loop still running well after the script (its events went to another
// program's window) is ended by right clicks posted to stuck, when given.
bool RunXPointer(const std::string& actions, const std::function<void()>& pump, HWND stuck = nullptr);
