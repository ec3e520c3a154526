#include "estimator/builders/material_text.h"

#include <cstring>

#include "estimator/assembly/material_path.h"
#include "estimator/assembly/schedules.h"
#include "framework/language.h"

bool NameMaterialOrPaint(int32_t material, char* text)
{
    if (ReadMaterialName(material, text))
        return true;
    // Without the paint catalogue a paint is named as painted.
    CopyRowText(text, kMaterialNameSize, TranslateText("Painted"));
    return false;
}

void AppendMaterialText(char* name, size_t size, int32_t material)
{
    char text[kMaterialNameSize] = "";
    NameMaterialOrPaint(material, text);
    AppendText(name, size, " (");
    AppendText(name, size, text);
    AppendText(name, size, ")");
}
