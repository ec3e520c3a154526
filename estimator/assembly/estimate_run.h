// The estimate run: the floor area rows, the lot, and every element of every
// floor handed to its builder through the dispatch tables below. They start
// empty; the builders fill them (InstallEstimateBuilders, builders/run_tables.h)
// and the tests may swap them for recording entries.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateFloor;
struct EstimateSettings;

using ElementBuilder = void (*)(DesignElement* element, EstimateSettings* settings);
using ElementOnlyBuilder = void (*)(DesignElement* element);
using FloorFramingLayout = void (*)(DesignElement* element, uint8_t rimJoists, uint8_t joists,
                                    float joistDepth, float unused);

// One kind's builder; exactly one of the three is set, or none for a kind
// that steps the progress bar and adds nothing.
struct KindBuilder {
    int16_t kind;
    ElementBuilder build;
    ElementOnlyBuilder buildElement;
    FloorFramingLayout layOutFraming;
};

constexpr int kElementKindBuilderCount = 27;
extern KindBuilder ElementKindBuilders[kElementKindBuilderCount];
constexpr int kWallPartBuilderCount = 5;
extern KindBuilder WallPartBuilders[kWallPartBuilderCount];

// The builders of walls and floors and the run's ends.
struct RunBuilders {
    ElementBuilder retainingWall;
    ElementBuilder wallInsulation;
    ElementBuilder dryWall;
    ElementBuilder wallArea;
    ElementOnlyBuilder structuralWalls;
    ElementBuilder wallTrim;
    ElementBuilder libraryPaneling;
    ElementBuilder wainscoting;
    void (*perimeterSlab)(EstimateFloor* floor);
    void (*autoFloors)(EstimateFloor* floor, EstimateSettings* settings);
    void (*autoCeilings)(EstimateFloor* floor, EstimateSettings* settings);
    void (*lotArea)(EstimateSettings* settings, float firstFloorArea);
    void (*foundationPiers)();
    void (*deckPiers)();
};
extern RunBuilders EstimateRunBuilders;

// 1 while no run is in progress.
extern uint8_t EstimateIdle;

void BuildEstimate();

// The run's progress bar, a plain seam over the document window's bar: no
// bar, no effect.
bool EstimateProgressBarExists();
void SetEstimateProgressRange(uint16_t upper);
void StepEstimateProgress();
