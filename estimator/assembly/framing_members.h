// How a wall framing layout reports a board: a member between two 3D points
// (x, height, y in drawing units) is either tallied into WallFramingTally, to
// be bought as scrap or gable-stud boards, or counted as one wall stud of its
// own length. Rows go to the Framing Schedule.
#pragma once
#include <cstdint>

// A wall plate's thickness, inches.
constexpr float kPlateInches = 2.0f;

struct DesignElement;
struct ElementPoint;
struct EstimateSettings;

struct MemberEnd {
    float x;
    float height;
    float y;
};

// Drawing units of tallied member length in the current segment; after
// AddFramingBoardRow it holds the board count it added.
extern float WallFramingTally;

void AddWallStudRow(const DesignElement* wall, const ElementPoint* wallPoint, float length);
void AddFramingBoardRow(const DesignElement* wall, const ElementPoint* wallPoint, uint8_t gable);

void AddPlateMember(const MemberEnd* first, const MemberEnd* second, const DesignElement* element,
                    const ElementPoint* wallPoint, uint8_t tally);
void AddVerticalMember(float angle, const MemberEnd* first, const MemberEnd* second,
                       const DesignElement* element, const ElementPoint* wallPoint, uint8_t tally);
void LayOutStudRun(const ElementPoint* start, const ElementPoint* end, float lower, float upper,
                   const DesignElement* wall, const ElementPoint* wallPoint,
                   const EstimateSettings* settings, uint8_t firstStud, uint8_t lastStud);

// The plan points of a run of regular studs from start to end: at the start
// (first), at i·S for i = 1 .. n - 1 with n = N / S rounded, and at N - P
// (last); visit(angle, x, y) for each.
using RunStudVisitor = void (*)(float angle, float x, float y, void* context);
void ForEachRunStud(const ElementPoint* start, const ElementPoint* end, const DesignElement* wall,
                    const EstimateSettings* settings, uint8_t firstStud, uint8_t lastStud,
                    RunStudVisitor visit, void* context);

// Inches of header over an opening `width` drawing units wide.
float ChooseHeaderDepth(float width, uint8_t doubleTopPlate);

// The wall's stud spacing in inches: its own from 6 up, else the estimate's
// default, else 16.
float StudSpacingInches(const DesignElement* wall, const EstimateSettings* settings);
