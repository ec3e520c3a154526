#include "model/undo_ring.h"

int32_t UndoFirst = -1;
int32_t UndoLast = -1;
int32_t UndoCurrent = -1;
char UndoLabel[kUndoLabelCount][kUndoLabelSize] = {};

void ResetUndoRing() {}
void StoreUndoState(const char* label) {}
void UndoLastAction() {}
void RedoAction() {}

int32_t CountUndoSteps(int32_t from, int32_t to)
{
    if (from <= 0 || to <= 0)
        return 0;
    return (to - from + UndoRingSize) % UndoRingSize + 1;
}
