/*
 * Checks the window procedures and routines that do nothing for their callers. The window classes
 * must refuse creation, so that a palette asking for such a pane simply goes without it. The
 * routines must leave their out values as the caller set them, or return the neutral result
 * (false, null or zero) on which the calling code carries on with its normal path. A routine that
 * gains real behaviour has to change its expectation here too.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

#include "framework/placeholder_windows.h"
#include "framework/placeholders.h"

namespace {

// Each procedure is registered under its class name and then asked for a child and for a top-level
// window. CreateWindowA returns null when the procedure turns creation down, so both calls must
// give null although the registration succeeded.
TEST(EmptyWindowClasses, NoWindowOfThemComesIntoBeing) {
    const struct {
        const char* className;
        WNDPROC procedure;
    } classes[] = {
        {"ElevationPaneClass", ElevationPaneWindowProc}, {"ElevationArrowClass", ElevationArrowWindowProc},
        {"ReadoutPaneClass", ReadoutPaneWindowProc},     {"SlicePaneClass", SlicePaneWindowProc},
        {"SliceTrackClass", SliceTrackWindowProc},       {"SnapPaneClass", SnapPaneWindowProc},
    };
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    const HWND parent = CreateWindowA("STATIC", "palette", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                                      nullptr, instance, nullptr);
    ASSERT_NE(parent, nullptr);
    for (const auto& c : classes) {
        SCOPED_TRACE(c.className);
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = c.procedure;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = c.className;
        windowClass.cbWndExtra = 4;
        ASSERT_NE(RegisterClassA(&windowClass), 0);
        // For a child window the menu argument carries the control id, here 500.
        EXPECT_EQ(CreateWindowA(c.className, "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent,
                                reinterpret_cast<HMENU>(500), instance, nullptr),
                  nullptr);
        EXPECT_EQ(CreateWindowA(c.className, "", WS_OVERLAPPEDWINDOW, 0, 0, 20, 20, nullptr, nullptr, instance,
                                nullptr),
                  nullptr);
        // The name is released again, so that a later registration of the same class in this
        // process does not fail.
        UnregisterClassA(c.className, instance);
    }
    EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr) << "the palette is left with no panes";
    DestroyWindow(parent);
}

// The values put in are all different from zero, so a routine that clears its results is noticed.
// The sums stand for the untouched sets: 1 to 6 give 21, 7 to 10 give 34, and 11 to 13 give 36.
TEST(EmptyRoutines, OutValuesKeepWhatTheCallerPutThere) {
    float width = 1.0f, height = 1.0f;
    GetPlantSize(nullptr, &width, &height, 1);
    EXPECT_EQ(width, 1.0f);
    EXPECT_EQ(height, 1.0f);

    float x1 = 1, y1 = 2, z1 = 3, x2 = 4, y2 = 5, z2 = 6;
    ViewSegmentHook(&x1, &y1, &z1, &x2, &y2, &z2);
    EXPECT_EQ(x1 + y1 + z1 + x2 + y2 + z2, 21.0f);

    float startX = 7, startZ = 8, endX = 9, endZ = 10;
    GetDraggedWallEnds(nullptr, nullptr, 0, &startX, &startZ, &endX, &endZ);
    EXPECT_EQ(startX + startZ + endX + endZ, 34.0f);

    float snapped[3] = {11, 12, 13};
    EXPECT_FALSE(SnapToObjectPoint(0, 0, 0, 0, &snapped[0], &snapped[1], &snapped[2]));
    EXPECT_EQ(snapped[0] + snapped[1] + snapped[2], 36.0f);

    char picture[512] = {};
    // The buffer starts as an empty string and must still be one after the call.
    OptionEntryPaintHook(1, 2, picture);
    EXPECT_EQ(picture[0], '\0');
}

TEST(EmptyRoutines, GiveTheirNeutralResults) {
    EXPECT_FALSE(LoadDrawingFile("C:\\plan.qdr")) << "the open-drawing command beeps and loads nothing";
    EXPECT_FALSE(SaveDrawingFile("C:\\plan.qdr"));
    EXPECT_FALSE(ToolDoubleClickHook400(nullptr)) << "the palette is not repainted";
    EXPECT_FALSE(ToolDoubleClickHook402(nullptr));
    EXPECT_FALSE(TestViewClickHook(10, 10, nullptr)) << "the click goes on to the normal handling";
    EXPECT_FALSE(UpdateTypedCoordinates());
    EXPECT_FALSE(EnterTypedCoordinates(0));
    EXPECT_EQ(FindPlantRecord(3), nullptr) << "a plant read from a file gets no plant record";
    EXPECT_EQ(NewObjectAttachment(), nullptr);
    EXPECT_EQ(ReadOldFormatObject(nullptr, 0), nullptr);
    EXPECT_EQ(CreateTextWindow(0, 0, 0, 10, 10, 0), nullptr);
    EXPECT_EQ(FindTextObjectOfWindow(nullptr, 0), nullptr);
    EXPECT_EQ(TrackRenderViewClick(5, 5, WM_LBUTTONDOWN), 0);
    EXPECT_EQ(Command5369Hook(), 0);
    EXPECT_EQ(ScaleFactorCommandHook(nullptr, nullptr), 0);
}

}  // namespace
