#include "model/outline/winding.h"

#include <gtest/gtest.h>

#include <cmath>

#include "outline_fixture.h"

namespace {

class WindingTest : public OutlineTest {
protected:
    // Triangles in the plan (x, z), far larger than the test distance of 2.
    // On screen z runs down, so this one turns counter-clockwise.
    DesignObject* Triangle(bool reversed) {
        if (reversed) {
            return MakeObject(KindPolygon, 1, {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}});
        }
        return MakeObject(KindPolygon, 1, {{0, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    }

    // Checks the chain both ways and returns the x positions in order.
    static std::vector<float> ChainX(const DesignObject* object) {
        std::vector<float> xs;
        const PointRecord* previous = nullptr;
        for (const PointRecord* p = object->firstPoint; p; p = p->next) {
            EXPECT_EQ(p->previous, previous);
            xs.push_back(p->position.x);
            previous = p;
        }
        return xs;
    }
};

TEST_F(WindingTest, OppositeTrianglesWindOppositeWays) {
    Settings()->viewKind = 2;
    const int16_t one = GetOutlineWinding(Triangle(false));
    const int16_t other = GetOutlineWinding(Triangle(true));
    EXPECT_EQ(one, -other);
    // The first segment runs along +z; its left on screen is +x, inside.
    EXPECT_EQ(other, 1);
    EXPECT_EQ(GetOutlineWinding(MakeObject(KindPolygon, 1, {{5, 5, 5}})), 1);
    EXPECT_EQ(GetOutlineWinding(nullptr), 1);
}

TEST_F(WindingTest, NoSettingsGivesZeroAndNoDocumentOne) {
    DesignObject* triangle = Triangle(false);
    DesignSettings* settings = Settings();
    CurrentDocument->settings = nullptr;
    EXPECT_EQ(GetOutlineWinding(triangle), 0);
    EXPECT_FALSE(EnsureOutlineWinding(triangle, 1));
    DocumentRecord* document = CurrentDocument;
    CurrentDocument = nullptr;
    EXPECT_EQ(GetOutlineWinding(triangle), 1);
    CurrentDocument = document;
    CurrentDocument->settings = settings;
}

TEST_F(WindingTest, EnsureWindingReversesAnOutlineThatRunsTheOtherWay) {
    DesignObject* triangle = Triangle(false);
    ASSERT_EQ(GetOutlineWinding(triangle), -1);
    EXPECT_FALSE(EnsureOutlineWinding(triangle, 0));
    EXPECT_EQ(GetOutlineWinding(triangle), -1);
    EXPECT_FALSE(EnsureOutlineWinding(triangle, 1));
    EXPECT_EQ(GetOutlineWinding(triangle), 1);
    EXPECT_TRUE(EnsureOutlineWinding(triangle, 1));
    EXPECT_EQ(ChainX(triangle), (std::vector<float>{0, 100, 0}));
}

TEST_F(WindingTest, TwoRingsAreReversedEachInPlace) {
    DesignObject* object =
        MakeObject(KindPolygon, 1, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
    object->ringCount = 2;
    ReverseOutlineRings(object);
    EXPECT_EQ(ChainX(object), (std::vector<float>{3, 2, 1, 6, 5, 4}));
    EXPECT_EQ(object->pointCount, 6);
}

TEST_F(WindingTest, OnlyOutlineKindsAreReversed) {
    DesignObject* library = MakeObject(KindLibraryObject, 1, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    ReverseOutlineRings(library);
    EXPECT_EQ(ChainX(library), (std::vector<float>{1, 2, 3}));
    DesignObject* wall = MakeObject(KindWall, 0, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    ReverseOutlineRings(wall);
    EXPECT_EQ(ChainX(wall), (std::vector<float>{3, 2, 1}));
}

TEST_F(WindingTest, ReverseRingOfASinglePointGivesNothing) {
    DesignObject* object = MakeObject(KindPolygon, 1, {{1, 0, 0}});
    EXPECT_EQ(ReverseRing(object->firstPoint, 1), nullptr);
    EXPECT_EQ(ReverseRing(nullptr, 3), nullptr);
}

TEST_F(WindingTest, WindingSignFollowsTheTurnSeenInTheView) {
    // With the camera at tilt 0 and heading 0 the view shows x and y as they are.
    struct Case {
        uint8_t flip;
        int16_t rings;
        bool reversed;
        int16_t sign;
    };
    const Case cases[] = {
        {1, 2, false, -1},   // (0,0) (10,0) (0,10): the plane's c is +100
        {1, 2, true, 1},
        {0, 2, false, 0},    // not asked for
        {1, 1, false, 0},    // one ring only
    };
    for (const Case& c : cases) {
        DesignObject* object =
            c.reversed ? MakeObject(KindPolygon, 1, {{0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {5, 5, 5}})
                       : MakeObject(KindPolygon, 1, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 5}});
        object->horizontalFlip = c.flip;
        object->ringCount = c.rings;
        UpdateWindingSign(object);
        EXPECT_EQ(object->windingSign, c.sign) << int(c.flip) << " " << c.rings;
    }
}

TEST_F(WindingTest, WindingSignsOfAWallGoToItsOutlineAndTheCameraIsRestored) {
    DesignObject* wall = MakeObject(KindWall, 0, {});
    DesignObject* outline =
        MakeObject(KindPolygon, 1, {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {5, 5, 5}});
    outline->horizontalFlip = 1;
    outline->ringCount = 2;
    wall->attachment = outline;
    LayerRecord* layer = MakeLayer(1, {wall});
    const float savedTilt = ViewTilt;
    const float savedHeading = ViewHeading;
    ViewTilt = 0.0f;
    ViewHeading = 0.0f;
    UpdateWindingSigns(layer);
    // Seen at tilt 20, heading 330 the first edge turns to (10 cos 330, ...) and the
    // second to (0, 10 cos 20, ...): the plane's c is 100 cos 330 cos 20 = 81.4 > 0.
    EXPECT_EQ(outline->windingSign, -1);
    EXPECT_FLOAT_EQ(ViewCosTilt, 1.0f);
    EXPECT_NEAR(ViewSinHeading, 0.0f, 1e-6);
    ViewTilt = savedTilt;
    ViewHeading = savedHeading;
}

}  // namespace
