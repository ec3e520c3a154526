// The estimate run: the floor area rows, the lot, and every element of every
// floor handed to its builder through the dispatch tables below. Every entry
// starts as a stub that does nothing; the builders fill them
// (InstallEstimateBuilders, builders/run_tables.h) and the tests may swap
// them for recording entries.
#pragma once
#include <cstdint>

#include "base/request_stub.h"

struct DesignElement;
struct EstimateFloor;
struct EstimateSettings;

using ElementBuilder = void (*)(DesignElement* element, EstimateSettings* settings);
using ElementOnlyBuilder = void (*)(DesignElement* element);
using FloorFramingLayout = void (*)(DesignElement* element, uint8_t rimJoists, uint8_t joists,
                                    float joistDepth, float unused);

// How the run calls a kind's builder: which of its entries answers.
enum class BuilderForm : uint8_t { AddsNothing, Element, ElementOnly, FloorFraming };

// One kind's builder: the entry form names answers, the others stay stubs.
// AddsNothing is a kind that steps the progress bar and adds nothing.
struct KindBuilder {
    int16_t kind = 0;
    ElementBuilder build = RequestStub<ElementBuilder>::Do;
    ElementOnlyBuilder buildElement = RequestStub<ElementOnlyBuilder>::Do;
    FloorFramingLayout layOutFraming = RequestStub<FloorFramingLayout>::Do;
    BuilderForm form = BuilderForm::AddsNothing;
};

constexpr int kElementKindBuilderCount = 27;
extern KindBuilder ElementKindBuilders[kElementKindBuilderCount];
constexpr int kWallPartBuilderCount = 5;
extern KindBuilder WallPartBuilders[kWallPartBuilderCount];

// The builders of walls and floors and the run's ends.
using FloorBuilder = void (*)(EstimateFloor* floor);
using FloorSettingsBuilder = void (*)(EstimateFloor* floor, EstimateSettings* settings);
using LotBuilder = void (*)(EstimateSettings* settings, float firstFloorArea);
using RunEndBuilder = void (*)();
struct RunBuilders {
    ElementBuilder retainingWall = RequestStub<ElementBuilder>::Do;
    ElementBuilder wallInsulation = RequestStub<ElementBuilder>::Do;
    ElementBuilder dryWall = RequestStub<ElementBuilder>::Do;
    ElementBuilder wallArea = RequestStub<ElementBuilder>::Do;
    ElementOnlyBuilder structuralWalls = RequestStub<ElementOnlyBuilder>::Do;
    ElementBuilder wallTrim = RequestStub<ElementBuilder>::Do;
    ElementBuilder libraryPaneling = RequestStub<ElementBuilder>::Do;
    ElementBuilder wainscoting = RequestStub<ElementBuilder>::Do;
    FloorBuilder perimeterSlab = RequestStub<FloorBuilder>::Do;
    FloorSettingsBuilder autoFloors = RequestStub<FloorSettingsBuilder>::Do;
    FloorSettingsBuilder autoCeilings = RequestStub<FloorSettingsBuilder>::Do;
    LotBuilder lotArea = RequestStub<LotBuilder>::Do;
    RunEndBuilder foundationPiers = RequestStub<RunEndBuilder>::Do;
    RunEndBuilder deckPiers = RequestStub<RunEndBuilder>::Do;
};
extern RunBuilders EstimateRunBuilders;

// Run-wide counters of the builders, reset at the start of every run: the
// deck steps rows, the staircases by kind, the property lines.
extern int32_t DeckStepsCounter;
extern int32_t StaircaseNumbers[4];
extern int32_t PropertyLineCounter;

// 1 while no run is in progress.
extern uint8_t EstimateIdle;

void BuildEstimate();

// The run's progress bar, a plain seam over the document window's bar: no
// bar, no effect.
bool EstimateProgressBarExists();
void SetEstimateProgressRange(uint16_t upper);
void StepEstimateProgress();
