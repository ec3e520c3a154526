#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/builders/cabinet_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/pools.h"
#include "estimator/records/design_element.h"
#include "estimator/records/schedules.h"

#include <string>

namespace {

constexpr int16_t kObjectSchedule = 20050;
constexpr uint32_t kNamedChild = 196;

struct LibraryFixture {
    int32_t typeCode;
    const char* text;
    int16_t schedule;
    uint32_t itemCode;
};

const LibraryFixture kLibraryFixtures[] = {
    {68, "Floor Receptacle (110v)", 20302, 7102},   {69, "Ceiling Receptacle (110v)", 20302, 7102},
    {71, "Floor Receptacle (220v)", 20302, 7104},   {72, "Ceiling Receptacle (220v)", 20302, 7104},
    {79, "Std. Light Fixture", 20301, 7109},        {80, "Recessed-Light Fixture", 20301, 7110},
    {81, "Heat-Vent-Light Fixture", 20301, 7111},   {82, "Vent-Light Fixture", 20301, 7111},
    {88, "Ceiling Fan", 20301, 7117},               {98, "Water Heater", 20400, 7208},
    {110, "Floor Drain", 20400, 7211},              {118, "Floor Register", 20601, 7401},
    {119, "Ceiling Register", 20601, 7402},         {120, "Air Return", 20601, 7403},
    {121, "Furnace Unit", 20601, 7404},             {122, "Air-Conditioner Unit", 20601, 7405},
    {123, "Heat-Pump Unit", 20601, 7406},           {146, "Recessed-Light Fixture (UP)", 20301, 7118},
    {147, "Landscape Light (UP)", 20301, 7119},     {148, "Landscape Light (Down)", 20301, 7120},
    {149, "Landscape Path Light", 20301, 7121},
};

// Objects of the shape tools count by name in one row with source 15; the
// first element to make the row gives its description.
void AddObjectRow(const char* name, const char* description)
{
    if (!name)
        return;
    AddKeyedRow(kObjectSchedule, name, description, 1.0f, 9000, KindCustomObject);
}

void EstimateLibraryCabinet(const DesignElement* element, const EstimateSettings* settings)
{
    CabinetRecord cabinet{};
    if (!ReadLibraryCabinet(element, &cabinet))
        return;
    const char* text = CabinetText(cabinet.type, cabinet.appliance, false);
    if (!text)
        return;
    const char* description = "W = Width, H = Height, D = Depth. Cabinets created in Cabinator Gizmoplex";
    const bool top = cabinet.type == 4001;
    const double height = top ? cabinet.topHeight : static_cast<double>(cabinet.baseHeight) + cabinet.addedHeight;
    AddCabinetRow(text, cabinet.width, height, top ? cabinet.topDepth : cabinet.depth, description, settings);
    if (cabinet.type == 4002)
        AddCabinetRow("Top Cabinet", cabinet.width, cabinet.topHeight, cabinet.topDepth, description, settings);
}

void EstimateLibraryFixture(const DesignElement* element)
{
    const int32_t type = static_cast<int32_t>(element->material);
    for (const LibraryFixture& fixture : kLibraryFixtures) {
        if (fixture.typeCode != type)
            continue;
        std::string name = TranslateText(fixture.text);
        const DesignElement* child = element->firstChild;
        if (child && child->subType == kNamedChild && child->nameText && child->nameText[0])
            name += std::string(": ") + child->nameText;
        RowValues values{};
        values.name = name.c_str();
        values.description = "";
        values.quantity = 1.0f;
        values.itemCode = fixture.itemCode;
        values.sourceKind = type;
        MergeEstimateRow(fixture.schedule, &values);
        return;
    }
}

} // namespace

void EstimateCustomObjects(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings || !element->nameText)
        return;
    AddObjectRow(element->nameText, "");
}

void EstimateLibraryObjects(DesignElement* element, EstimateSettings* settings)
{
    if (!element || !settings)
        return;
    switch (element->subType) {
    case kSubKindGroupWithBlock: EstimateLibraryCabinet(element, settings); return;
    case kSubKindHost111: return;
    case kSubKindPool: EstimatePool(element, settings); return;
    case kSubKindAttachedPointLists: AddObjectRow(element->nameText, "Object created in the Shapewright Voz Gizmoplex."); return;
    default: break;
    }
    const DesignElement* content = element->firstChild;
    if (content && content->kind == KindLibraryObject)
        content = content->next ? content->next : content->firstChild;
    if (!content)
        return;
    if (content->kind == KindCustomObject)
        AddObjectRow(element->nameText, "Object created in the Shapewright Gizmoplex.");
    else
        EstimateLibraryFixture(element);
}
