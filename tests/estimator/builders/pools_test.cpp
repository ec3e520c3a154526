/*
 * Checks the pool estimate from the bottom up: the gallons worked out from a shell and its depth
 * points, the plan test for points, and the schedule rows made from both. The fixture draws a pool
 * as a tree, with shell, depth element, cut-outs, coping and accessories as children of one
 * element. Plan sizes are 24 drawing units to the foot, so 2 to the inch. Settings and schedules
 * are shared state, so the row test sets the unit system and rebuilds the lists before each
 * estimate.
 */
#include "builder_fixture.h"

#include "base/object_kinds.h"
#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"
#include "estimator/builders/pool_volume.h"
#include "estimator/records/element_names.h"

#include <array>
#include <cstring>
#include <functional>

namespace {

class PoolTest : public BuilderTest {
protected:
    DesignElement* Child(DesignElement* parent, int16_t kind, uint32_t subType)
    {
        DesignElement* c = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, parent,
                                            nullptr, nullptr);
        c->subType = subType;
        // Elevation 0 is the neutral start: a shell then adds nothing to the depths, and a
        // numbered cut-out comes off. Cases that need another elevation set it afterwards.
        c->offsetDefault = 0.0f;
        AppendChildElement(parent, c);
        return c;
    }
    // A closed rectangle from (x, y), w by h drawing units.
    static void Rectangle(DesignElement* e, float x, float y, float w, float h)
    {
        e->closed = 1;
        // The corners go round in order and the first is not repeated; the closed flag stands for
        // the last side.
        const float corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        for (const auto& c : corners)
            AppendElementPoint(NewElementPoint(0, 0, 0, {}, {c[0], 0, c[1]}, {}, {}, e), e);
    }
    // A pool with a shell of w by h feet (1 ft = 24 drawing units).
    DesignElement* Pool(float wFeet, float hFeet, float shellDepth = 0.0f)
    {
        DesignElement* pool = Element(1000);
        pool->subType = 170;
        // With this code the pool is measured by volume. A pool element left without it is counted
        // by its name, as the Spa case shows.
        pool->material = 171;
        shell = Child(pool, 170, 171);
        Rectangle(shell, 0, 0, 24 * wFeet, 24 * hFeet);
        shell->height = shellDepth;
        return pool;
    }
    // The depth element's points at plan (x, y) with depth in inches.
    void Depths(DesignElement* pool, std::vector<std::array<float, 3>> points)
    {
        DesignElement* depth = Child(pool, 10, 173);
        // The middle coordinate carries the depth at 2 units to the inch, so 60 in. is stored as
        // 120, while the plan position stays in drawing units as given.
        for (const auto& p : points)
            AppendElementPoint(NewElementPoint(0, 0, 0, {}, {p[0], 2.0f * p[2], p[1]}, {}, {}, depth), depth);
    }
    float Volume(DesignElement* pool)
    {
        const DesignElement* s = nullptr;
        const DesignElement* d = nullptr;
        // Shells and cut-outs share a kind, so the subtype tells them apart. Either pointer stays
        // null when the pool has no such part, and of several matches the last is taken.
        for (const DesignElement* c = pool->firstChild; c; c = c->next) {
            if (c->kind == KindPoolPart && c->subType == kSubKindPoolShell)
                s = c;
            if (c->kind == KindHost10)
                d = c;
        }
        return ComputePoolVolume(pool, s, d);
    }
    // Replaced at each call to Pool, so a case must call Pool before it changes the shell.
    DesignElement* shell = nullptr;
};

TEST_F(PoolTest, VolumeByDepthPointsOrByShellDepthLessCutOuts)
{
    struct Case {
        const char* what;
        std::function<DesignElement*()> build;
        float gallons;
    };
    // The factor shows which way the volume was found: 7.48 with depth points, 7.49 with the
    // shell's own depth. For the same 100 cubic feet that is 748 against 749, far more than the
    // tolerance of 0.05.
    const std::vector<Case> cases = {
        {"4 by 5 ft, four points 60 in. deep: 20 x 5 x 7.48", [&] {
             DesignElement* p = Pool(4, 5);
             Depths(p, {{{10, 10, 60}}, {{80, 10, 60}}, {{80, 100, 60}}, {{10, 100, 60}}});
             return p;
         },
         748},
        {"points outside and of depth 0 stay out of the average", [&] {
             DesignElement* p = Pool(4, 5);
             // The shell is 96 by 120 units, so (500, 10) and (-1, 50) lie outside it. With the
             // point of depth 0 also left out, the average is the first point's 5 ft.
             Depths(p, {{{10, 10, 60}}, {{500, 10, 10}}, {{20, 20, 0}}, {{-1, 50, 30}}});
             return p;
         },
         748},
        {"the shell's elevation adds to each depth", [&] {
             DesignElement* p = Pool(4, 5);
             // 48 + 12 gives 60 in., and -12 + 12 gives 0, which drops the second point. Without
             // the elevation the answer would be 20 x 4 x 7.48 = 598.4.
             shell->offsetDefault = 12;
             Depths(p, {{{10, 10, 48}}, {{20, 20, -12}}});
             return p;
         },
         748},
        {"no point counts: 0", [&] {
             DesignElement* p = Pool(4, 5);
             Depths(p, {{{500, 10, 60}}, {{20, 20, 0}}});
             return p;
         },
         0},
        {"no depth element, shell depth -60: 20 x 5 x 7.49", [&] { return Pool(4, 5, -60); }, 749},
        {"a 2 by 2 ft cut-out at elevation 0 comes off: 16 x 5 x 7.49", [&] {
             DesignElement* p = Pool(4, 5, -60);
             DesignElement* cut = Child(p, 170, 172);
             cut->serial = 7;
             Rectangle(cut, 24, 24, 48, 48);
             return p;
         },
         599.2f},
        {"cut-outs raised or without a serial stay", [&] {
             DesignElement* p = Pool(4, 5, -60);
             DesignElement* raised = Child(p, 170, 172);
             // Each cut-out misses one condition: this one has a serial but is raised, the other
             // lies at elevation 0 but has no serial.
             raised->serial = 7;
             raised->offsetDefault = 1;
             Rectangle(raised, 24, 24, 48, 48);
             DesignElement* unnumbered = Child(p, 170, 172);
             unnumbered->serial = 0;
             Rectangle(unnumbered, 24, 24, 48, 48);
             return p;
         },
         749},
        {"shell depth 0: 0", [&] { return Pool(4, 5, 0); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DesignElement* pool = c.build();
        EXPECT_NEAR(Volume(pool), c.gallons, 0.05f);
        // The volume must stay in gallons under the metric setting too; litres appear in the row
        // text. Imperial is put back for the next case.
        SetSettingsShort(document->settings, kUnitSystemAt, 4);
        EXPECT_NEAR(Volume(pool), c.gallons, 0.05f) << "metric";
        SetSettingsShort(document->settings, kUnitSystemAt, 3);
    }
    EXPECT_EQ(ComputePoolVolume(nullptr, shell, nullptr), 0.0f);
    EXPECT_EQ(ComputePoolVolume(shell, nullptr, nullptr), 0.0f);
}

TEST_F(PoolTest, PointInPlanOnTheBoxEdgeGoesToTheCrossingRule)
{
    DesignElement* e = Element(170);
    Rectangle(e, 0, 0, 100, 100);
    struct Case {
        float x, y;
        bool inside;
    };
    // A crossing counts an edge's upper end and an edge at or right of the
    // point: on the box, the edges of largest x and y are in, the others out.
    const Case cases[] = {{50, 50, true}, {0, 50, false}, {100, 50, true}, {50, 0, false},
                          {50, 100, true}, {-0.1f, 50, false}, {150, 50, false}};
    // At (100, 50) one upright side is at or right of the point, so it is inside; at (0, 50) both
    // are, and two crossings put it outside. At (50, 100) the right side counts by its upper end,
    // while at (50, 0) its lower end does not.
    for (const Case& c : cases)
        EXPECT_EQ(IsPointInElementPlan(c.x, c.y, e), c.inside) << c.x << "," << c.y;
    EXPECT_FALSE(IsPointInElementPlan(1, 1, nullptr));
    // A stored count above the points walked reads nothing past them.
    e->pointCount = 1000;
    EXPECT_TRUE(IsPointInElementPlan(50, 50, e));
}

TEST_F(PoolTest, PoolRowsNameGallonsAreaCopingAndAccessories)
{
    struct Case {
        const char* what;
        int16_t units;
        std::function<DesignElement*()> build;
        std::vector<ExpectedRow> rows;
    };
    auto named = [&](DesignElement* parent, int16_t kind, uint32_t subType, const char* name) {
        DesignElement* c = Child(parent, kind, subType);
        SetElementName(&c->nameText, name);
        return c;
    };
    const std::vector<Case> cases = {
        {"20 by 40 ft, average depth 5 ft",
         3,
         [&] {
             DesignElement* p = Pool(20, 40);
             // Both points lie within the 480 by 960 units of the shell: 800 x 5 x 7.48 = 29920.
             Depths(p, {{{10, 10, 60}}, {{200, 500, 60}}});
             return p;
         },
         {{kPoolSchedule, "29920 Gallon Swimming Pool - (Surface Area: 800 sq.ft.)", 1, 9001}}},
        {"metric: litres and square metres",
         4,
         [&] {
             DesignElement* p = Pool(4, 5);
             Depths(p, {{{10, 10, 60}}});
             return p;
         },
         // 748 x 3.786 = 2831.9; 20 sq ft = 1.86 sq m
         {{kPoolSchedule, "2832 Liter Swimming Pool - (Surface Area: 2 sq.m.)", 1, 9001}}},
        {"coping 63.6 sq ft counts 64; accessories by name",
         3,
         [&] {
             DesignElement* p = Pool(4, 5, -60);
             DesignElement* coping = Child(p, 13, 170);
             coping->height = 4;
             Rectangle(coping, 0, 0, 240, 152.635f);
             named(p, 1000, 0, "Diving Board");
             // The two names differ only in case and share one row, which keeps the first spelling
             // and counts 2.
             named(p, 1000, 0, "diving board");
             return p;
         },
         {{kPoolSchedule, "749 Gallon Swimming Pool - (Surface Area: 20 sq.ft.)", 1, 9001},
          {kPoolSchedule, "4\" Thick Pool Coping (Painted)  Estimated in sq.ft.", 64, 9001},
          {kPoolSchedule, "Diving Board", 2, 9002}}},
        {"a pool of no volume adds neither pool, coping nor accessory",
         3,
         [&] {
             DesignElement* p = Pool(4, 5, 0);
             DesignElement* coping = Child(p, 13, 170);
             Rectangle(coping, 0, 0, 240, 240);
             named(p, 1000, 0, "Diving Board");
             return p;
         },
         {}},
        {"a pool without a volume code counts by name",
         3,
         [&] {
             DesignElement* p = Element(1000);
             p->subType = 170;
             SetElementName(&p->nameText, "Spa");
             return p;
         },
         {{kPoolSchedule, "Spa", 1, 9002}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetSettingsShort(document->settings, kUnitSystemAt, c.units);
        BuildScheduleList();
        EstimateLibraryObjects(c.build(), document->settings);
        ExpectRows({kPoolSchedule}, c.rows);
    }
    // Keys: the pool row 171, coping 170, accessories 9002.
    SetSettingsShort(document->settings, kUnitSystemAt, 3);
    BuildScheduleList();
    DesignElement* p = Pool(4, 5, -60);
    Rectangle(Child(p, 13, 170), 0, 0, 240, 240);
    named(p, 1000, 0, "Ladder");
    // Here the whole run is used instead of a direct call to the builder, so the pool is placed on
    // a floor. The indexes below rely on the order pool, coping, accessory.
    OnFloor(p);
    BuildEstimate();
    const std::vector<const EstimateRow*> rows = Rows(kPoolSchedule);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->sourceKind, 171);
    EXPECT_EQ(rows[1]->sourceKind, 170);
    EXPECT_STREQ(rows[1]->description, "Pool coping square footage.");
    EXPECT_EQ(rows[2]->sourceKind, 9002);
}

} // namespace
