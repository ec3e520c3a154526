// Joists and rim joists of the automatic-floor rooms of a floor plan.
#pragma once
#include <cstdint>

#include "estimator/exchange/floor_plan.h"

struct DesignElement;
struct EstimateFloor;

void LayOutAutoFloorJoists(EstimateFloor* floor);
// The rows' material part comes from flags (a room's flags word).
void LayOutRoomJoists(const DesignElement* element, bool rim, bool joists, float thickness, float joistAngle,
                      float joistSpacing, const PlanPoint* outline, int32_t count, uint32_t flags);
