/*
 * Appends an element's material to a row name in brackets, using the paint's name where the
 * material has none.
 */
#include "estimator/builders/material_text.h"

#include "estimator/assembly/material_slots.h"
#include "estimator/records/schedules.h"

void AppendMaterialText(char* name, size_t size, const MaterialSlot& material)
{
    char text[kMaterialNameSize] = "";
    NameMaterialOrPaint(material, text);
    AppendText(name, size, " (");
    AppendText(name, size, text);
    AppendText(name, size, ")");
}
