// The one way the program shows a task-modal warning or error box. Tests set
// MessageBoxRecorder to note the box instead of showing it, since a real box
// would wait for a click that never comes. Shown by base/message_box.cpp.
#pragma once
#include <cstdint>

// The MB_ flags and the button result the portable callers use, by their
// platform values.
constexpr uint32_t kBoxOk = 0x0;            // MB_OK
constexpr uint32_t kBoxIconWarning = 0x30;  // MB_ICONWARNING
constexpr int kBoxResultOk = 1;             // IDOK

using MessageBoxRecorderFn = void (*)(const char* text, const char* caption, uint32_t flags);

// Null (the default): the box is shown.
extern MessageBoxRecorderFn MessageBoxRecorder;

// Shows text under caption with the given MB_ flags plus MB_TASKMODAL, or hands
// them to the recorder; returns the button pressed (IDOK when recorded).
int ShowTaskModalBox(const char* text, const char* caption, uint32_t flags);
