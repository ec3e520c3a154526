// Every estimator test program runs with the builders in the run's tables,
// as the program does from its start, and on Windows with the exchange
// section's platform part filled by the windows.
#include "estimator/builders/run_tables.h"
#ifdef _WIN32
#include "estimator/windows/exchange_section_win32.h"
#endif

#include <gtest/gtest.h>

namespace {

class EstimateBuildersEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        InstallEstimateBuilders();
#ifdef _WIN32
        InstallSectionPlatform();
#endif
    }
};

const ::testing::Environment* const kEstimateBuilders =
    ::testing::AddGlobalTestEnvironment(new EstimateBuildersEnvironment);

} // namespace
