#include "estimator/builders/run_tables.h"

#include "estimator/assembly/estimate_builders.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"

#include <cstring>

namespace {

const KindBuilder kElementKinds[kElementKindBuilderCount] = {
    {13, EstimateFloorElements, nullptr, nullptr},
    {48, EstimateFloorElements, nullptr, nullptr},
    {14, EstimateRoofSections, nullptr, nullptr},
    {160, EstimateRoofSections, nullptr, nullptr},
    {166, EstimateRoofSections, nullptr, nullptr},
    {15, EstimateCustomObjects, nullptr, nullptr},
    {21, EstimatePropertyLines, nullptr, nullptr},
    {22, EstimatePathways, nullptr, nullptr},
    {24, EstimateEdging, nullptr, nullptr},
    {25, EstimateFences, nullptr, nullptr},
    {26, EstimateFillRegions, nullptr, nullptr},
    {27, EstimateFillRegions, nullptr, nullptr},
    {28, EstimatePlants, nullptr, nullptr},
    {38, EstimateStaircase, nullptr, nullptr},
    {45, EstimateRailings, nullptr, nullptr},
    {51, EstimateDeck, nullptr, nullptr},
    {57, EstimateRoofPanels, nullptr, nullptr},
    {114, nullptr, nullptr, nullptr},
    {116, EstimatePostTensionStrands, nullptr, nullptr},
    {117, EstimateDucts, nullptr, nullptr},
    {125, EstimateSprinklerHeads, nullptr, nullptr},
    {211, EstimateOutdoorKitchens, nullptr, nullptr},
    {220, nullptr, nullptr, LayOutFloorFraming},
    {221, nullptr, EstimateSupportBeams, nullptr},
    {222, nullptr, EstimateSupportColumns, nullptr},
    {1000, EstimateLibraryObjects, nullptr, nullptr},
    {12, nullptr, nullptr, nullptr},  // walls run the wall sequence
};

const KindBuilder kWallParts[kWallPartBuilderCount] = {
    {16, EstimateDoors, nullptr, nullptr},
    {17, EstimateWindows, nullptr, nullptr},
    {56, EstimateWallFixtures, nullptr, nullptr},
    {157, EstimateWallAccessories, nullptr, nullptr},
    {213, EstimateOutdoorKitchens, nullptr, nullptr},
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
