// Every builder the estimate run hands elements to, by the file that holds it.
// A builder adds rows only through the helpers of schedules.h.
#pragma once
#include <cstdint>

struct DesignElement;
struct EstimateFloor;
struct EstimateSettings;

// Run-wide counters, reset at the start of every run.
extern int32_t DeckStepsCounter;
extern int32_t StaircaseNumbers[4];
extern int32_t PropertyLineCounter;

// assembly/deck_estimate.cpp: decks.
void EstimateDeck(DesignElement* element, EstimateSettings* settings);

// assembly/floor_materials.cpp: concrete floors, patios and cutouts.
void EstimateFloorElements(DesignElement* element, EstimateSettings* settings);

// assembly/auto_floors.cpp: automatic floors and ceilings.
void EstimateAutoFloors(EstimateFloor* floor, EstimateSettings* settings);
void EstimateAutoCeilings(EstimateFloor* floor, EstimateSettings* settings);

// assembly/floor_framing.cpp: floor framing elements.
void LayOutFloorFraming(DesignElement* element, uint8_t rimJoists, uint8_t joists, float joistDepth, float unused);

// assembly/support_members.cpp: support beams and columns.
void EstimateSupportBeams(DesignElement* element);
void EstimateSupportColumns(DesignElement* element);

// assembly/piers.cpp: foundation and deck piers.
void EstimateFoundationPiers();
void EstimateDeckPiers();
// One cylindrical pier's concrete, cubic yards (metric: cubic metres).
float ComputePierVolume(float diameter, float depth, const EstimateSettings* settings);

// builders/structural_walls.cpp: the structural part of walls.
void EstimateStructuralWalls(DesignElement* element);

// builders/wall_trim.cpp: wall trim.
void EstimateWallTrim(DesignElement* element, EstimateSettings* settings);

// builders/paneling.cpp: library paneling and wainscoting.
void EstimateLibraryPaneling(DesignElement* element, EstimateSettings* settings);
void EstimateWainscoting(DesignElement* element, EstimateSettings* settings);

// builders/wall_area.cpp: dry wall and wall covering.
void EstimateDryWall(DesignElement* element, EstimateSettings* settings);
void EstimateWallArea(DesignElement* element, EstimateSettings* settings);

// builders/retaining_walls.cpp: retaining walls and wall insulation.
void EstimateRetainingWall(DesignElement* element, EstimateSettings* settings);
void EstimateWallInsulation(DesignElement* element, EstimateSettings* settings);

// builders/perimeter_slab.cpp: the perimeter slab.
void EstimatePerimeterSlab(EstimateFloor* floor);

// builders/windows.cpp: windows.
void EstimateWindows(DesignElement* element, EstimateSettings* settings);

// builders/doors.cpp: doors.
void EstimateDoors(DesignElement* element, EstimateSettings* settings);

// builders/wall_fixtures.cpp: wall fixtures and accessories.
void EstimateWallFixtures(DesignElement* element, EstimateSettings* settings);
void EstimateWallAccessories(DesignElement* element, EstimateSettings* settings);

// builders/ducts.cpp: ducts and post-tension strands.
void EstimateDucts(DesignElement* element, EstimateSettings* settings);
void EstimatePostTensionStrands(DesignElement* element, EstimateSettings* settings);

// builders/library_objects.cpp: custom and library objects.
void EstimateCustomObjects(DesignElement* element, EstimateSettings* settings);
void EstimateLibraryObjects(DesignElement* element, EstimateSettings* settings);

// builders/outdoor_kitchens.cpp: islands, outdoor kitchens and wall cabinets.
void EstimateOutdoorKitchens(DesignElement* element, EstimateSettings* settings);

// builders/railings.cpp: railings.
void EstimateRailings(DesignElement* element, EstimateSettings* settings);

// builders/staircases.cpp: staircases.
void EstimateStaircase(DesignElement* element, EstimateSettings* settings);

// builders/property_lines.cpp: property lines and the lot.
void EstimatePropertyLines(DesignElement* element, EstimateSettings* settings);
void EstimateLotArea(EstimateSettings* settings, float firstFloorArea);

// builders/landscape_paths.cpp: pathways, edging and fill regions.
void EstimatePathways(DesignElement* element, EstimateSettings* settings);
void EstimateEdging(DesignElement* element, EstimateSettings* settings);
void EstimateFillRegions(DesignElement* element, EstimateSettings* settings);

// builders/fences.cpp: fences.
void EstimateFences(DesignElement* element, EstimateSettings* settings);

// builders/plants.cpp: plants and sprinkler heads.
void EstimatePlants(DesignElement* element, EstimateSettings* settings);
void EstimateSprinklerHeads(DesignElement* element, EstimateSettings* settings);

// builders/roof_sections.cpp: roof sections.
void EstimateRoofSections(DesignElement* element, EstimateSettings* settings);

// builders/roof_panels.cpp: roof panels.
void EstimateRoofPanels(DesignElement* element, EstimateSettings* settings);
