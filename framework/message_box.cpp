/*
 * Shows a task-modal message box, or hands its contents to a recorder when one is set.
 */
#include "framework/message_box.h"

#include <windows.h>

// The flags reach MessageBoxA unconverted, so the portable constants must equal the Windows ones.
static_assert(kBoxOk == MB_OK && kBoxIconWarning == MB_ICONWARNING && kBoxResultOk == IDOK);

MessageBoxRecorderFn MessageBoxRecorder = nullptr;

int ShowTaskModalBox(const char* text, const char* caption, uint32_t flags)
{
    if (MessageBoxRecorder) {
        MessageBoxRecorder(text ? text : "", caption ? caption : "", flags);
        return IDOK;
    }
    return MessageBoxA(nullptr, text, caption, flags | MB_TASKMODAL);
}
