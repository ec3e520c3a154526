// The builders the assembly holds itself, by the file that holds each, and
// the run-wide counters; the builders of estimator/builders/ are declared in
// estimator/builders/element_builders.h. A builder adds rows only through the
// helpers of schedules.h.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateFloor;
struct EstimateSettings;

// deck_estimate.cpp: decks.
void EstimateDeck(DesignElement* element, EstimateSettings* settings);

// floor_materials.cpp: concrete floors, patios and cutouts.
void EstimateFloorElements(DesignElement* element, EstimateSettings* settings);

// auto_floors.cpp: automatic floors and ceilings.
void EstimateAutoFloors(EstimateFloor* floor, EstimateSettings* settings);
void EstimateAutoCeilings(EstimateFloor* floor, EstimateSettings* settings);

// floor_framing.cpp: floor framing elements.
void LayOutFloorFraming(DesignElement* element, uint8_t rimJoists, uint8_t joists, float joistDepth, float unused);

// support_members.cpp: support beams and columns.
void EstimateSupportBeams(DesignElement* element);
void EstimateSupportColumns(DesignElement* element);

// piers.cpp: foundation and deck piers.
void EstimateFoundationPiers();
void EstimateDeckPiers();
// One cylindrical pier's concrete, cubic yards (metric: cubic metres).
float ComputePierVolume(float diameter, float depth, const EstimateSettings* settings);
