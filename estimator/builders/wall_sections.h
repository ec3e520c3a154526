// The walk the wall finish builders share: every segment of a wall, its
// plan wall, and each side's sections with their finish, material and share
// of the length; and the lengths and areas taken from a segment.
#pragma once
#include <cstdint>

struct DesignElement;
struct ElementPoint;
struct EstimateSettings;
struct FloorPlanWall;
struct MaterialSlot;
struct WallSideFinish;

struct WallSection {
    const ElementPoint* start;
    const ElementPoint* end;
    const FloorPlanWall* planWall;
    int side;                       // 1 or 2
    bool own;                       // the plan wall's own section, not a piece's
    const WallSideFinish* finish;   // may be null
    const MaterialSlot* material;
    float fraction;
};

using SectionVisitor = void (*)(const WallSection& section, void* context);

// Calls visit for the sections of every segment whose start names a plan
// wall; before that, segmentStart (when given) once per segment.
void ForEachWallSection(const DesignElement* wall, SectionVisitor visit, void* context,
                        void (*segmentStart)(const ElementPoint* start, const ElementPoint* end,
                                             void* context) = nullptr);

// Plan length of the segment in feet.
float SegmentFeet(const ElementPoint* start, const ElementPoint* end, const EstimateSettings* settings);
// The side area of the segment, rounded to a whole unit.
float RoundedSideArea(const DesignElement* wall, const ElementPoint* start, const ElementPoint* end,
                      const EstimateSettings* settings);
// Inches of door width on the segment that starts at exactly the point's x and y.
float DoorWidthOn(const DesignElement* wall, const ElementPoint* start, const EstimateSettings* settings);
// Door and window area on that segment, square feet (square metres in metric).
float OpeningAreaOn(const DesignElement* wall, const ElementPoint* start, const EstimateSettings* settings);
// The segment's trim length less its doors, feet (metres in metric).
float TrimLength(const DesignElement* wall, const ElementPoint* start, const ElementPoint* end,
                 const EstimateSettings* settings);

bool IsMetric(const EstimateSettings* settings);
// Inches of a height given in inches or, in metric, in centimetres.
float DesignHeight(float inches, float centimetres, const EstimateSettings* settings);
