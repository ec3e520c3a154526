/*
 * Replaces each interior pixel by the mean of its 3 x 3 block, either in byte rows held in memory
 * or straight on a device context. Both routines scan top to bottom and left to right and store at
 * once, so each mean mixes finished and untouched pixels. Border pixels are read but not written.
 */
#include "model/colour_blur.h"

namespace {

constexpr float kNinth = 0.11111111f;

} // namespace

void BlurRgbRows(uint8_t* const* rows, const RECT* rectangle)
{
    MessageBeep(0);
    if (!rows || !rectangle)
        return;
    const LONG width = rectangle->right - rectangle->left;
    const LONG height = rectangle->bottom - rectangle->top;
    // Starting at 1 and stopping one short keeps the block inside; below 3 pixels in either
    // direction nothing changes.
    for (LONG y = 1; y < height - 1; ++y) {
        for (LONG x = 1; x < width - 1; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                int32_t sum = 0;
                for (LONG dy = -1; dy <= 1; ++dy)
                    for (LONG dx = -1; dx <= 1; ++dx)
                        sum += rows[y + dy][(x + dx) * 3 + channel];
                // Nine bytes add up to 2295 at most, which gives 255; the cast drops the fraction,
                // so 1000 gives 111.
                rows[y][x * 3 + channel] = static_cast<uint8_t>(static_cast<float>(sum) * kNinth);
            }
        }
    }
}

void BlurContextPixels(HDC context, HWND window)
{
    MessageBeep(0);
    if (!context || !window)
        return;
    RECT area{};
    GetClientRect(window, &area);
    POINT origin{};
    GetWindowOrgEx(context, &origin);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    for (LONG y = 1; y < height - 1; ++y) {
        for (LONG x = 1; x < width - 1; ++x) {
            int32_t sum[3] = {0, 0, 0};
            for (LONG dy = -1; dy <= 1; ++dy) {
                for (LONG dx = -1; dx <= 1; ++dx) {
                    // GetPixel and SetPixel take logical coordinates, hence the window origin.
                    const COLORREF c = GetPixel(context, origin.x + x + dx, origin.y + y + dy);
                    sum[0] += GetRValue(c);
                    sum[1] += GetGValue(c);
                    sum[2] += GetBValue(c);
                }
            }
            const auto channel = [&](int i) { return static_cast<BYTE>(static_cast<float>(sum[i]) * kNinth); };
            SetPixel(context, origin.x + x, origin.y + y, PALETTERGB(channel(0), channel(1), channel(2)));
        }
    }
}
