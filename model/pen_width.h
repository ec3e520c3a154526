// The pen width of an object in whole pixels and the inset that half of a
// wide pen adds around its outline, which the model's bounds ask of the
// view's drawing code (model/pen_width.cpp).
#pragma once
#include <cstdint>

struct DesignObject;

// 1 for no object; for a width of 0 or less, 1 below -0.1 and 0 otherwise;
// else the width (times the zoom when toView is set, times the copy
// recording's x scale while a copy is recorded) rounded, at least 1.
int16_t GetObjectPenWidth(const DesignObject* object, uint8_t toView);
// For a width of 2 or more both outputs become -(width / 2); smaller widths
// leave them as they were.
void GetPenInset(int16_t width, int16_t* insetX, int16_t* insetY);
