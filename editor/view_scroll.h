// Scrolling the active image view: its bars, its window origin and the
// picture's place on the screen. The frame asks them through FrameAsks.
#pragma once
#include <cstdint>

struct HWND__;

// Scrolls the view by delta along one bar (vertical flag 0: horizontal), clamped to the
// bar's range; ViewOrigin follows by the amount actually moved. The page size is unused.
void ScrollImageView(HWND__* bar, HWND__* view, uint8_t vertical, int16_t delta, int16_t pageSize,
                     uint8_t updateNow);
// Puts logical (0, 0) at the centre of the view's client area; ViewOrigin takes
// up the difference, so the picture stays where it is on the screen.
void CentreLogicalOrigin(HWND__* view);
// After the view's window origin moved away from `before` (UpdateScrollBars
// centres a design that fits), ViewOrigin takes up the move, so the picture
// stays where it is on the screen.
void HoldPictureAcrossOriginMove(HWND__* view, int32_t beforeX, int32_t beforeY);
// Sets both bars and the active view's window origin from the design extents at the
// current zoom; an axis on which the design fits is centred.
void UpdateScrollBars(HWND__* horizontalBar, HWND__* verticalBar);
