// Walls built in memory on the first floor of a fresh estimate, at a drawing
// scale of 72 so that one drawing unit is one inch, and the rows they leave.
#pragma once
#include "estimator/estimate_fixture.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/measure_format.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"
#include "support/plan_graphs.h"
#include "support/wall_parts.h"

// A copy of one schedule row that stays valid after the schedules are rebuilt or freed.
struct WallRowSeen {
    std::string name;
    float quantity;
    uint32_t itemCode;
    bool operator==(const WallRowSeen& o) const
    {
        // Quantities are compared exactly, so expected values must be written to give the very
        // same float.
        return name == o.name && quantity == o.quantity && itemCode == o.itemCode;
    }
};

// Lets GoogleTest print readable rows when a comparison fails.
inline std::ostream& operator<<(std::ostream& s, const WallRowSeen& r)
{
    return s << "{\"" << r.name << "\", " << r.quantity << ", " << r.itemCode << "}";
}

// A corner describes the segment that starts at it. The last corner of an open wall therefore
// gives only an end point, while in a closed wall it also starts the closing segment.
struct WallCorner {
    float x;
    float y;
    uint32_t flags;
    int32_t shape = 0;
    float startHeight = 96;
    float endHeight = 96;
    float peakHeight = 0;
    float pitch1 = 0;
    float pitch2 = 0;
};

class WallTest : public EstimateTest {
public:
    void SetUp() override
    {
        EstimateTest::SetUp();
        EstimateSettings* s = document->settings;
        SetSettingsFloat(s, kDrawingScaleAt, 72.0f);
        SetSettingsShort(s, kLengthUnitAt, 1);
        SetSettingsShort(s, kUnitSystemAt, 3);
        SetSettingsFloat(s, kDefaultFramingSpacingAt, 16.0f);
        // Tests overwrite this global table, so TearDown copies it back.
        std::memcpy(savedBoards, BoardPurchasingLengths, sizeof savedBoards);
        floor = Floor("First Floor");
        ASSERT_NE(floor, nullptr);
        GiveEmptyFloorPlan(floor);
        LengthFormatSource = EstimateLengthFormatCodes;
        BuildScheduleList();
    }
    void TearDown() override
    {
        FreeSchedules();
        LengthFormatSource = nullptr;
        std::memcpy(BoardPurchasingLengths, savedBoards, sizeof savedBoards);
        EstimateTest::TearDown();
    }
    // A first floor of its own, with an empty plan graph.
    void FreshFloor()
    {
        // Deletes the former floor, so the pointer must be fetched again below and walls from
        // before must not be used any more.
        DeleteEstimateFloors(document);
        AppendEstimateFloor(document, CreateEstimateFloor(kFirstFloor, 1, 1));
        floor = Floor(kFirstFloor);
        GiveEmptyFloorPlan(floor);
    }
    void Metric() { SetSettingsShort(document->settings, kUnitSystemAt, 4); }

    DesignElement* Wall(const std::vector<WallCorner>& points, bool closed = false, float thickness = 4,
                        float spacing = 16)
    {
        DesignElement* wall = NewDesignElement(12, closed ? 1 : 0, 1, {}, {}, thickness, 0, 0,
                                               nullptr, nullptr, nullptr, nullptr, floor, nullptr);
        wall->spacing = spacing;
        for (const WallCorner& s : points) {
            // Plan y becomes design z; the design's own y stays 0 because heights are kept in
            // separate fields.
            ElementPoint* p = NewElementPoint(1, 0, 0, {}, {s.x, 0, s.y}, {}, {}, wall);
            p->framingValue = s.flags;
            p->wallCode = static_cast<uint32_t>(s.shape);
            p->pointHeight = s.startHeight;
            // The parameter letters don't follow the corner's order: end height goes to C, peak to
            // D and the two pitches to A and B.
            p->heightParamC = s.endHeight;
            p->heightParamD = s.peakHeight;
            p->heightParamA = s.pitch1;
            p->heightParamB = s.pitch2;
            AppendElementPoint(p, wall);
        }
        AddElementToFloor(wall, floor);
        return wall;
    }
    DesignElement* Part(DesignElement* wall, int16_t kind, int32_t index, float position,
                        float width, float height, float elevation, int16_t style = 0)
    {
        return AddWallPart(wall, kind, index, position, width, height, elevation, style);
    }
    // Gives the rows in list order, or an empty vector when the schedule does not exist.
    std::vector<WallRowSeen> Rows(int16_t code) const
    {
        std::vector<WallRowSeen> rows;
        if (const Schedule* s = FindSchedule(code)) {
            for (const EstimateRow* r = s->firstRow; r; r = r->next)
                rows.push_back({r->name, r->quantity, r->itemCode});
        }
        return rows;
    }
    void Run()
    {
        // Starts from fresh schedules, so a second Run after changing an option or a wall does not
        // add to the rows of the first.
        BuildScheduleList();
        BuildEstimate();
    }

    EstimateFloor* floor = nullptr;
    float savedBoards[BoardKindCount];
};
