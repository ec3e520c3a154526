/*
 * Applies object commands to small designs and checks what changes in paint, points, groups and
 * wall openings. Most cases select points by index and go through Apply, which walks the layers
 * from the first one; mirroring and centring are called directly. Results are read from the
 * objects' own fields, from the transform record passed in, or from globals such as ObjectNudged.
 * Settings and globals that steer a command have to be in place before it is applied, and
 * table-driven cases delete their objects so that each row starts afresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

#include "base/design_settings.h"
#include "model/design_object.h"
#include "model/edit_state.h"
#include "model/layers.h"
#include "model/object_commands.h"
#include "model/object_commands_fixture.h"
#include "model/object_copy.h"
#include "model/object_tree.h"
#include "model/selection_records.h"
#include "model/transforms.h"
#include "model/units.h"
#include "support/edit_fixture.h"

// Which paint kinds each paint command reaches through the layer walk.
TEST_F(ObjectCommandsTest, PaintCommandsReachTheirPaintKindsOnly)
{
    struct Case {
        int32_t code;
        bool reaches[4];   // Material, Color, Replicate, Fill
    } const cases[] = {
        {CommandConvertToColor, {true, false, true, true}},
        {CommandConvertToFill, {true, true, true, false}},
        {CommandConvertToReplicate, {true, true, false, true}},
        {CommandConvertToMaterial, {false, true, true, true}},
        {CommandRecapture, {false, false, true, false}},
        {CommandResetMaterial, {true, false, false, false}},
        {CommandToggleColorMask, {false, true, false, false}},
        {CommandFlipReplicaVertical, {false, false, true, false}},
        {CommandToggleMaterialOrientation, {true, false, false, false}},
    };
    const int32_t kinds[4] = {PaintMaterial, PaintColor, PaintReplicate, PaintFill};
    // Recapture copies this name into texture1, so it has to differ from the texture the squares
    // start with for the change to be seen.
    PictureTextureName = 4242;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::vector<DesignObject*> objects;
        for (int i = 0; i < 4; ++i) {
            objects.push_back(Paint(kinds[i], 100.0f * i));
            objects.back()->shapeParams[3] = 9.0f;
            objects.back()->orientation = 0;
            Select(objects.back(), {0});
        }
        // A command counts as reaching an object when one of these four fields changes. A command
        // added to the table therefore has to alter at least one of them, starting from the values
        // set above.
        const std::vector<std::string> before = [&] {
            std::vector<std::string> d;
            for (DesignObject* o : objects)
                d.push_back(std::to_string(o->paintKind) + "/" + std::to_string(o->texture1) + "/" +
                            std::to_string(o->orientation) + "/" + std::to_string(o->shapeParams[3]));
            return d;
        }();
        Apply(1, c.code, Settings());
        for (int i = 0; i < 4; ++i) {
            DesignObject* o = objects[static_cast<size_t>(i)];
            const std::string now = std::to_string(o->paintKind) + "/" + std::to_string(o->texture1) +
                                    "/" + std::to_string(o->orientation) + "/" +
                                    std::to_string(o->shapeParams[3]);
            // A conversion to the kind an object already has counts as not reaching it, hence the
            // one false in each of the first four rows.
            EXPECT_EQ(now != before[static_cast<size_t>(i)], c.reaches[i]) << "paint kind " << kinds[i];
        }
        for (DesignObject* o : objects)
            DeleteObject(o);
    }
}

TEST_F(ObjectCommandsTest, ConvertingAColourObjectToFillKeepsItsColours)
{
    // Differs from the squares' own red of 11, so the result shows the source of the colour: the
    // colour object keeps 11, while the replicate one has no colour of its own to keep and takes
    // 7.
    CurrentPaintColor = {7, 7, 7};
    DesignObject* colour = Paint(PaintColor);
    DesignObject* replica = Paint(PaintReplicate, 100);
    Select(colour, {0});
    Select(replica, {0});
    // The object owns this block from here on; the test does not free it and expects the pointer
    // to be gone after the conversion.
    replica->attachment = std::malloc(64);   // its captured pixels
    Apply(1, CommandConvertToFill, Settings());
    EXPECT_EQ(colour->paintKind, PaintFill);
    EXPECT_EQ(colour->penColor.red, 11);
    EXPECT_EQ(replica->paintKind, PaintFill);
    EXPECT_EQ(replica->penColor.red, 7);
    EXPECT_EQ(replica->attachment, nullptr) << "the pixels go with the Replicate paint";
}

TEST_F(ObjectCommandsTest, RecaptureReplacesTheCapturedPixels)
{
    DesignObject* replica = Paint(PaintReplicate);
    Select(replica, {0});
    replica->attachment = std::malloc(64);
    replica->horizontalFlip = 1;
    PictureTextureName = 17;
    Apply(1, CommandRecapture, Settings());
    EXPECT_EQ(replica->attachment, nullptr) << "nothing is rendered here, and the old block is gone";
    EXPECT_EQ(replica->texture1, 17);
    // Point 2 was not selected. One selected point is enough for the new texture name to reach the
    // object and its other points too.
    EXPECT_EQ(PointAt(replica, 2)->texture2, 17);
    EXPECT_EQ(PointAt(replica, 2)->scales[3], 100);
    EXPECT_EQ(replica->horizontalFlip, 0);
}

TEST_F(ObjectCommandsTest, HorizontalReplicaFlipNeedsASelectionEvenForTheWholeDesign)
{
    DesignObject* chosen = Paint(PaintReplicate);
    DesignObject* other = Paint(PaintReplicate, 100);
    chosen->horizontalFlip = other->horizontalFlip = 0;
    Select(chosen, {0});
    // The walk is told to take unselected objects as well, but the horizontal flip checks the
    // selection itself and skips the second object. The vertical flip below makes no such check
    // and turns both, and it is kept in orientation rather than in horizontalFlip.
    Apply(0, CommandFlipReplicaHorizontal, Settings());
    EXPECT_EQ(chosen->horizontalFlip, 1);
    EXPECT_EQ(other->horizontalFlip, 0);
    Apply(0, CommandFlipReplicaVertical, Settings());
    EXPECT_EQ(chosen->orientation, 1);
    EXPECT_EQ(other->orientation, 1);
}

TEST_F(ObjectCommandsTest, DeleteRemovesSelectedUnlockedOpeningsInsideWalls)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {100, 0}, {200, 0}});
    DesignObject* door = AddDoor(wall, 0);
    DesignObject* locked = AddDoor(wall, 1);
    // The lock is set on a point, so the openings are given a point record before one of them is
    // locked through its first point.
    for (DesignObject* d : {door, locked})
        AppendPointRecord(NewPointRecord(1, 1, 0, {}, {}, {}, {}, d), d);
    locked->firstPoint->locked = 1;
    Select(wall, {0, 1, 2});
    Apply(0, CommandDelete, Settings());
    ASSERT_EQ(Objects(first).size(), 1u) << "the wall is left to the list command";
    const std::vector<DesignObject*> left = Children(wall);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], locked);
}

TEST_F(ObjectCommandsTest, NudgeMovesSelectedPointsInTheViewPlane)
{
    // The view plane decides which axes a nudge uses. In plane 1 up is -y and right is +x, in
    // plane 2 up is -z and left is -x, and in plane 3 left is -z. At zoom 2 with snapping off a
    // step is half a unit.
    struct Case {
        int32_t code;
        int16_t plane;
        float dx, dy, dz;
    } const cases[] = {
        {CommandNudgeUp, 1, 0, -0.5f, 0},    {CommandNudgeDown, 2, 0, 0, 0.5f},
        {CommandNudgeLeft, 3, 0, 0, -0.5f},  {CommandNudgeRight, 1, 0.5f, 0, 0},
        {CommandNudgeUp, 2, 0, 0, -0.5f},    {CommandNudgeLeft, 2, -0.5f, 0, 0},
    };
    Settings()->zoom = 2.0f;
    Settings()->snapOn = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Settings()->viewKind = c.plane;
        DesignObject* o = Paint(PaintColor);
        Select(o, {1});
        // The command raises this flag, so a value left from the previous row would hide a
        // failure.
        ObjectNudged = 0;
        Apply(1, c.code, Settings());
        EXPECT_EQ(ObjectNudged, 1);
        const Vector3 p = PointAt(o, 1)->position;
        EXPECT_FLOAT_EQ(p.x, 40.0f + c.dx);
        EXPECT_FLOAT_EQ(p.y, c.dy);
        EXPECT_FLOAT_EQ(p.z, c.dz);
        EXPECT_FLOAT_EQ(PointAt(o, 0)->position.x, 0.0f) << "unselected points stay";
        DeleteObject(o);
    }
}

TEST_F(ObjectCommandsTest, RotatedPlantMovesAboutTheCentreWithoutTurning)
{
    DesignObject* plant = MakeObject(KindPlant, first, {{90, 0}, {110, 0}});
    RecomputeObjectBounds(plant);
    Select(plant, {0, 1});
    TransformRecord record{};
    record.angle = static_cast<float>(kPi / 2);
    record.reference = {0, 0, 0};
    // Placeholder values that the command has to overwrite: it reports the plant's shift here,
    // with y set to 0.
    record.offset = {5, 5, 5};
    Apply(1, CommandRotate, &record);
    const float dx = record.offset.x;
    const float dz = record.offset.z;
    EXPECT_FLOAT_EQ(record.offset.y, 0.0f);
    // The middle of the plant starts at (100, 0), so a quarter turn about the origin gives a shift
    // of about -100 in x and 100 in z, in either direction. Added to the start, that is again 100
    // from the origin.
    EXPECT_NEAR(std::hypot(100.0f + dx, dz), 100.0f, 1e-3f) << "the middle keeps its distance";
    EXPECT_NEAR(PointAt(plant, 1)->position.x - PointAt(plant, 0)->position.x, 20.0f, 1e-3f)
        << "the plant itself is not turned";
}

TEST_F(ObjectCommandsTest, GroupBlockAngleWrapsAfterRotation)
{
    struct Case {
        float before, after;
    } const cases[] = {{350, 10}, {340, 360}, {10, 30}, {-30, 350}};
    for (const Case& c : cases) {
        DesignObject* group = Library(first);
        group->subKind = kSubKindGroupWithBlock;
        group->attachment = std::calloc(1, kGroupBlockSize);
        // The group's angle is the float in the first four bytes of its block, in degrees,
        // although the record gives the rotation in radians.
        std::memcpy(group->attachment, &c.before, 4);
        DesignObject* member = Paint(PaintColor);
        AddChild(group, member);
        // Selecting a member is enough to turn the angle of the group around it.
        Select(member, {0});
        TransformRecord record{};
        record.angle = static_cast<float>(20.0 * kPi / 180.0);
        Apply(1, CommandRotate, &record);
        float angle = 0;
        std::memcpy(&angle, group->attachment, 4);
        EXPECT_NEAR(angle, c.after, 1e-3f) << c.before;
        DeleteObject(group);
    }
}

TEST_F(ObjectCommandsTest, MoreThanTwentyFiveGroupsInOneTreeAreTooDeep)
{
    for (int count : {25, 26}) {
        DesignObject* top = Library(first);
        DesignObject* at = top;
        // The top group counts as the first, so the loop adds count - 1 more, each inside the
        // last. The painted leaf is not a group and does not add to the depth.
        for (int i = 1; i < count; ++i) {
            DesignObject* inner = Library(nullptr);
            AddChild(at, inner);
            at = inner;
        }
        DesignObject* leaf = Paint(PaintColor);
        AddChild(at, leaf);
        Select(leaf, {0});
        GroupDepthExceeded = 0;
        Apply(1, CommandCountLibraryObjects);
        EXPECT_EQ(GroupDepthExceeded, count > 25 ? 1 : 0) << count;
        DeleteObject(top);
    }
}

TEST_F(ObjectCommandsTest, HiddenLayersAndPicturesAreLeftAlone)
{
    DesignObject* hidden = Paint(PaintColor, 0, second);
    second->visible = 0;
    DesignObject* picture = MakeObject(KindPicture, first, {{0, 0}, {100, 0}});
    DesignObject* shown = Paint(PaintColor);
    // All three are selected, so what holds the first two back is the hidden layer and the picture
    // kind, not a missing selection.
    for (DesignObject* o : {hidden, picture, shown})
        Select(o, {0});
    TransformRecord record{};
    record.offset = {10, 0, 0};
    Apply(1, CommandMove, &record);
    EXPECT_FLOAT_EQ(hidden->firstPoint->position.x, 0.0f);
    EXPECT_FLOAT_EQ(picture->firstPoint->position.x, 0.0f);
    EXPECT_FLOAT_EQ(shown->firstPoint->position.x, 10.0f);
}

TEST_F(ObjectCommandsTest, PaintColourFollowsTheModeTab)
{
    const Rgb16 colour = {1, 2, 3};
    struct Case {
        int32_t mode;
        uint16_t red;
        int16_t fill;
    } const cases[] = {{ModeColorBlending, 1, 0}, {ModeFill, 1, 2}, {ModeMaterial, 11, 0}};
    // Colour blending and fill both write the new colour, and fill also sets the fill mode to 2.
    // Material mode leaves the pen at its 11.
    for (const Case& c : cases) {
        CurrentEditingMode = c.mode;
        DesignObject* o = Paint(PaintColor);
        Select(o, {0});
        Apply(1, CommandSetPaintColor, const_cast<Rgb16*>(&colour));
        EXPECT_EQ(o->penColor.red, c.red) << c.mode;
        EXPECT_EQ(o->fillMode, c.fill);
        DeleteObject(o);
    }
    // The mode is a global that outlives the test, so it is not left at the last row's value.
    CurrentEditingMode = ModeColorBlending;
}

TEST_F(ObjectCommandsTest, MirrorTurnsSelectedPointsAboutTheAxis)
{
    Settings()->viewKind = 2;
    DesignObject* o = Paint(PaintColor);
    PointAt(o, 1)->outgoing = {3, 0, 4};
    Select(o, {1, 2});
    // True mirrors x and false mirrors z. The point's outgoing vector turns with it, from (3, 4)
    // to (-3, 4) in x and z. Point 2 goes from (40, 40) to (-40, 40) here and to (-40, -40) with
    // the second call.
    MirrorSelectedPoints(o, true);
    EXPECT_FLOAT_EQ(PointAt(o, 1)->position.x, -40.0f);
    EXPECT_FLOAT_EQ(PointAt(o, 1)->outgoing.x, -3.0f);
    EXPECT_FLOAT_EQ(PointAt(o, 1)->outgoing.z, 4.0f);
    EXPECT_FLOAT_EQ(PointAt(o, 0)->position.x, 0.0f);
    MirrorSelectedPoints(o, false);
    EXPECT_FLOAT_EQ(PointAt(o, 2)->position.z, -40.0f);
}

TEST_F(ObjectCommandsTest, SelectionIsCentredOnTheDesignExtents)
{
    Settings()->extentTop = 0;
    Settings()->extentLeft = 0;
    Settings()->extentBottom = 1000;
    Settings()->extentRight = 2000;
    DesignObject* o = Paint(PaintColor);
    DesignObject* other = Paint(PaintColor, 500);
    RecomputeObjectBounds(o);
    Select(o, {0, 1, 2, 3});
    float out[4] = {1, 1, 1, 1};
    CentreObjectsOnDesign(1, out);
    // The extents are 2000 wide and 1000 deep, with their centre at (1000, 500). The square's
    // middle is at (20, 20), so it shifts by 980 and 480, which is where its corner at the origin
    // lands.
    EXPECT_FLOAT_EQ(PointAt(o, 0)->position.x, 980.0f);
    EXPECT_FLOAT_EQ(PointAt(o, 0)->position.z, 480.0f);
    EXPECT_FLOAT_EQ(other->firstPoint->position.x, 500.0f);
}

TEST_F(ObjectCommandsTest, HeightFromReadoutLowersTheSelectedWallSegments)
{
    DesignObject* wall = MakeObject(KindWall, first, {{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    for (PointRecord* p : Points(wall))
        p->segmentHeight = 50.0f;
    // Set beforehand so that the command's clearing of it can be seen.
    wall->faceFlag = 1;
    Select(wall, {1, 2});
    Apply(1, CommandSetHeightFromReadout, Settings());
    EXPECT_FLOAT_EQ(PointAt(wall, 0)->segmentHeight, 50.0f);
    EXPECT_FLOAT_EQ(PointAt(wall, 1)->segmentHeight, 0.0f) << "the readout height nothing sets";
    // A segment's height is kept on its starting point, and a segment counts as selected when both
    // ends are. Points 1 and 2 select the segment between them; the one from 2 to 3 has an
    // unselected end and keeps its 50.
    EXPECT_FLOAT_EQ(PointAt(wall, 2)->segmentHeight, 50.0f);
    EXPECT_FLOAT_EQ(wall->baseHeight, 0.0f) << "the lowest segment";
    EXPECT_EQ(wall->faceFlag, 0);
}
