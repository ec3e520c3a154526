/*
 * Makes one row for a fixture or accessory mounted on a wall. Fixtures are looked up by subtype in
 * a table that supplies the text, schedule and item code, while accessories share one schedule and
 * code and are told apart by name. Both read the opening block first, since it supplies the width
 * and height stored in the row, and both finish through the same merge helper with a quantity of
 * one. An element without an opening block makes no row.
 */
#include <cstring>

#include "base/language.h"
#include "base/object_kinds.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/assembly/wall_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/opening_rows.h"
#include "estimator/records/design_element.h"
#include "estimator/records/material_path.h"
#include "estimator/records/schedules.h"

namespace {

// An opening style, compared with OpeningStyle and not with the subtype numbers of the table.
constexpr int16_t kCustomSink = 196;
constexpr uint32_t kAccessoryItem = 9030;

struct Fixture {
    uint32_t type;
    const char* text;
    int16_t schedule;
    uint32_t item;
    // True when the text follows the opening's size in the name. Such texts begin with a space to
    // separate the two.
    bool afterSize;
};

// Subtypes must stay unique: the lookup does not stop at a match, so a later duplicate would
// override the earlier one.
const Fixture kFixtures[] = {
    {55, "Receptacle (110v)", kReceptacleSchedule, 7100, false},
    {65, "GFI Receptacle (110v)", kReceptacleSchedule, 7101, false},
    {66, "Switched Receptacle (110v)", kReceptacleSchedule, 7107, false},
    {67, "Weather-Proof Receptacle (110v)", kReceptacleSchedule, 7107, false},
    {70, "Receptacle (220v)", kReceptacleSchedule, 7103, false},
    {73, "Switch", kSwitchSchedule, 7105, false},
    {74, "3-Way Switch", kSwitchSchedule, 7106, false},
    {75, "4-Way Switch", kSwitchSchedule, 7106, false},
    {76, "5-Way Switch", kSwitchSchedule, 7106, false},
    {77, "Dimmer Switch", kSwitchSchedule, 7107, false},
    {78, "Weather-Proof Switch", kSwitchSchedule, 7107, false},
    {83, "Flood-Light Fixture (Pair)", kLightingSchedule, 7112, false},
    {84, "TV/Cable Outlet", kElectricalComponentSchedule, 7113, false},
    {85, "Phone Outlet", kElectricalComponentSchedule, 7114, false},
    {86, "Smoke Detector", kElectricalComponentSchedule, 7115, false},
    {87, "Thermostat", kElectricalComponentSchedule, 7116, false},
    {90, "Toilet", kPlumbingSchedule, 7200, false},
    {91, "Single Sink", kPlumbingSchedule, 7201, false},
    {92, "Double Sink", kPlumbingSchedule, 7202, false},
    {93, "Triple Sink", kPlumbingSchedule, 7203, false},
    {94, "Oval Sink", kPlumbingSchedule, 7204, false},
    {95, " Tub/Shower", kPlumbingSchedule, 7205, true},
    {96, " Spa Tub", kPlumbingSchedule, 7206, true},
    {97, " Shower", kPlumbingSchedule, 7207, true},
    {99, "Hose Bib", kPlumbingSchedule, 7209, false},
    {109, "Gas Bib", kPlumbingSchedule, 7210, false},
    {124, "Baseboard Heater", kHvacComponentSchedule, 7407, false},
};

// Fields not set here stay zero from the value initialisation. The name is passed on as a bare
// pointer into the caller's buffer.
void MergePiece(int16_t schedule, const char* name, uint32_t item, int32_t sourceKind, float width,
                float height)
{
    RowValues values{};
    values.name = name;
    values.description = "";
    values.quantity = 1.0f;
    values.itemCode = item;
    values.sourceKind = sourceKind;
    values.width = width;
    values.height = height;
    MergeEstimateRow(schedule, &values);
}

} // namespace

void EstimateWallFixtures(DesignElement* element, EstimateSettings* settings)
{
    const OpeningBlock* opening = PartOpening(element);
    if (!opening)
        return;
    const Fixture* fixture = nullptr;
    for (const Fixture& f : kFixtures) {
        if (f.type == element->subType)
            fixture = &f;
    }
    // Subtypes missing from the table are passed over without a row.
    if (!fixture)
        return;
    char name[kRowNameSize] = "";
    float width = 0.0f;
    float height = 0.0f;
    // Called even for fixtures that do not show their size, because it also fills the width and
    // height that go into the row.
    FormatOpeningSize(opening, &width, &height, name, settings);
    // Drops the size text but keeps the measurements, so a toilet is named just Toilet while a spa
    // tub keeps its size in front.
    if (!fixture->afterSize)
        name[0] = '\0';
    AppendText(name, sizeof name, TranslateText(fixture->text));
    // A custom sink replaces the whole name, size included, yet keeps the schedule, item code and
    // type of the table entry. An element named Farm gives Sink: Farm; a null or empty name gives
    // Custom Sink.
    if (OpeningStyle(opening) == kCustomSink) {
        name[0] = '\0';
        if (element->nameText && element->nameText[0]) {
            AppendText(name, sizeof name, TranslateText("Sink"));
            AppendText(name, sizeof name, ": ");
            AppendText(name, sizeof name, element->nameText);
        } else {
            AppendText(name, sizeof name, TranslateText("Custom Sink"));
        }
    }
    MergePiece(fixture->schedule, name, fixture->item, static_cast<int32_t>(fixture->type), width, height);
}

void EstimateWallAccessories(DesignElement* element, EstimateSettings* settings)
{
    const OpeningBlock* opening = PartOpening(element);
    if (!opening)
        return;
    char name[kRowNameSize] = "";
    float width = 0.0f;
    float height = 0.0f;
    FormatOpeningSize(opening, &width, &height, name, settings);
    AppendText(name, sizeof name, TranslateText(" Wall Accessory"));
    char described[kMaterialNameSize] = "";
    const char* text = element->nameText;
    // The element's own name comes first, and material2 is looked up only when that pointer is
    // null. If the lookup fails too, text stays null and the unknown label is used.
    if (!text && ReadMaterialName(static_cast<int32_t>(element->material2), described))
        text = described;
    if (text) {
        AppendText(name, sizeof name, " (");
        AppendText(name, sizeof name, text);
        AppendText(name, sizeof name, ")");
    } else {
        AppendText(name, sizeof name, TranslateText(" (Unknown Accessory)"));
    }
    // Passes the element kind as the source kind, where fixtures pass their subtype.
    MergePiece(kAccessorySchedule, name, kAccessoryItem, KindWallAccessory, width, height);
}
