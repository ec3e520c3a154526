/*
 * Checks the text and numbers that the measure formatting functions produce: imperial and metric
 * lengths, pitches, angles, and the rounding beneath them. Most tests walk a table of inputs and
 * expected strings, with a small integer code choosing the unit split, the step and the notation.
 * The last two tests also go through shared state: LengthFormatSource supplies the units in force,
 * while AngleFormat and ImperialFormat select the steps. A test that changes these has to put them
 * back, because the tests run in one process.
 */
#include <gtest/gtest.h>

#include "base/measure_format.h"

#include <string>

namespace {

// The length is in inches for the metric tests as well, so the metric table also covers the
// conversion: 100 inches is expected as "254 cm".
struct LengthCase {
    float inches;
    int16_t code;
    const char* text;
};

// Every display code against lengths that round, carry into the inches and
// into the feet, and are negative.
const LengthCase kImperialCases[] = {
    {5.3f, 0, "5\""},           {17.75f, 0, "1'-6\""},        {143.97f, 0, "12'-0\""},
    {-30.5f, 0, "-2'-7\""},     {0.0f, 0, "0\""},
    {5.3f, 1, "5 1/2\""},       {17.75f, 1, "1'-6\""},        {143.97f, 1, "12'-0\""},
    {-30.5f, 1, "-2'-6 1/2\""}, {0.25f, 1, "1/2\""},
    {17.75f, 2, "1'-5 3/4\""},  {5.3f, 3, "5 1/4\""},
    {5.3f, 4, "5 5/16\""},      {17.75f, 4, "1'-5 3/4\""},    {0.25f, 4, "1/4\""},
    {0.03f, 4, "0\""},          {-0.25f, 4, "-1/4\""},
    {5.3f, 5, "5\""},           {17.75f, 5, "18\""},          {-30.5f, 5, "-31\""},
    {17.75f, 6, "18\""},        {0.3f, 6, "1/2\""},           {5.3f, 7, "5 1/4\""},
    {17.75f, 8, "17 3/4\""},    {-30.5f, 9, "-30 1/2\""},     {17.75f, 9, "17 3/4\""},
    {17.75f, 10, "1'-6\""},     {5.3f, 10, "5.5\""},          {-30.5f, 10, "-2'-6.5\""},
    {17.75f, 11, "1'-5.75\""},  {5.3f, 12, "5.25\""},         {5.3f, 13, "5.3125\""},
    {17.75f, 13, "1'-5.75\""},
    {17.75f, 14, "18\""},       {5.3f, 14, "5.5\""},          {-30.5f, 14, "-30.5\""},
    {5.3f, 15, "5.25\""},       {5.3f, 16, "5.25\""},         {17.75f, 17, "17.75\""},
    {143.97f, 17, "144\""},     {-0.01f, 17, "0\""},          {5.3f, 99, "5.3125\""},
};

// Codes 0 to 4 split off feet and write fractions, 5 to 9 stay in inches with fractions, 10 to 13
// split off feet with decimals, and 14 to 17 are inches with decimals. Within a group the step
// gets finer, down to sixteenths. Code 99, outside these groups, is expected to read like 17.
TEST(MeasureFormatTest, ImperialLengthOfEveryCode)
{
    // Rounding comes before the split into feet: 143.97 becomes 144 inches and then 12'-0", never
    // 11'-12". A fraction is written reduced, so 5.3 in eighths is 42/8 and reads 5 1/4". A
    // negative length that rounds to zero loses its sign.
    for (const LengthCase& c : kImperialCases) {
        // The marker text makes a call that writes nothing fail the comparison.
        char text[kMeasureTextSize] = "unchanged";
        FormatImperialLength(c.inches, text, c.code);
        EXPECT_STREQ(text, c.text) << c.inches << " with code " << c.code;
    }
}

// Lengths exactly halfway between two steps of each fraction step, written
// by every kind of display code: the half goes up, away from zero.
TEST(MeasureFormatTest, HalfwayLengthsRoundUpInEveryStep)
{
    // These values are exact in binary, so they are true ties. Several would come out differently
    // if ties went to the even step: 5.15625 is 82.5 sixteenths, expected as 83, or 5 3/16, where
    // the even 82 would give 5 1/8.
    const LengthCase cases[] = {
        // halves
        {5.25f, 6, "5 1/2\""},      {-5.25f, 6, "-5 1/2\""},   {5.25f, 14, "5.5\""},
        {17.25f, 1, "1'-5 1/2\""},  {17.25f, 10, "1'-5.5\""},
        // quarters
        {5.125f, 7, "5 1/4\""},     {5.625f, 7, "5 3/4\""},    {5.125f, 15, "5.25\""},
        {-5.125f, 15, "-5.25\""},   {17.625f, 2, "1'-5 3/4\""}, {17.125f, 11, "1'-5.25\""},
        // eighths
        {5.0625f, 8, "5 1/8\""},    {5.3125f, 8, "5 3/8\""},   {5.3125f, 16, "5.375\""},
        {17.0625f, 3, "1'-5 1/8\""}, {17.3125f, 12, "1'-5.375\""},
        // sixteenths
        {5.03125f, 9, "5 1/16\""},  {5.15625f, 9, "5 3/16\""}, {5.15625f, 17, "5.1875\""},
        {17.15625f, 4, "1'-5 3/16\""}, {17.03125f, 13, "1'-5.0625\""}, {0.03125f, 9, "1/16\""},
        // whole inches
        {6.5f, 5, "7\""},           {-6.5f, 5, "-7\""},        {18.5f, 0, "1'-7\""},
    };
    for (const LengthCase& c : cases) {
        char text[kMeasureTextSize];
        FormatImperialLength(c.inches, text, c.code);
        EXPECT_STREQ(text, c.text) << c.inches << " with code " << c.code;
    }
    // A pitch takes the same codes and rounding but carries no inch mark: 6.625 is 26.5 quarters,
    // which goes up to 27 and reads 6 3/4.
    const struct {
        float pitch;
        int16_t code;
        const char* text;
    } pitches[] = {{0.125f, 7, "1/4"}, {6.625f, 2, "6 3/4"}, {6.03125f, 17, "6.0625"}};
    for (const auto& p : pitches) {
        char text[kMeasureTextSize];
        FormatImperialPitch(p.pitch, text, p.code);
        EXPECT_STREQ(text, p.text) << p.pitch << " with code " << p.code;
    }
}

TEST(MeasureFormatTest, FixedDecimalsTakeAHalfAwayFromZero)
{
    // 0.25 and 0.125 are exact ties and go up. 0.15f and 0.35f only look like ties: the nearest
    // float to 0.15 lies slightly above it and gives 0.2, while the one nearest 0.35 lies slightly
    // below it and gives 0.3.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},     {-2.5, 0, "-3"},   {0.5, 0, "1"},     {1.5, 0, "2"},    {2.4, 0, "2"},
        {0.25, 1, "0.3"},  {-0.25, 1, "-0.3"}, {0.125, 2, "0.13"}, {0.0625, 3, "0.063"},
        {0.03125, 4, "0.0313"}, {12.25, 1, "12.3"}, {0.15f, 1, "0.2"}, {0.35f, 1, "0.3"},
        {2.0, 2, "2.00"},
    };
    for (const auto& c : cases) {
        char text[32] = "unchanged";
        PrintFixedDecimals(text, sizeof text, c.value, c.decimals);
        EXPECT_STREQ(text, c.text) << c.value << " with " << c.decimals;
    }
    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
    // 1e12 does not fit in 32 bits; the expected answer is 0, not a wrapped or clamped number.
    EXPECT_EQ(RoundHalfAwayFromZero(1e12), 0);
}

TEST(MeasureFormatTest, MetricLengthOfEveryCode)
{
    // Codes 0, 1 and 2 are metres, centimetres and millimetres, and 7 is expected to read as
    // millimetres too. 39.37 inches is 999.998 mm, so it also checks that the rounding carries to
    // 1000 and that the decimals then disappear.
    const LengthCase cases[] = {
        {100.0f, 0, "2.54 m"},   {100.0f, 1, "254 cm"},    {100.0f, 2, "2540 mm"},
        {5.3f, 2, "134.6 mm"},   {-12.0f, 1, "-30.48 cm"}, {0.0f, 0, "0 m"},
        {39.37f, 7, "1000 mm"},
    };
    for (const LengthCase& c : cases) {
        char text[kMeasureTextSize];
        FormatMetricLength(c.inches, text, c.code);
        EXPECT_STREQ(text, c.text) << c.inches << " with code " << c.code;
    }
}

TEST(MeasureFormatTest, DisplayCodesOfTheFlagWords)
{
    // The low bits give the step: 1 whole, 2 halves, 4 quarters, 8 eighths, none sixteenths. 0x20
    // splits off feet and 0x40 asks for fractions in place of decimals. So 0x62 is feet, fractions
    // and halves, code 1, while 0x22 without the fraction bit is code 10. With both 2 and 4 set,
    // as in 0x06, the coarser halves win.
    const struct {
        int16_t flags;
        int16_t code;
    } cases[] = {{0, 17}, {0x61, 0}, {0x01, 5}, {0x42, 6}, {0x22, 10}, {0x62, 1}, {0x04, 15},
                 {0x48, 8}, {0x28, 12}, {0x06, 14}, {4, 15}};
    for (const auto& c : cases)
        EXPECT_EQ(ImperialCodeForFlags(c.flags), c.code) << c.flags;
    // Bit 1 means metres whether or not bit 2 is set; bit 2 alone means centimetres, and neither
    // means millimetres.
    EXPECT_EQ(MetricCodeForFlags(3), 0);
    EXPECT_EQ(MetricCodeForFlags(2), 1);
    EXPECT_EQ(MetricCodeForFlags(0), 2);
    EXPECT_EQ(MetricCodeForFlags(1), 0);
}

TEST(MeasureFormatTest, TrimmingAndFractions)
{
    // Zeros go only after a decimal point, so "100" keeps its own, and a point left with nothing
    // behind it goes too: "2.000" becomes "2". A lone "." stays as it is.
    const struct {
        const char* in;
        const char* out;
    } trims[] = {{"1.500", "1.5"}, {"2.000", "2"}, {"100", "100"}, {"0", "0"}, {".", "."},
                 {"10.0", "10"}, {"-0.50", "-0.5"}};
    for (const auto& t : trims) {
        char text[16];
        // The trimming works in place, so the literal is first copied into a writable buffer.
        std::snprintf(text, sizeof text, "%s", t.in);
        TrimTrailingZeros(text);
        EXPECT_STREQ(text, t.out) << t.in;
    }
    int32_t whole = 3, n = 6, d = 16;
    ReduceFraction(16, &whole, &n, &d);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(d, 8);
    // A full 16/16 carries into the whole part, 3 to 4, and leaves a zero numerator. The earlier
    // 6/16 only reduced to 3/8 and left the 3 alone.
    n = 16;
    d = 16;
    ReduceFraction(16, &whole, &n, &d);
    EXPECT_EQ(whole, 4);
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(ComputeFractionValue(3, 4), 0.75f);
    // A denominator of 5 gives 0 rather than 0.6, the same answer as a denominator of zero.
    EXPECT_FLOAT_EQ(ComputeFractionValue(3, 5), 0.0f);
    EXPECT_FLOAT_EQ(ComputeFractionValue(3, 0), 0.0f);
}

// Installed as LengthFormatSource, this stands for a design in imperial units. The second value is
// the imperial display code and the third the metric one; only the code of the chosen unit shows
// in the text.
bool ImperialSixteenths(LengthFormatCodes* codes)
{
    *codes = {kUnitImperial, 4, 0};
    return true;
}

bool MetricCentimetres(LengthFormatCodes* codes)
{
    *codes = {kUnitMetric, 4, 1};
    return true;
}

TEST(MeasureFormatTest, FormatLengthFollowsTheDesignsUnits)
{
    char text[kMeasureTextSize] = "unchanged";
    // With no source there are no units to follow, and the caller's buffer must be left untouched.
    LengthFormatSource = nullptr;
    FormatLength(12.0f, text);
    EXPECT_STREQ(text, "unchanged");
    // FormatLength writes the locale's decimal separator, unlike FormatMetricLength above, whose
    // expected texts have a fixed point. The expectation is therefore built at run time.
    const std::string point(1, LocaleDecimalSeparator() == '.' ? '.' : ',');
    LengthFormatSource = ImperialSixteenths;
    FormatLength(17.75f, text);
    EXPECT_STREQ(text, "1'-5 3/4\"");
    LengthFormatSource = MetricCentimetres;
    FormatLength(-12.0f, text);
    EXPECT_EQ(std::string(text), "-30" + point + "48 cm");
    // The next test begins by expecting that no source is set, so this reset matters beyond
    // tidiness.
    LengthFormatSource = nullptr;
}

} // namespace

namespace {

TEST(MeasureFormatTest, AnglesPitchesAndTheFractionGrid)
{
    // Both formats are shared variables. The EXPECT checks do not leave the function on failure,
    // so the restoring lines at the end are reached even after a mismatch.
    const int16_t savedAngle = AngleFormat;
    const int16_t savedImperial = ImperialFormat;
    const std::string point(1, LocaleDecimalSeparator() == '.' ? '.' : ',');
    char text[kMeasureTextSize] = "unchanged";
    FormatAngle(30.0f, text);
    EXPECT_STREQ(text, "unchanged") << "nothing without a design";
    EXPECT_EQ(ConvertAngleToPitch(45.0f), 0.0f);

    LengthFormatSource = ImperialSixteenths;
    AngleFormat = 2;
    FormatAngle(30.0f, text);
    // The degree mark is the single byte 0xBA, not a UTF-8 sequence.
    EXPECT_EQ(std::string(text), "30\xBA");
    FormatAngle(12.5f, text);
    EXPECT_EQ(std::string(text), "12" + point + "5\xBA");
    // Format 9 is expected to give four decimals, where 0, 1 and 2 give at most that many.
    AngleFormat = 9;
    FormatAngle(1.23456f, text);
    EXPECT_EQ(std::string(text), "1" + point + "2346\xBA");

    // Flag 0x04 makes the grid quarters: 6.3 is 25.2 quarters, snaps to 25 and gives 6.25.
    ImperialFormat = 0x04;
    const struct {
        float in;
        float out;
    } snaps[] = {{6.3f, 6.25f}, {-6.3f, -6.25f}, {0.375f, 0.5f}, {7.9f, 8.0f}, {0.1f, 0.0f}};
    for (const auto& s : snaps) {
        float length = s.in;
        SnapToFractionGrid(&length);
        EXPECT_FLOAT_EQ(length, s.out) << s.in;
    }
    // Exactly halfway between two steps of each grid: up, away from zero.
    const struct {
        int16_t flags;
        float in;
        float out;
    } halves[] = {{0x01, 6.5f, 7.0f},        {0x01, -2.5f, -3.0f},     {0x02, 6.25f, 6.5f},
                  {0x04, 6.125f, 6.25f},     {0x04, 6.625f, 6.75f},    {0x04, -6.125f, -6.25f},
                  {0x08, 6.0625f, 6.125f},   {0x08, 6.3125f, 6.375f},  {0x00, 6.03125f, 6.0625f},
                  {0x00, 6.15625f, 6.1875f}, {0x04, 6.875f, 7.0f}};
    for (const auto& h : halves) {
        ImperialFormat = h.flags;
        float length = h.in;
        SnapToFractionGrid(&length);
        EXPECT_FLOAT_EQ(length, h.out) << h.in << " with flags " << h.flags;
    }
    // Quarters again, which the clamping checks at the end of this test depend on.
    ImperialFormat = 0x04;
    AngleFormat = 0;
    FormatAngle(12.5f, text);
    EXPECT_EQ(std::string(text), "13\xBA");
    FormatAngle(-12.5f, text);
    EXPECT_EQ(std::string(text), "-13\xBA");
    AngleFormat = 1;
    FormatAngle(0.25f, text);
    EXPECT_EQ(std::string(text), "0" + point + "3\xBA");
    AngleFormat = 2;
    // A pitch is the rise over a run of 12, so 45 degrees gives 12. Steep and negative angles give
    // 0: 89.5 degrees would otherwise be a pitch of about 1375. The way back likewise refuses
    // 1001.
    EXPECT_NEAR(ConvertAngleToPitch(45.0f), 12.0f, 1e-6f);
    EXPECT_EQ(ConvertAngleToPitch(89.5f), 0.0f);
    EXPECT_EQ(ConvertAngleToPitch(-1.0f), 0.0f);
    EXPECT_NEAR(ConvertPitchToAngle(12.0f), 45.0f, 1e-4f);
    EXPECT_EQ(ConvertPitchToAngle(1001.0f), 0.0f);

    const struct {
        float pitch;
        int16_t code;
        const char* text;
    } pitches[] = {{6.5f, 1, "6 1/2"}, {6.5f, 5, "7"}, {0.25f, 7, "1/4"}, {4.0f, 8, "4"},
                   {6.3f, 15, "6.25"}, {6.3f, 13, "6.3125"}};
    for (const auto& p : pitches) {
        FormatImperialPitch(p.pitch, text, p.code);
        EXPECT_STREQ(text, p.text) << p.pitch << " with code " << p.code;
    }
    // The metric pitch is the rise over a run of 10, so 12 in 12 becomes 10.
    FormatMetricPitch(12.0f, text);
    EXPECT_STREQ(text, "10");

    float length = 0.1f;
    // The minimum is rounded up to the grid, since the nearest quarter to 0.3 is 0.25 and would
    // fall below the limit. The maximum 10.1 goes to 10.
    ClampLengthToRange(&length, 0.3f, 10.0f);
    EXPECT_FLOAT_EQ(length, 0.5f) << "below the minimum: up to the next quarter";
    length = 99.0f;
    ClampLengthToRange(&length, 0.3f, 10.1f);
    EXPECT_FLOAT_EQ(length, 10.0f);
    LengthFormatSource = MetricCentimetres;
    // The length still holds 10 from the clamp before, so the maximum of 5.5 is what applies here.
    ClampLengthToRange(&length, 0.3f, 5.5f);
    EXPECT_FLOAT_EQ(length, 5.5f);

    LengthFormatSource = nullptr;
    AngleFormat = savedAngle;
    ImperialFormat = savedImperial;
}

} // namespace
