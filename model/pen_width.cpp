/*
 * Turns an object's stored pen width into whole pixels and works out how far half of a wide pen
 * reaches past the outline.
 */
#include "model/pen_width.h"

#include "model/copy_recording.h"
#include "model/design_object.h"
#include "model/units.h"

int16_t GetObjectPenWidth(const DesignObject* object, uint8_t toView) {
    if (!object) {
        return 1;
    }
    float width = object->penWidth;
    if (width <= 0.0f) {
        return width < -0.1f ? 1 : 0;
    }
    if (toView) {
        width = ApplyZoom(width);
    }
    if (CopyRecording) {
        width *= CopyRecordingScale[0];
    }
    const float rounded = width + 0.5f;
    // Negated so that NaN also ends at the limit and never reaches the cast.
    if (!(rounded < 32767.0f)) {
        return 32767;
    }
    const int16_t pixels = static_cast<int16_t>(rounded);
    return pixels < 1 ? 1 : pixels;
}

void GetPenInset(int16_t width, int16_t* insetX, int16_t* insetY) {
    if (width < 2 || !insetX || !insetY) {
        return;
    }
    // Whole-number division: widths 4 and 5 both give -2.
    const int16_t inset = static_cast<int16_t>(-(width / 2));
    *insetX = inset;
    *insetY = inset;
}
