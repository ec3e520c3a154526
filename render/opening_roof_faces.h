// Face builders for wall openings, wall trims and roof planes. Nothing in the
// program starts them yet: walls and roofs have no faces of their own in the
// scene rebuild. The measures they work from are passed in plain records,
// since no object record names the fields that carry them.
#pragma once
#include <cstdint>
#include <vector>

struct DesignObject;
struct DesignSettings;
struct SceneFace;
struct Vector3;

// One door, window or wall fixture on a wall segment, in drawing units:
// position is the distance of the opening's centre from the segment's start.
struct WallOpeningMeasures {
    int16_t kind;          // 16 door, 17 window, 56 wall fixture
    int16_t styleCode;
    float position;
    float width;
    float height;
    float sill;
};

// A wall point's profile: heights in the design's length unit.
struct WallPointProfile {
    int16_t profile;       // 1 to 11; 2 and 3 slope
    float heights[2];      // at the segment's start and end
    float risePer12;
};

enum class WallTrimKind { None, Base, Wainscot, Rail };

struct WallTrim {
    WallTrimKind kind;
    float height;          // inches, or centimetres in a metric design
};

// The trim of one side of a wall from that side's trim bits.
WallTrim ChooseWallTrim(uint32_t trimBits, bool metric);
// The hole shape group (1 to 9) of a door or window style, 0 for none.
int32_t OpeningHoleShapeGroup(int16_t styleCode);
// A point of a hole's outline: along the segment from the opening's centre,
// and up from its sill.
struct HolePoint {
    float along;
    float up;
};

// The hole of a door or window style, counter-clockwise seen from the near
// side: 1 wider than the opening on each side, from its sill to its top.
// Rectangles; arched, quarter-arched, chipped, sloped and gabled tops;
// parallelograms, octagons and circles. Empty for a style without a hole.
std::vector<HolePoint> OpeningHoleOutline(int16_t styleCode, float width, float height);
// A wall's height at one end (0 start, 1 end) of the segment that starts at
// the point, in drawing units; run is the plan length to the next point.
float GetWallPointHeight(const WallPointProfile& point, float run, int32_t end,
                         const DesignSettings* settings);
// Along the segment for the near side, against it for the far side.
void OrderWallOpenings(std::vector<WallOpeningMeasures>* openings, bool farSide);
// The wall face of the segment from start to end: its outline rises to the
// heights of the start point's profile at both ends. Null without settings.
SceneFace* BuildWallProfileFace(const Vector3& start, const Vector3& end,
                                const WallPointProfile& point);
// Hole outlines of the doors and windows into the wall face's first child
// list, for the segment from start to end; returns the holes made.
int32_t BuildWallOpeningFaces(SceneFace* wallFace, const Vector3& start, const Vector3& end,
                              std::vector<WallOpeningMeasures> openings, bool farSide);
// The trim strip of one side into the wall face's second child list, with
// its material's texture scale: base and wainscot from the floor to their
// height, a rail a band of the smallest base height below its height; null
// when the side has no trim (or in the model view).
SceneFace* BuildWallTrimFace(SceneFace* wallFace, const Vector3& start, const Vector3& end,
                             uint32_t trimBits, int32_t materialId);
// One four-corner roof plane of the roof object, appended to SceneList:
// material 2203 in the model view (light blue-grey and untextured with plain
// model colours), plain grey otherwise.
SceneFace* BuildRoofPlaneFace(const Vector3 corners[4], DesignObject* roof);
// The planes of a four-cornered roof section (kind 14) by its style (1 hip,
// 2 gable, 3 hip/gable, 4 gable connector, 5 hip connector, 6 cross
// connector) and pitch (rise per 12). The ridge runs along the longer sides
// at half the shorter span times the pitch; a hipped end pulls the ridge in
// by half the span and closes with a triangle; a connector's open ends meet
// other sections; the cross connector's four planes meet at its centre.
// Returns the planes appended.
int32_t BuildRoofSectionFaces(DesignObject* roof, int32_t style, float pitchPer12);
