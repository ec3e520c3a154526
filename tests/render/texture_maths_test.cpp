// Texture sizes, the alpha and tint passes, the material mapping and the
// picture texture names.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "render/texture_maths.h"

namespace {

TEST(TextureMaths, PowerOfTwoSizesFrom32To1024)
{
    // Sizes are rounded up to the next power of two, never below 32. The cap wins over the
    // rounding: 2000 gives 1024 and not 2048.
    const int32_t cases[][2] = {{1, 32},     {32, 32},    {33, 64},     {300, 512},
                                {512, 512},  {600, 1024}, {1024, 1024}, {2000, 1024}};
    for (const auto& c : cases)
        EXPECT_EQ(PowerOfTwoTextureSize(c[0]), c[1]) << c[0];
}

TEST(TextureMaths, BlackBecomesTransparentAndTheRestKeepsItsAlpha)
{
    const uint8_t rgb[] = {0, 0, 0, 0, 0, 1, 255, 255, 255};
    // An alpha of 1.0 is stored as 255. With four bytes a pixel, the alphas of the three pixels
    // are at 3, 7 and 11.
    uint8_t* rgba = ConvertRgbToRgba(rgb, 1.0f, 3, 1);
    ASSERT_NE(rgba, nullptr);
    SetAlphaOfBlack(rgba, 0.0f, 3, 1);
    EXPECT_EQ(rgba[3], 0);
    EXPECT_EQ(rgba[7], 255) << "a pixel not wholly black";
    EXPECT_EQ(rgba[11], 255);
    EXPECT_EQ(rgba[6], 1);
    std::free(rgba);
    // A width of 0 yields no buffer, so there is nothing to free.
    EXPECT_EQ(ConvertRgbToRgba(rgb, 1.0f, 0, 1), nullptr);
}

TEST(TextureMaths, TintLandsBetweenTheDrawingAndTheFillBackgroundColours)
{
    const Rgb16 low = {0, 0x4040, 0x8888};
    const Rgb16 high = {65535, 65535, 65535};
    // White, black, then a pixel past the count that must stay.
    std::vector<uint8_t> pixels = {255, 255, 255, 0, 0, 0, 7, 8, 9};
    TintTextureByLuminance(pixels.data(), 2, low, high);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 255);
    EXPECT_EQ(pixels[2], 255) << "white lands on the fill background";
    // 80 % of the way: 0.8 x 65535 = 52428 -> 204; 0x4040 + 0.8 x (65535 - 0x4040) = 55726 -> 216.
    EXPECT_EQ(pixels[3], 204);
    // A 16-bit channel is divided by 257 and the fraction dropped: about 216.8 gives 216, not 217.
    EXPECT_EQ(pixels[4], 216);
    // 0x8888 + 0.8 x (65535 - 0x8888) = 59418 -> 231.
    EXPECT_EQ(pixels[5], 231);
    EXPECT_EQ(pixels[6], 7);
    EXPECT_EQ(pixels[8], 9);
}

TEST(TextureMaths, MaterialMappingRepeatsEvery450UnitsAndFollowsItsFactors)
{
    float c[4];
    const MaterialMapping plain = MakeMaterialMapping(-100, 100, -50, 50, 0, 0, 0, 1.0f, 100, 100, false);
    MaterialTexCoord(plain, 450.0f, -450.0f, c);
    EXPECT_NEAR(c[0], 1.0f, 1e-4f);
    EXPECT_NEAR(c[1], 1.0f, 1e-4f) << "v grows upward, z downward";
    EXPECT_FLOAT_EQ(c[3], 1.0f);

    const MaterialMapping swapped = MakeMaterialMapping(-100, 100, -50, 50, 0, 0, 0, 1.0f, 200, 100, true);
    // With the axes swapped, x drives v and uses the vertical scale of 100. The horizontal 200
    // would stretch the repeat to 900 units and give 0.5.
    MaterialTexCoord(swapped, 450.0f, 0.0f, c);
    EXPECT_NEAR(c[0], 0.0f, 1e-4f);
    EXPECT_NEAR(c[1], 1.0f, 1e-4f) << "the horizontal scale goes with the other axis";

    // The fourth coordinate runs from 1 at 450 above the centre to the given factor at 450 below
    // it; a factor of 1.0 gave 1 in the first check.
    const MaterialMapping perspective = MakeMaterialMapping(0, 0, 0, 0, 0, 0, 0, 1.5f, 100, 100, false);
    MaterialTexCoord(perspective, 0.0f, -450.0f, c);
    EXPECT_NEAR(c[3], 1.0f, 1e-5f) << "450 above the centre";
    MaterialTexCoord(perspective, 0.0f, 450.0f, c);
    EXPECT_NEAR(c[3], 1.5f, 1e-5f) << "450 below it";

    // Zero and negative scales both count as 1 %, so a repeat is 4.5 units long and the division
    // stays finite.
    const MaterialMapping zero = MakeMaterialMapping(0, 0, 0, 0, 0, 0, 0, 1.0f, 0, -5, false);
    MaterialTexCoord(zero, 4.5f, -4.5f, c);
    EXPECT_NEAR(c[0], 1.0f, 1e-3f) << "a scale of 0 is 1 %";
    EXPECT_NEAR(c[1], 1.0f, 1e-3f);
    EXPECT_TRUE(std::isfinite(c[0]) && std::isfinite(c[1]));
}

TEST(TextureMaths, PictureNamesLieAboveTheMaterialIds)
{
    // The name is the picture number plus 14000. Numbers below 1 give 0, and so does INT32_MAX,
    // where the sum would not fit in 32 bits.
    EXPECT_EQ(PictureGlName(1), 14001u);
    EXPECT_EQ(PictureGlName(14000), 28000u);
    EXPECT_EQ(PictureGlName(0), 0u);
    EXPECT_EQ(PictureGlName(-3), 0u);
    EXPECT_EQ(PictureGlName(INT32_MAX), 0u);
}

} // namespace
