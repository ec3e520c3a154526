/*
 * Checks how typed lengths, angles, pitches and fractions become numbers and how numbers become
 * dialog texts, along with sheet extents and length-prefixed texts. The length readers get their
 * units from a callback, LengthFormatSource; the fixture points it at TestCodes, which hands out
 * the global Codes. A case therefore calls Imperial or Metric before it parses. The field texts
 * and extents take their units from a DesignSettings record instead. Lengths are in inches
 * throughout, with 39.37 to the metre.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "base/design_settings.h"
#include "base/dialog_numbers.h"
#include "base/measure_format.h"

namespace {

LengthFormatCodes Codes;

bool TestCodes(LengthFormatCodes* codes)
{
    *codes = Codes;
    // True reports that codes are available.
    return true;
}

class DialogNumbersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // ImperialFormat is global and outlives the case, so its value is kept here and put back
        // in TearDown.
        savedImperial_ = ImperialFormat;
        LengthFormatSource = TestCodes;
        Imperial(0x44);
    }
    void TearDown() override
    {
        // Takes the stub out again, so later code finds no source, as before the case.
        LengthFormatSource = nullptr;
        ImperialFormat = savedImperial_;
    }
    // Sets the global flags and the codes derived from them together; the two must agree for a
    // case to mean anything.
    static void Imperial(int16_t flags)
    {
        ImperialFormat = flags;
        Codes = {kUnitImperial, ImperialCodeForFlags(flags), 0};
    }
    // Codes 0, 1 and 2 make a bare number metres, centimetres or millimetres, as the metric table
    // below shows.
    static void Metric(int16_t code) { Codes = {kUnitMetric, 15, code}; }

    // The locale's separator in place of every point of a typed text.
    static std::string Localised(const char* text)
    {
        std::string s(text);
        for (char& c : s)
            if (c == '.')
                c = LocaleDecimalSeparator() == '.' ? '.' : ',';
        return s;
    }

private:
    int16_t savedImperial_ = 0;
};

TEST_F(DialogNumbersTest, ImperialLengthsAsUsersTypeThem)
{
    Imperial(0x40);  // sixteenths
    // 5'-6 1/2 is 60 + 6.5 = 66.5. Inches need a space or dash after the foot mark, so 5'6 stops
    // at 60. Text after a complete fraction is ignored, as in 2' 3 3/8 9, while an inch mark
    // followed by more numbers gives 0.
    const struct {
        const char* typed;
        float inches;
    } cases[] = {
        {"5'-6 1/2", 66.5f}, {"5'-6 1/2\"", 66.5f}, {"5' 6", 66.0f},  {"5 6", 66.0f},
        {"6 1/2", 6.5f},     {"1/2", 0.5f},         {"5'6", 60.0f},   {"-5' 6", -66.0f},
        {"1/3", 0.0f},       {"1/2 3/4", 0.0f},     {"5' 1/4", 60.25f}, {"12", 12.0f},
        {"2' 3 3/8 9", 27.375f}, {"2\" 3 1/2", 0.0f}, {"abc", 0.0f},  {"", 0.0f},
        {"-6 1/2", -6.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ParseLengthText(c.typed), c.inches) << c.typed;
    Imperial(0x44);  // quarters
    // 6.3 is 25.2 quarters and goes to 25, or 6.25. 6 1/8 is 24.5 quarters and goes up to 25; with
    // a minus sign it moves away from zero in the same way.
    EXPECT_FLOAT_EQ(ParseLengthText(Localised("6.3").c_str()), 6.25f);
    EXPECT_FLOAT_EQ(ParseLengthText("6 1/8"), 6.25f) << "halfway between quarters: up";
    EXPECT_FLOAT_EQ(ParseLengthText("-6 1/8"), -6.25f);
    Imperial(0x01);  // whole inches
    EXPECT_FLOAT_EQ(ParseLengthText(Localised("6.7").c_str()), 7.0f);
    EXPECT_FLOAT_EQ(ParseLengthText("6 1/2"), 7.0f);
}

TEST_F(DialogNumbersTest, MetricLengthsTakeTheTypedUnitOrTheDisplayUnit)
{
    // A typed unit wins over the display code: 25 cm is 9.8425 inches even where a bare 25 would
    // mean millimetres.
    const struct {
        const char* typed;
        int16_t code;
        float inches;
    } cases[] = {
        {"2.5 m", 1, 98.425f}, {"25mm", 0, 0.98425f}, {"25", 1, 9.8425f}, {"25 cm", 2, 9.8425f},
        {"25", 0, 984.25f},    {"25", 2, 0.98425f},   {"-1m", 2, -39.37f},
    };
    for (const auto& c : cases) {
        Metric(c.code);
        EXPECT_NEAR(ParseLengthText(Localised(c.typed).c_str()), c.inches, 1e-4f) << c.typed;
    }
}

TEST_F(DialogNumbersTest, NothingIsReadWithoutADesign)
{
    // Without a source the units are unknown, so even plain numbers read as 0.
    LengthFormatSource = nullptr;
    EXPECT_EQ(ParseLengthText("12"), 0.0f);
    EXPECT_EQ(ParsePitchText("6"), 0.0f);
}

TEST_F(DialogNumbersTest, AnglesInDegreesMinutesAndSeconds)
{
    // 15 minutes add 0.25 and 36 seconds 0.01. Minutes or seconds of 60 and more are dropped, so
    // 30 75 stays 30. The literals are split after \xB0 because the digits behind it would
    // otherwise join the escape.
    const struct {
        const char* typed;
        bool degreesOnly;
        float degrees;
    } cases[] = {
        {"30 15", false, 30.25f}, {"30\xB0" "15'36", false, 30.26f}, {"30\xB0" "15'36", true, 30.0f},
        {"30 75", false, 30.0f},  {"45\xB0", false, 45.0f},           {"", false, 0.0f},
        {"30 15 60", false, 30.25f}, {"-12.5", false, -12.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ParseAngleText(Localised(c.typed).c_str(), c.degreesOnly), c.degrees, 1e-4f) << c.typed;
}

TEST_F(DialogNumbersTest, PitchesAndFractions)
{
    EXPECT_FLOAT_EQ(ParsePitchText("6 1/2"), 6.5f);
    EXPECT_FLOAT_EQ(ParsePitchText("1/4"), 0.25f);
    Metric(0);
    // With metric codes the typed 10 comes back as 12, so this reader too depends on the source.
    EXPECT_NEAR(ParsePitchText("10"), 12.0f, 1e-4f);
    // The sign of the whole part covers the fraction, giving -2.5 and not -1.5. A first text that
    // is itself a fraction is used alone, and a second one that cannot be read adds nothing.
    EXPECT_FLOAT_EQ(ParseFraction("-2", "1/2"), -2.5f);
    EXPECT_FLOAT_EQ(ParseFraction("3/8", "1/2"), 0.375f);
    EXPECT_FLOAT_EQ(ParseFraction("2", "1/5"), 2.0f);
    EXPECT_FLOAT_EQ(ParseFraction("2", nullptr), 2.0f);
}

// A number that is not finite, or leaves a float's range once in inches,
// reads as 0 in every reader, as text without digits does.
TEST_F(DialogNumbersTest, NumbersPastAFloatsRangeReadAsNone)
{
    // 1e39 is finite as a double but past a float's limit of about 3.4e38, so testing the double
    // alone would let it through.
    const char* notNumbers[] = {"1e999", "-1e999", "inf", "-inf", "nan", "1e39", "1E+400", "-1e39"};
    const auto expectNone = [](const char* typed) {
        EXPECT_EQ(ParseDecimalText(typed), 0.0f) << typed;
        EXPECT_EQ(ParseAngleText(typed, false), 0.0f) << typed;
        EXPECT_EQ(ParseAngleText(typed, true), 0.0f) << typed;
        EXPECT_EQ(ParseLengthText(typed), 0.0f) << typed;
        EXPECT_EQ(ParsePitchText(typed), 0.0f) << typed;
    };
    for (const char* typed : notNumbers) {
        Imperial(0x44);
        expectNone(typed);
        Metric(0);
        expectNone(typed);
    }
    // Within a float, but not once turned into inches.
    Imperial(0x44);
    // 3e38 feet times 12 leaves the range, as do 1e37 metres times 39.37, about 3.9e38. The check
    // has to follow the conversion.
    EXPECT_EQ(ParseLengthText("3e38'"), 0.0f);
    EXPECT_EQ(ParseLengthText("3e38 3e38"), 0.0f);
    Metric(2);
    EXPECT_EQ(ParseLengthText("1e37 m"), 0.0f);
    EXPECT_EQ(ParsePitchText("3e38"), 0.0f);
    // The largest values that stay in range are still read.
    EXPECT_NEAR(ParseLengthText("1e30 m") / 3.937e31f, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(ParseDecimalText("3e38"), 3e38f);
}

TEST_F(DialogNumbersTest, NumberFieldTextsByMeasureFormat)
{
    DesignSettings settings = {};
    SetDesignSettingsDefaults(&settings);
    settings.unitSystem = kUnitImperial;
    // Rounding comes before the split into feet: 143.6 becomes 144 and then 12'-0", where
    // splitting first would give 11'-12". Halves go away from zero, and the unlisted format 5000
    // falls back to two decimals without an inch mark.
    const struct {
        int16_t format;
        bool feetInches;
        float length;
        const char* text;
    } cases[] = {
        {5058, true, 12.4f, "12"},      {5059, true, 12.44f, "12.4"},   {5060, true, 12.5f, "12.50\""},
        {5061, true, 1.0f, "1.000"},    {5062, true, 1.0f, "1.0000"},   {5063, true, 12.5f, "13\""},
        {5063, true, -12.5f, "-13\""},  {5064, true, 66.4f, "5'-6\""},  {5064, true, 143.6f, "12'-0\""},
        {5064, true, 6.0f, "6\""},      {5064, false, 66.4f, "66.40\""}, {5000, true, 3.0f, "3.00"},
    };
    for (const auto& c : cases) {
        settings.measureFormat = c.format;
        char text[kMeasureTextSize] = "";
        FormatDialogNumber(c.length, text, &settings, c.feetInches);
        EXPECT_STREQ(text, c.text) << c.format << " " << c.length;
    }
    settings.unitSystem = kUnitMetric;
    settings.measureFormat = 5060;
    char text[kMeasureTextSize] = "";
    // The metric unit system overrides the inch format, even in the feet-and-inches routine below.
    FormatDialogNumber(39.37f, text, &settings, true);
    EXPECT_STREQ(text, "1.00 m");
    FormatFeetInches(78.74f, text, &settings);
    EXPECT_STREQ(text, "2.00 m");
}

TEST_F(DialogNumbersTest, SheetExtentsBySheetFamily)
{
    DesignSettings settings = {};
    SetDesignSettingsDefaults(&settings);
    // The extents are the sheet's inches times 36 to either side of zero: 11 by 8.5 gives 396 and
    // 306. The millimetre row spells out the same sum with 0.03937 inches per millimetre.
    const struct {
        int16_t family;
        int16_t index;
        float halfWidth;
        float halfHeight;
    } cases[] = {
        {11, 1, 396.0f, 306.0f},  {10, 7, 1512.0f, 1080.0f}, {10, 8, 432.0f, 432.0f},
        {14, 1, 297 * 0.03937f * 36, 210 * 0.03937f * 36}, {12, 1, 432.0f, 432.0f},
        {19, 0, 7200.0f, 7200.0f},
    };
    for (const auto& c : cases) {
        settings.sheetFamily = c.family;
        // All size indexes get the same value, so the case need not know which one a family uses.
        for (int16_t& index : settings.sheetSizeIndex)
            index = c.index;
        // Puts the point far outside, right and up, so it must be pulled to those two edges.
        settings.reserved98[0] = 99999.0f;
        settings.reserved98[1] = -99999.0f;
        SetSheetExtents(&settings);
        EXPECT_NEAR(settings.extentRight, c.halfWidth, 0.01f) << c.family << "/" << c.index;
        EXPECT_NEAR(settings.extentLeft, -c.halfWidth, 0.01f);
        EXPECT_NEAR(settings.extentBottom, c.halfHeight, 0.01f);
        EXPECT_NEAR(settings.extentTop, -c.halfHeight, 0.01f);
        EXPECT_EQ(settings.reserved98[0], settings.extentRight) << "the origin is kept inside";
        EXPECT_EQ(settings.reserved98[1], settings.extentTop);
    }
    // With unit 1, a height of 10 becomes 120 inches. A width of 900 would be 10800 and is held to
    // 6000.
    settings.customSheetUnit = 1;
    settings.customSheetWidth = 900.0f;
    settings.customSheetHeight = 10.0f;
    SetCustomExtents(&settings);
    EXPECT_FLOAT_EQ(settings.extentRight, 6000.0f) << "capped at 500 feet";
    EXPECT_FLOAT_EQ(settings.extentTop, -120.0f);
}

TEST_F(DialogNumbersTest, LengthPrefixedTextsBothWays)
{
    char text[300] = {};
    std::memset(text + 1, 'a', 200);
    // 200 does not fit a signed char, so the length must be read back as unsigned, here and in the
    // routines.
    text[0] = static_cast<char>(200);
    FromLengthPrefixedText(text, sizeof text);
    EXPECT_EQ(std::string(text), std::string(200, 'a'));
    ToLengthPrefixedText(text, sizeof text);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 200);
    EXPECT_EQ(text[200], 'a');
    EXPECT_EQ(text[201], '\0');

    // 299 characters are more than a length byte can count.
    std::memset(text, 'b', 299);
    text[299] = '\0';
    ToLengthPrefixedText(text, sizeof text);
    EXPECT_EQ(static_cast<unsigned char>(text[0]), 255) << "cut to 255 characters";
    // The length claims 250 characters where three follow. Those three and the terminator just
    // fill the four bytes.
    char small[4] = {static_cast<char>(250), 'x', 'y', 'z'};
    FromLengthPrefixedText(small, sizeof small);
    EXPECT_STREQ(small, "xyz") << "a length byte past the buffer is held to it";
}

} // namespace

namespace {

// Run once more with a German user locale (see tests/CMakeLists.txt): typed
// and shown decimals take the comma there.
TEST(CommaLocale, TypedAndShownDecimalsUseTheComma)
{
    if (!std::getenv("QUARL_COMMA_LOCALE"))
        GTEST_SKIP() << "only in the comma-locale run";
    // Stops here if the locale is not in effect, since the results below depend on it.
    ASSERT_EQ(LocaleDecimalSeparator(), ',');
    Codes = {kUnitMetric, 15, 0};
    LengthFormatSource = TestCodes;
    EXPECT_NEAR(ParseLengthText("2,5 m"), 98.425f, 1e-4f);
    // A point is still understood where the comma is the separator.
    EXPECT_NEAR(ParseLengthText("2.5 m"), 98.425f, 1e-4f);
    EXPECT_NEAR(ParseAngleText("12,5", false), 12.5f, 1e-4f);
    char text[kMeasureTextSize] = "";
    // 100 inches divided by 39.37 are 2.54 metres.
    FormatLength(100.0f, text);
    EXPECT_STREQ(text, "2,54 m");
    FormatAngle(12.5f, text);
    EXPECT_STREQ(text, "12,5\xBA");
    // No fixture clears the source in this case, so it is done by hand.
    LengthFormatSource = nullptr;
}

} // namespace
