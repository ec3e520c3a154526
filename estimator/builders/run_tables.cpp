/*
 * Builds the dispatch tables as constants and copies them into the global ones. Four small
 * constexpr helpers make one KindBuilder each; three of them set a function pointer together with
 * the form that tells which pointer is filled. One table lists the element kinds, one the parts
 * found on walls, and kRunBuilders holds the builders that are not looked up by kind.
 * InstallEstimateBuilders has to run before the global tables are used, as it is what puts these
 * entries there.
 */
#include "estimator/builders/run_tables.h"

#include "base/object_kinds.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr KindBuilder Builds(int16_t kind, ElementBuilder build)
{
    KindBuilder entry{};
    entry.kind = kind;
    entry.build = build;
    entry.form = BuilderForm::Element;
    return entry;
}

constexpr KindBuilder BuildsElement(int16_t kind, ElementOnlyBuilder build)
{
    KindBuilder entry{};
    entry.kind = kind;
    entry.buildElement = build;
    entry.form = BuilderForm::ElementOnly;
    return entry;
}

constexpr KindBuilder LaysOutFraming(int16_t kind, FloorFramingLayout layOut)
{
    KindBuilder entry{};
    entry.kind = kind;
    entry.layOutFraming = layOut;
    entry.form = BuilderForm::FloorFraming;
    return entry;
}

// Only the kind is set; form and pointers keep KindBuilder's defaults, so the entry names no
// builder.
constexpr KindBuilder AddsNothing(int16_t kind)
{
    KindBuilder entry{};
    entry.kind = kind;
    return entry;
}

// Kinds estimated alike share a builder, as KindFloor and KindCutout do. The count fixes the
// array's size: one entry too many does not compile, while one too few leaves a default entry at
// the end.
const KindBuilder kElementKinds[kElementKindBuilderCount] = {
    Builds(KindFloor, EstimateFloorElements),
    Builds(KindCutout, EstimateFloorElements),
    Builds(KindRoof, EstimateRoofSections),
    Builds(KindSkylight, EstimateRoofSections),
    Builds(KindRoofOpening, EstimateRoofSections),
    Builds(KindCustomObject, EstimateCustomObjects),
    Builds(KindPropertyLine, EstimatePropertyLines),
    Builds(KindPathway, EstimatePathways),
    Builds(KindEdging, EstimateEdging),
    Builds(KindFence, EstimateFences),
    Builds(KindFillRegion, EstimateFillRegions),
    Builds(KindFillRegion2, EstimateFillRegions),
    Builds(KindPlant, EstimatePlants),
    Builds(KindStaircase, EstimateStaircase),
    Builds(KindRailing, EstimateRailings),
    Builds(KindDeck, EstimateDeck),
    Builds(KindRoofPanel, EstimateRoofPanels),
    AddsNothing(KindHost114),
    Builds(KindPostTension, EstimatePostTensionStrands),
    Builds(KindDuct, EstimateDucts),
    Builds(KindSprinkler, EstimateSprinklerHeads),
    Builds(KindOutdoorKitchen, EstimateOutdoorKitchens),
    LaysOutFraming(KindFloorFraming, LayOutFloorFraming),
    BuildsElement(KindSupportBeam, EstimateSupportBeams),
    BuildsElement(KindSupportColumn, EstimateSupportColumns),
    Builds(KindLibraryObject, EstimateLibraryObjects),
    AddsNothing(KindWall),  // walls run the wall sequence
};

const KindBuilder kWallParts[kWallPartBuilderCount] = {
    Builds(KindDoor, EstimateDoors),
    Builds(KindWindow, EstimateWindows),
    Builds(KindWallFixture, EstimateWallFixtures),
    Builds(KindWallAccessory, EstimateWallAccessories),
    Builds(KindOutdoorKitchenOnWall, EstimateOutdoorKitchens),
};

// Filled by position, so the order has to follow the members of RunBuilders; two builders of the
// same signature could change places without a compile error.
const RunBuilders kRunBuilders = {
    EstimateRetainingWall,   EstimateWallInsulation, EstimateDryWall,         EstimateWallArea,
    EstimateStructuralWalls, EstimateWallTrim,       EstimateLibraryPaneling, EstimateWainscoting,
    EstimatePerimeterSlab,   EstimateAutoFloors,     EstimateAutoCeilings,    EstimateLotArea,
    EstimateFoundationPiers, EstimateDeckPiers,
};

} // namespace

void InstallEstimateBuilders()
{
    std::copy(std::begin(kElementKinds), std::end(kElementKinds), ElementKindBuilders);
    std::copy(std::begin(kWallParts), std::end(kWallParts), WallPartBuilders);
    EstimateRunBuilders = kRunBuilders;
}
