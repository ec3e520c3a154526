#include "framework/readout_text.h"

#include <windows.h>

#include <cstring>

#include "framework/document.h"
#include "framework/frame_window.h"
#include "framework/placeholders.h"

void ShowReadoutText()
{
    if (!CurrentDesignSettings() || !ReadoutPalette)
        return;
    char text[256] = "";
    GetReadoutText(text);
    HDC dc = GetDC(ReadoutPalette);
    if (!dc)
        return;
    // The palette's class paints no background: the band takes the bars' face colour.
    const RECT band = {502, 5, 643, 16};
    FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
    // Written from the pen's place, on its baseline, so the text sits inside the band.
    MoveToEx(dc, 503, 15, nullptr);
    const UINT alignment = SetTextAlign(dc, TA_UPDATECP | TA_BASELINE);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 0, 0, text, static_cast<int>(std::strlen(text)));
    SetBkMode(dc, oldMode);
    SetTextAlign(dc, alignment);
    ReleaseDC(ReadoutPalette, dc);
}
