/*
 * Checks the rows for support columns, support beams and foundation piers. Columns and beams go
 * straight to their builders, which name a row by size and material and count equal members
 * together. Piers go through BuildEstimate, because their concrete is summed over the floors and
 * rounded up once at the end. The fixture helpers hide which element field or framing slot holds a
 * given size.
 */
#include "estimator/builders/builder_fixture.h"

#include "estimator/assembly/estimate_run.h"
#include "estimator/builders/element_builders.h"

#include <cstring>
#include <functional>
#include <limits>

namespace {

// Column and Beam leave the element off the floors, since the tests hand it to the builder
// themselves. Pier and Deck place theirs with OnFloor, as the full run works from what stands on
// the floors.
class StructureTest : public BuilderTest {
protected:
    DesignElement* Column(float diameter, float height, uint32_t flags)
    {
        DesignElement* e = Element(222);
        SetFramingFloat(e, 0, diameter);
        SetFramingFloat(e, 1, height);
        // Bit 13 means steel and bit 14 wood; with neither set the row says "Unknown Type".
        SetFlagsWord(e, flags);
        return e;
    }
    DesignElement* Beam(float height, float width, float lengthInches, uint32_t flags)
    {
        DesignElement* e = Element(221);
        SetFramingFloat(e, 0, height);
        SetFramingFloat(e, 1, width);
        SetFlagsWord(e, flags);
        Point(e, 0, 0);
        // Paths are drawn at two units an inch, so a beam of 143.9 in. ends at 287.8.
        Point(e, 0, 2.0f * lengthInches);
        Point(e, 500, 500);  // only the first two points count
        return e;
    }
    // A pier keeps its sizes in the plain height and spacing fields, unlike a deck, whose pier
    // sizes sit in framing slots 3 and 4.
    DesignElement* Pier(const char* floor, float diameter, float depth)
    {
        DesignElement* e = Element(115);
        e->height = diameter;
        e->spacing = depth;
        OnFloor(e, floor);
        return e;
    }
    // A deck counts one pier for each of its points, but only when flag 0x1000 is set.
    DesignElement* Deck(float diameter, float depth, uint32_t flags, int points)
    {
        DesignElement* e = Element(51);
        SetFramingFloat(e, 3, diameter);
        SetFramingFloat(e, 4, depth);
        SetFlagsWord(e, flags);
        for (int i = 0; i < points; ++i)
            Point(e, 100.0f * i, 0);
        OnFloor(e);
        return e;
    }
};

TEST_F(StructureTest, ColumnAndBeamRowsBySizeAndMaterial)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<BuildCase> cases = {
        {"two steel columns share a row",
         [&] {
             EstimateSupportColumns(Column(4, 96, 1u << 13));
             EstimateSupportColumns(Column(4, 96, 1u << 13));
         },
         {{kFramingSchedule, "Support Column (Dia:4.00\", Height:96.00\") (Steel)", 2, 7802}}},
        {"wood, unknown; steel before wood",
         [&] {
             EstimateSupportColumns(Column(3.5f, 90.125f, 1u << 14));
             EstimateSupportColumns(Column(3.5f, 90.125f, 0));
             // With both bits set, steel is tested first and wins over wood.
             EstimateSupportColumns(Column(3.5f, 90.125f, (1u << 14) | (1u << 13)));
         },
         {{kFramingSchedule, "Support Column (Dia:3.50\", Height:90.13\") (Wood)", 1, 7802},
          {kFramingSchedule, "Support Column (Dia:3.50\", Height:90.13\") (Unknown Type)", 1, 7802},
          {kFramingSchedule, "Support Column (Dia:3.50\", Height:90.13\") (Steel)", 1, 7802}}},
        {"beams in whole inches, lengths of the first two points",
         [&] {
             // Beam sizes are cut to whole inches, not rounded: 11.875 becomes 11 and 143.9
             // becomes 143, so this beam shares a row with the one of 143.2. Bit 15 is set as
             // well, and steel, bit 16, comes before it.
             EstimateSupportBeams(Beam(11.875f, 3.5f, 143.9f, (1u << 16) | (1u << 15)));
             EstimateSupportBeams(Beam(11.875f, 3.5f, 143.2f, 1u << 16));
             EstimateSupportBeams(Beam(11.875f, 3.5f, 144.2f, 1u << 16));
         },
         {{kFramingSchedule, "Support Beam (Height:11\", Width:3\", Length:143\") (Steel)", 2, 7800},
          {kFramingSchedule, "Support Beam (Height:11\", Width:3\", Length:144\") (Steel)", 1, 7800}}},
        {"beam materials by bit",
         [&] {
             // Listed in the order of the expected rows: built-up, solid, laminated, veneer
             // lumber, strand lumber, and no bit for the unknown type.
             const uint32_t bits[] = {1u << 15, 1u << 17, 1u << 18, 1u << 19, 1u << 20, 0};
             for (uint32_t b : bits)
                 EstimateSupportBeams(Beam(12, 4, 120, b));
         },
         {{kFramingSchedule, "Support Beam (Height:12\", Width:4\", Length:120\") (Built-up Wood)", 1, 7800},
          {kFramingSchedule, "Support Beam (Height:12\", Width:4\", Length:120\") (Solid Wood)", 1, 7800},
          {kFramingSchedule, "Support Beam (Height:12\", Width:4\", Length:120\") (Laminated Wood)", 1, 7800},
          {kFramingSchedule, "Support Beam (Height:12\", Width:4\", Length:120\") (Laminated Veneer Lumber)", 1, 7800},
          {kFramingSchedule, "Support Beam (Height:12\", Width:4\", Length:120\") (Parellel Strand Lumber)", 1, 7800},
          {kFramingSchedule, "Support Beam (Height:12\", Width:4\", Length:120\") (Unknown Type)", 1, 7800}}},
        {"no row: a single point, another kind, sizes not numbers or past 32 bits",
         [&] {
             // A length needs two points, so a beam left with one adds nothing.
             DesignElement* single = Beam(12, 4, 120, 0);
             FreeElementPoints(single);
             Point(single, 0, 0);
             EstimateSupportBeams(single);
             DesignElement* other = Beam(12, 4, 120, 0);
             // Each builder checks the kind: a beam relabelled as a column is refused here, and a
             // real beam is refused by the column builder below.
             other->kind = 222;
             EstimateSupportBeams(other);
             EstimateSupportColumns(Beam(12, 4, 120, 0));
             EstimateSupportBeams(Beam(nan, 4, 120, 0));
             // 3.0e9 is above 2147483647, so the width does not fit a signed 32-bit whole number
             // of inches.
             EstimateSupportBeams(Beam(12, 3.0e9f, 120, 0));
             EstimateSupportColumns(Column(nan, 96, 0));
             EstimateSupportColumns(nullptr);
         },
         {}},
    };
    RunBuildCases(cases, {kFramingSchedule});
}

TEST_F(StructureTest, MetricSizesInCentimetres)
{
    Metric();
    EstimateSupportColumns(Column(4, 96, 1u << 13));
    // Metric sizes are converted from the full value and shown with two decimals: 11.875 x 2.54 is
    // 30.16, where cutting to 11 in. first would give 27.94.
    EstimateSupportBeams(Beam(11.875f, 3.5f, 143.9f, 0));
    ExpectRows(
        {kFramingSchedule},
        {{kFramingSchedule, "Support Column (Dia:10.16cm, Height:243.84cm) (Steel)", 1, 7802},
         {kFramingSchedule, "Support Beam (Height:30.16cm, Width:8.89cm, Length:365.51cm) (Unknown Type)", 1, 7800}});
}

TEST_F(StructureTest, PierVolumeOfOnePier)
{
    // r = 0.5 ft, a = 0.7854 sq ft, 0.7854 x 144 / 1296 x 48 / 36
    EXPECT_NEAR(ComputePierVolume(12, 48, document->settings), 0.11636f, 0.0001f);
    // Without settings the volume is 0 and the null pointer is not followed.
    EXPECT_EQ(ComputePierVolume(12, 48, nullptr), 0.0f);
    // The value 4 in this setting selects metric, so the same pier comes out in cubic metres.
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    // r = 0.1524 m, a = 0.07297 sq m, x 48 / 39.37
    EXPECT_NEAR(ComputePierVolume(12, 48, document->settings), 0.08896f, 0.0001f);
}

TEST_F(StructureTest, PiersOfEveryFloorRoundedOnceThroughTheRun)
{
    struct Case {
        const char* what;
        std::function<void()> build;
        std::vector<ExpectedRow> rows;
    };
    const char* const kPierName = "Foundation Pier(s) (Concrete)";
    const char* const kDeckName = "Deck Foundation Pier(s) (Concrete)";
    const std::vector<Case> cases = {
        {"one pier: 0.1164 up to 1", [&] { Pier("First Floor", 12, 48); }, {{kPierSchedule, kPierName, 1, 7002}}},
        {"ten piers over three floors: 1.164 up to 2, not 10",
         [&] {
             for (const char* f : {"First Floor", "Second Floor", "Third Floor"})
                 for (int i = 0; i < (f[0] == 'F' ? 4 : 3); ++i)
                     Pier(f, 12, 48);
         },
         {{kPierSchedule, kPierName, 2, 7002}}},
        {"a deck on piers: 6 x 0.1164 up to 1; a deck without the flag nothing",
         [&] {
             Deck(12, 48, 0x1000, 6);
             Deck(12, 48, 0, 6);
         },
         {{kPierSchedule, kDeckName, 1, 7600}}},
        {"no piers: no row", [&] { Deck(12, 48, 0, 6); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Elements stay on the floors from one case to the next, so without this the piers of
        // earlier cases would be added to the volume.
        ClearFloors();
        c.build();
        BuildScheduleList();
        BuildEstimate();
        ExpectRows({kPierSchedule}, c.rows);
    }
}

} // namespace
