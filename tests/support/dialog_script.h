// Plays the user in this thread's modal dialogs and message boxes: a timer
// runs the steps in turn, each acting once its window is there, while the
// code under test waits in its modal loop.
#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// This thread's visible dialog or message box with the title (any title
// when null) and, when withItem is not 0, a control of that id; null when
// none.
HWND FindThreadDialog(const char* title, int withItem = 0);
// Clicks a button of a dialog as the user would, by its command.
void ClickDialogButton(HWND dialog, int id);
// The static text of a message box.
std::string MessageBoxText(HWND box);

using DialogStep = std::function<bool()>;

// A step that waits for the dialog of the title, hands it to act and is done.
DialogStep OnDialog(const char* title, std::function<void(HWND)> act);
// A step that clicks a button of the dialog of the title, noting its text
// (a message box's) into text when given.
DialogStep Click(const char* title, int id, std::string* text = nullptr);

// Runs action while the steps play; returns how many were done. A step that
// waits too long cancels every dialog of the thread, so a test fails rather
// than hangs.
size_t RunWithDialogs(std::vector<DialogStep> steps, const std::function<void()>& action);
