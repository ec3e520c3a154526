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

void AppendText(char* name, size_t size, const char* text)
{
    const size_t used = std::strlen(name);
    if (text && used + 1 < size)
        CopyRowText(name + used, size - used, text);
}

void AppendMaterialText(char* name, size_t size, int32_t material)
{
    char text[kMaterialNameSize] = "";
    NameMaterialOrPaint(material, text);
    AppendText(name, size, " (");
    AppendText(name, size, text);
    AppendText(name, size, ")");
}
