// The estimate run's dispatch tables, filled with the builders of every kind.
#pragma once

// Fills ElementKindBuilders, WallPartBuilders and EstimateRunBuilders; the
// program calls it once before any run (and the tests' set-up).
void InstallEstimateBuilders();
