#include "estimator/builders/material_text.h"

#include "estimator/assembly/floor_materials.h"
#include "estimator/assembly/schedules.h"

bool NameMaterialOrPaint(int32_t material, char* text)
{
    bool described = false;
    NameMaterial(material, text, &described);
    return described;
}

void AppendMaterialText(char* name, size_t size, int32_t material)
{
    char text[kMaterialNameSize] = "";
    NameMaterialOrPaint(material, text);
    AppendText(name, size, " (");
    AppendText(name, size, text);
    AppendText(name, size, ")");
}
