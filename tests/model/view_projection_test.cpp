#include <gtest/gtest.h>

#include <cmath>

#include "model/units.h"
#include "model/view_projection.h"
#include "support/current_design.h"

namespace {

using ViewProjection = CurrentDesignTest;

struct Point {
    float x, y, z;
};

Point Rotated(Point p, Vector3 origin)
{
    ApplyViewRotation(&p.x, &p.y, &p.z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, origin.x, origin.y,
                      origin.z);
    return p;
}

TEST_F(ViewProjection, PlanCameraLooksStraightDown)
{
    Settings()->zoom = 1.0f;
    const Vector3 origin{10, -96, 20};
    SetCamera(90, 0, origin, 0);
    // (x, y, z) goes to (x - ox, z - oz, -(y - oy)).
    const Point cases[] = {{0, 0, 0}, {100, 50, -30}, {-7, 3, 12}};
    for (const Point& p : cases) {
        const Point v = Rotated(p, origin);
        EXPECT_NEAR(v.x, p.x - origin.x, 1e-3f);
        EXPECT_NEAR(v.y, p.z - origin.z, 1e-3f);
        EXPECT_NEAR(v.z, -(p.y - origin.y), 1e-3f);
    }
}

TEST_F(ViewProjection, LevelCameraOnlySubtractsTheOrigin)
{
    Settings()->zoom = 1.0f;
    SetCamera(0, 0, {1, 2, 3}, 0);
    float x = 11, y = 22, z = 33;
    RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, 1, 2, 3, 1);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_FLOAT_EQ(y, 20);
    EXPECT_FLOAT_EQ(z, 30);
    // At zoom 0.5 the point is halved before the origin comes off.
    Settings()->zoom = 0.5f;
    x = 11, y = 22, z = 33;
    RotateIntoView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, 1, 2, 3, 1);
    EXPECT_FLOAT_EQ(x, 4.5f);
    EXPECT_FLOAT_EQ(y, 9);
    EXPECT_FLOAT_EQ(z, 13.5f);
}

TEST_F(ViewProjection, HeadingTurnsAboutTheVerticalAxis)
{
    Settings()->zoom = 1.0f;
    SetCamera(0, 90, {0, 0, 0}, 0);
    // Heading 90: x' = -z, depth = x.
    const Point v = Rotated({5, 7, 2}, {0, 0, 0});
    EXPECT_NEAR(v.x, -2, 1e-5f);
    EXPECT_NEAR(v.y, 7, 1e-5f);
    EXPECT_NEAR(v.z, 5, 1e-5f);
}

TEST_F(ViewProjection, RotationRoundTripsWithAndWithoutPerspective)
{
    const Vector3 origin{30, -96, -40};
    for (uint8_t perspective : {0, 1}) {
        for (float tilt : {0.0f, 20.0f, 90.0f}) {
            for (float heading : {0.0f, 45.0f, 330.0f}) {
                SetCamera(tilt, heading, origin, perspective);
                const Point start{123.5f, -45.25f, 678.0f};
                Point p = Rotated(start, origin);
                RotateFromView(&p.x, &p.y, &p.z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, origin.x,
                               origin.y, origin.z);
                EXPECT_NEAR(p.x, start.x, 1e-2f) << tilt << " " << heading << " " << int(perspective);
                EXPECT_NEAR(p.y, start.y, 1e-2f);
                EXPECT_NEAR(p.z, start.z, 1e-2f);
            }
        }
    }
}

TEST_F(ViewProjection, PerspectiveDivide)
{
    struct Case { Point in, out; } cases[] = {
        {{10, 20, 0}, {10, 20, 0}},           // depth 0 is unchanged
        {{10, 20, 300}, {20, 40, 600}},       // halfway to the eye: doubled
        {{10, 20, -600}, {5, 10, -300}},      // as far behind: halved
        {{1, 2, 600}, {10000, 20000, 6000000}}, // at the eye: divided by 0.0001
    };
    for (const Case& c : cases) {
        Point p = c.in;
        ApplyPerspective(&p.x, &p.y, &p.z, 600, 0, 0, 0);
        EXPECT_NEAR(p.x, c.out.x, c.out.x * 1e-4f);
        EXPECT_NEAR(p.y, c.out.y, c.out.y * 1e-4f);
        EXPECT_NEAR(p.z, c.out.z, 1e-3f + std::abs(c.out.z) * 1e-4f);
        if (c.in.z != 600) {
            RemovePerspective(&p.x, &p.y, &p.z, 600, 0, 0, 0);
            EXPECT_NEAR(p.x, c.in.x, 1e-3f);
            EXPECT_NEAR(p.y, c.in.y, 1e-3f);
            EXPECT_NEAR(p.z, c.in.z, 1e-2f);
        }
    }
    // The offsets are added before the divide and taken off after its inverse.
    Point p{0, 0, 0};
    ApplyPerspective(&p.x, &p.y, &p.z, 600, 3, 4, 300);
    EXPECT_FLOAT_EQ(p.x, 6);
    RemovePerspective(&p.x, &p.y, &p.z, 600, 3, 4, 300);
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    // A point at -distance would divide by zero on the way back: it stays finite.
    p = {1, 1, -600};
    RemovePerspective(&p.x, &p.y, &p.z, 600, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(p.x));
}

TEST_F(ViewProjection, PlanesThroughThreePoints)
{
    PlaneEquation plane{};
    // z = 5: normal along z.
    ComputePlaneFromPoints(0, 0, 5, 1, 0, 5, 0, 1, 5, &plane.a, &plane.b, &plane.c, &plane.d);
    EXPECT_FLOAT_EQ(plane.a, 0);
    EXPECT_FLOAT_EQ(plane.b, 0);
    EXPECT_FLOAT_EQ(plane.c, 1);
    EXPECT_FLOAT_EQ(plane.d, 5);
    EXPECT_FLOAT_EQ(ComputePlaneDepth(7, 9, plane.a, plane.b, plane.c, plane.d), 5);
    // x + y + z = 6 through its axis points.
    ComputePlaneFromPoints(6, 0, 0, 0, 6, 0, 0, 0, 6, &plane.a, &plane.b, &plane.c, &plane.d);
    EXPECT_FLOAT_EQ(ComputePlaneDepth(1, 2, plane.a, plane.b, plane.c, plane.d), 3);
    // Collinear points give the zero plane, and depth 0 on it.
    ComputePlaneFromPoints(0, 0, 0, 1, 1, 1, 2, 2, 2, &plane.a, &plane.b, &plane.c, &plane.d);
    EXPECT_EQ(plane.a, 0);
    EXPECT_EQ(plane.b, 0);
    EXPECT_EQ(plane.c, 0);
    EXPECT_EQ(plane.d, 0);
    EXPECT_EQ(ComputePlaneDepth(3, 4, plane.a, plane.b, plane.c, plane.d), 0);
    // Edge-on (c = 0): the numerator itself.
    EXPECT_FLOAT_EQ(ComputePlaneDepth(2, 3, 1, 1, 0, 10), 5);
}

TEST_F(ViewProjection, CameraSetUpBuildsThePicturePlane)
{
    Settings()->zoom = 1.0f;
    // Plan kind at level 0 under the plan camera: the ground is at depth 96 below the eye's origin.
    SetCamera(90, 0, {0, -96, 0}, 0);
    EXPECT_NEAR(ComputePlaneDepth(123, -45, PicturePlane.a, PicturePlane.b, PicturePlane.c, PicturePlane.d), -96,
                1e-2f);
    // An unknown view kind takes the fixed ±100 ground points, which give the same plane here.
    Settings()->viewKind = 9;
    PicturePlane = {1, 1, 1, 1};
    SetCamera(90, 0, {0, -96, 0}, 0);
    EXPECT_NEAR(PicturePlane.a, 0, 1e-2f);
    EXPECT_NEAR(PicturePlane.b, 0, 1e-2f);
    EXPECT_FLOAT_EQ(PicturePlane.c, 40000);
    EXPECT_NEAR(PicturePlane.d, -3840000, 1);
}

TEST_F(ViewProjection, CameraSetUpWithoutDocumentKeepsThePlane)
{
    CurrentDocument = nullptr;
    PicturePlane = {1, 2, 3, 4};
    SetCamera(0, 90, {0, 0, 0}, 0);
    EXPECT_NEAR(ViewCosTilt, 1, 1e-6f);
    EXPECT_NEAR(ViewSinHeading, 1, 1e-6f);
    EXPECT_NEAR(ViewCosHeading, 0, 1e-6f);
    EXPECT_EQ(PicturePlane.d, 4);
    EXPECT_EQ(ComputeDepthOnPlane(1, 2, 3), 0);
}

TEST_F(ViewProjection, DepthOnPlaneAtALevel)
{
    Settings()->zoom = 0.5f;
    SetCamera(90, 0, {0, -96, 0}, 0);
    // Level 100 zoomed to 50: depth -(50 + 96) in the plan.
    EXPECT_NEAR(ComputeDepthOnPlane(10, 20, 100), -146, 1e-2f);
    EXPECT_NEAR(ComputeDepthOnPlane(10, 20, 0), -96, 1e-2f);
}

// A mouse position goes back to the model point it came from.
TEST_F(ViewProjection, BackProjectionRoundTrip)
{
    Settings()->zoom = 0.5f;
    for (uint8_t perspective : {0, 1}) {
        for (float tilt : {90.0f, 35.0f}) {
            SetCamera(tilt, 30, {-40, -96, 25}, perspective);
            PerspectiveScale = perspective ? 6.0f : 1.0f;
            const Point model{300, 0, 200}; // on the ground, the plan kind's plane at level 0
            Point p = model, other = model;
            ProjectSegmentToView(&p.x, &p.y, &p.z, &other.x, &other.y, &other.z, PerspectiveOn);
            float z = ComputeDepthOnPlane(p.x, p.y, 0);
            float x = p.x, y = p.y;
            EXPECT_NEAR(z, p.z, 0.05f + std::abs(p.z) * 1e-4f);
            if (PerspectiveOn)
                RemovePerspective(&x, &y, &z, PerspectiveDistance, 0, 0, 0);
            RotateFromView(&x, &y, &z, ViewCosTilt, ViewSinTilt, ViewCosHeading, ViewSinHeading, ViewOrigin.x,
                           ViewOrigin.y, ViewOrigin.z);
            EXPECT_NEAR(RemoveZoom(x), model.x, 0.1f) << tilt << " " << int(perspective);
            EXPECT_NEAR(RemoveZoom(y), model.y, 0.1f);
            EXPECT_NEAR(RemoveZoom(z), model.z, 0.1f);
        }
    }
}

TEST_F(ViewProjection, NullPointersChangeNothing)
{
    float x = 1, y = 2;
    ApplyViewRotation(&x, &y, nullptr, 0, 1, 0, 1, 5, 5, 5);
    RotateFromView(&x, nullptr, &y, 0, 1, 0, 1, 5, 5, 5);
    ApplyPerspective(nullptr, &x, &y, 600, 0, 0, 0);
    ProjectSegmentToView(&x, &y, &x, &y, &x, nullptr, 0);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
}

} // namespace
