// Element records typed field by field in the order the host writes them at
// version 14100, read by the real reader and estimated by BuildEstimate.
// The values that steer the estimate stand only where the host puts them;
// the places that steer nothing hold values that would change the rows if
// they were read instead.
#include "framing_rows_fixture.h"

#include "base/measure_format.h"
#include "base/object_kinds.h"
#include "support/estimator_exchange.h"

namespace {

constexpr int32_t kVersion = 14100;

// What differs between the element records below.
struct Record {
    int32_t serial;
    int16_t kind;
    int32_t subType;
    float firstSize;     // penWidth: a roof's pitch
    int32_t style;       // main material: a roof's style
    float sizes[5];      // a floor's thickness, a deck's height and baluster spacing, a pier's sizes
    uint32_t flags;      // the flags word
    float framing[8];    // the eight framing floats
};

void AppendTextureId(ExchangeBytes& b, int32_t id) { b.i32(id); }

// One element body, field by field (versions from 8000 on are listed).
void AppendBody(ExchangeBytes& b, const Record& r, int32_t points)
{
    b.i32(r.serial);                     // 1 serial
    b.i16(r.kind);                       // 2 kind
    b.i32(r.subType);                    // 3 sub-type
    b.u8(1);                             // 4 closed
    b.u8(1);                             // 5 selectable
    b.i16(-1).i16(-1).i16(-1);           // 6 pen
    b.i16(0).i16(0).i16(0);              // 7 style words
    b.i16(0).i16(0).i16(0);              // 8 brush
    b.f32(r.firstSize);                  // 9 penWidth
    b.i16(6).i16(0);                     // 10 style codes
    b.i16(1).i32(points);                // 11 ring count, point count
    b.u8(1).i16(0);                      // 12 aux flag and word
    AppendTextureId(b, r.style);         // 13 material
    b.i16(100).i16(100);                 // 14 texture scales
    b.zeros(16).zeros(16);               // 15 material frame, texture extent
    b.i16(2).f32(18.0f);                 // 16 texture mapping; sizeDefault, the host's default size
    for (int i = 0; i < 4; ++i) {        // 17 to 20: materials 2 to 5, scales, colours
        AppendTextureId(b, 0);
        b.i16(100).i16(100).i16(0).i16(0).i16(0);
    }
    b.f32(0.0f).u8(0);                   // 21 offsetDefault (the elevation), aux flag 2
    b.i32(0);                            // 22 location code,
    for (float size : r.sizes)           //    height, spacing, measures A to C,
        b.f32(size);
    b.i32(0).i32(0);                     //    codes A and B
    b.text("");                          // 23 name
    b.text("");                          // 24 second name
    b.i32(0);                            // 25 library value (dropped)
    b.u8(0).i32(0x10).i32(0x10);         // 26 ext flag, extValues 1 and 2
    // 27 extValues 3, framingValues 1 and 2: the concrete bit and two
    // spacings that would change every framing row.
    b.i32(0x10).f32(99.0f).f32(99.0f);
    // 28 framingValues 10 and 11 (the angles), then 3 (the flags word) and
    // 4 to 9 (the first six floats).
    b.f32(r.framing[6]).f32(r.framing[7]);
    b.i32(static_cast<int32_t>(r.flags));
    for (int i = 0; i < 6; ++i)
        b.f32(r.framing[i]);
}

// One point of a non-wall element at plan (x, z) drawing units.
void AppendPoint(ExchangeBytes& b, float x, float z)
{
    b.i32(1).i16(1).i32(0).u8(0);        // 1, 2 serial; kind, wall code, selected
    b.zeros(12);                         // 3 incoming tangent,
    b.f32(x).f32(0).f32(z);              //   position,
    b.zeros(12).zeros(12);               //   outgoing tangent, fourth triple
    for (int i = 0; i < 2; ++i) {        // 4, 5 materials, scales, colours
        AppendTextureId(b, 0);
        b.i16(100).i16(100).i16(-1).i16(-1).i16(-1);
    }
    b.zeros(20);                         // 6 texture values, ring, base elevation
    b.i16(0).i16(0);                     // 7 segment codes
    b.zeros(20);                         // 8 heights
    b.i32(0);                            // 9 segment kind: no railing, post or skirting
    b.i32(0).i32(0);                     // 10 wall id, aux long
    b.i32(0);                            // 11 framing value
}

void AppendRect(ExchangeBytes& b, const Record& r, float x0, float z0, float x1, float z1)
{
    b.i16(300);
    AppendBody(b, r, 4);
    b.i32(4);
    AppendPoint(b, x0, z0);
    AppendPoint(b, x1, z0);
    AppendPoint(b, x1, z1);
    AppendPoint(b, x0, z1);
}

void AppendTwoPoints(ExchangeBytes& b, const Record& r, float x1)
{
    b.i16(300);
    AppendBody(b, r, 2);
    b.i32(2);
    AppendPoint(b, 0, 0);
    AppendPoint(b, x1, 0);
}

// The file's drawing scale is 48: 72 du are 48 in, 1.5 du an inch.
std::string HandDesign()
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 3, kVersion);
    AppendEstimatorSettings(b, kVersion);
    AppendEmptyNewerBlocks(b, kVersion);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    const uint32_t wood = 0x4, rim = 0x800, joists = 0x200000, flooring = 0x400000, piers = 0x1000;
    // Deck 24 in high, balusters 4 in apart, on piers 12 in across and 48 in
    // deep; joists 16 in apart 8 in deep, flooring boards 5 1/2 in wide,
    // both at angle 0.
    AppendRect(b, {30, 51, 0, 1.0f, 0, {24, 4, 0, 0, 0}, wood | rim | joists | flooring | piers,
                   {16, 8, 5.5f, 12, 48, 0, 0, 0}},
               0, 0, 288, 144);
    b.i32(0);  // no steps
    // Floor 10 in thick on wood joists 16 in apart, with rim joists.
    AppendRect(b, {31, 13, 0, 1.0f, 0, {10, 0, 0, 0, 0}, wood | rim | joists, {16, 10, 0, 0, 0, 0, 0, 0}}, 0,
               200, 432, 416);
    // A cutout of the floor, 10 in thick, with header joists.
    AppendRect(b, {32, 48, 0, 1.0f, 0, {10, 0, 0, 0, 0}, wood | rim, {}}, 100, 250, 172, 322);
    // Hip roof, pitch 9, trusses of wood 24 in apart.
    AppendRect(b, {33, 14, 0, 9.0f, 1, {0, 0, 0, 0, 0}, wood, {10, 16, 24, 0, 0, 0, 0, 0}}, 0, 0, 432, 216);
    b.i32(0);  // no roof pieces
    // Gable roof, pitch 9, rafters 2 X 10 of wood 24 in apart.
    AppendRect(b, {34, 14, 0, 9.0f, 2, {0, 0, 0, 0, 0}, wood | 0x100, {10, 24, 16, 0, 0, 0, 0, 0}}, 0, 300, 432,
               516);
    b.i32(0);
    // Steel column 4 in across and 96 in high.
    AppendTwoPoints(b, {35, 222, 0, 1.0f, 0, {0, 0, 0, 0, 0}, 1u << 13, {4, 96, 0, 0, 0, 0, 0, 0}}, 1);
    // Solid wood beam 11 7/8 by 3 1/2 in, 216 du (144 in) long.
    AppendTwoPoints(b, {36, 221, 0, 1.0f, 0, {0, 0, 0, 0, 0}, 1u << 17, {11.875f, 3.5f, 0, 0, 0, 0, 0, 0}},
                    216);
    // A pier 12 in across and 48 in deep.
    AppendTwoPoints(b, {37, 115, 0, 1.0f, 0, {12, 48, 0, 0, 0}, 0, {}}, 1);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}

// One roof, 432 x 216 du (24 x 12 ft), alone on the first floor.
std::string HandRoof(const Record& roof)
{
    ExchangeBytes b;
    AppendEstimatorHeader(b, 3, kVersion);
    AppendEstimatorSettings(b, kVersion);
    AppendEmptyNewerBlocks(b, kVersion);
    AppendLayer(b, "First Floor", 1, 1, 108.0f);
    AppendRect(b, roof, 0, 0, 432, 216);
    b.i32(0);
    AppendLayer(b, "Second Floor", 1, 0, 108.0f);
    AppendLayer(b, "Third Floor", 1, 0, 108.0f);
    b.i16(500);
    return b.bytes();
}

// Pitch 9, trusses of wood 24 in apart.
std::string HandTrussRoof(int32_t style)
{
    return HandRoof({40, 14, 0, 9.0f, style, {0, 0, 0, 0, 0}, 0x4, {10, 16, 24, 0, 0, 0, 0, 0}});
}

// Pitch 9, rafters 2 X 10 of wood 20 in apart (trusses would be 24).
std::string HandRafterRoof(int32_t style)
{
    return HandRoof({41, 14, 0, 9.0f, style, {0, 0, 0, 0, 0}, 0x4 | 0x100, {10, 20, 24, 0, 0, 0, 0, 0}});
}

class HostElementsTest : public FramingRowsTest {
protected:
    void Estimate(int16_t unitSystem)
    {
        ASSERT_TRUE(Read(HandDesign()));
        SetSettingsShort(document->settings, kUnitSystemAt, unitSystem);
        ExcludeFloorCutouts = 1;
        FreeSchedules();
        BuildScheduleList();
        BuildEstimate();
    }
    // A board row's size and length part in a metric design.
    std::string Metric(float depth)
    {
        char size[64];
        std::snprintf(size, sizeof size, " %0.2f X %0.2fcm - Length:", 2.0f / 0.3937f, depth / 0.3937f);
        char length[128] = "";
        FormatLength(96.0f, length);
        return size + std::string(length);
    }
    // The piers, framing, floor, roofing, truss, rafter, deck and deck framing schedules.
    std::vector<RowSeen> Seen()
    {
        return Rows({kPierSchedule, kFramingSchedule, kFloorCeilingSchedule, kRoofingSchedule, kTrussSchedule,
                     kRafterSchedule, kDeckSchedule, kDeckFramingSchedule});
    }
};

// Imperial, 1 du = 2/3 in:
//  Deck 288 x 144 du = 192 x 96 in = 128 sq ft.
//   Joists at angle 0 sweep lines y = 0, 24, ... (16 in = 24 du) below 144;
//   the line along the edge lays nothing: 5 of 288 du = 960 in, 960 / 96
//   + 0.95 = 10.95 -> 10. Rim: 864 du = 576 in, 6.95 -> 6.
//   Flooring 5 1/2 + 1/2 in = 9 du apart: 15 lines y = 9 .. 135, each cut
//   2 du short at both ends (width 5.5 du beside, angle 0): 284 du; 4260 du
//   = 2840 in, 29.58 + 0.95 -> 30; its size "%0.0f" of 5.5: 6.
//   Piers: 4 points x pi 0.5^2 x 144 / 1296 x 48 / 36 = 0.465 -> 1.
//  Floor 432 x 216 du = 288 x 144 in = 288 sq ft, less the cutout's 48 x
//   48 in = 16: 272. Joists y = 224 .. 392: 8 of 432 du = 2304 in, 24.95
//   -> 24. Rim: 1296 + 4 x 2 du = 869.3 in, 10.006 -> 10. Cutout header:
//   288 + 8 du = 197.3 in, 3.006 -> 3.
//  Hip roof 24 x 12 ft at 9:12: trusses (288 - 144) / 24 + 1.5 -> 7.
//   Covering 2 x sqrt(6^2 + 4.5^2) x 24 = 360 sq ft: 4 squares (at 18:12
//   it would be 6, at 1:12 3).
//  Gable roof the same size with rafters 24 in (36 du) apart: 12 + 1
//   pairs of 2 x 108 du x 1.25 = 3510 du, eave fascia 864, ridge 432:
//   4806 du = 3204 in, 33.375 + 0.95 -> 34. Covering as the hip: 4.
//  Pier: 0.116 cu yd -> 1.
TEST_F(HostElementsTest, ImperialRows)
{
    Estimate(3);
    EXPECT_EQ(
        Seen(),
        (std::vector<RowSeen>{
            {kPierSchedule, "Foundation Pier(s) (Concrete)", 1, 7002},
            {kPierSchedule, "Deck Foundation Pier(s) (Concrete)", 1, 7600},
            {kFramingSchedule, "Floor Joists 2 X 10 - Length:96.00\" (Wood)", 24, 7059},
            {kFramingSchedule, "Floor Rim Joists 2 X 10 - Length:96.00\" (Wood)", 10, 7059},
            {kFramingSchedule, "Floor Cutout Header Joists 2 X 10 - Length:96.00\" (Wood)", 3, 7060},
            {kFramingSchedule, "Support Column (Dia:4.00\", Height:96.00\") (Steel)", 1, 7802},
            {kFramingSchedule, "Support Beam (Height:11\", Width:3\", Length:144\") (Solid Wood)", 1, 7800},
            {kFloorCeilingSchedule, Length(10) + " Thick Floor (Top Painted)", 272, 7059},
            {kFloorCeilingSchedule, Length(10) + " Thick Floor (Bottom: Painted)", 272, 7059},
            {kRoofingSchedule, "Hip Roof Section, Square Count (Painted)", 4, 7301},
            {kRoofingSchedule, "Gable Roof Section, Square Count (Painted)", 4, 7300},
            {kTrussSchedule, "Hip Roof Section Common Trusses-(" + Length(144) + " Span, 9:12 Pitch)  (Wood)", 7, 7301},
            {kRafterSchedule, "Roof Rafters 2 X 10 - Length:96.00\" (Wood)", 34, 7300},
            {kDeckSchedule, "Deck Surface Area (Painted)", 128, 7600},
            {kDeckFramingSchedule, "Deck Joists 2 X 8 - Length:96.00\" (Wood)", 10, 7600},
            {kDeckFramingSchedule, "Deck Rim Joists 2 X 8 - Length:96.00\" (Wood)", 6, 7600},
            {kDeckFramingSchedule, "Deck Flooring 2 X 6 - Length:96.00\" (Wood)", 30, 7600},
        }));
}

// Metric: the same counts but for the flooring, whose boards lie 5 1/2 in
// + 1 cm = 8.84 du apart: 16 lines y = 8.84 .. 141.4 of 284 du = 3029.3 in,
// 31.56 + 0.95 -> 32. Areas: the deck 18432 in^2 = 11.89 m^2 -> 12, the
// floor 41472 - 2304 in^2 = 25.27 m^2 -> 25. Piers 0.089 m^3 and 4 x
// 0.089: 1 each. Column 4 and 96 in: 10.16 and 243.84 cm; beam 30.16, 8.89
// and 365.76 cm. Roofing squares stay in square feet.
TEST_F(HostElementsTest, MetricRows)
{
    Estimate(4);
    EXPECT_EQ(
        Seen(),
        (std::vector<RowSeen>{
            {kPierSchedule, "Foundation Pier(s) (Concrete)", 1, 7002},
            {kPierSchedule, "Deck Foundation Pier(s) (Concrete)", 1, 7600},
            {kFramingSchedule, "Floor Joists" + Metric(10) + " (Wood)", 24, 7059},
            {kFramingSchedule, "Floor Rim Joists" + Metric(10) + " (Wood)", 10, 7059},
            {kFramingSchedule, "Floor Cutout Header Joists" + Metric(10) + " (Wood)", 3, 7060},
            {kFramingSchedule, "Support Column (Dia:10.16cm, Height:243.84cm) (Steel)", 1, 7802},
            {kFramingSchedule, "Support Beam (Height:30.16cm, Width:8.89cm, Length:365.76cm) (Solid Wood)", 1, 7800},
            {kFloorCeilingSchedule, Length(10) + " Thick Floor (Top Painted)", 25, 7059},
            {kFloorCeilingSchedule, Length(10) + " Thick Floor (Bottom: Painted)", 25, 7059},
            {kRoofingSchedule, "Hip Roof Section, Square Count (Painted)", 4, 7301},
            {kRoofingSchedule, "Gable Roof Section, Square Count (Painted)", 4, 7300},
            {kTrussSchedule, "Hip Roof Section Common Trusses-(" + Length(144) + " Span, 9:12 Pitch)  (Wood)", 7, 7301},
            {kRafterSchedule, "Roof Rafters" + Metric(10) + " (Wood)", 34, 7300},
            {kDeckSchedule, "Deck Surface Area (Painted)", 12, 7600},
            {kDeckFramingSchedule, "Deck Joists" + Metric(8) + " (Wood)", 10, 7600},
            {kDeckFramingSchedule, "Deck Rim Joists" + Metric(8) + " (Wood)", 6, 7600},
            {kDeckFramingSchedule, "Deck Flooring" + Metric(5.5f) + " (Wood)", 32, 7600},
        }));
}

// L = 288 in, W = 144 in, t = 24 in: Hip (L - W) / t + 1.5 -> 7;
// Hip/Gable and Hip Connector (L - W / 2) / t + 1.5 -> 10; Gable, Gable
// Connector and Cross Connector L / t + 1.5 -> 13. The same in metric.
TEST_F(HostElementsTest, TrussesOfEveryStyle)
{
    const struct {
        int32_t style;
        const char* label;
        float trusses;
        uint32_t itemCode;
    } cases[] = {
        {1, "Hip ", 7, 7301},          {2, "Gable ", 13, 7300},          {3, "Hip/Gable ", 10, 7302},
        {4, "Gable Connector ", 13, 7303}, {5, "Hip Connector ", 10, 7304}, {6, "Cross Connector ", 13, 7305},
    };
    for (int16_t units : {kUnitImperial, kUnitMetric}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            ASSERT_TRUE(Read(HandTrussRoof(c.style)));
            SetSettingsShort(document->settings, kUnitSystemAt, units);
            FreeSchedules();
            BuildScheduleList();
            BuildEstimate();
            EXPECT_EQ(Rows({kTrussSchedule, kRafterSchedule}),
                      (std::vector<RowSeen>{{kTrussSchedule,
                                             std::string(c.label) + "Roof Section Common Trusses-(" + Length(144) +
                                                 " Span, 9:12 Pitch)  (Wood)",
                                             c.trusses, c.itemCode}}));
        }
    }
}

// Rafters of every style on the 432 x 216 du roof: L = 432, W = 216, s =
// 20 in = 30 du, W/2 = 108, pitch 9:12, so a member rising at the pitch is
// 1.25 x its plan length. Heights are 0 at the eaves, -81 at the ridge.
//  Pair across: 2 x 1.25 x 108 = 270. Hip or valley rafter and the
//  members parallel to a valley: sqrt(108^2 + 108^2 + 81^2) = 172.884.
//  Jacks at runs 30, 60, 90 (below 108 - 7.5, or 108 with no margin):
//  1.25 x 180 = 225 a corner or end; a valley jack pair 2 x 1.25 x r, 450
//  at one junction.
//  Boards: total du x 2/3 / 96 + 0.95.
//  Gable: rnd(14.4) = 14 pairs + last = 15 x 270 = 4050, fascia 864, ridge
//   432: 5346 du = 3564 in, 37.13 -> 38.
//  Hip: rnd(7.2) = 7 pairs + last = 2160, eave jacks 4 x 225, end jacks
//   4 x 225, ridge 216, end commons 270, hips 4 x 172.884, fascia 1296:
//   6433.54 du = 4289.0 in, 44.68 -> 45.
//  Hip/Gable: rnd(10.8) = 11 pairs + last = 3240, jacks 2 x 225 + 2 x 225,
//   ridge 324, end common 135, hips 345.77, fascia 1080: 6024.77 du =
//   4016.5 in, 41.84 -> 42.
//  Gable Connector: 14 + 1 pairs 4050, valley jacks 450, ridge 432 and its
//   continuation 108, valleys 345.77, fascia 864: 6249.77 du = 4166.5 in,
//   43.40 -> 44.
//  Hip Connector: 11 + 1 pairs 3240, eave jacks 450, end jacks 450, valley
//   jacks 450, six members parallel to the valleys 1037.31, ridge 324, end
//   common 135, continuation 108, hips 345.77, valleys 345.77, fascia 1080:
//   7965.84 du = 5310.6 in, 55.32 -> 56.
//  Cross Connector: 14 + 1 pairs 4050, valley jacks at both ends 900,
//   ridge 432, continuations 216, valleys 4 x 172.884, fascia 864: 7153.54
//   du = 4769.0 in, 49.68 -> 50.
// The count does not depend on the unit system.
TEST_F(HostElementsTest, RaftersOfEveryStyle)
{
    const struct {
        int32_t style;
        const char* label;
        float boards;
        uint32_t itemCode;
    } cases[] = {
        {2, "Gable", 38, 7300},
        {1, "Hip", 45, 7301},
        {3, "Hip/Gable", 42, 7302},
        {4, "Gable Connector", 44, 7303},
        {5, "Hip Connector", 56, 7304},
        {6, "Cross Connector", 50, 7305},
    };
    for (int16_t units : {kUnitImperial, kUnitMetric}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            ASSERT_TRUE(Read(HandRafterRoof(c.style)));
            SetSettingsShort(document->settings, kUnitSystemAt, units);
            const std::string name = units == kUnitMetric ? "Roof Rafters" + Metric(10) + " (Wood)"
                                                          : "Roof Rafters 2 X 10 - Length:96.00\" (Wood)";
            FreeSchedules();
            BuildScheduleList();
            BuildEstimate();
            EXPECT_EQ(Rows({kTrussSchedule, kRafterSchedule}),
                      (std::vector<RowSeen>{{kRafterSchedule, name, c.boards, c.itemCode}}));
        }
    }
}

} // namespace
