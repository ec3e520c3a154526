// Paint objects and a picture for the tests and benchmarks of the paint
// rendering, built as the tools leave them.
#pragma once
#include <cstdint>
#include <string>

#include "base/rgb16.h"

struct DesignObject;
struct LayerRecord;

// A closed rectangle of the picture plane (x across, z down) of the paint
// kind, its colour the line colour, every point and the object carrying the
// texture id, scales 100, plain white material colour.
DesignObject* AddPaintRectangle(LayerRecord* layer, int32_t paintKind, float left, float top,
                                float right, float bottom, Rgb16 colour, int32_t texture);
// A picture of the image file over x -width/2 to width/2 and z -height/2 to
// height/2 of the picture plane, its quad built, the flip byte as given.
DesignObject* AddPicturePlane(LayerRecord* layer, const std::string& path, int32_t id,
                              float width, float height, uint8_t flip);
