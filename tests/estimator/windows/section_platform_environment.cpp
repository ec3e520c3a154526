// The Windows estimator tests run with the section's platform part filled,
// as the program does from its start.
#include "estimator/windows/estimator_startup.h"

#include <gtest/gtest.h>

namespace {

class SectionPlatformEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallSectionPlatform(); }
};

const ::testing::Environment* const kSectionPlatform =
    ::testing::AddGlobalTestEnvironment(new SectionPlatformEnvironment);

} // namespace
