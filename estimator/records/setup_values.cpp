/*
 * Defines the estimate's options with their start-up values: exclusions off, roofing squares on,
 * 96-inch boards.
 */
#include "estimator/records/setup_values.h"

uint8_t ExcludeOpeningsFromDryWall = 0;
uint8_t ExcludeOpeningsFromWallMaterial = 0;
uint8_t ExcludeBaseTrimFromWallMaterial = 0;
uint8_t ExcludeOpeningsFromInsulation = 0;
uint8_t ExcludeFloorCutouts = 0;
uint8_t ExcludeDeckCutouts = 0;
uint8_t CalculateRoofingSquares = 1;
// 100 square feet times 12.
float AreaPerRoofingSquare = 1200.0f;
float BoardPurchasingLengths[BoardKindCount] = {96.0f, 96.0f, 96.0f, 96.0f, 96.0f};
