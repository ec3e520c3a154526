// The string table parser on its own, over bytes in memory; the files and the
// resource library around it are in language_test.cpp.
#include <gtest/gtest.h>

#include <string>

#include "base/language.h"
#include "support/exchange_bytes.h"

namespace {

class LanguageTable : public ::testing::Test {
protected:
    void SetUp() override { LanguageId = 3; }
    void TearDown() override
    {
        ClearTranslationTable();
        LanguageId = 0;
    }

    static bool Read(const std::string& bytes)
    {
        return ReadStringTableBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
};

TEST_F(LanguageTable, EntriesReadWholeTranslateAndDamageEndsTheTable)
{
    const std::string longKey(200, 'k');
    ExchangeBytes b;
    b.i32(4).text("Cancel").text("Annuler").text(longKey).text("long").text("Help").text("");
    b.i32(-1);   // the fourth entry's key: damaged
    EXPECT_TRUE(Read(b.bytes()));
    EXPECT_EQ(TranslationEntryCount, 4);
    EXPECT_STREQ(TranslateText("Cancel"), "Annuler");
    EXPECT_STREQ(TranslateText(longKey.c_str()), "long");
    EXPECT_STREQ(TranslateText("Help"), "Help");        // an empty translation keeps the English
    EXPECT_STREQ(TranslateText("Cance"), "Cance");
    EXPECT_STREQ(TranslateText(nullptr), "");
}

TEST_F(LanguageTable, NoCountOrNoBytesIsNoTable)
{
    EXPECT_FALSE(Read(std::string("\x01\x00", 2)));
    EXPECT_FALSE(ReadStringTableBytes(nullptr, 8));
    EXPECT_STREQ(TranslateText("Cancel"), "Cancel");
}

TEST_F(LanguageTable, ClearingForgetsEveryEntry)
{
    ExchangeBytes b;
    b.i32(1).text("Cancel").text("Annuler");
    ASSERT_TRUE(Read(b.bytes()));
    ClearTranslationTable();
    EXPECT_EQ(TranslationEntryCount, 0);
    EXPECT_STREQ(TranslateText("Cancel"), "Cancel");
}

} // namespace
