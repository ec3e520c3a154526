/*
 * Checks how the scroll bars and the image view's origin follow each other, using real windows. In
 * one direction the design's zoomed size sets the bars' range and position, and centres the view
 * if the design fits; in the other, moving a bar shifts the view origin. The code under test finds
 * the view through a global and the bars also through the document, so the fixture connects both
 * before each test.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "editor/view_scroll.h"
#include "framework/units_zoom.h"
#include "support/current_design.h"

namespace {

// A document window's image view with its two scroll-bar controls.
class ViewScroll : public CurrentDesignTest {
protected:
    void SetUp() override
    {
        CurrentDesignTest::SetUp();
        parent_ = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, 600, 500, nullptr, nullptr, nullptr, nullptr);
        view_ = CreateOwnContextView(parent_, 402, 302);
        horizontal_ = CreateWindowA("scrollbar", "", WS_CHILD | SBS_HORZ, 0, 480, 400, 16, parent_, nullptr, nullptr,
                                    nullptr);
        vertical_ = CreateWindowA("scrollbar", "", WS_CHILD | SBS_VERT, 580, 0, 16, 400, parent_, nullptr, nullptr,
                                  nullptr);
        ASSERT_TRUE(view_ && horizontal_ && vertical_);
        ActiveImageView = view_;
        document_->horizontalScrollBar = horizontal_;
        document_->verticalScrollBar = vertical_;
    }

    void TearDown() override
    {
        // Clears the global before the window goes, so that it never holds a destroyed handle.
        // Destroying the parent also destroys the view and both bars.
        ActiveImageView = nullptr;
        DestroyWindow(parent_);
        CurrentDesignTest::TearDown();
    }

    POINT Origin() { return WindowOrigin(view_); }

    // SB_CTL is needed because the bars are controls of their own and not the standard bars of a
    // window.
    static void Range(HWND bar, int* low, int* high) { GetScrollRange(bar, SB_CTL, low, high); }

    HWND parent_ = nullptr, view_ = nullptr, horizontal_ = nullptr, vertical_ = nullptr;
};

TEST_F(ViewScroll, ADesignThatFitsIsCentred)
{
    Settings()->zoom = 0.01f; // ±2400 becomes ±24: 96 pixels doubled, well inside 400
    UpdateScrollBars(horizontal_, vertical_);
    int low = -1, high = -1;
    Range(horizontal_, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 100);
    EXPECT_EQ(GetScrollPos(horizontal_, SB_CTL), 50);
    Range(vertical_, &low, &high);
    EXPECT_EQ(high, 100);
    // Minus half the view's 402 by 302 size, which puts design point 0 in the middle.
    EXPECT_EQ(Origin().x, -201);
    EXPECT_EQ(Origin().y, -151);
}

TEST_F(ViewScroll, ALargerDesignGetsARange)
{
    // ±1200, rounded as value + 0.5 cut toward zero: 1200 and -1199, so 2 x 2399 wide.
    Settings()->zoom = 0.5f;
    HDC dc = GetDC(view_);
    // The origin is set on the device context and has to outlast its release, since the update
    // reads it to find the bar positions.
    SetWindowOrgEx(dc, -1000, -900, nullptr);
    ReleaseDC(view_, dc);
    UpdateScrollBars(horizontal_, vertical_);
    int low = -1, high = -1;
    Range(horizontal_, &low, &high);
    EXPECT_EQ(high, 4798 - 400);
    // Position = origin - 2 x zoomed left.
    EXPECT_EQ(GetScrollPos(horizontal_, SB_CTL), -1000 + 2400);
    Range(vertical_, &low, &high);
    EXPECT_EQ(high, 4798 - 300);
    EXPECT_EQ(GetScrollPos(vertical_, SB_CTL), -900 + 2400);
    // For a design larger than the view the update sets only the bars; the origin is not
    // recentred.
    EXPECT_EQ(Origin().x, -1000);
    // Missing bars or no active view: nothing changes.
    UpdateScrollBars(nullptr, vertical_);
    ActiveImageView = nullptr;
    // At this zoom the design would fit and be centred at -201, so an origin still at -1000 shows
    // that the update did nothing.
    Settings()->zoom = 0.01f;
    UpdateScrollBars(horizontal_, vertical_);
    EXPECT_EQ(Origin().x, -1000);
}

TEST_F(ViewScroll, ScrollingMovesTheViewOriginByWhatTheBarMoved)
{
    SetScrollRange(horizontal_, SB_CTL, 0, 100, FALSE);
    SetScrollPos(horizontal_, SB_CTL, 50, FALSE);
    SetScrollRange(vertical_, SB_CTL, 0, 100, FALSE);
    SetScrollPos(vertical_, SB_CTL, 10, FALSE);
    // A nonzero y makes it visible that neither direction touches it: the horizontal bar moves x
    // and the vertical one moves z.
    ViewOrigin = {0, -96, 0};
    ScrollImageView(horizontal_, view_, 0, 30, 400, 0);
    EXPECT_EQ(GetScrollPos(horizontal_, SB_CTL), 80);
    EXPECT_FLOAT_EQ(ViewOrigin.x, 30);
    // The bar goes from 80 to its end at 100, so the origin gains the 20 actually moved and not
    // the 40 asked for.
    ScrollImageView(horizontal_, view_, 0, 40, 400, 1); // only 20 left
    EXPECT_EQ(GetScrollPos(horizontal_, SB_CTL), 100);
    EXPECT_FLOAT_EQ(ViewOrigin.x, 50);
    ScrollImageView(vertical_, view_, 1, -25, 300, 0); // stops at 0
    EXPECT_EQ(GetScrollPos(vertical_, SB_CTL), 0);
    EXPECT_FLOAT_EQ(ViewOrigin.z, -10);
    EXPECT_FLOAT_EQ(ViewOrigin.y, -96);
    // A zero step and a missing bar must both leave the origin as it is.
    ScrollImageView(vertical_, view_, 1, 0, 300, 0);
    ScrollImageView(nullptr, view_, 1, 5, 300, 0);
    EXPECT_FLOAT_EQ(ViewOrigin.z, -10);
}

} // namespace
