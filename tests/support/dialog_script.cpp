/*
 * Answers modal dialogs from a timer while the code that opened them is still waiting. Each tick
 * tries the current step, which looks for its dialog among the thread's windows and reports
 * whether it acted. The running script is reached through one global pointer, because a timer
 * callback gets no context of its own.
 */
#include "support/dialog_script.h"

#include <cstring>

namespace {

struct Search {
    const char* title;
    int withItem;
    HWND found;
};

BOOL CALLBACK NoteDialog(HWND w, LPARAM p)
{
    auto* search = reinterpret_cast<Search*>(p);
    char text[128] = {}, type[16] = {};
    GetWindowTextA(w, text, sizeof text);
    GetClassNameA(w, type, sizeof type);
    // #32770 is the window class of dialogs and message boxes alike.
    if (!std::strcmp(type, "#32770") && IsWindowVisible(w) &&
        (!search->title || !std::strcmp(text, search->title)) &&
        (!search->withItem || GetDlgItem(w, search->withItem))) {
        search->found = w;
        return FALSE;
    }
    return TRUE;
}

struct Script {
    std::vector<DialogStep> steps;
    size_t next = 0;
    int waited = 0;
};
Script* Playing = nullptr;

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
{
    Script* s = Playing;
    if (!s || s->next >= s->steps.size())
        return;
    // A step that returns false is tried again at the next tick; only success moves on and
    // restarts the wait count.
    if (s->steps[s->next]()) {
        ++s->next;
        s->waited = 0;
        return;
    }
    // 200 ticks of 40 ms are about 8 seconds.
    if (++s->waited > 200) {
        while (HWND d = FindThreadDialog(nullptr)) {
            SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
            // A dialog that ignores the cancel would be found again forever, so the loop leaves it
            // for the next tick.
            if (IsWindowVisible(d))
                break;
        }
    }
}

} // namespace

HWND FindThreadDialog(const char* title, int withItem)
{
    Search search = {title, withItem, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), NoteDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void ClickDialogButton(HWND dialog, int id)
{
    // Posted, not sent, so the step returns before the command is handled, even if that opens
    // another dialog.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::string MessageBoxText(HWND box)
{
    char text[512] = {};
    // 0xFFFF is the id of a message box's text control.
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    return text;
}

DialogStep OnDialog(const char* title, std::function<void(HWND)> act)
{
    return [title, act] {
        HWND d = FindThreadDialog(title);
        if (!d)
            return false;
        act(d);
        return true;
    };
}

DialogStep Click(const char* title, int id, std::string* text)
{
    return OnDialog(title, [id, text](HWND d) {
        // Read before the click, which may close the box.
        if (text)
            *text = MessageBoxText(d);
        ClickDialogButton(d, id);
    });
}

size_t RunWithDialogs(std::vector<DialogStep> steps, const std::function<void()>& action)
{
    Script script;
    script.steps = std::move(steps);
    // Kept so that a run started inside another one's action gives the outer script back
    // afterwards.
    Script* outer = Playing;
    Playing = &script;
    const UINT_PTR timer = SetTimer(nullptr, 0, 40, Tick);
    action();
    KillTimer(nullptr, timer);
    Playing = outer;
    return script.next;
}
