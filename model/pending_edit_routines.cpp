/*
 * Holds the undo ring's slots and labels in their empty state, beside undo and command routines
 * that change nothing and a step count of 0.
 */
#include "model/pending_edit_routines.h"

int32_t UndoFirstSlot = -1;
int32_t UndoLastSlot = -1;
int32_t UndoCurrentSlot = -1;
char UndoLabel[52][kUndoLabelSize] = {};

void ResetUndoRing() {}
void StoreUndoState(const char* label) {}
int32_t CountUndoSteps(int32_t fromSlot, int32_t toSlot) { return 0; }

void ApplyCommandToLayers(LayerRecord* firstLayer, uint8_t selectedOnly, int32_t code,
                          void* argument)
{
}
void ApplyListCommandToLayers(LayerRecord* firstLayer, int32_t code, void* argument) {}
void SelectAllObjects(uint8_t select) {}
