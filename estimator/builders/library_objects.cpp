/*
 * Estimates objects placed from the library and custom objects. EstimateLibraryObjects first
 * routes by the element's subtype to cabinets, pools or named shape objects. For other subtypes it
 * looks at the kind of the nested content and either counts a custom object by name or looks up a
 * fixture in a table. Custom objects that come in directly are counted through the same
 * AddObjectRow.
 */
#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/builders/cabinet_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/pools.h"
#include "estimator/records/design_element.h"
#include "estimator/records/schedules.h"

#include <string>

namespace {
constexpr uint32_t kNamedChild = 196;

// One fixture type: the code found in the element, the row text before translation, and the
// schedule and item code the row goes to.
struct LibraryFixture {
    int32_t typeCode;
    const char* text;
    int16_t schedule;
    uint32_t itemCode;
};

// Searched from the top by typeCode, so codes must stay unique for an entry to be reached. Item
// codes may repeat: 68 and 69 both use 7102 and differ by their text.
const LibraryFixture kLibraryFixtures[] = {
    {68, "Floor Receptacle (110v)", kReceptacleSchedule, 7102},
    {69, "Ceiling Receptacle (110v)", kReceptacleSchedule, 7102},
    {71, "Floor Receptacle (220v)", kReceptacleSchedule, 7104},
    {72, "Ceiling Receptacle (220v)", kReceptacleSchedule, 7104},
    {79, "Std. Light Fixture", kLightingSchedule, 7109},
    {80, "Recessed-Light Fixture", kLightingSchedule, 7110},
    {81, "Heat-Vent-Light Fixture", kLightingSchedule, 7111},
    {82, "Vent-Light Fixture", kLightingSchedule, 7111},
    {88, "Ceiling Fan", kLightingSchedule, 7117},
    {98, "Water Heater", kPlumbingSchedule, 7208},
    {110, "Floor Drain", kPlumbingSchedule, 7211},
    {118, "Floor Register", kHvacComponentSchedule, 7401},
    {119, "Ceiling Register", kHvacComponentSchedule, 7402},
    {120, "Air Return", kHvacComponentSchedule, 7403},
    {121, "Furnace Unit", kHvacComponentSchedule, 7404},
    {122, "Air-Conditioner Unit", kHvacComponentSchedule, 7405},
    {123, "Heat-Pump Unit", kHvacComponentSchedule, 7406},
    {146, "Recessed-Light Fixture (UP)", kLightingSchedule, 7118},
    {147, "Landscape Light (UP)", kLightingSchedule, 7119},
    {148, "Landscape Light (Down)", kLightingSchedule, 7120},
    {149, "Landscape Path Light", kLightingSchedule, 7121},
};

// Objects of the shape tools count by name in one row with source 15; the
// first element to make the row gives its description.
void AddObjectRow(const char* name, const char* description)
{
    // EstimateLibraryObjects passes nameText unchecked, so unnamed objects end here.
    if (!name)
        return;
    AddKeyedRow(kLibraryObjectSchedule, name, description, 1.0f, 9000, KindCustomObject);
}

void EstimateLibraryCabinet(const DesignElement* element, const EstimateSettings* settings)
{
    CabinetRecord cabinet{};
    if (!ReadLibraryCabinet(element, &cabinet))
        return;
    // A type and appliance pair without a text produces no row at all.
    const char* text = CabinetText(cabinet.type, cabinet.appliance, false);
    if (!text)
        return;
    const char* description = "W = Width, H = Height, D = Depth. Cabinets created in Cabinator Gizmoplex";
    const bool top = cabinet.type == 4001;
    // Type 4001 is measured by its top sizes. Others add baseHeight and addedHeight, so 34.5 and
    // 1.5 give 36.
    const double height = top ? cabinet.topHeight : static_cast<double>(cabinet.baseHeight) + cabinet.addedHeight;
    AddCabinetRow(text, cabinet.width, height, top ? cabinet.topDepth : cabinet.depth, description, settings);
    // Type 4002 is two cabinets in one: the row above covers the base part and this one the top
    // part, with the same width.
    if (cabinet.type == 4002)
        AddCabinetRow("Top Cabinet", cabinet.width, cabinet.topHeight, cabinet.topDepth, description, settings);
}

void EstimateLibraryFixture(const DesignElement* element)
{
    // For these objects the material field holds the fixture type code, not a material.
    const int32_t type = static_cast<int32_t>(element->material);
    for (const LibraryFixture& fixture : kLibraryFixtures) {
        if (fixture.typeCode != type)
            continue;
        std::string name = TranslateText(fixture.text);
        const DesignElement* child = element->firstChild;
        // A non-empty text on a first child of subtype 196 is appended, so "Ceiling Fan" with the
        // child text "Den" becomes "Ceiling Fan: Den" and gets its own row name.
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
    // When the first child is itself a library object it is stepped over: its next sibling is
    // taken, or its own first child if it has no sibling. The result can still be null.
    if (content && content->kind == KindLibraryObject)
        content = content->next ? content->next : content->firstChild;
    if (!content)
        return;
    if (content->kind == KindCustomObject)
        AddObjectRow(element->nameText, "Object created in the Shapewright Gizmoplex.");
    else
        EstimateLibraryFixture(element);
}
