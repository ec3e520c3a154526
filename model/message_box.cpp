/*
 * Shows a task-modal message box, or passes its text to MessageBoxRecorder when one is set and
 * answers OK.
 */
#include "model/message_box.h"

#include "model/platform_services.h"

MessageBoxRecorderFn MessageBoxRecorder = nullptr;

int ShowTaskModalBox(const char* text, const char* caption, uint32_t flags)
{
    if (MessageBoxRecorder) {
        MessageBoxRecorder(text ? text : "", caption ? caption : "", flags);
        return kBoxResultOk;
    }
    return ShowPlatformMessageBox(text, caption, flags);
}
