/*
 * Passes a box to the recorder if set, with null strings made empty, otherwise to the platform
 * unchanged.
 */
#include "base/message_box.h"

#include "base/platform_services.h"

MessageBoxRecorderFn MessageBoxRecorder = nullptr;

int ShowTaskModalBox(const char* text, const char* caption, uint32_t flags)
{
    if (MessageBoxRecorder) {
        MessageBoxRecorder(text ? text : "", caption ? caption : "", flags);
        return kBoxResultOk;
    }
    return ShowPlatformMessageBox(text, caption, flags);
}
