// The material slots of an element as the builders name them: a material's
// description-file name, else the name of its paint.
#pragma once
#include <cstdint>

#include "estimator/exchange/floor_plan.h"

// Exchange files from this version on give railings slots of their own.
constexpr int32_t kOwnRailingSlotsVersion = 12000;

struct DesignElement;

// Slots 1 to 4 of the element, 0 its main material; an empty material for
// any other slot or a null element.
MaterialSlot ElementMaterialSlot(const DesignElement* element, int slot);

// The material's name from its description file; without one, the name the
// paint catalogue gives the slot's paint ("Painted" at least). name holds
// kMaterialNameSize bytes. True when the description file named it.
bool NameMaterialOrPaint(const MaterialSlot& material, char* name);

struct ElementPoint;
// The point's first material with its first paint.
MaterialSlot PointMaterial(const ElementPoint* point);
