#include "editor/image_view.h"

#include <windows.h>

#include "framework/document.h"

uint8_t ImageViewRepaintPending = 0;

void InvalidateImageView()
{
    if (!ActiveImageView)
        return;
    InvalidateRect(ActiveImageView, nullptr, FALSE);
    ImageViewRepaintPending = 1;
}
