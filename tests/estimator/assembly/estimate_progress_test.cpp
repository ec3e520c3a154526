// The run's progress bar in a real window: its range and where it stops.
#include <windows.h>
#include <commctrl.h>

#include "estimator/assembly/estimate_run.h"
#include "base/object_kinds.h"
#include "estimator/estimate_fixture.h"
#include "estimator/records/schedules.h"
#include "estimator/windows/document_window.h"

namespace {

class EstimateProgressTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
        InitCommonControlsEx(&controls);
        bar = CreateWindowExA(0, PROGRESS_CLASSA, nullptr, WS_POPUP | WS_VISIBLE, 10, 10, 300, 20,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(bar, nullptr);
        EstimateProgressBar = bar;
    }
    void TearDown() override
    {
        // Cleared first, so that the global does not keep the handle of a destroyed window.
        EstimateProgressBar = nullptr;
        DestroyWindow(bar);
        FreeSchedules();
        EstimateTest::TearDown();
    }
    void Add(const char* floorName, int16_t kind)
    {
        EstimateFloor* floor = Floor(floorName);
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, floor, nullptr);
        AddElementToFloor(e, floor);
        // A wall gets a window as its child, which must not count: the range is worked out from
        // the top-level elements alone.
        if (kind == KindWall) {
            DesignElement* window = NewDesignElement(17, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr,
                                                     nullptr, e, floor, nullptr);
            AppendChildElement(e, window);
        }
    }
    HWND bar = nullptr;
};

TEST_F(EstimateProgressTest, FloorsOfThreeAndFourElementsRunTheBarOverZeroToFourteen)
{
    for (int16_t kind : {51, 114, 115})
        Add("First Floor", kind);
    for (int16_t kind : {12, 13, 28, 999})
        Add("Second Floor", kind);
    BuildScheduleList();
    BuildEstimate();
    PBRANGE range{};
    SendMessageA(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, 0);
    // Seven elements plus 7 make 14. The position ends 2 lower: one because the range is one more
    // than the steps, as in the test with 2,000 elements, and one because kind 115 is counted but
    // takes no step.
    EXPECT_EQ(range.iHigh, 14);
    // Start, three floors, the lot, six elements (115 never steps), the end.
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 12);
}

TEST_F(EstimateProgressTest, ManyMoreStepsThanPixelsStillEndAtTheirCount)
{
    // 2,000 elements over a bar of 300 pixels: start, three floors, the lot,
    // the elements and the end.
    for (int i = 0; i < 2000; ++i)
        Add("Third Floor", 13);
    BuildScheduleList();
    BuildEstimate();
    PBRANGE range{};
    SendMessageA(bar, PBM_GETRANGE, FALSE, reinterpret_cast<LPARAM>(&range));
    // 2000 elements plus 7. The steps add up to 1 + 3 + 1 + 2000 + 1 = 2006, one below the top.
    EXPECT_EQ(range.iHigh, 2007);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 2006);
    // A second run starts the bar again.
    BuildScheduleList();
    BuildEstimate();
    // Ending at 2006 again shows that the position went back to 0 instead of running on.
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 2006);
}

TEST_F(EstimateProgressTest, WithoutABarTheRunStillGivesItsRows)
{
    EstimateProgressBar = nullptr;
    BuildScheduleList();
    // BuildEstimate builds nothing without a schedule list, so the run would prove little if this
    // were null.
    ASSERT_NE(ScheduleList, nullptr);
    BuildEstimate();
    EXPECT_EQ(EstimateIdle, 1);
    // The window still exists, so its position of 0 shows that no step reached it.
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 0);
}

} // namespace
