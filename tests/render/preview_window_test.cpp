// The live preview window and its render window, and the swatch hooks that
// act on the selection.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

#include "base/message_box.h"
#include "framework/window_classes.h"
#include "model/design_object.h"
#include "model/layers.h"
#include "render/offscreen_render.h"
#include "render/preview_window.h"
#include "render/render_window.h"
#include "render/swatch_hooks.h"
#include "support/current_design.h"
#include "support/paint_objects.h"

namespace {

// Takes a message box's arguments and drops them. A test installs it as MessageBoxRecorder and
// must put nullptr back when it ends.
void IgnoreBox(const char*, const char*, uint32_t) {}

// Takes one preview through creation, resizing, closing, showing again and destruction. Each stage
// works on the windows the previous one left, so the order matters.
TEST(PreviewWindowTest, MakesItsRenderWindowAndOnlyHidesOnClose)
{
    MessageBoxRecorder = IgnoreBox;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterWindowClasses(instance);
    // The owner itself must be visible: IsWindowVisible also looks at a window's parents, so with
    // a hidden owner the check after SW_SHOW would fail.
    HWND owner = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE, 20000, 20000, 10, 10, nullptr, nullptr, instance,
                               nullptr);
    // Cleared first, so a value found after CreateWindowExA was set while the preview was being
    // created.
    RenderWindow = nullptr;
    HWND preview = CreateWindowExA(0, "LookspanClass", "Quarl! Lookspan",
                                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION |
                                       WS_THICKFRAME | WS_SYSMENU,
                                   10000, 10000, 100, 100, owner, nullptr, instance, nullptr);
    ASSERT_NE(preview, nullptr);
    HWND render = RenderWindow;
    ASSERT_NE(render, nullptr);
    EXPECT_EQ(GetParent(render), preview);
    EXPECT_EQ(GetDlgCtrlID(render), 3);
    EXPECT_TRUE(GetWindowLongA(render, GWL_STYLE) & WS_CLIPSIBLINGS);
    EXPECT_NE(CurrentRenderContext, nullptr) << "its own context";
    RECT client{}, rect{};
    GetClientRect(preview, &client);
    GetWindowRect(render, &rect);
    // With a null source window the rectangle's two corners go from screen to preview client
    // coordinates, the system in which client and the margins 15 and 44 are given.
    MapWindowPoints(nullptr, preview, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 15);
    EXPECT_EQ(rect.top, 44);
    // The right and bottom edges follow the client area but stop at the left and top ones. With a
    // client 30 high the bottom is max(44, 30) = 44, an empty rectangle and not an inverted one.
    EXPECT_EQ(rect.right, std::max(15L, client.right));
    EXPECT_EQ(rect.bottom, std::max(44L, client.bottom));

    // A larger preview leaves the render window as it is.
    MoveWindow(preview, 10000, 10000, 300, 300, TRUE);
    RECT after{};
    GetWindowRect(render, &after);
    MapWindowPoints(nullptr, preview, reinterpret_cast<POINT*>(&after), 2);
    EXPECT_EQ(after.right - after.left, rect.right - rect.left);

    // DefWindowProc would destroy the window on WM_CLOSE, so a preview that still exists but is
    // hidden has handled the message itself.
    SendMessageA(preview, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(preview));
    EXPECT_FALSE(IsWindowVisible(preview));
    ShowWindow(preview, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(preview));
    EXPECT_EQ(RenderWindow, render) << "shown again, not made anew";

    // Destroying the owner takes the preview and its render window along; both globals must be
    // null afterwards, or they would name things that are gone.
    DestroyWindow(owner);
    EXPECT_EQ(RenderWindow, nullptr);
    EXPECT_EQ(CurrentRenderContext, nullptr);
    MessageBoxRecorder = nullptr;
}

class SwatchHookTest : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        layer = CreateLayer(kFirstFloorName, 1, 1, nullptr);
        AppendLayerToDocument(layer);
        document_->currentLayer = layer;
    }

    // Gives every field a starting value that differs from what a material swatch writes, so a
    // changed field and a kept one can be told apart. The selection is marked on the points, not
    // on the object.
    DesignObject* Paint(int32_t kind, bool selected)
    {
        DesignObject* o = AddPaintRectangle(layer, kind, 0, 0, 10, 10, Rgb16{1, 2, 3}, 7);
        o->slot2Color = Rgb16{4, 5, 6};
        o->scales[3] = 40;
        o->horizontalFlip = 1;
        for (PointRecord* p = o->firstPoint; p; p = p->next) {
            p->selected = selected;
            p->texture2 = 8;
            p->scales[3] = 40;
        }
        return o;
    }

    LayerRecord* layer = nullptr;
};

TEST_F(SwatchHookTest, AMaterialSwatchChangesOnlySelectedMaterialObjects)
{
    DesignObject* material = Paint(PaintMaterial, true);
    DesignObject* unselected = Paint(PaintMaterial, false);
    DesignObject* colour = Paint(PaintColor, true);
    DesignObject* replicate = Paint(PaintReplicate, true);
    ApplyMaterialToSelection(850);

    EXPECT_EQ(material->texture1, 850);
    // The AND of the three channels is 65535 only when each channel is 65535, so one comparison
    // checks for full white.
    for (const Rgb16& c : {material->penColor, material->brushColor, material->slot1Color, material->slot2Color})
        EXPECT_EQ(c.red & c.green & c.blue, 65535);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(material->scales[i], 100) << i;
    EXPECT_EQ(material->horizontalFlip, 0) << "no longer a custom material";
    // Points hold textures and scales of their own, so updating the object alone would not be
    // enough.
    for (const PointRecord* p = material->firstPoint; p; p = p->next) {
        EXPECT_EQ(p->texture1, 850);
        EXPECT_EQ(p->texture2, 850);
        EXPECT_EQ(p->scales[3], 100);
    }
    for (const DesignObject* kept : {unselected, colour, replicate}) {
        EXPECT_EQ(kept->texture1, 7) << kept->paintKind;
        EXPECT_EQ(kept->slot2Color.red, 4) << kept->paintKind;
        EXPECT_EQ(kept->scales[3], 40) << kept->paintKind;
        EXPECT_EQ(kept->firstPoint->texture2, 8) << kept->paintKind;
    }
}

} // namespace
