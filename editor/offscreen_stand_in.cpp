#include "editor/offscreen_stand_in.h"

#include <cstdio>
#include <cstring>

#include "framework/document.h"
#include "framework/language.h"

uint8_t ExportInProgress = 0;

void RenderViewOffscreen() {}

HDC OffscreenTargetDC() { return nullptr; }

void SetFrameTitle(const char* path)
{
    HWND frame = ActiveImageView ? GetAncestor(ActiveImageView, GA_ROOT) : nullptr;
    if (!frame || !path)
        return;
    const char* name = std::strrchr(path, '\\');
    char title[600];
    std::snprintf(title, sizeof title, TranslateText("Quarl! Scenograf Editor - [%s]"), name ? name + 1 : path);
    SetWindowTextA(frame, title);
}
