// Every estimator test program runs with the builders in the run's tables,
// as the program does from its start.
#include "estimator/builders/run_tables.h"

#include <gtest/gtest.h>

namespace {

class EstimateBuildersEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallEstimateBuilders(); }
};

const ::testing::Environment* const kEstimateBuilders =
    ::testing::AddGlobalTestEnvironment(new EstimateBuildersEnvironment);

} // namespace
