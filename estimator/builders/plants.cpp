/*
 * Adds landscape rows: a count of sprinkler heads, and a count of plants grouped by type, common
 * name and age. The plant's material number selects the type text, its description block gives the
 * name, and the three parts form the row name that decides which plants count together.
 * EstimatePlants searches the schedule itself instead of using the merge call, because a match
 * must also update the row's source kind.
 */
#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/builders/element_builders.h"
#include "estimator/document/sheet_layouts.h"
#include "estimator/records/design_element.h"
#include "estimator/records/schedules.h"

#include <cstring>
#include <string>

namespace {
// A description block starts with the common name, 64 bytes.
constexpr size_t kCommonNameSize = 64;

struct PlantTypeRange {
    int32_t first;  // the range runs to the next entry's first number
    const char* text;
};

// Entries must stay in ascending order of first, since the lookup keeps the last one it passes.
// The type texts repeat because several separate number ranges map to the same type.
const PlantTypeRange kPlantTypes[] = {
    {300, "(Shrub)"},   {400, "(Annual)"},        {500, "(Tree)"},
    {3000, "(Shrub)"},  {3300, "(Annual)"},       {3400, "(Tree)"},
    {3600, "(Bulb)"},   {3650, "(Cacti)"},        {3700, "(Ground Cover)"},
    {3750, "(Hedge)"},  {3800, "(Ornamental Grass)"}, {3850, "(Perennial)"},
    {4000, "(Tropical)"}, {4050, "(Wildflower)"}, {5000, "(Shrub)"},
    {6000, "(Annual)"}, {7000, "(Tree)"},         {8000, "(Bulb)"},
    {9000, "(Cacti)"},  {10000, "(Hedge)"},       {11000, "(Ornamental Grass)"},
    {12000, "(Perennial)"}, {13000, "(Edible)"},
};

const char* PlantTypeText(int32_t material)
{
    const char* text = "(Unknown)";
    // The loop runs through the whole table and the last range that starts at or below the number
    // wins: 3320 passes 3000 and 3300 but not 3400, so it is "(Annual)". Numbers under 300 stay
    // unknown, and everything from 13000 up is "(Edible)".
    for (const PlantTypeRange& range : kPlantTypes)
        if (material >= range.first)
            text = range.text;
    return text;
}

std::string CommonName(const PlantDescription* description)
{
    const char* name = reinterpret_cast<const char*>(description);
    size_t length = 0;
    // Stops at 63 characters, so a name that fills its field without a terminator is never read
    // past the field.
    while (length < kCommonNameSize - 1 && name[length])
        ++length;
    return std::string(name, length);
}

} // namespace

void EstimateSprinklerHeads(DesignElement* element, EstimateSettings*)
{
    if (!element)
        return;
    RowValues values{};
    values.name = TranslateText("Sprinkler Head");
    values.description = values.name;
    // Each element contributes one head; the merge turns repeated calls into a count.
    values.quantity = 1.0f;
    values.itemCode = 7508;
    MergeEstimateRow(kMiscLandscapeSchedule, &values);
}

void EstimatePlants(DesignElement* element, EstimateSettings*)
{
    if (!element)
        return;
    // A plant that is not a user plant and has no points keeps material 0 and an empty type text.
    int32_t material = 0;
    std::string type;
    if (element->subType == kSubKindUserPlant) {
        material = kUserPlantMaterial;
        type = TranslateText("(User)");
    } else if (element->firstPoint) {
        material = static_cast<int32_t>(element->firstPoint->material);
        type = TranslateText(PlantTypeText(material));
    }
    if (!element->plantInfo)
        return;
    // With untranslated text, an oak in the tree range of age 3 reads "(Tree)   Oak (Age:3)".
    // Plants that differ only in age therefore get separate rows.
    const std::string name = type + "   " + CommonName(element->plantInfo) + TranslateText(" (Age:") +
                             std::to_string(element->subStyleCode) + ")";
    Schedule* schedule = FindSchedule(kPlantSchedule);
    if (!schedule)
        return;
    // The comparison uses the name cut to the row's name size, so a long name can still match the
    // row it made earlier.
    char cut[kRowNameSize];
    CopyRowText(cut, sizeof cut, name.c_str());
    bool matched = false;
    // Every matching row counts the plant and takes its material as source.
    for (EstimateRow* row = schedule->firstRow; row; row = row->next) {
        if (RowNamesMatch(row->name, cut)) {
            row->quantity += 1.0f;
            row->sourceKind = material;
            matched = true;
        }
    }
    if (matched)
        return;
    RowValues values{};
    values.name = name.c_str();
    values.description = TranslateText("(Plant Type) Plant Common Name (Plant Age)");
    values.quantity = 1.0f;
    values.itemCode = 7512;
    values.sourceKind = material;
    // A plain add is enough here, as the loop above has already ruled out a matching row.
    AddEstimateRow(kPlantSchedule, &values);
}
