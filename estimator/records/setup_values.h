// The setup options the estimate reads: bytes, non-zero for yes, set by the
// setup dialog and by the estimator's section of the exchange file.
#pragma once
#include <cstdint>

extern uint8_t ExcludeOpeningsFromDryWall;
extern uint8_t ExcludeOpeningsFromWallMaterial;
extern uint8_t ExcludeBaseTrimFromWallMaterial;
extern uint8_t ExcludeOpeningsFromInsulation;
extern uint8_t ExcludeFloorCutouts;
extern uint8_t ExcludeDeckCutouts;
extern uint8_t CalculateRoofingSquares;  // 1 at start-up
// Square feet of one roofing square times 12, in either unit system.
extern float AreaPerRoofingSquare;

// Inches of one bought board of each kind; 96 at start-up.
enum BoardKind { BoardScrap, BoardRoofRafters, BoardJoists, BoardDeckFlooring, BoardGableStuds, BoardKindCount };
extern float BoardPurchasingLengths[BoardKindCount];
