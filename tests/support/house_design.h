// Exchange-file elements of the stair, railing, landscape, structure and
// object kinds, as the host writes them, for the estimate run's tests.
#pragma once
#include <cstdint>
#include <string>

#include "support/estimator_exchange.h"

// One element of each kind, record tag included, onto the floor read last.
void AppendLastKinds(ExchangeBytes& b, int32_t version);
// A gable roof of 20 by 10 ft at the file's drawing scale 48, pitch 6, with wood
// rafters 16 in apart.
void AppendGableRoof(ExchangeBytes& b, int32_t version);
// A whole file: three floors, the first two holding those elements, the
// first under that roof.
std::string EstimatorHouseDesign(int32_t session, int32_t version);
