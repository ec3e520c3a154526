/*
 * Looks up the help control's entry once, keeps it for later calls, and tries again at the next
 * call if that failed.
 */
#include "base/html_help.h"

HtmlHelpEntryFn HtmlHelpEntry = nullptr;

void ShowHtmlHelp(HWND owner, const char* file, UINT command)
{
    if (!HtmlHelpEntry) {
        if (HMODULE control = LoadLibraryA("hhctrl.ocx"))
            HtmlHelpEntry = reinterpret_cast<HtmlHelpEntryFn>(
                reinterpret_cast<void*>(GetProcAddress(control, "HtmlHelpA")));
    }
    if (HtmlHelpEntry)
        HtmlHelpEntry(owner, file, command, 0);
}
