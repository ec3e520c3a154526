/*
 * Gathers a material, its colour and its paint number and category from an element or an outline
 * point into one MaterialSlot. The naming code can then treat both sources alike:
 * NameMaterialOrPaint passes such a slot to NameMaterial and returns whether the description
 * supplied the name.
 */
#include "estimator/assembly/material_slots.h"

#include "base/app_globals.h"
#include "base/language.h"
#include "estimator/assembly/floor_materials.h"
#include "estimator/records/catalogues.h"
#include "estimator/records/design_element.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

MaterialSlot ElementMaterialSlot(const DesignElement* element, int slot)
{
    MaterialSlot m{};
    if (!element)
        return m;
    // Each slot keeps its paint number and category in its texture-scale pair.
    switch (slot) {
    // The main material uses the last pair, 8 and 9, while slots 1 to 4 use the pairs from 0 up:
    // slot 3 reads 4 and 5.
    case 0: m = {static_cast<int32_t>(element->material), element->brush, element->textureScales[8], element->textureScales[9]}; break;
    case 1: m = {static_cast<int32_t>(element->material2), element->color2, element->textureScales[0], element->textureScales[1]}; break;
    case 2: m = {static_cast<int32_t>(element->material3), element->color3, element->textureScales[2], element->textureScales[3]}; break;
    case 3: m = {static_cast<int32_t>(element->material4), element->color4, element->textureScales[4], element->textureScales[5]}; break;
    case 4: m = {static_cast<int32_t>(element->material5), element->color5, element->textureScales[6], element->textureScales[7]}; break;
    default: break;
    }
    return m;
}

bool NameMaterialOrPaint(const MaterialSlot& material, char* name)
{
    // A null buffer is refused here because NameMaterial writes to it without checking.
    if (!name)
        return false;
    bool described = false;
    NameMaterial(material, name, &described);
    return described;
}

MaterialSlot PointMaterial(const ElementPoint* point)
{
    if (!point)
        return {};
    // The first texture-scale pair holds the paint's number and category.
    return {static_cast<int32_t>(point->material), point->materialColor, point->textureScales[0],
            point->textureScales[1]};
}
