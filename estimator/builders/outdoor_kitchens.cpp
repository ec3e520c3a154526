/*
 * Lists outdoor kitchen and island cabinets with their sizes. The element is read into a
 * CabinetRecord, a text is picked by whether the cabinet is on a wall and by its style, and the
 * sizes go out through AddCabinetRow. A wall cabinet of type 4002 produces a second row for its
 * top part.
 */
#include "base/object_kinds.h"
#include "estimator/builders/cabinet_records.h"
#include "estimator/builders/element_builders.h"
#include "estimator/records/design_element.h"

namespace {

constexpr uint32_t kOutdoorKitchenStyle = 227;
const char* const kShortDescription = "W = Width, H = Height, D = Depth.";
const char* const kLongDescription = "W = Width, H = Height, D = Depth. Cabinets created in Cabinator Gizmoplex";

// The appliance code decides first; the cabinet type matters just when no listed appliance
// matches.
const char* OutdoorKitchenText(const CabinetRecord& cabinet)
{
    switch (cabinet.appliance) {
    case 4031: return "Outdoor Kitchen Cabinet w/2 Burner Gas Grill";
    case 4032: return "Outdoor Kitchen Cabinet w/4 Burner Gas Grill";
    case 4033: return "Outdoor Kitchen Cabinet w/Side Burner";
    case 4034: return "Outdoor Kitchen Cabinet w/Refrigerator";
    case 4035: return "Outdoor Kitchen Three Drawer Cabinet";
    case 4036: return "Outdoor Kitchen Cabinet w/Ice Chest";
    case 4037: return "Outdoor Kitchen Cabinet w/Buffet";
    case 4038: return "Outdoor Kitchen Cabinet w/Trash Bin";
    case 4039: return "Outdoor Kitchen Cabinet w/Sink";
    // The degree sign is the single byte 0xB0. The space after it ends the hex escape, which would
    // swallow a following hex digit.
    case 4040: return "Outdoor Kitchen 45\xB0 Corner Cabinet";
    default: return cabinet.type == 4003 ? "Outdoor Kitchen Corner Cabinet" : "Outdoor Kitchen Cabinet";
    }
}

} // namespace

void EstimateOutdoorKitchens(DesignElement* element, EstimateSettings* settings)
{
    CabinetRecord cabinet{};
    // The order matters: the null tests guard the kind tests, and the record is read last, once
    // the kind is known to fit.
    if (!element || !settings ||
        (element->kind != KindOutdoorKitchen && element->kind != KindOutdoorKitchenOnWall) ||
        !ReadKitchenCabinet(element, &cabinet))
        return;
    const bool onWall = element->kind == KindOutdoorKitchenOnWall;
    const char* text = nullptr;
    if (onWall)
        text = CabinetText(cabinet.type, cabinet.appliance, true);
    else if (element->codeA == kOutdoorKitchenStyle)
        text = OutdoorKitchenText(cabinet);
    else
        text = cabinet.appliance == 4012 ? "Island Cabinet w/Range" : "Island Cabinet";
    // Can be null only for wall cabinets, whose text comes from CabinetText.
    if (!text)
        return;
    // Type 4001 uses the top sizes on a wall alone; elsewhere the height is baseHeight plus
    // addedHeight, such as 34 + 2 = 36.
    const bool top = onWall && cabinet.type == 4001;
    const double height = top ? cabinet.topHeight : static_cast<double>(cabinet.baseHeight) + cabinet.addedHeight;
    AddCabinetRow(text, cabinet.width, height, top ? cabinet.topDepth : cabinet.depth, kShortDescription, settings);
    if (onWall && cabinet.type == 4002)
        AddCabinetRow("Top Cabinet", cabinet.width, cabinet.topHeight, cabinet.topDepth, kLongDescription, settings);
}
