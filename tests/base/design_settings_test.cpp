/*
 * Checks the design settings record and its fixed-size byte block. The fixture makes a fresh
 * record, Block stores it as bytes, and U32, U16 and F32 pick values out of those bytes by offset.
 * The first cases pin the defaults and where they lie; the next ones load altered blocks and store
 * them again. The last ones turn option codes into bits of the shared optionBits word, where each
 * routine must keep to its own range of bits.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "base/design_settings.h"
#include "base/serial_counters.h"

namespace {

struct SettingsBlockTest : ::testing::Test {
    void SetUp() override { settings = NewDesignSettings(); }
    void TearDown() override { FreeDesignSettings(settings); }

    // Takes a snapshot: a later change to the record needs a new call. The vector starts as zeros,
    // so a byte that the store leaves out reads as 0.
    std::vector<uint8_t> Block() const
    {
        std::vector<uint8_t> block(kDesignSettingsBlockSize);
        StoreDesignSettingsBlock(settings, block.data());
        return block;
    }

    DesignSettings* settings = nullptr;
};

uint32_t U32(const std::vector<uint8_t>& b, int at)
{
    // The top byte is made unsigned before the shift; as a plain int, a value of 0x80 or more
    // would be shifted into the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, int at) { return b[at] | b[at + 1] << 8; }
float F32(const std::vector<uint8_t>& b, int at)
{
    // Going through U32 fixes the byte order whatever the host uses, and the copy avoids reading a
    // float at an unaligned offset such as 10 or 18.
    const uint32_t bits = U32(b, at);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Bytes between fields that no field covers.
const std::set<int> kGapOffsets = {31, 143, 153, 407, 421, 719, 723, 741, 1335, 1347, 1361,
                                   1423, 1491, 1505, 1613};

} // namespace

TEST_F(SettingsBlockTest, FreshRecordHasTheDefaultOptionBits)
{
    // 0x8 comes from the default code 5089 and 0x40000 from the default format 5064; 5053 adds no
    // bit. The remaining 0x80000 lies outside the three code groups tested below.
    EXPECT_EQ(settings->optionBits, 0x000C0008u);
    EXPECT_EQ(U32(Block(), 180), 0x000C0008u);
}

TEST_F(SettingsBlockTest, DefaultCameraIsBehindTheBottomExtent)
{
    EXPECT_FLOAT_EQ(settings->cameraZ, 2275.0f);
    EXPECT_FLOAT_EQ(settings->extentBottom - settings->cameraZ, 125.0f);
}

TEST_F(SettingsBlockTest, NewSettingsResetTheSerialCounters)
{
    // Values other than 1 are set first, so that the reset can be seen.
    ObjectSerialCounter = 50;
    PointSerialCounter = 60;
    SetDesignSettingsDefaults(settings);
    EXPECT_EQ(ObjectSerialCounter, 1u);
    EXPECT_EQ(PointSerialCounter, 1u);
}

TEST_F(SettingsBlockTest, DefaultsLieAtTheirOffsetsLittleEndian)
{
    const std::vector<uint8_t> b = Block();
    EXPECT_FLOAT_EQ(F32(b, 0), 0.5f);
    EXPECT_FLOAT_EQ(F32(b, 10), 2400.0f);
    EXPECT_FLOAT_EQ(F32(b, 18), -2400.0f);
    EXPECT_EQ(U16(b, 22), 2);
    EXPECT_EQ(b[24], 1);
    EXPECT_EQ(b[27], 1);
    EXPECT_EQ(U16(b, 48), 50);
    EXPECT_FLOAT_EQ(F32(b, 60), -2400.0f);
    EXPECT_FLOAT_EQ(F32(b, 72), 2400.0f);
    EXPECT_EQ(U16(b, 76), 19);
    EXPECT_FLOAT_EQ(F32(b, 92), 200.0f);
    EXPECT_EQ(U16(b, 96), 5089);
    EXPECT_EQ(U16(b, 114), 0xFFFF);
    EXPECT_EQ(U16(b, 128), 0x4040);
    EXPECT_EQ(U16(b, 130), 0x8888);
    EXPECT_EQ(U16(b, 138), 5064);
    EXPECT_EQ(b[142], 1);
    EXPECT_FLOAT_EQ(F32(b, 144), 36.0f);
    EXPECT_EQ(U16(b, 162), 10);
    EXPECT_FLOAT_EQ(F32(b, 172), 0.6f);
    EXPECT_EQ(U16(b, 184), 5100);
    EXPECT_EQ(U16(b, 234), 5);
    EXPECT_EQ(U16(b, 342), 3);
    EXPECT_FLOAT_EQ(F32(b, 362), 2275.0f);
    EXPECT_EQ(U32(b, 374), 30u);
    EXPECT_EQ(U16(b, 404), 1);
    EXPECT_EQ(b[406], 1);
    EXPECT_EQ(U16(b, 410), 1);
    EXPECT_FLOAT_EQ(F32(b, 416), 330.0f);
    EXPECT_EQ(U32(b, 422), 0x4C9B59u);
    // The entries are four bytes wide from 422 on: entry 71 lies at 706 and ends right where the
    // field at 710 begins.
    EXPECT_EQ(U32(b, 422 + 4 * 71), 0u);
    EXPECT_EQ(U32(b, 422 + 4 * 60), 0xFFFFFFu);
    EXPECT_EQ(U32(b, 710), 1550u);
    EXPECT_EQ(U16(b, 748), 703);
    EXPECT_EQ(U16(b, 786), 1150);
    EXPECT_FLOAT_EQ(F32(b, 788), 18.0f);
    EXPECT_EQ(b[822], 0);
    EXPECT_EQ(b[1344], 1);
    EXPECT_EQ(U16(b, 1354), 0xD0D0);
    EXPECT_FLOAT_EQ(F32(b, 1390), 1.0f);
    EXPECT_EQ(U32(b, 1406), 5u);
    EXPECT_EQ(U32(b, 1444), 1u);
    EXPECT_EQ(U32(b, 1452), 14u);
    EXPECT_EQ(U32(b, 1484), 1u);
    EXPECT_EQ(U16(b, 1488), 255);
    EXPECT_EQ(U16(b, 1492), 1);
    EXPECT_FLOAT_EQ(F32(b, 1584), 24.0f);
    EXPECT_EQ(U32(b, 1608), 0xFFFFu);
    EXPECT_EQ(U32(b, 1614), 934u);
    EXPECT_EQ(b[1623], 1);
    EXPECT_FLOAT_EQ(F32(b, 1638), 15.0f);
    EXPECT_EQ(U16(b, 1648), 100);
}

TEST_F(SettingsBlockTest, SummariesAreResetFromTheDefaults)
{
    const std::vector<uint8_t> b = Block();
    // Fixed 1 with its two flag bytes.
    EXPECT_EQ(b[186], 1);
    EXPECT_EQ(b[187], 1);
    EXPECT_EQ(U16(b, 188), 1);
    // Pen colour.
    EXPECT_EQ(b[190], 1);
    // The summary repeats the record's own fields: 0x4040 also stands at 128, and the 5089 below
    // at 96.
    EXPECT_EQ(U16(b, 194), 0x4040);
    // Pen width, pen style, primary and toggle codes.
    EXPECT_EQ(U16(b, 200), 1);
    EXPECT_EQ(U16(b, 212), 6);
    EXPECT_EQ(U16(b, 216), 0);      // bit 0x80 clear
    EXPECT_EQ(U16(b, 220), 5089);
    EXPECT_EQ(U16(b, 228), 5053);
    EXPECT_EQ(b[230], 1);
    EXPECT_EQ(U16(b, 232), 41);
    // Readout summary: both flags and the base elevation.
    EXPECT_EQ(b[1498], 1);
    EXPECT_EQ(b[1499], 1);
    EXPECT_FLOAT_EQ(F32(b, 1500), 0.0f);
}

TEST_F(SettingsBlockTest, EveryByteOutsideTheGapsSurvivesALoadAndStore)
{
    std::vector<uint8_t> original(kDesignSettingsBlockSize);
    std::mt19937 random(7);
    // Values run from 1 to 255, so a byte lost on the way shows up as 0. Gap bytes have no field
    // to travel in and are set to 0 beforehand. The fixed seed gives the same block on each run.
    for (int i = 0; i < kDesignSettingsBlockSize; ++i)
        original[i] = kGapOffsets.count(i) ? 0 : static_cast<uint8_t>(1 + random() % 255);
    // The load forces this byte to 0, so any other value here could not survive.
    original[822 + 511] = 0;   // the caption's terminator

    LoadDesignSettingsBlock(original.data(), settings);
    EXPECT_EQ(Block(), original);
}

TEST_F(SettingsBlockTest, LoadedCaptionIsAlwaysTerminated)
{
    std::vector<uint8_t> block = Block();
    // Fills the caption's 512 bytes without a terminator; the load gives up the last character for
    // it, leaving 511.
    std::memset(block.data() + 822, 'c', 512);
    LoadDesignSettingsBlock(block.data(), settings);
    EXPECT_EQ(std::strlen(settings->captionText), 511u);
    EXPECT_EQ(Block()[822 + 511], 0);
}

TEST_F(SettingsBlockTest, PrimaryOptionCodesSetOneBitOrNone)
{
    // The rows fit a bit number of code - 5086: 5089 gives bit 3, or 0x8, and 5092 bit 6, or 0x40.
    // 5085 and 5093 are the neighbours just outside and give none.
    const struct {
        int16_t code;
        uint32_t bits;
    } cases[] = {{5085, 0}, {5086, 0x1}, {5089, 0x8}, {5092, 0x40}, {5093, 0}};
    for (const auto& c : cases) {
        // The seven bits of this group start clear and the rest set, so a change outside the group
        // would show.
        settings->optionBits = 0xFFFFFF80u;
        settings->primaryOptionCode = c.code;
        EXPECT_EQ(SetPrimaryOptionBits(settings), settings);
        EXPECT_EQ(settings->optionBits, 0xFFFFFF80u | c.bits) << c.code;
    }
}

TEST_F(SettingsBlockTest, ToggleOptionCodesSetOneBitOrNone)
{
    // Here 5054 to 5056 give bits 9 to 11, the three that are clear in the starting value.
    const struct {
        int16_t code;
        uint32_t bits;
    } cases[] = {{5053, 0}, {5054, 0x200}, {5055, 0x400}, {5056, 0x800}, {5057, 0}};
    for (const auto& c : cases) {
        settings->optionBits = 0xFFFFF1FFu;
        settings->toggleOptionCode = c.code;
        SetToggleOptionBits(settings);
        EXPECT_EQ(settings->optionBits, 0xFFFFF1FFu | c.bits) << c.code;
    }
}

TEST_F(SettingsBlockTest, MeasureFormatsSetOneBitOrNone)
{
    // 5058 gives bit 12 and 5064 bit 18, again one bit per step of the code. 5057 lies between
    // this group and the toggle codes and belongs to neither.
    const struct {
        int16_t code;
        uint32_t bits;
    } cases[] = {{5057, 0}, {5058, 0x1000}, {5061, 0x8000}, {5064, 0x40000}, {5065, 0}};
    for (const auto& c : cases) {
        settings->optionBits = 0xFFF80FFFu;
        settings->measureFormat = c.code;
        SetMeasureFormatBits(settings);
        EXPECT_EQ(settings->optionBits, 0xFFF80FFFu | c.bits) << c.code;
    }
}

TEST(SettingsWithNulls, RoutinesDoNothing)
{
    EXPECT_EQ(SetPrimaryOptionBits(nullptr), nullptr);
    EXPECT_EQ(SetToggleOptionBits(nullptr), nullptr);
    EXPECT_EQ(SetMeasureFormatBits(nullptr), nullptr);
    // These calls return nothing to compare; the case passes by getting through them with a null
    // record.
    SetDesignSettingsDefaults(nullptr);
    uint8_t block[kDesignSettingsBlockSize] = {};
    StoreDesignSettingsBlock(nullptr, block);
    LoadDesignSettingsBlock(block, nullptr);
}
