// The framing of wood and steel stud walls: plates, studs and the members
// around doors and windows up to each segment's flat height, then what lies
// above it in segments with a shaped top. Studs are counted by length; every
// other member is bought as scrap or gable-stud boards.
#pragma once
#include <cstdint>

struct DesignElement;
struct ElementPoint;
struct EstimateSettings;

void LayOutWallFraming(DesignElement* wall);
void LayOutGableFraming(DesignElement* wall);
// Gable studs over one whole segment of a wall without child elements;
// `baseLevel` is the member-end height of the flat wall top.
void LayOutGableStudRun(const ElementPoint* start, const ElementPoint* end,
                        const ElementPoint* profileStart, const ElementPoint* profileEnd,
                        float baseLevel, const DesignElement* wall, const EstimateSettings* settings,
                        uint8_t firstStud, uint8_t lastStud, const ElementPoint* wallPoint,
                        int32_t topShape);

// The flat wall height of a segment, inches.
float FlatWallHeight(const ElementPoint* wallPoint);
// The height a framed opening of this style stands, drawing units: shaped
// windows from their width.
float FramedOpeningHeight(int16_t style, float width, float height);
