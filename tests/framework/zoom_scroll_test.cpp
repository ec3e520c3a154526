// The zoom's scrolling of the image view, which lays groups out again.
#include <gtest/gtest.h>

#include "framework/units_zoom.h"
#include "model/object_commands_fixture.h"

TEST_F(ObjectCommandsTest, ScrollingAwayFromZoomOneLaysGroupsOutAgain)
{
    for (float zoom : {1.02f, 0.5f}) {
        DesignObject* group = Library(first);
        AddChild(group, Paint(PaintColor, 300));
        group->modelBox = {};
        Settings()->zoom = zoom;
        ScrollViewTo(Settings(), 0, 0, 0);
        EXPECT_EQ(group->modelBox.maxX != 0.0f, zoom < 0.95f) << zoom;
        DeleteObject(group);
    }
}
