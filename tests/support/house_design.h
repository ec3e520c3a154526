// Exchange-file elements of the stair, railing, landscape, structure and
// object kinds, as the host writes them, for the estimate run's tests.
#pragma once
#include <cstdint>
#include <string>

#include "support/estimator_exchange.h"

// One element of each kind, record tag included, onto the floor read last.
void AppendLastKinds(ExchangeBytes& b, int32_t version);
// A whole file: three floors, the first two holding those elements.
std::string EstimatorHouseDesign(int32_t session, int32_t version);
