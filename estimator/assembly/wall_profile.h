// The top line of a shaped wall segment (TopShape 1 to 11): where a gable
// stud standing on it ends, and the rake plates that follow it.
#pragma once
#include <cstdint>

struct DesignElement;
struct ElementPoint;
struct EstimateSettings;
struct MemberEnd;

// The level of a gable stud's top at the stud's plan position, negated, as
// member ends carry it; 0 without the wall's floor plan graph.
float GetGableStudTop(const MemberEnd* stud, const ElementPoint* start, const ElementPoint* end,
                      const DesignElement* wall, const EstimateSettings* settings,
                      const ElementPoint* wallPoint, int32_t topShape);
// Tallies the plates along the top line, and the short members some shapes
// stand beyond the segment's ends, into WallFramingTally.
void AddRakePlates(const ElementPoint* start, const ElementPoint* end, const DesignElement* wall,
                   const EstimateSettings* settings, const ElementPoint* wallPoint);

// The room thickness of the segment's wall in its floor's plan graph, in
// drawing units (0 without one).
float SegmentRoomThickness(const DesignElement* wall, const ElementPoint* wallPoint,
                           const EstimateSettings* settings);
