/*
 * Checks the helpers that turn an estimate's settings into format codes, length and angle text,
 * snapped or clamped values and defaults for new elements. Most tests write a setting and then
 * call a helper, which picks up the new value from the current estimate without further steps.
 * CurrentEstimate and LengthFormatSource are shared state, so the tests that change them put them
 * back.
 */
#include "estimator/estimate_fixture.h"

#include "base/measure_format.h"
#include "estimator/records/estimator_units.h"

namespace {

class EstimatorUnitsTest : public EstimateTest {
protected:
    // Takes the raw setting values, not the codes the getters return: 0x42 goes in and 6 comes
    // out.
    void SetFormats(int16_t imperial, int16_t metric)
    {
        SetSettingsShort(document->settings, kImperialFormatAt, imperial);
        SetSettingsShort(document->settings, kMetricFormatAt, metric);
    }
};

TEST_F(EstimatorUnitsTest, CodesComeFromTheEstimatesSettings)
{
    EXPECT_EQ(GetDocumentImperialFormat(), 17);
    EXPECT_EQ(GetDocumentMetricFormat(), 2);
    const struct {
        int16_t imperial, metric, imperialCode, metricCode;
    } cases[] = {{0x61, 3, 0, 0}, {0x42, 2, 6, 1}, {0x22, 0, 10, 2}};
    for (const auto& c : cases) {
        SetFormats(c.imperial, c.metric);
        EXPECT_EQ(GetDocumentImperialFormat(), c.imperialCode);
        EXPECT_EQ(GetDocumentMetricFormat(), c.metricCode);
    }
    // The last case left the imperial code at 10, so getting 17 here shows a fixed fallback and
    // not the document's settings.
    CurrentEstimate = nullptr;
    EXPECT_EQ(GetDocumentImperialFormat(), 17);
    EXPECT_EQ(GetDocumentMetricFormat(), 2);
    CurrentEstimate = document;
}

TEST_F(EstimatorUnitsTest, TheSharedFormatterTakesTheEstimatesCodes)
{
    LengthFormatSource = EstimateLengthFormatCodes;
    char text[kMeasureTextSize] = "";
    FormatLength(17.75f, text);  // code 17: decimal sixteenths
    EXPECT_STREQ(text, "17.75\"");
    SetFormats(0x64, 0);
    FormatLength(17.75f, text);
    // The source was set once, yet the text follows the new setting. 17.75 inches are 12 + 5 3/4,
    // hence 1 foot 5 3/4.
    EXPECT_STREQ(text, "1'-5 3/4\"");
    // Cleared so that no later test formats through this estimate's codes.
    LengthFormatSource = nullptr;
}

TEST_F(EstimatorUnitsTest, SnappingToTheFractionStep)
{
    // The flag picks the step: 0x01 a whole inch, 0x02 a half, 0x04 a quarter, 0x08 an eighth, 0 a
    // sixteenth. For example -3.30 * 16 = -52.8, which rounds to -53, and -53 / 16 = -3.3125.
    const struct {
        int16_t flags;
        float in, out;
    } cases[] = {{0x04, -3.30f, -3.25f}, {0x01, -3.30f, -3.0f}, {0, -3.30f, -3.3125f},
                 {0x02, 7.8f, 8.0f}, {0x08, 1.99f, 2.0f},
                 // exactly halfway between two steps: up, away from zero
                 {0x01, 6.5f, 7.0f}, {0x01, -2.5f, -3.0f}, {0x02, 6.25f, 6.5f},
                 {0x04, 6.125f, 6.25f}, {0x04, -6.625f, -6.75f}, {0x08, 6.3125f, 6.375f},
                 {0, 6.15625f, 6.1875f}};
    for (const auto& c : cases) {
        SetFormats(c.flags, 0);
        float v = c.in;
        SnapToDocumentFraction(&v);
        EXPECT_FLOAT_EQ(v, c.out) << c.flags << " " << c.in;
    }
}

TEST_F(EstimatorUnitsTest, ClampingToARange)
{
    SetFormats(0x04, 0);
    float v = 1.1f;
    // The nearest quarter to the lower limit 1.11 is 1.0, which lies outside the range, so the low
    // end goes up to 1.25. At the high end 9.9 would round to 10.0 and goes down to 9.75 instead.
    ClampToDocumentRange(&v, 1.1f + 0.01f, 10.0f);
    EXPECT_FLOAT_EQ(v, 1.25f);
    v = 20.0f;
    ClampToDocumentRange(&v, 0.0f, 9.9f);
    EXPECT_FLOAT_EQ(v, 9.75f);
    v = 20.0f;
    ClampToDocumentRange(&v, 5.0f, 0.5f);  // no range: unchanged
    EXPECT_FLOAT_EQ(v, 20.0f);
    // In unit system 4 the limit is taken as it is, with no snapping to a fraction.
    SetSettingsShort(document->settings, kUnitSystemAt, 4);
    v = 20.0f;
    ClampToDocumentRange(&v, 0.0f, 9.9f);
    EXPECT_FLOAT_EQ(v, 9.9f);
}

TEST_F(EstimatorUnitsTest, DecimalTextWithTheDegreeSign)
{
    char text[kMeasureTextSize] = "unchanged";
    FormatDocumentDecimal(3.14159f, text);
    // The decimal sign depends on the machine's locale, so the expected text is put together from
    // it.
    const char point = LocaleDecimalSeparator() == '.' ? '.' : ',';
    EXPECT_EQ(std::string(text), std::string("3") + point + "14\xBA");
    SetSettingsShort(document->settings, kAngleFormatAt, 0);
    FormatDocumentDecimal(2.5f, text);  // a half goes away from zero
    EXPECT_STREQ(text, "3\xBA");
    FormatDocumentDecimal(-0.5f, text);
    EXPECT_STREQ(text, "-1\xBA");
    SetSettingsShort(document->settings, kAngleFormatAt, 9);
    FormatDocumentDecimal(1.5f, text);
    EXPECT_EQ(std::string(text), std::string("1") + point + "5\xBA");
}

TEST_F(EstimatorUnitsTest, Conversions)
{
    // 100 square feet at 4 inches are 33.33 cubic feet, and 27 of those make a cubic yard: 1.2346.
    EXPECT_FLOAT_EQ(AreaThicknessToCubicYards(100.0f, 4.0f), 1.2345679f);
    EXPECT_NEAR(SquareFeetToSquareMetres(100.0f), 9.2903f, 1e-3f);
    EXPECT_NEAR(SquareMetresToSquareFeet(SquareFeetToSquareMetres(100.0f)), 100.0f, 1e-3f);
    EXPECT_NEAR(AreaThicknessToCubicMetres(10.0f, 39.37f), 10.0f, 1e-5f);
    EXPECT_NEAR(FeetToMetres(10.0f), 3.048f, 1e-4f);
}

TEST_F(EstimatorUnitsTest, NewElementTakesTheSettingsDefaults)
{
    const float bounds[4] = {};
    DesignElement* e = NewDesignElement(12, 1, 1, Rgb16{}, Rgb16{}, 1, 6, 0, bounds, nullptr,
                                        nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->sizeDefault, 18.0f);
    EXPECT_FLOAT_EQ(e->offsetDefault, 0.0f);
    // The element takes the counter's present value, 1, and the counter moves on to 2 for the next
    // one.
    EXPECT_EQ(e->serial, 1u);
    EXPECT_EQ(SettingsLong(document->settings, kElementCounterAt), 2);
    FreeDesignElement(e);
}

} // namespace
