// The builders of each kind of element the estimate run hands elements to,
// by the file that holds each. A builder adds rows only through the helpers
// of schedules.h.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateFloor;
struct EstimateSettings;

// structural_walls.cpp: the structural part of walls.
void EstimateStructuralWalls(DesignElement* element);

// wall_trim.cpp: wall trim.
void EstimateWallTrim(DesignElement* element, EstimateSettings* settings);

// paneling.cpp: library paneling and wainscoting.
void EstimateLibraryPaneling(DesignElement* element, EstimateSettings* settings);
void EstimateWainscoting(DesignElement* element, EstimateSettings* settings);

// wall_area.cpp: dry wall and wall covering.
void EstimateDryWall(DesignElement* element, EstimateSettings* settings);
void EstimateWallArea(DesignElement* element, EstimateSettings* settings);

// retaining_walls.cpp: retaining walls and wall insulation.
void EstimateRetainingWall(DesignElement* element, EstimateSettings* settings);
void EstimateWallInsulation(DesignElement* element, EstimateSettings* settings);

// perimeter_slab.cpp: the perimeter slab.
void EstimatePerimeterSlab(EstimateFloor* floor);

// windows.cpp: windows.
void EstimateWindows(DesignElement* element, EstimateSettings* settings);

// doors.cpp: doors.
void EstimateDoors(DesignElement* element, EstimateSettings* settings);

// wall_fixtures.cpp: wall fixtures and accessories.
void EstimateWallFixtures(DesignElement* element, EstimateSettings* settings);
void EstimateWallAccessories(DesignElement* element, EstimateSettings* settings);

// ducts.cpp: ducts and post-tension strands.
void EstimateDucts(DesignElement* element, EstimateSettings* settings);
void EstimatePostTensionStrands(DesignElement* element, EstimateSettings* settings);

// library_objects.cpp: custom and library objects.
void EstimateCustomObjects(DesignElement* element, EstimateSettings* settings);
void EstimateLibraryObjects(DesignElement* element, EstimateSettings* settings);

// outdoor_kitchens.cpp: islands, outdoor kitchens and wall cabinets.
void EstimateOutdoorKitchens(DesignElement* element, EstimateSettings* settings);

// railings.cpp: railings.
void EstimateRailings(DesignElement* element, EstimateSettings* settings);

// staircases.cpp: staircases.
void EstimateStaircase(DesignElement* element, EstimateSettings* settings);

// property_lines.cpp: property lines and the lot.
void EstimatePropertyLines(DesignElement* element, EstimateSettings* settings);
void EstimateLotArea(EstimateSettings* settings, float firstFloorArea);

// landscape_paths.cpp: pathways, edging and fill regions.
void EstimatePathways(DesignElement* element, EstimateSettings* settings);
void EstimateEdging(DesignElement* element, EstimateSettings* settings);
void EstimateFillRegions(DesignElement* element, EstimateSettings* settings);

// fences.cpp: fences.
void EstimateFences(DesignElement* element, EstimateSettings* settings);

// plants.cpp: plants and sprinkler heads.
void EstimatePlants(DesignElement* element, EstimateSettings* settings);
void EstimateSprinklerHeads(DesignElement* element, EstimateSettings* settings);

// roof_sections.cpp: roof sections.
void EstimateRoofSections(DesignElement* element, EstimateSettings* settings);

// roof_panels.cpp: roof panels.
void EstimateRoofPanels(DesignElement* element, EstimateSettings* settings);

// deck_estimate.cpp: decks.
void EstimateDeck(DesignElement* element, EstimateSettings* settings);

// floors.cpp: concrete floors, patios and cutouts.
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
