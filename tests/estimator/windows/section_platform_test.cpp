/*
 * Installs the Windows platform table, expects no entry to be left as a stub, then restores the
 * shared table for later tests.
 */
#include "estimator/windows/exchange_section_win32.h"

#include <gtest/gtest.h>

#include "estimator/exchange/exchange_section.h"
#include "support/stub_entries.h"

namespace {

TEST(SectionPlatformTest, TheWindowsAnswerEveryEntryOfTheSection)
{
    const SectionPlatform saved = SectionSide;
    InstallSectionPlatform();
    EXPECT_EQ(EntriesLeftAsStubs(SectionSide, UnansweredSectionPlatform()), std::vector<size_t>{});
    SectionSide = saved;
}

} // namespace
