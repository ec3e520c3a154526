// The cutout area a floor or deck loses, and the names of materials.
#pragma once
#include <cstdint>

struct DesignElement;
struct MaterialSlot;

// The summed area of the cutouts that count against the element, in the unit
// of MeasurePolygonArea.
float MeasureCutoutArea(const DesignElement* element);
// Cached bounds boxes meeting on both plan axes, touching included.
bool BoxesOverlapInPlan(const float a[6], const float b[6]);

// The display name of one of the element's four material slots (1 to 4) or
// of its main material (0): the description file's name, else the paint's.
// described tells which of the two it is.
void NameMaterialSlot(const DesignElement* element, int slot, char* name, bool* described);
// The same for a slot of its own: its material's name, else the name the
// paint catalogue gives its colour, paint number and category (name:
// kMaterialNameSize bytes).
void NameMaterial(const MaterialSlot& slot, char* name, bool* described);
