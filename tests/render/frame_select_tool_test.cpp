// The edit commands after which the frame makes the select tool current, as
// the editor answers the frame's request for it.
#include <gtest/gtest.h>

#include <windows.h>

#include "framework/frame_edit_fixture.h"
#include "framework/tool_palettes.h"
#include "model/edit_state.h"

TEST_F(FrameEditCommandsTest, PasteAndSelectAndMeasureMakeTheSelectToolCurrent)
{
    // A palette whose last button is the select tool (200), and a shape tool pressed.
    HWND palette = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 60, 30, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    HWND shape = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 10, 10, palette,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(209)), nullptr, nullptr);
    HWND select = CreateWindowA("STATIC", "", WS_CHILD, 20, 0, 10, 10, palette,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(200)), nullptr, nullptr);
    HWND savedPalette = SelectToolPalette;
    HWND savedButton = CurrentToolButton;
    const int16_t savedTool = CurrentToolId;
    SelectToolPalette = palette;
    Select(Square(0), {0, 1, 2, 3});
    Command(19);
    struct Case {
        uint16_t id;
        int16_t tool;
        int16_t after;
    } const cases[] = {{5003, 209, 200}, {5003, 204, 204}, {20, 204, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CurrentToolButton = shape;
        CurrentToolId = c.tool;
        Command(c.id);
        EXPECT_EQ(CurrentToolId, c.after);
        EXPECT_EQ(CurrentToolButton, c.after == 200 ? select : shape);
    }
    SelectToolPalette = savedPalette;
    CurrentToolButton = savedButton;
    CurrentToolId = savedTool;
    DestroyWindow(palette);
}
