#include "estimator/builders/run_tables.h"

#include "base/object_kinds.h"
#include "estimator/assembly/estimate_builders.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"

#include <cstring>

namespace {

const KindBuilder kElementKinds[kElementKindBuilderCount] = {
    {KindFloor, EstimateFloorElements, nullptr, nullptr},
    {KindCutout, EstimateFloorElements, nullptr, nullptr},
    {KindRoof, EstimateRoofSections, nullptr, nullptr},
    {KindSkylight, EstimateRoofSections, nullptr, nullptr},
    {KindRoofOpening, EstimateRoofSections, nullptr, nullptr},
    {KindCustomObject, EstimateCustomObjects, nullptr, nullptr},
    {KindPropertyLine, EstimatePropertyLines, nullptr, nullptr},
    {KindPathway, EstimatePathways, nullptr, nullptr},
    {KindEdging, EstimateEdging, nullptr, nullptr},
    {KindFence, EstimateFences, nullptr, nullptr},
    {KindFillRegion, EstimateFillRegions, nullptr, nullptr},
    {KindFillRegion2, EstimateFillRegions, nullptr, nullptr},
    {KindPlant, EstimatePlants, nullptr, nullptr},
    {KindStaircase, EstimateStaircase, nullptr, nullptr},
    {KindRailing, EstimateRailings, nullptr, nullptr},
    {KindDeck, EstimateDeck, nullptr, nullptr},
    {KindRoofPanel, EstimateRoofPanels, nullptr, nullptr},
    {KindHost114, nullptr, nullptr, nullptr},
    {KindPostTension, EstimatePostTensionStrands, nullptr, nullptr},
    {KindDuct, EstimateDucts, nullptr, nullptr},
    {KindSprinkler, EstimateSprinklerHeads, nullptr, nullptr},
    {KindOutdoorKitchen, EstimateOutdoorKitchens, nullptr, nullptr},
    {KindFloorFraming, nullptr, nullptr, LayOutFloorFraming},
    {KindSupportBeam, nullptr, EstimateSupportBeams, nullptr},
    {KindSupportColumn, nullptr, EstimateSupportColumns, nullptr},
    {KindLibraryObject, EstimateLibraryObjects, nullptr, nullptr},
    {KindWall, nullptr, nullptr, nullptr},  // walls run the wall sequence
};

const KindBuilder kWallParts[kWallPartBuilderCount] = {
    {KindDoor, EstimateDoors, nullptr, nullptr},
    {KindWindow, EstimateWindows, nullptr, nullptr},
    {KindWallFixture, EstimateWallFixtures, nullptr, nullptr},
    {KindWallAccessory, EstimateWallAccessories, nullptr, nullptr},
    {KindOutdoorKitchenOnWall, EstimateOutdoorKitchens, nullptr, nullptr},
};

const RunBuilders kRunBuilders = {
    EstimateRetainingWall, EstimateWallInsulation, EstimateDryWall,      EstimateWallArea,
    EstimateStructuralWalls, EstimateWallTrim,     EstimateLibraryPaneling, EstimateWainscoting,
    EstimatePerimeterSlab, EstimateAutoFloors,     EstimateAutoCeilings, EstimateLotArea,
    EstimateFoundationPiers, EstimateDeckPiers,
};

} // namespace

void InstallEstimateBuilders()
{
    std::memcpy(ElementKindBuilders, kElementKinds, sizeof kElementKinds);
    std::memcpy(WallPartBuilders, kWallParts, sizeof kWallParts);
    EstimateRunBuilders = kRunBuilders;
}
