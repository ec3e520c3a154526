// The editing fixture with a frame whose window procedure takes the edit
// commands, and the label of the last stored step.
#pragma once

#include <windows.h>

#include <string>

#include "framework/frame_window.h"
#include "model/design_object.h"
#include "model/undo_ring.h"
#include "support/edit_fixture.h"

class FrameEditCommandsTest : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        frame = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
        ResetUndoRing();
    }

    void TearDown() override
    {
        DestroyWindow(frame);
        EditFixture::TearDown();
    }

    void Command(uint16_t id) { FrameWindowProc(frame, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

    DesignObject* Square(float x)
    {
        return MakeObject(KindPolygon, first, {{x, 0}, {x + 20, 0}, {x + 20, 20}, {x, 20}}, 1);
    }

    // The label of the step that led to the current state.
    static std::string LastLabel() { return UndoLabel[UndoCurrent == 1 ? UndoRingSize : UndoCurrent - 1]; }

    HWND frame = nullptr;
};
