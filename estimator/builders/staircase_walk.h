// The walk of one staircase, tread by tread, shared by the step rows, the
// railing rows and the walk by flights.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/object_kinds.h"
#include "base/vector3.h"

struct DesignElement;
struct EstimateRow;
struct EstimateSettings;

// The rows one name of a staircase reached the first time: while the walk
// runs nothing else adds rows, so later quantities of that name go straight
// to them.
struct StaircaseRowsOfName {
    std::string name;
    std::vector<EstimateRow*> rows;
};

struct StaircaseWalk {
    EstimateSettings* settings = nullptr;
    bool house = true;
    bool straight = true;
    bool openSteps = false;
    bool metric = false;
    int16_t scheduleCode = 0;
    uint32_t itemCode = 0;
    int32_t number = 0;
    std::string prefix;
    float riserUsed = 0.0f;       // inches, 0.01 in. above the even riser
    float treadDepth = 0.0f;      // drawing units
    float walked = 0.0f;          // drawing units since the last edge
    float totalRise = 0.0f;       // drawing units
    float accumulatedRise = 0.0f; // drawing units
    bool firstEdge = false;
    bool lastStep = false;
    bool startPost = false;
    Vector3 previousSide1{};
    Vector3 previousSide2{};
    mutable std::vector<StaircaseRowsOfName> rowsByName;
};

// Kind, schedule, item code, number and prefix of the staircase, the number
// taken from its counter in StaircaseNumbers; false without settings.
bool BeginStaircaseWalk(StaircaseWalk* walk, const DesignElement* element, EstimateSettings* settings);

// Adds quantity to the row of the staircase's schedule named name (letters
// folded), or makes the row; a quantity that is not finite adds nothing.
void AddStaircaseRow(const StaircaseWalk* walk, const std::string& name, const char* description,
                     float quantity);

// Square inches as the staircase's area unit (square feet or metres).
float StaircaseArea(float squareInches, const StaircaseWalk* walk);
std::string StaircaseSkirtingName(const StaircaseWalk* walk);
// Adds square inches of step material to the step material row.
void AddStaircaseMaterialArea(const StaircaseWalk* walk, const DesignElement* element, float squareInches);
// The step material and step count rows of one step with this riser (inches).
void AddStaircaseStepRows(const StaircaseWalk* walk, const DesignElement* element, float riser);
// The railing, baluster and post material names by the file's version.
std::string StaircaseSlotName(const DesignElement* element, int slot);
// feet (metres) of railing; count balusters.
void AddStaircaseRailingRun(const StaircaseWalk* walk, const DesignElement* element, float feet);
void AddStaircaseBalusters(const StaircaseWalk* walk, const DesignElement* element, float count);
// The plan run in feet between two step edges of one side, both ends moved
// 5 drawing units toward the other side's ends.
float StaircaseRailingFeet(const StaircaseWalk* walk, const Vector3& previous, const Vector3& current,
                           const Vector3& otherPrevious, const Vector3& otherCurrent);

// One side of one step: railing run, two balusters, a start or end post.
// side is 1 for side 1, 0 for side 2.
void AddStaircaseRailingSide(StaircaseWalk* walk, const Vector3* previous, const Vector3* current,
                             const Vector3* otherPrevious, const Vector3* otherCurrent,
                             const DesignElement* element, int side);
void AddStaircasePost(const StaircaseWalk* walk, const DesignElement* element);

// Step count and riser height used from the total rise and riser height
// (inches): the whole part of the quotient, at least 1; false when the sizes
// give no staircase (riser not above 0, a size not finite, a quotient past
// 32 bits).
bool StaircaseStepCount(float totalRise, float riserHeight, int32_t* steps, float* riserUsed);

// The walk by flights and landings, beside the tread-by-tread walk; the
// estimate run does not call it. The flag counts railings on both sides,
// leaves landings out of the step material and spaces landing balusters
// 16 in. instead of 6; 0 unless a caller sets it.
extern uint8_t StaircaseFlightsFlag;
void EstimateStaircaseByFlights(DesignElement* element, EstimateSettings* settings);
