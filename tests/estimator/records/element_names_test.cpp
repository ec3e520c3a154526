#include "estimator/records/element_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string NameOf(int i, size_t length) { return std::to_string(i) + std::string(length, char('a' + i % 26)); }

// Names that share chunks stay whole while their neighbours go and new names
// take the room: a chunk freed before its last name would show here.
TEST(ElementNames, NamesStayWholeWhileOthersComeAndGo)
{
    std::vector<char*> names(6000, nullptr);
    std::vector<std::string> texts(names.size());
    const auto give = [&](size_t i, int round) {
        // Short names, a few longer than a chunk shares.
        texts[i] = NameOf(int(i) + round, i % 97 == 0 ? 2000 : i % 40);
        ASSERT_TRUE(SetElementName(&names[i], texts[i].c_str()));
    };
    for (size_t i = 0; i < names.size(); ++i)
        give(i, 0);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        // Every other name, then each third, replaced.
        for (size_t i = round % 2; i < names.size(); i += 1 + round % 3)
            give(i, round);
        for (size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(names[i], texts[i]) << i;
    }
    // A whole run of them freed, in an order unlike the one they were made in.
    for (size_t i = names.size(); i-- > 0;)
        FreeElementName(names[i]);
    char* again = nullptr;
    ASSERT_TRUE(SetElementName(&again, "after"));
    EXPECT_STREQ(again, "after");
    ASSERT_TRUE(SetElementName(&again, ""));
    EXPECT_STREQ(again, "");
    ASSERT_TRUE(SetElementName(&again, nullptr));
    EXPECT_EQ(again, nullptr);
    FreeElementName(nullptr);
}

}  // namespace
