// Exchange-file elements of the stair, railing, landscape, structure and
// object kinds, as the host writes them, for the estimate run's tests.
#pragma once
#include <cstdint>
#include <string>

#include "support/cost_list_bytes.h"
#include "support/estimator_exchange.h"

// A straight staircase of 7.5 in risers and 10 in treads, open at the ends;
// no points.
EstimatorElement StraightStair(float width, float rise);
// One element of each kind, record tag included, onto the floor read last.
void AppendLastKinds(ExchangeBytes& b, int32_t version);
// A gable roof of 20 by 10 ft at the file's drawing scale 48, pitch 6, with wood
// rafters 16 in apart.
void AppendGableRoof(ExchangeBytes& b, int32_t version);
// The plants' library material: TEXTURES\TREES\TREE16.QTI of the program
// folder describes it ("Red Maple").
constexpr int32_t kHouseTreeMaterial = 3415;
// A whole file: three floors, the first two holding those elements and a
// plan graph with rooms; the first also a wall with a door and a window,
// that roof, a deck with steps and a railing, and plants.
std::string EstimatorHouseDesign(int32_t session, int32_t version);
// That house with, on its third floor and in version 14100, walls of every
// framing (wood with a double top plate and insulation, steel, poured,
// block, foam, and a 6 in wood wall) whose door and window have custom trim
// elements, a roof of each of the six styles with a 2 by 4 ft skylight of
// another shape on each, a user plant whose own description is the file
// ownPlantImage names (its ".qti" beside it), a library plant, a library base
// cabinet with an oven and an outdoor kitchen cabinet with a grill.
std::string EstimatorHouseOfEveryKind(int32_t session, const std::string& ownPlantImage);
// A larger house: the first floor's elements copies times on the first and
// on the third floor, the last kinds copies times on the second, the plan
// graphs once (53 top-level elements a copy, 8 of them plants; 45 without
// plants).
std::string EstimatorHouseCopies(int32_t session, int32_t version, int copies, bool plants);
// The house's saved cost list: unit costs of its rows by name.
std::vector<CostListBlock> HouseCostList();
