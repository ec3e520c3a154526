// FramingLengthTotal turned into boards of the purchasing length, one row a
// kind of board, size and material; the count is left in the total.
#pragma once

struct DesignElement;

void AddJoistBoardRow(const DesignElement* element, bool rim);
// joistDepth: the automatic floor's room thickness (inches).
void AddAutoFloorJoistBoardRow(const DesignElement* element, bool rim, float joistDepth);
void AddDeckFlooringBoardRow(const DesignElement* deck);
