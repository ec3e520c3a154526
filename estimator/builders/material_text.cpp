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

void MergeAmount(int16_t code, const char* name, float quantity, uint32_t itemCode,
                 const char* description)
{
    char text[kRowDescriptionSize] = "";
    if (description)
        CopyRowText(text, sizeof text, TranslateText(description));
    RowValues values{};
    values.name = name;
    values.description = text;
    values.quantity = quantity > 0.0f ? quantity : 0.0f;
    values.itemCode = itemCode;
    MergeEstimateRow(code, &values);
}
