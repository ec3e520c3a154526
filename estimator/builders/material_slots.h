// The material slots of an element as the builders name them: a material's
// description-file name, else the name of its paint.
#pragma once
#include <cstdint>

#include "model/rgb16.h"

struct DesignElement;

struct ElementMaterial {
    int32_t material;
    Rgb16 color;
    int16_t paintNumber;
    int16_t paintCategory;
};

// Slots 1 to 4 of the element, 0 its main material; an empty material for
// any other slot or a null element.
ElementMaterial ElementMaterialSlot(const DesignElement* element, int slot);

// The material's name from its description file; without one, the paint's
// name ("Painted"). name holds kMaterialNameSize bytes.
void NameMaterialOrPaint(const ElementMaterial& material, char* name);

struct ElementPoint;
// The point's first material with its first paint.
ElementMaterial PointMaterial(const ElementPoint* point);
