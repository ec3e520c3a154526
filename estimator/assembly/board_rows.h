// FramingLengthTotal turned into boards of the purchasing length, one row a
// kind of board, size and material; the count is left in the total.
#pragma once
#include <cstdint>

// The purchasing length of a board kind left unset, inches.
constexpr float kDefaultBoardLength = 96.0f;

struct DesignElement;

void AddJoistBoardRow(const DesignElement* element, bool rim);
// joistDepth: the automatic floor's room thickness (inches).
void AddAutoFloorJoistBoardRow(const DesignElement* element, bool rim, float joistDepth);
// The same with the material part from flags in place of the element's.
void AddAutoFloorJoistBoardRow(const DesignElement* element, bool rim, float joistDepth, uint32_t flags);
void AddDeckFlooringBoardRow(const DesignElement* deck);
// A roof's members in roof-rafter boards of rafterDepth (inches).
void AddRoofRafterBoardRow(const DesignElement* roof, float rafterDepth, uint32_t itemCode);
