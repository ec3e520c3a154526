#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <limits>

#include "model/colour_blur.h"
#endif
#include "base/math_wrappers.h"
#include "model/colour_math.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

TEST(ColourMath, RgbToHsvOfPrimariesAndGreys)
{
    struct Case { Rgb16 rgb; Hsv16 hsv; } cases[] = {
        {{65535, 0, 0}, {0, 65535, 65535}},
        {{0, 65535, 0}, {21845, 65535, 65535}}, // 120 degrees
        {{0, 0, 65535}, {43690, 65535, 65535}}, // 240 degrees
        {{65535, 0, 65535}, {54613, 65535, 65535}}, // 300 degrees
        {{0x8080, 0x8080, 0x8080}, {0xFFFF, 0, 0x8080}},
        {{0, 0, 0}, {0xFFFF, 0, 0}},
        {{65535, 32768, 0}, {5461, 65535, 65535}}, // green at half: 30 degrees
    };
    for (const Case& c : cases) {
        Hsv16 hsv{1, 1, 1};
        ConvertRgbToHsv(&c.rgb, &hsv);
        EXPECT_NEAR(hsv.hue, c.hsv.hue, 1) << c.rgb.red << "," << c.rgb.green << "," << c.rgb.blue;
        EXPECT_EQ(hsv.saturation, c.hsv.saturation);
        EXPECT_EQ(hsv.value, c.hsv.value);
    }
}

TEST(ColourMath, HsvToRgbTakesTheHueInWholeDegrees)
{
    struct Case { Hsv16 hsv; Rgb16 rgb; } cases[] = {
        {{65535, 65535, 65535}, {65535, 0, 0}}, // 360 degrees is red again
        {{0, 65535, 65535}, {65535, 0, 0}},
        {{43690, 65535, 65535}, {0, 0, 65535}},
        {{21845, 65535, 32768}, {0, 32768, 0}},
        {{0xFFFF, 0, 1234}, {1234, 1234, 1234}},
    };
    for (const Case& c : cases) {
        Rgb16 rgb{1, 1, 1};
        ConvertHsvToRgb(&c.hsv, &rgb);
        EXPECT_EQ(rgb.red, c.rgb.red) << c.hsv.hue;
        EXPECT_EQ(rgb.green, c.rgb.green);
        EXPECT_EQ(rgb.blue, c.rgb.blue);
    }
    // Hue 100 is about 0.55 degrees and rounds to 1 degree, like hue 182.
    Rgb16 a{}, b{};
    const Hsv16 h100{100, 65535, 65535}, h182{182, 65535, 65535};
    ConvertHsvToRgb(&h100, &a);
    ConvertHsvToRgb(&h182, &b);
    EXPECT_TRUE(SameColor(a, b));
    EXPECT_NE(a.green, 0);
}

TEST(ColourMath, RoundTripKeepsSaturatedColoursClose)
{
    const Rgb16 colours[] = {{0x4040, 0x8888, 0}, {0x1234, 0x5678, 0x9ABC}, {60000, 100, 30000}};
    for (const Rgb16& c : colours) {
        Hsv16 hsv{};
        Rgb16 back{};
        ConvertRgbToHsv(&c, &hsv);
        ConvertHsvToRgb(&hsv, &back);
        // Whole degrees on the way back: a channel may move by up to a degree's share.
        EXPECT_NEAR(back.red, c.red, 700);
        EXPECT_NEAR(back.green, c.green, 700);
        EXPECT_NEAR(back.blue, c.blue, 700);
    }
}

TEST(ColourMath, ShadingByTheFixedLight)
{
    UpdateLightDirection();
    EXPECT_NEAR(LightDirection[0], 0.0f, 1e-6f);
    EXPECT_NEAR(LightDirection[1], -0.8660254f, 1e-6f);
    EXPECT_NEAR(LightDirection[2], 1.0f, 1e-6f);
    struct Case { float nx, ny, nz; int32_t in, out; } cases[] = {
        {0, 0, 1, 200, 200},
        {0, 0, -5, 200, 200},
        {0, 1, 0, 200, 173},
        {1, 0, 0, 200, 0},
        // (0, 1, 1) / sqrt 2 gives |(-0.866 + 1) / 1.414| = 0.0947.
        {0, 1, 1, 1000, 95},
        // Shading never brightens: (0, -1, 1) would give 1.32.
        {0, -1, 1, 1000, 1000},
        // A zero normal leaves the channel alone, and so does one without a direction.
        {0, 0, 0, 77, 77},
        {kNaN, 0, 1, 77, 77},
        {kInfinity, 0, 0, 77, 77},
        {0, -kInfinity, kInfinity, 77, 77},
    };
    for (const Case& c : cases) {
        int32_t v = c.in;
        ShadeColorComponent(c.nx, c.ny, c.nz, &v);
        EXPECT_EQ(v, c.out) << c.nx << "," << c.ny << "," << c.nz;
    }
    ShadeColorComponent(0, 0, 1, nullptr);
}

TEST(ColourMath, ChannelsAndGrey)
{
    const Rgb16 c{10, 300, 20};
    EXPECT_EQ(MinimumChannel(&c), 10);
    EXPECT_EQ(MaximumChannel(&c), 300);
    Rgb16 g{};
    const Rgb16 white{1000, 1000, 1000};
    ConvertRgbToGrey(&white, &g);
    EXPECT_EQ(g.red, 1000);
    EXPECT_EQ(g.blue, 1000);
    const Rgb16 red{1000, 0, 0};
    ConvertRgbToGrey(&red, &g);
    EXPECT_EQ(g.green, 300);
}

TEST(ColourMath, FloatHsvAndHsl)
{
    float h = 0, s = 0, v = 0;
    ConvertRgbToHsvFloat(0, 0, 1, &h, &s, &v);
    EXPECT_FLOAT_EQ(h, 240.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    ConvertRgbToHsvFloat(0.5f, 0.5f, 0.5f, &h, &s, &v);
    EXPECT_EQ(h, UndefinedHue);
    EXPECT_EQ(s, 0.0f);

    float r = 0, g = 0, b = 0;
    ConvertHsvToRgbFloat(&r, &g, &b, 120.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_FLOAT_EQ(r, 0.0f);
    ConvertHsvToRgbFloat(&r, &g, &b, UndefinedHue, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
    ConvertHsvToRgbFloat(&r, &g, &b, 30.0f, 0.0f, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    ConvertHsvToRgbFloat(&r, &g, &b, 360.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);

    float l = 0;
    ConvertRgbToHsl(0xFF0000, &h, &l, &s); // pure red
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(l, 0.5f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    ConvertRgbToHsl(0x0000FF, &h, &l, &s);
    EXPECT_NEAR(h, 2.0f / 3.0f, 1e-6f);
    // Back as a COLORREF: blue in bits 16 to 23.
    EXPECT_EQ(ConvertHslToRgb(h, l, s), 0xFF0000u);
    EXPECT_EQ(ConvertHslToRgb(0.0f, 0.5f, 1.0f), 0x0000FFu);
    EXPECT_EQ(ConvertHslToRgb(0.3f, 0.5f, 0.0f), 0x7F7F7Fu);
}

// The float HSV and HSL routines take values from outside: no value makes their
// conversions to whole numbers undefined (the sanitizer build traps on one).
TEST(ColourMath, FloatConversionsTakeAnyValue)
{
    struct Case {
        float value;
        uint32_t grey;   // of lightness value: beyond 32 bits the nearest end, NaN 0
    };
    const Case cases[] = {
        {kNaN, 0}, {kInfinity, 0xFFFFFF}, {-kInfinity, 0}, {3e38f, 0xFFFFFF}, {-3e38f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ConvertHslToRgb(0.0f, c.value, 0.0f), c.grey);
        ConvertHslToRgb(c.value, 0.5f, 1.0f);
        ConvertHslToRgb(0.5f, 0.5f, c.value);
        float r = 0, g = 0, b = 0;
        ConvertHsvToRgbFloat(&r, &g, &b, c.value, 1.0f, 1.0f);
        EXPECT_EQ(r, 1.0f);   // the value channel, in the first and the last sector alike
        ConvertHsvToRgbFloat(&r, &g, &b, 90.0f, c.value, 1.0f);
    }
}

TEST(MathWrappers, WholeNumbersOfAnyValue)
{
    struct Case {
        double value;
        int32_t rounded;     // RoundHalfUp: v + 0.5, cut toward zero
        int32_t truncated;   // TruncateToInt32
    };
    const Case cases[] = {
        {2.5, 3, 2},
        {-2.5, -2, -2},
        {-2.6, -2, -2},
        {0.49, 0, 0},
        {2147483646.7, 2147483647, 2147483646},
        {1e20, INT32_MAX, INT32_MAX},
        {-1e20, INT32_MIN, INT32_MIN},
        {std::numeric_limits<double>::infinity(), INT32_MAX, INT32_MAX},
        {-std::numeric_limits<double>::infinity(), INT32_MIN, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfUp(c.value), c.rounded) << c.value;
        EXPECT_EQ(TruncateToInt32(c.value), c.truncated) << c.value;
    }
}

TEST(MathWrappers, FloatFrontEnds)
{
    float whole = 0;
    EXPECT_FLOAT_EQ(SplitFraction(-2.75f, &whole), -0.75f);
    EXPECT_FLOAT_EQ(whole, -2.0f);
    EXPECT_FLOAT_EQ(SplitFraction(1.5f, nullptr), 0.5f);
    EXPECT_FLOAT_EQ(RoundDown(-0.5f), -1.0f);
    EXPECT_FLOAT_EQ(RoundDown(2.9f), 2.0f);
    EXPECT_FLOAT_EQ(AbsoluteValue(-3.5f), 3.5f);
    EXPECT_FLOAT_EQ(SquareRoot(16), 4.0f);
    EXPECT_FLOAT_EQ(RaiseToPower(-3, 2), 9.0f);
    EXPECT_FLOAT_EQ(ArcCosine(-1), 3.14159265f);
    EXPECT_FLOAT_EQ(ArcTangent2(-1, 0), -1.5707964f);
    EXPECT_NEAR(Sine(3.14159265f / 6), 0.5f, 1e-6f);
    EXPECT_NEAR(Cosine(3.14159265f / 3), 0.5f, 1e-6f);
}

} // namespace

namespace {

#ifdef _WIN32
// The blur works on GDI rectangles.
TEST(ColourBlur, InteriorPixelsTakeTheirNeighbourhoodAverage)
{
    // 4 x 3 pixels, one channel set: a bright spot at (1, 1) in red.
    uint8_t pixels[3][12] = {};
    pixels[1][3] = 90;
    pixels[0][0] = 200; // a corner: never changed itself
    uint8_t* rows[3] = {pixels[0], pixels[1], pixels[2]};
    const RECT r{0, 0, 4, 3};
    BlurRgbRows(rows, &r);
    // (1, 1): (200 + 90) / 9 with the fraction dropped (times 0.11111111).
    EXPECT_EQ(pixels[1][3], 32);
    // (2, 1) already sees the blurred (1, 1): 32 / 9.
    EXPECT_EQ(pixels[1][6], 3);
    EXPECT_EQ(pixels[0][0], 200);
    EXPECT_EQ(pixels[1][4], 0);
}
#endif

} // namespace
