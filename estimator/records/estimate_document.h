// The estimator's one document and its floors. A floor is the estimator's own
// record: its list holds DesignElements and it carries the floor plan data.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateSettings;
struct FloorPlanGraph;
struct OptionSnapshot;
struct PaletteGroup;

constexpr int kFloorNameSize = 256;

struct EstimateFloor {
    EstimateFloor* prev;
    char name[kFloorNameSize];
    uint8_t visible;
    uint8_t active;
    float elevation;              // storey height in inches
    DesignElement* firstElement;  // owned
    DesignElement* lastElement;   // the list's tail, so that appends take constant time
    FloorPlanGraph* floorPlan;    // owned
    EstimateFloor* next;
};

struct EstimateDocument {
    EstimateFloor* firstFloor;
    EstimateFloor* currentFloor;
    EstimateSettings* settings;
    OptionSnapshot* optionSnapshots;
    PaletteGroup* palettes;
    EstimateFloor* thirdFloor;
};

// Set when the document window is made; never replaced while the program runs.
extern EstimateDocument* CurrentEstimate;

extern const char kFirstFloor[];   // "First Floor"
extern const char kSecondFloor[];  // "Second Floor"
extern const char kThirdFloor[];   // "Third Floor"

// A new document with its three floors and default settings; null when
// memory runs out. noFloor is set when the first floor could not be made
// (the caller beeps).
EstimateDocument* NewEstimateDocument(bool* noFloor);
// Frees the document with its floors, settings, snapshots and palettes.
void FreeEstimateDocument(EstimateDocument* document);
// The settings of the current estimate, or null.
EstimateSettings* CurrentEstimateSettings();

EstimateFloor* CreateEstimateFloor(const char* name, uint8_t visible, uint8_t active);
// Appends at the end of the document's floors; the first becomes firstFloor
// and currentFloor.
void AppendEstimateFloor(EstimateDocument* document, EstimateFloor* floor);
// Frees the floor with its elements and floor plan (it must be unlinked).
void DeleteEstimateFloor(EstimateFloor* floor);
// Deletes every floor of the document and clears its floor links.
void DeleteEstimateFloors(EstimateDocument* document);
EstimateFloor* FindEstimateFloor(const EstimateDocument* document, const char* name);
// Appends a top-level element at the end of the floor's list.
void AddElementToFloor(DesignElement* element, EstimateFloor* floor);
