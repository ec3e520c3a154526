/*
 * Checks how an object's pen width becomes whole pixels and what inset a pen gives.
 */
#include "model/pen_width.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/design_settings.h"
#include "framework/document.h"
#include "model/design_object.h"

namespace {

TEST(PenWidth, WholePixelsOfAnObjectsPen) {
    DocumentRecord* document = NewDocumentRecord();
    document->settings = NewDesignSettings();
    document->settings->zoom = 0.5f;
    CurrentDocument = document;
    struct Case {
        float width;
        uint8_t toView;
        int16_t pixels;
    };
    // Halves round up (2.5 gives 3) and 0.2 is raised to 1; with toView set, 4.0 is scaled by the
    // zoom of 0.5 to 2.
    const Case cases[] = {
        {0.0f, 0, 0},  {-0.05f, 0, 0}, {-1.0f, 0, 1}, {0.2f, 0, 1},
        {2.4f, 0, 2},  {2.5f, 0, 3},   {4.0f, 1, 2},  {1.0f, 1, 1},
    };
    DesignObject object{};
    for (const Case& c : cases) {
        object.penWidth = c.width;
        EXPECT_EQ(GetObjectPenWidth(&object, c.toView), c.pixels) << c.width << " " << int(c.toView);
    }
    EXPECT_EQ(GetObjectPenWidth(nullptr, 0), 1);
    // Cleared before the free so the global never points at a freed record.
    CurrentDocument = nullptr;
    FreeDocumentRecord(document);
}

TEST(PenWidth, InsetIsHalfAWidePen) {
    int16_t x = 7;
    int16_t y = 7;
    GetPenInset(1, &x, &y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 7);
    GetPenInset(5, &x, &y);
    // The 7 is replaced, not added to: 5 / 2 in whole pixels, negated.
    EXPECT_EQ(x, -2);
    EXPECT_EQ(y, -2);
}

}  // namespace
