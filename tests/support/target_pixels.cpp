#include "support/target_pixels.h"

#include "render/offscreen_render.h"

// The target's bitmap, read while it is selected out of the target.
Pixels ReadTarget()
{
    const OffscreenTarget& target = OffscreenRenderTarget;
    SelectObject(target.memoryDC, target.previousBitmap);
    Pixels pixels = ReadBitmap(target.memoryDC, target.bitmap);
    SelectObject(target.memoryDC, target.bitmap);
    return pixels;
}
